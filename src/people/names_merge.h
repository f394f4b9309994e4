#pragma once

#include "people/names_list.h"

#include <QList>

// Two programs may keep the names list at once. The one that writes last must not drop what
// the other wrote: it writes the file as it finds it, plus its own changes since it read it.
//
// Names need not be unique, so the merge works on records: this program's additions are
// appended, even under a name the file already holds; its removals and new birth dates apply to
// the very records it read, found again in the file by name and date; what another program added
// or removed meanwhile stays so. A program alone with the file writes its list as it is.
struct NamesMerge
{
    NamesList list;
    QList<PersonRecord> leftOut; // this program's additions that the full list had no room for
};

// onDisk: the file now; base: the list as this program read or last wrote it; current: this
// program's list now.
NamesMerge MergeNames(const NamesList &onDisk, const NamesList &base, const NamesList &current);
