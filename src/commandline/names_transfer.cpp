/*
 * Runs the names-list transfers of the command line without a window. The import reads a file of
 * persons, loads the data directory's names list through LoadNames, merges the contacts and saves
 * only when some were added. The export checks the file's ending first, loads the list the same
 * way and writes it out. Both report on err and return 0 when done, 1 for a file that could not be
 * read or written, and 2 for a refused file.
 */
#include "commandline/names_transfer.h"

#include "people/names_file.h"
#include "people/names_store.h"
#include "people/person_import.h"
#include "people/persons_files.h"
#include "persistence/app_settings.h"

#include <QFile>
#include <QTextStream>

namespace {

constexpr int kFileFailed = 1;
constexpr int kRefused = 2;

} // namespace

bool LoadNames(NamesStore &store, NamesList &list, const QString &directory, QTextStream &err)
{
    const QString path = names_file::FilePath(directory);
    // A list file that exists but cannot be opened is refused here, before store.Load, so it is
    // never read as empty; a missing file goes on to Load.
    if (QFile file(path); file.exists() && !file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("Impossible d'ouvrir le fichier %1.").arg(path) << Qt::endl;
        return false;
    }
    return store.Load(list, directory);
}

int RunImportNames(const QString &path, QTextStream &out, QTextStream &err)
{
    const persons_files::Outcome outcome = persons_files::ReadFile(path);
    if (!outcome.read.error.isEmpty()) {
        err << outcome.read.error << Qt::endl;
        // openFailed tells a file that could not be opened (1) from one that was read but refused
        // (2).
        return outcome.openFailed ? kFileFailed : kRefused;
    }
    const QString directory = app_settings::DataDirectory();
    NamesStore store;
    NamesList list;
    if (!LoadNames(store, list, directory, err))
        return kFileFailed;
    const ImportReport report = MergeContacts(list, outcome.read.contacts);
    // When nothing was added, the names file is left untouched; a failed save returns 1 before the
    // report, so nothing reaches out.
    if (!report.added.isEmpty() && !store.Save(list, directory))
        return kFileFailed;
    out << ReportText(report);
    return 0;
}

int RunExportNames(const QString &path, QTextStream &err)
{
    if (!persons_files::FormatOf(path)) {
        err << persons_files::FormatRefused(path) << Qt::endl;
        return kRefused;
    }
    NamesStore store;
    NamesList list;
    if (!LoadNames(store, list, app_settings::DataDirectory(), err))
        return kFileFailed;
    if (const std::optional<QString> error = persons_files::WriteFile(path, list)) {
        err << *error << Qt::endl;
        return kFileFailed;
    }
    // The file is what the list holds, as the window would show it; the rest is not lost, but
    // whoever reads the export must know it is not all.
    if (store.cut)
        err << QStringLiteral("La liste de noms comptait plus de %1 personnes : seules les %1 "
                              "premières ont été exportées.")
                   .arg(NamesList::kCapacity)
            << Qt::endl;
    return 0;
}
