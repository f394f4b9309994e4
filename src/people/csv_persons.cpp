/*
 * Reads and writes a two-column table of persons, name then birth date. Reading converts the bytes
 * to UTF-8, splits them with the shared CSV reader, skips a first row that looks like headings and
 * turns each row into a contact. Writing emits a heading row, then each stored record with its
 * date as day/month/year.
 */
#include "people/csv_persons.h"

#include "framework/csv_table.h"

#include <QIODevice>
#include <algorithm>

namespace csv_persons {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// A row is headings when its second field is non-empty and has no digit, so "Naissance" counts,
// while "3/4/1990" or an empty date does not.
bool IsHeading(const QStringList &row)
{
    const QString date = row.value(1).trimmed();
    return !date.isEmpty() &&
           std::none_of(date.begin(), date.end(), [](QChar c) { return c.isDigit(); });
}

Contact ContactOf(const QStringList &row)
{
    Contact contact;
    contact.name = row.value(0).trimmed();
    const QString date = row.value(1).trimmed();
    // With no date field the contact stays Missing, with empty birth text.
    if (date.isEmpty())
        return contact;
    contact.birthText = date;
    // Spreadsheets drop the leading zeros of days and months.
    contact.birthDate = QDate::fromString(date, QStringLiteral("d/M/yyyy"));
    contact.birth = BirthOf(contact.birthDate);
    return contact;
}

} // namespace

ContactsRead Read(QIODevice &device)
{
    ContactsRead read;
    const ContactsBytes text = ContactsAsUtf8(device.readAll());
    if (!text.error.isEmpty()) {
        read.error = text.error;
        return read;
    }
    const std::optional<QList<QStringList>> rows = csv_table::Read(QString::fromUtf8(text.utf8));
    if (!rows) {
        read.error = QStringLiteral("le fichier est tronqué : un champ entre guillemets n'est "
                                    "jamais fermé.");
        return read;
    }
    // Only the first row may be skipped as headings; a later row whose date has no digit becomes a
    // contact with an unreadable birth.
    for (qsizetype i = 0; i < rows->size(); ++i) {
        if (i > 0 || !IsHeading(rows->at(i)))
            read.contacts.append(ContactOf(rows->at(i)));
    }
    if (read.contacts.isEmpty())
        read.error = QStringLiteral("le fichier ne contient aucune personne.");
    return read;
}

QByteArray Write(const NamesList &list)
{
    QList<QStringList> rows{{QStringLiteral("Nom"), QStringLiteral("Naissance")}};
    // The count is clamped to 0..kCapacity, so a damaged count never indexes past the array.
    for (int k = 0; k < std::clamp(list.count, 0, NamesList::kCapacity); ++k) {
        const PersonRecord &person = list.records[static_cast<size_t>(k)];
        rows.append({person.name, person.birthDate.IsConvertible()
                                      ? person.birthDate.ToQDate().toString(kDateFormat)
                                      : QString()});
    }
    return csv_table::Write(rows);
}

} // namespace csv_persons
