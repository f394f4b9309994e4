/*
 * Turns one day of a study's page into the texts that tool tips, the status bar and the page's
 * table share: the weekday and date, the cycles' values as percentages or the average alone, and
 * the text of the critical cycles.
 */
#include "charts/day_reading.h"

#include "core/calendar.h"
#include "core/cycles.h"
#include "core/ole_date_time.h"
#include "studies/study_days.h"

QString PercentText(double value)
{
    return QString::number(CyclePercent(value)) + u'%';
}

DayReading DayReading::Of(const StudyDays &days, int day, bool showAverage)
{
    const COleDateTime date = COleDateTime::FromQDate(days.Date(day));
    const StudyDays::Values values = days.ValuesOf(day);
    DayReading reading;
    reading.date = WeekdayName(date) + u' ' + DateText(date);
    if (showAverage)
        reading.values << PercentText(values.average);
    else
        reading.values << PercentText(values.intellectual) << PercentText(values.sentimental)
                       << PercentText(values.physical);
    reading.critical = days.CriticalText(day);
    return reading;
}

QStringList DayReading::ValueNames(bool showAverage)
{
    if (showAverage)
        return {QStringLiteral("Moyenne")};
    return {QStringLiteral("Intellectuel"), QStringLiteral("Sentimental"),
            QStringLiteral("Physique")};
}

QStringList DayReading::Lines(bool showAverage) const
{
    QStringList lines{date};
    const QStringList names = ValueNames(showAverage);
    // Pairing stops at the shorter list, so a reading built with the other showAverage drops items
    // rather than reading past its values.
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        lines << names.at(i) + QStringLiteral(" : ") + values.at(i);
    if (!critical.isEmpty())
        lines << QStringLiteral("Jours critiques : ") + critical;
    return lines;
}
