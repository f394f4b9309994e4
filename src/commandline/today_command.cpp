/*
 * Prints one day of every person in the names list for --today. RunToday loads the list, turns an
 * invalid date into today and lets PersonsDay compute each person's values. It then writes either
 * the JSON object of PersonsDayJson or one French line per person from PersonDayLine. CycleKeys
 * names a set of critical cycles for the JSON, always in the order physical, sentimental,
 * intellectual, whatever order the flags were set in.
 */
#include "commandline/today_command.h"

#include "charts/day_reading.h"
#include "commandline/names_transfer.h"
#include "core/calendar.h"
#include "core/cycles.h"
#include "people/names_store.h"
#include "persistence/app_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

QStringList CycleKeys(Cycles cycles)
{
    QStringList keys;
    if (cycles.testFlag(Cycle::Physique))
        keys << QStringLiteral("physical");
    if (cycles.testFlag(Cycle::Sentimental))
        keys << QStringLiteral("sentimental");
    if (cycles.testFlag(Cycle::Intellectuel))
        keys << QStringLiteral("intellectual");
    return keys;
}

QJsonObject PersonsDayJson(const QDate &date, const QList<PersonDay> &persons)
{
    QJsonArray list;
    for (const PersonDay &person : persons) {
        // The stored values keep the drawing's downward sign, and CyclePercent flips it: a stored
        // -5 is written as 100.
        list.append(QJsonObject{
            {QStringLiteral("name"), person.name},
            {QStringLiteral("birth"), person.birth.toString(Qt::ISODate)},
            {QStringLiteral("intellectual"), CyclePercent(person.values.intellectual)},
            {QStringLiteral("sentimental"), CyclePercent(person.values.sentimental)},
            {QStringLiteral("physical"), CyclePercent(person.values.physical)},
            {QStringLiteral("mean"), CyclePercent(person.values.average)},
            {QStringLiteral("critical"), QJsonArray::fromStringList(CycleKeys(person.critical))},
            {QStringLiteral("criticalTomorrow"),
             QJsonArray::fromStringList(CycleKeys(person.criticalTomorrow))},
        });
    }
    return QJsonObject{{QStringLiteral("date"), date.toString(Qt::ISODate)},
                       {QStringLiteral("persons"), list}};
}

QString PersonDayLine(const PersonDay &person)
{
    QString line =
        QStringLiteral("%1 (%2) : Intellectuel %3, Sentimental %4, Physique %5 ; "
                       "moyenne %6")
            .arg(person.shown, MessageDate(person.birth), PercentText(person.values.intellectual),
                 PercentText(person.values.sentimental), PercentText(person.values.physical),
                 PercentText(person.values.average));
    // critical is a set of cycle flags, so the test is true when at least one cycle is critical
    // that day.
    if (person.critical)
        line += QStringLiteral(" ; critique : ") +
                CycleNames(person.critical).join(QStringLiteral(", "));
    if (person.criticalTomorrow)
        line += QStringLiteral(" ; demain : ") +
                CycleNames(person.criticalTomorrow).join(QStringLiteral(", "));
    return line;
}

int RunToday(QDate date, bool json, QTextStream &out, QTextStream &err)
{
    NamesStore store;
    NamesList list;
    // The list is read before the date is settled: a list that cannot be read gives 1 and leaves
    // out empty.
    if (!LoadNames(store, list, app_settings::DataDirectory(), err))
        return 1;
    // An invalid date, the default when --date is not given, becomes the system's current date.
    if (!date.isValid())
        date = QDate::currentDate();
    const QList<PersonDay> persons = PersonsDay(list, date);
    if (json) {
        out << QJsonDocument(PersonsDayJson(date, persons)).toJson(QJsonDocument::Indented);
    } else {
        // WeekdayName takes a COleDateTime, so the QDate is converted first.
        out << WeekdayName(COleDateTime::FromQDate(date)) << ' ' << MessageDate(date) << " :\n";
        if (persons.isEmpty())
            out << QStringLiteral("Aucune personne enregistrée.\n");
        for (const PersonDay &person : persons)
            out << PersonDayLine(person) << '\n';
    }
    // QTextStream buffers its text, so the flush puts it on stdout before the exit code is
    // returned.
    out.flush();
    return 0;
}
