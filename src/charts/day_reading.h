#pragma once

#include <QString>
#include <QStringList>

class StudyDays;

// What a day of a curve page says, as its tool tip, the status bar and the page's table of days
// say it: its date, its values as people read them (in percent), its critical cycles.
struct DayReading
{
    QString date;       // "Lundi 16/03/2026"
    QStringList values; // in the order of ValueNames
    QString critical;   // empty when the day is none's critical day

    static DayReading Of(const StudyDays &days, int day, bool showAverage);
    // "Moyenne" alone when the page shows the average, else the three cycles.
    static QStringList ValueNames(bool showAverage);

    // One item a line, as the tool tip writes it, each value after its name: "Physique : 12%".
    QStringList Lines(bool showAverage) const;
};

// A cycle's value as every text of a day writes it, its reading followed by "%": "-45%", "100%".
QString PercentText(double value);
