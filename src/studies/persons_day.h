#pragma once

#include "core/critical_days.h"
#include "people/names_list.h"
#include "studies/study_days.h"

#include <QDate>
#include <QList>
#include <QString>

// One registered person on one day, as the first column of that person's Biorythme starting on
// the day would show it.
struct PersonDay
{
    int index = 0; // the record's place in the names list
    QString name;  // as registered, empty included
    QString shown; // "Anonyme" for an empty name, as the pages write it
    QDate birth;
    StudyDays::Values values{};
    Cycles critical;         // the cycles whose critical day it is
    Cycles criticalTomorrow; // and those of the next day
};

// Every record in use of the list, in its order, on the date.
QList<PersonDay> PersonsDay(const NamesList &list, const QDate &date);

// The last date that can be looked at: its next day's critical cycles are named too.
inline QDate LastPersonsDay()
{
    return StudyDays::LastDate().addDays(-1);
}
