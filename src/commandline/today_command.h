#pragma once

#include "studies/persons_day.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QTextStream;

// The cycles as the JSON names them, in the order of the critical days: "physical",
// "sentimental", "intellectual".
QStringList CycleKeys(Cycles cycles);

// `{"date": "YYYY-MM-DD", "persons": [...]}`: each person in the list's order with the name as
// registered, the ISO birth date, the three values and their mean as people read them
// (CyclePercent), and the critical cycles of the day and of the next.
QJsonObject PersonsDayJson(const QDate &date, const QList<PersonDay> &persons);

// "Jean (01/02/1970) : Intellectuel 87%, Sentimental 62%, Physique 14% ; moyenne 54% ;
// critique : Physique ; demain : Sentimental", the last two parts only when there is one.
QString PersonDayLine(const PersonDay &person);

// `ondaris --today [--json] [--date DATE]`: the day of every registered person on out, 0; an
// empty list is an empty table. A names list that cannot be read is said on err, 1. An invalid
// date is today.
int RunToday(QDate date, bool json, QTextStream &out, QTextStream &err);
