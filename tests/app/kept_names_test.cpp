/*
 * Checks that a names list which cannot be written at the end is kept, and is merged back at a
 * later start in the same data folder. kept_names::Write fails when a folder sits where the names
 * file goes, shows the French error and keeps the list. kept_names::Recover then merges it with
 * the list found on disk, writes the result and shows one Information box. A second test shows
 * that a list kept for one folder is ignored by Recover in another folder and recovered only in
 * its own.
 */
#include "common/message_hook.h"
#include "people/names_file.h"
#include "people/names_store.h"
#include "persistence/kept_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every person is born on January 1st; the tests vary only the name and the year.
PersonRecord Person(const QString &name, int year)
{
    return {name, COleDateTime(year, 1, 1)};
}

NamesList ListOf(const QList<PersonRecord> &records)
{
    NamesList list;
    for (const PersonRecord &record : records)
        list.Append(record);
    return list;
}

bool Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Succeeds only if the file opens truncated and every byte is written, so a short write counts
    // as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // An absent or unreadable file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A names list that cannot be written at the end is kept, and the next start merges it in.
class KeptNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptAtTheEndTakenBackAtTheNextStart();
    void anotherFoldersListIsLeftAlone();
};

void KeptNamesTest::keptAtTheEndTakenBackAtTheNextStart()
{
    QTemporaryDir data;
    const QString file = names_file::FilePath(data.path());
    // A folder in the file's place: the list can be read as none, but not written.
    QVERIFY(QDir().mkdir(file));
    {
        MessageRecorder described;
        NamesStore store;
        NamesList list;
        // Load succeeds with the folder in place and gives an empty list.
        QVERIFY(store.Load(list, data.path()));
        list.Append(Person(QStringLiteral("Bob"), 1980));
        list.Append(Person(QStringLiteral("Anne"), 1999));
        // Write returns false because the path is a directory, not a file.
        QVERIFY(!kept_names::Write(store, list, data.path()));
        QCOMPARE(described.texts(),
                 QStringList{QStringLiteral(
                     "Impossible de créer le fichier de sortie\npour la liste des noms !")});
    }

    // Meanwhile another program wrote the list.
    QVERIFY(QDir().rmdir(file));
    const NamesList other = ListOf({Person(QStringLiteral("Anne"), 1985)});
    QVERIFY(Put(file, names_file::Write(other)));

    MessageRecorder told;
    NamesStore store;
    NamesList list;
    QVERIFY(store.Load(list, data.path()));
    // The merged list keeps the disk entries first, then the kept ones. Both Annes stay because
    // their birth dates differ (1985 and 1999).
    kept_names::Recover(store, list, data.path(), nullptr);
    // Two persons named Anne: the other program's and this one's.
    const NamesList expected =
        ListOf({Person(QStringLiteral("Anne"), 1985), Person(QStringLiteral("Bob"), 1980),
                Person(QStringLiteral("Anne"), 1999)});
    // The file on disk and the list in memory are both compared through their written form.
    QCOMPARE(Contents(file), names_file::Write(expected));
    QCOMPARE(names_file::Write(list), names_file::Write(expected));
    QCOMPARE(told.shown().size(), 1);
    QCOMPARE(told.shown().constFirst().icon, QMessageBox::Information);

    // Taken once: a later start finds nothing more.
    NamesStore later;
    NamesList laterList;
    QVERIFY(later.Load(laterList, data.path()));
    kept_names::Recover(later, laterList, data.path(), nullptr);
    // The kept list was used up by the first Recover, so no second message appears and the list
    // still holds three persons.
    QCOMPARE(told.shown().size(), 1);
    QCOMPARE(laterList.count, 3);
}

void KeptNamesTest::anotherFoldersListIsLeftAlone()
{
    QTemporaryDir elsewhere;
    QTemporaryDir here;
    QVERIFY(kept_names::Keep(elsewhere.path(), NamesList{},
                             ListOf({Person(QStringLiteral("Loin"), 1970)})));
    MessageRecorder told;
    NamesStore store;
    NamesList list;
    QVERIFY(store.Load(list, here.path()));
    kept_names::Recover(store, list, here.path(), nullptr);
    QCOMPARE(list.count, 0);
    QVERIFY(told.texts().isEmpty());
    // Recover in a folder with nothing kept for it does not even create the names file.
    QVERIFY(!QFile::exists(names_file::FilePath(here.path())));

    QVERIFY(store.Load(list, elsewhere.path()));
    kept_names::Recover(store, list, elsewhere.path(), nullptr);
    QCOMPARE(list.count, 1);
    QCOMPARE(list.records[0].name, QStringLiteral("Loin"));
}

QTEST_MAIN(KeptNamesTest)
#include "kept_names_test.moc"
