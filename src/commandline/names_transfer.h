#pragma once

#include <QString>

class NamesList;
class NamesStore;
class QTextStream;

// Reads the names list of the data directory. An unreadable list is never replaced nor used as
// if empty: false, and Load has said why on err, or this says that it could not be opened.
bool LoadNames(NamesStore &store, NamesList &list, const QString &directory, QTextStream &err);

// --import-names and --export-names: the names list of the data directory and a file of persons,
// without a window. Exit codes: 0 done, 1 a file that could not be read or written (the names
// list's included), 2 a file of persons refused (its ending or its content).
int RunImportNames(const QString &path, QTextStream &out, QTextStream &err);
int RunExportNames(const QString &path, QTextStream &err);
