/*
 * Saves a names list that could not be written into a JSON file of this process under the
 * application data folder, and at a later start claims such files, merges their changes into the
 * list and writes it. Keep and Forget handle this process's own file, named after its process id.
 * Take claims the files of ended processes by renaming them with a ".taken-" suffix that carries
 * this process id, and Release deletes what was claimed. Write tries the store first and keeps the
 * changes only when that fails. Recover chains Take, merging, Write and Release, and it reaches
 * Release only once the merged list is written or kept again.
 */
#include "persistence/kept_names.h"

#include "core/calendar.h"
#include "framework/message_box.h"
#include "framework/whole_file.h"
#include "people/names_merge.h"
#include "people/names_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace kept_names {

namespace {

// Every kept file name starts with this prefix. Take lists the folder by it and cuts it off to
// read the owner's process id.
const QString kPrefix = QStringLiteral("names-");

QString Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/kept-names");
}

QString OwnFile()
{
    return QDir(Folder()).filePath(kPrefix + QString::number(QCoreApplication::applicationPid()) +
                                   QStringLiteral(".json"));
}

// A date the file cannot hold (not a calendar date) is kept as none, as the names file does.
QJsonArray RecordsOf(const NamesList &list)
{
    QJsonArray records;
    // The count is clamped to 0..kCapacity, so a count out of range never reads past the records
    // array.
    for (int i = 0; i < std::clamp(list.count, 0, NamesList::kCapacity); ++i) {
        const PersonRecord &record = list.records[size_t(i)];
        QJsonObject person{{QStringLiteral("name"), record.name}};
        if (record.birthDate.IsConvertible())
            person.insert(QStringLiteral("birth"),
                          QJsonArray{record.birthDate.GetYear(), record.birthDate.GetMonth(),
                                     record.birthDate.GetDay()});
        records.append(person);
    }
    return records;
}

NamesList ListOf(const QJsonArray &records)
{
    NamesList list;
    for (const QJsonValue &value : records) {
        const QJsonObject person = value.toObject();
        const QJsonArray birth = person.value(QStringLiteral("birth")).toArray();
        // A record with no "birth" array gives -1 for each part of the date.
        COleDateTime date(birth.at(0).toInt(-1), birth.at(1).toInt(-1), birth.at(2).toInt(-1));
        list.Append(PersonRecord{person.value(QStringLiteral("name")).toString(), date});
    }
    return list;
}

// Whether the program of that process id still runs.
bool Alive(qint64 pid)
{
    // kill with signal 0 sends nothing and only checks the process. Success, or any error but
    // ESRCH (a denied permission, for one), means it exists. A pid of 0 or below, which an
    // unreadable owner gives through toLongLong, counts as not running.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

bool Keep(const QString &dataDirectory, const NamesList &read, const NamesList &list)
{
    if (!QDir().mkpath(Folder()))
        return false;
    const QJsonObject kept{{QStringLiteral("directory"), dataDirectory},
                           {QStringLiteral("read"), RecordsOf(read)},
                           {QStringLiteral("list"), RecordsOf(list)}};
    // WriteWholeFile gives a value only on failure, so an empty result means the file was written.
    return !WriteWholeFile(OwnFile(), QJsonDocument(kept).toJson());
}

void Forget()
{
    QFile::remove(OwnFile());
}

QList<Kept> Take(const QString &dataDirectory)
{
    QList<Kept> taken;
    const QDir folder(Folder());
    const QString own = QString::number(QCoreApplication::applicationPid());
    // Time order reversed puts the oldest files first, so kept changes are merged in the order the
    // programs kept them.
    for (const QString &name : folder.entryList({kPrefix + QStringLiteral("*")}, QDir::Files,
                                                QDir::Time | QDir::Reversed)) {
        // "names-PID.json", kept by a program that may still run (a session's save request),
        // or "names-PID.json.taken-PID2", taken by a start that may not have written it yet.
        const QString base = name.section(QStringLiteral(".taken-"), 0, 0);
        // For "names-4242.json.taken-77" the base is "names-4242.json" and the owner is 77. With
        // no suffix the owner is read from the base: 4242.
        QString owner = name.section(QStringLiteral(".taken-"), 1);
        if (owner.isEmpty())
            owner = base.mid(kPrefix.size()).section(u'.', 0, 0);
        // This process's own files are taken even though it runs. A file whose other owner still
        // runs is left alone.
        if (owner != own && Alive(owner.toLongLong()))
            continue;
        // The rename is the claim: of two programs starting at once, one only takes each file.
        const QString claimed = folder.filePath(base + QStringLiteral(".taken-") + own);
        if (!QFile::rename(folder.filePath(name), claimed))
            continue;
        QFile file(claimed);
        const QJsonObject kept = file.open(QIODevice::ReadOnly)
                                     ? QJsonDocument::fromJson(file.readAll()).object()
                                     : QJsonObject();
        file.close();
        if (kept.value(QStringLiteral("directory")).toString() != dataDirectory) {
            // Another folder's list: left for a start there.
            QFile::rename(claimed, folder.filePath(base));
            continue;
        }
        taken.append({ListOf(kept.value(QStringLiteral("read")).toArray()),
                      ListOf(kept.value(QStringLiteral("list")).toArray()), claimed});
    }
    return taken;
}

void Release(const QList<Kept> &kept)
{
    for (const Kept &one : kept)
        QFile::remove(one.file);
}

bool Write(NamesStore &store, const NamesList &list, const QString &dataDirectory)
{
    // A successful save makes this process's earlier kept copy stale, so it is removed.
    if (store.Save(list, dataDirectory)) {
        Forget();
        return true;
    }
    // Changes are kept only when the store had loaded the list, with the list as loaded stored as
    // the base for a later merge. The notice goes to standard error only when keeping succeeded.
    if (store.loaded && Keep(dataDirectory, store.Base(), list)) {
        std::fputs(QStringLiteral("Ondaris : les changements de la liste de noms sont gardés dans "
                                  "« %1 » ; le prochain démarrage les y reprendra.\n")
                       .arg(QDir::toNativeSeparators(OwnFile()))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    }
    // This returns false both when the changes were kept and when they were lost.
    return false;
}

void Recover(NamesStore &store, NamesList &list, const QString &dataDirectory, QWidget *owner)
{
    const QList<Kept> kept = Take(dataDirectory);
    if (kept.isEmpty())
        return;
    QStringList leftOut;
    for (const Kept &one : kept) {
        // Each kept file is merged on top of the result of the one before it. Records that did not
        // fit in the full list are gathered for the message.
        const NamesMerge merge = MergeNames(list, one.read, one.list);
        list = merge.list;
        for (const PersonRecord &record : merge.leftOut)
            leftOut << QStringLiteral("%1 (%2)").arg(record.name, DateText(record.birthDate));
    }
    // Written now, or kept again as this program's own: never in two places, never in none.
    if (!Write(store, list, dataDirectory) && !QFile::exists(OwnFile()))
        return;
    Release(kept);
    QString text = QStringLiteral("La liste de noms n'avait pu être enregistrée à la fin d'une "
                                  "session précédente : ses changements y ont été repris.");
    if (!leftOut.isEmpty())
        text += QStringLiteral("\n\nLa liste est pleine (%1 personnes au plus) : ces personnes "
                               "n'y ont pas été gardées :\n%2")
                    .arg(NamesList::kCapacity)
                    .arg(leftOut.join(u'\n'));
    messages::Show(owner, QMessageBox::Information, text);
}

} // namespace kept_names
