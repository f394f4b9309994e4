#pragma once

#include "people/contact.h"
#include "people/names_list.h"

#include <QString>
#include <QStringList>

// What an import did to the names list. The persons left out are named as the report shows
// them: printable and shortened.
struct ImportReport
{
    // Names, in the order of the file.
    QStringList added;
    QStringList alreadyThere; // the same name and birth date were registered
    QStringList withoutBirth;
    QStringList withoutYear;
    QStringList refused; // "name : reason"
};

// Appends the contacts that the list can carry and that it does not hold yet. A contact is
// refused, never altered, when its name is empty, spans lines, holds control characters or is
// longer than the names dialog accepts, when its birth date is unreadable, and when the list is
// full.
ImportReport MergeContacts(NamesList &list, const QList<Contact> &contacts);

// The report in French, one fact a line: each count, then the first few persons it stands for.
QString ReportText(const ImportReport &report);

// A text from a file as a report can show it: every control character drawn as its picture
// (an escape sequence never reaches a terminal), and at most `length` characters.
QString Printable(const QString &text, qsizetype length);
