/*
 * Merges contacts read from a file into the names list and tells what became of each one.
 * MergeContacts sorts every contact into exactly one list of the ImportReport: contacts without a
 * birth date or without a year are set aside first, then a reason to refuse is sought, then a
 * person already registered, and last the append itself, whose failure counts as a full list.
 * ReportText turns the five lists into French lines. Printable shortens file text and draws its
 * control characters before any of it is shown.
 */
#include "people/person_import.h"

#include <algorithm>

namespace {

constexpr int kMaxNameLength = 30;
// However long a file's texts and however many it refuses, the report reads at a glance.
constexpr qsizetype kShownNameLength = 40;
constexpr qsizetype kShownDateLength = 20;
constexpr qsizetype kShownPersons = 10;

bool Registered(const NamesList &list, const QString &name, const QDate &birth)
{
    // Only the first count records are live. Clamping keeps the end inside the array even when
    // count is below 0 or above the capacity: a count of -1 gives an empty range, so nothing is
    // found.
    const auto end = list.records.begin() + std::clamp(list.count, 0, NamesList::kCapacity);
    return std::any_of(list.records.begin(), end, [&](const PersonRecord &person) {
        // A stored date that cannot be converted matches nothing, so it never stops a contact of
        // the same name from being added.
        return person.name == name && person.birthDate.IsConvertible() &&
               person.birthDate.ToQDate() == birth;
    });
}

// Why the list cannot take the contact as it is, or nothing.
QString Refusal(const Contact &contact)
{
    if (contact.name.isEmpty())
        return QStringLiteral("sans nom");
    if (std::any_of(contact.name.begin(), contact.name.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("nom sur plusieurs lignes ou avec des caractères de contrôle");
    // toUcs4 counts a character outside the BMP once, so 30 such characters pass although their
    // UTF-16 size is 60.
    if (contact.name.toUcs4().size() > kMaxNameLength)
        return QStringLiteral("nom de plus de %1 caractères").arg(kMaxNameLength);
    if (contact.birth == Contact::Birth::Unreadable)
        return QStringLiteral("date de naissance illisible (%1)")
            .arg(Printable(contact.birthText, kShownDateLength));
    return {};
}

QString Shown(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("(sans nom)")
                          : Printable(name.simplified(), kShownNameLength);
}

// A count, then the first persons it stands for.
void AddCounted(QStringList &lines, const QString &heading, const QStringList &persons)
{
    lines.append(heading.arg(persons.size()));
    // With 13 persons, this prints the first 10 lines and then "… et 3 autres".
    for (const QString &person : persons.mid(0, kShownPersons))
        lines.append(QStringLiteral("  ") + person);
    if (persons.size() > kShownPersons)
        lines.append(QStringLiteral("  … et %1 autres").arg(persons.size() - kShownPersons));
}

} // namespace

ImportReport MergeContacts(NamesList &list, const QList<Contact> &contacts)
{
    ImportReport report;
    for (const Contact &contact : contacts) {
        if (contact.birth == Contact::Birth::Missing) {
            report.withoutBirth.append(Shown(contact.name));
            continue;
        }
        if (contact.birth == Contact::Birth::YearLess) {
            report.withoutYear.append(Shown(contact.name));
            continue;
        }
        QString refusal = Refusal(contact);
        // The lookup runs against the list as it grows, so a second identical contact in the same
        // file lands in alreadyThere rather than being appended twice.
        if (refusal.isEmpty() && Registered(list, contact.name, contact.birthDate)) {
            report.alreadyThere.append(Shown(contact.name));
            continue;
        }
        // Append runs only for a contact with no refusal, and its false result is read as a full
        // list.
        if (refusal.isEmpty() &&
            !list.Append(PersonRecord{contact.name, COleDateTime::FromQDate(contact.birthDate)}))
            refusal = QStringLiteral("liste pleine (%1 personnes)").arg(NamesList::kCapacity);
        if (refusal.isEmpty())
            report.added.append(Shown(contact.name));
        else
            report.refused.append(Shown(contact.name) + QStringLiteral(" : ") + refusal);
    }
    return report;
}

QString ReportText(const ImportReport &report)
{
    QStringList lines;
    AddCounted(lines, QStringLiteral("Personnes ajoutées : %1"), report.added);
    AddCounted(lines, QStringLiteral("Déjà enregistrées (même nom, même date de naissance) : %1"),
               report.alreadyThere);
    AddCounted(lines, QStringLiteral("Sans date de naissance, ignorées : %1"), report.withoutBirth);
    AddCounted(lines, QStringLiteral("Sans année de naissance, ignorées : %1"), report.withoutYear);
    AddCounted(lines, QStringLiteral("Refusées : %1"), report.refused);
    return lines.join(u'\n') + u'\n';
}

QString Printable(const QString &text, qsizetype length)
{
    QString shown;
    for (const QChar c : text) {
        // The length test runs before each character, so the ellipsis appears only when text
        // remains: with length 3, "abc" stays whole and "abcd" becomes "abc…".
        if (shown.size() >= length) {
            shown += u'…';
            break;
        }
        const char16_t code = c.unicode();
        // The control pictures block draws C0 controls and DEL; C1 controls have none.
        if (code < 0x20)
            shown += QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += c;
    }
    return shown;
}
