#pragma once

#include "people/names_list.h"

#include <QList>
#include <QString>

class NamesStore;
class QWidget;

// A names list that could not be written at the end (its file held by a stopped program, a full
// disk) is kept in the program's data location, with the list as the program had read it, so
// that the next start merges its changes into the file as that write would have.
namespace kept_names {

// Keeps this program's changes, in place of those it kept before; false when even that failed.
bool Keep(const QString &dataDirectory, const NamesList &read, const NamesList &list);
// The list has been written after all: what this program kept goes.
void Forget();

struct Kept
{
    NamesList read; // the list as that program had read it
    NamesList list; // its list at the end
    QString file;   // where it lies, taken by this program
};

// The changes that ended programs kept for the names list of this data directory, taken for
// this program: no other will take them. They stay on disk until Release, once this program
// has written them into the list, or kept them as its own.
QList<Kept> Take(const QString &dataDirectory);
void Release(const QList<Kept> &kept);

// Writes the list's changes into the file; when they cannot be written they are kept, and the
// standard error says where. False when the file was not written.
bool Write(NamesStore &store, const NamesList &list, const QString &dataDirectory);

// At a start with the window, after the list was read: the changes that ended programs kept
// are merged into the list and written at once, and the user is told.
void Recover(NamesStore &store, NamesList &list, const QString &dataDirectory, QWidget *owner);

} // namespace kept_names
