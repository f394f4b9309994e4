#pragma once

#include "studies/persons_day.h"

#include <QDate>
#include <QString>

class QTextStream;

// What the reminder says: "Aujourd'hui : Jean (Physique), …" then "Demain : …", a line a day
// that has someone, at most ten persons a line; empty when nobody has a critical day.
QString ReminderText(const QList<PersonDay> &persons);

// `ondaris --remind [--date DATE]`: one desktop notification naming the registered persons who
// have a critical day on the date (today when invalid) or the next, whose action opens the
// "Aujourd'hui" window of the running program, started if need be. Waits for the notification to
// go, until midnight at most, and returns 0; nothing is posted, and 0 returned, when nobody has
// one. 1, said on err, when the names list cannot be read or no notification server answers.
int RunRemind(const QDate &date, QTextStream &err);
