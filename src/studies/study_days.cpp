/*
 * Builds the day-by-day view of a study that has a start date, from a one-person or two-person
 * document or from a name, birth date and start given directly, and answers questions about day j
 * counted from that start. These answers are the three cycle values and their average, each
 * person's critical days over a span, and French texts naming them. Every value goes through the
 * cycle functions with the study's own pi. It also writes the refusal for a span that runs past
 * the last writable date.
 */
#include "studies/study_days.h"

#include "core/cycles.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"

#include <algorithm>

namespace {

QString Named(const QString &name)
{
    // An empty name reads "Anonyme", so the critical-day texts always have a name to show.
    return name.isEmpty() ? QStringLiteral("Anonyme") : name;
}

} // namespace

QString MessageDate(const QDate &date)
{
    // A fixed pattern, so the messages are the same in every locale.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Only the Biorythme and Compatibilité document types give days; any other type gives nullopt,
// which callers use to skip every day-based section.
std::optional<StudyDays> StudyDays::Of(const CDocument &study)
{
    StudyDays days;
    if (const auto *bio = qobject_cast<const COndarisDoc *>(&study)) {
        days.m_start = bio->startDate.ToQDate();
        days.m_startDay = bio->startDay;
        // The document's own pi is kept and passed to each cycle computation below.
        days.m_pi = bio->pi;
        days.m_persons = {{Named(bio->name), bio->birthDay}};
    } else if (const auto *bi2 = qobject_cast<const COndarisDoc2 *>(&study)) {
        days.m_start = bi2->startDate.ToQDate();
        days.m_startDay = bi2->startDay;
        days.m_pi = bi2->pi;
        days.m_persons = {{Named(bi2->name1), bi2->birthDay1}, {Named(bi2->name2), bi2->birthDay2}};
    } else {
        return std::nullopt;
    }
    return days;
}

StudyDays StudyDays::OfPerson(const QString &name, const COleDateTime &birthDate,
                              const QDate &start)
{
    StudyDays days;
    days.m_start = start;
    // The start day is derived from the start date, and pi is the constant kPi rather than a
    // stored value.
    days.m_startDay = DayNumber(COleDateTime::FromQDate(start));
    days.m_pi = kPi;
    days.m_persons = {{Named(name), DayNumber(birthDate)}};
    return days;
}

StudyDays::Values StudyDays::ValuesOf(int day) const
{
    // The days person 1 had lived at the start: with start day 45000 and birth day 25000 this is
    // 20000, so day 3 is computed at 20003.
    const int lived1 = m_startDay - m_persons[0].birthDay;
    const auto value = [&](double period) {
        if (m_persons.size() == 1)
            return CycleValue(period, lived1 + day, m_pi);
        // With two persons, MeanCycleValue receives both lived counts and the day and returns
        // their combined value.
        return MeanCycleValue(period, lived1, m_startDay - m_persons[1].birthDay, day, m_pi);
    };
    // The average is set to 0 here and filled in on the next line from the three values.
    Values values{value(kIntellectualPeriod), value(kSentimentalPeriod), value(kPhysicalPeriod), 0};
    values.average = CycleAverage(values.intellectual, values.sentimental, values.physical);
    return values;
}

QList<StudyDays::Critical> StudyDays::CriticalDays(int span) const
{
    QList<Critical> days;
    for (int person = 0; person < m_persons.size(); ++person) {
        // The scope prefix calls the free function rather than this member of the same name.
        for (const CriticalDay &critical :
             ::CriticalDays(m_persons[person].birthDay, m_startDay, span))
            days.append(Critical{critical.day, Date(critical.day), person + 1, critical.cycles});
    }
    // The sort is stable and persons are appended in order, so on a shared day person 1 stays
    // before person 2.
    std::stable_sort(days.begin(), days.end(),
                     [](const Critical &a, const Critical &b) { return a.day < b.day; });
    return days;
}

QList<Cycles> StudyDays::CriticalCyclesOf(int day) const
{
    QList<Cycles> cycles;
    for (const Person &person : m_persons)
        cycles.append(CriticalCycles(qint64(m_startDay) - person.birthDay + day));
    return cycles;
}

QString StudyDays::CriticalText(int day) const
{
    QStringList parts;
    const QList<Cycles> cycles = CriticalCyclesOf(day);
    for (int person = 0; person < m_persons.size(); ++person) {
        // A person with no critical cycle that day adds no part; with none at all the result is
        // empty.
        if (!cycles[person])
            continue;
        QString part = CycleNames(cycles[person]).join(QStringLiteral(", "));
        // The name is added only on a two-person study, where the text must tell the persons
        // apart.
        if (m_persons.size() > 1)
            part += QStringLiteral(" (%1)").arg(m_persons[person].name);
        parts.append(part);
    }
    return parts.join(QStringLiteral(" / "));
}

QString SpanPastLastDate(const QDate &first, int span, const QDate &last, const QString &where)
{
    // The span ends on first + span - 1: from 25/12/9999, 7 days end on 31/12/9999 and pass, while
    // 30 days end past it and give the refusal.
    if (first.addDays(span - 1) <= last)
        return {};
    return QStringLiteral("Les %1 jours à partir du %2 dépassent le %3, dernière date possible%4.")
        .arg(QString::number(span), MessageDate(first), MessageDate(last), where);
}

QString StudyDays::PastLastDate(int span, const QDate &last, const QString &where) const
{
    return SpanPastLastDate(m_start, span, last, where);
}
