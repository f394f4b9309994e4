/*
 * Runs the names list's load, merge and save the way two programs sharing one folder would.
 * MergeNames takes the file as it is now, the file as this program last read it and the program's
 * list, and the rows show its result record by record. NamesStore's Load and Save wrap that merge
 * with the file, its lock and its backup. Edit and Record turn short strings into list changes,
 * Describe turns a list back into strings for comparison, and a MessageRecorder catches what a
 * save tells the user.
 */
#include "common/file_bytes.h"
#include "common/message_hook.h"
#include "people/names_file.h"
#include "people/names_list.h"
#include "people/names_merge.h"
#include "people/names_store.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A record as "name|day/month/year".
PersonRecord Record(const QString &text)
{
    // The name is everything before the first '|', the date everything after it; a text with no
    // '|', such as a removal's "P0", gets an empty date whose parts read as 0.
    const QString name = text.section(u'|', 0, 0);
    const QStringList date = text.section(u'|', 1).split(u'/');
    // COleDateTime takes year, month, day, the reverse of the text's day/month/year.
    return {name,
            COleDateTime(date.value(2).toInt(), date.value(1).toInt(), date.value(0).toInt())};
}

QString Describe(const PersonRecord &record)
{
    const COleDateTime &date = record.birthDate;
    // Day and month come without leading zeros, as the rows write them, so "1/2/1970" survives the
    // round trip.
    return QStringLiteral("%1|%2/%3/%4")
        .arg(record.name)
        .arg(date.GetDay())
        .arg(date.GetMonth())
        .arg(date.GetYear());
}

// P0 to P(n-1), all born on 1 January 2000.
QStringList Many(int n)
{
    QStringList records;
    for (int i = 0; i < n; ++i)
        records << QStringLiteral("P%1|1/1/2000").arg(i);
    return records;
}

NamesList ListOf(const QStringList &records)
{
    NamesList list;
    for (const QString &record : records)
        list.Append(Record(record));
    return list;
}

QStringList Describe(const NamesList &list)
{
    QStringList records;
    for (int i = 0; i < list.count; ++i)
        records << Describe(list.records[static_cast<size_t>(i)]);
    return records;
}

// What the names dialog, the wizard or an opened study does to a program's list: "+name|date"
// adds, "-name" removes, "~name|date" gives a new birth date.
void Edit(NamesList &list, const QStringList &edits)
{
    // The index is looked up before the kind of edit is known; additions ignore it, while removals
    // and new dates act on the record it names.
    for (const QString &edit : edits) {
        const PersonRecord record = Record(edit.mid(1));
        const int found = list.FindByName(record.name);
        if (edit.startsWith(u'+'))
            QVERIFY(list.Append(record));
        else if (edit.startsWith(u'-'))
            list.RemoveAt(found);
        else
            list.records[static_cast<size_t>(found)].birthDate = record.birthDate;
    }
}

// One running program: its store and its list, loaded from the folder.
struct Program
{
    // Separate stores let each program remember its own last read or write, which
    // secondWriteAddsOnlyLaterChanges depends on.
    NamesStore store;
    NamesList list;
};

} // namespace

// Two programs keep the same names list; whichever ends last, neither loses the other's work.
class NamesMergeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void records_data();
    void records();
    void twoWriters_data();
    void twoWriters();
    void secondWriteAddsOnlyLaterChanges();
    void removalAfterAWriteStays();
    void overfullFileIsKeptOnce();
    void lockLeftByAKilledProgram();

private:
    // All tests share one temporary folder; the list file, its .lock and its .bak lie side by side
    // in it.
    QString DataFile() const { return m_dir.filePath(QStringLiteral("Ondaris.dat")); }
    QTemporaryDir m_dir;
};

void NamesMergeTest::init()
{
    QVERIFY(m_dir.isValid());
    // Every file, hidden ones included, is removed before each test, so a lock or backup left by
    // one test cannot steer the next.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(m_dir.filePath(name));
}

void NamesMergeTest::records_data()
{
    QTest::addColumn<QStringList>("read");   // the file as this program read it
    QTest::addColumn<QStringList>("onDisk"); // the file when it writes
    QTest::addColumn<QStringList>("list");   // its list then
    QTest::addColumn<QStringList>("written");

    const QString jean70 = QStringLiteral("Jean|1/2/1970");
    const QString jean99 = QStringLiteral("Jean|9/9/1999");
    const QString jean80 = QStringLiteral("Jean|3/3/1980");
    const QString other = QStringLiteral("Léa|5/5/2005");
    // Alone means no other writer: the file on disk is still what was read, and the list is
    // written as it stands, duplicates of a name included.
    QTest::newRow("alone: a second person of a registered name")
        << QStringList{jean70} << QStringList{jean70} << QStringList{jean70, jean99}
        << QStringList{jean70, jean99};
    QTest::newRow("alone: the list as it is, record for record and in its order")
        << QStringList{jean70, other} << QStringList{jean70, other}
        << QStringList{jean99, other, jean70, jean70} << QStringList{jean99, other, jean70, jean70};
    // Another program added Jean 1970 and this one Jean 1999: the file's order is kept and this
    // program's addition goes after it, two records for two Jeans.
    QTest::newRow("another adds the same name with another date")
        << QStringList{other} << QStringList{other, jean70} << QStringList{other, jean99}
        << QStringList{other, jean70, jean99};
    // This program renamed Marie, born 1950, to Marie Curie while another added a Marie Curie born
    // 1955; Marie is dropped and this program's record goes after the other's, equal names never
    // making the two one person.
    QTest::newRow("a rename onto a name another added")
        << QStringList{QStringLiteral("Marie|1/1/1950")}
        << QStringList{QStringLiteral("Marie|1/1/1950"), QStringLiteral("Marie Curie|15/3/1955")}
        << QStringList{QStringLiteral("Marie Curie|1/1/1950")}
        << QStringList{QStringLiteral("Marie Curie|15/3/1955"),
                       QStringLiteral("Marie Curie|1/1/1950")};
    // Of two Jeans, this program redated the one born 1999 to 1980; the Léa another program added
    // stays at the end where it was written.
    QTest::newRow("the second of two same-name persons given a new date")
        << QStringList{jean70, jean99} << QStringList{jean70, jean99, other}
        << QStringList{jean70, jean80} << QStringList{jean70, jean80, other};
    QTest::newRow("the second of two same-name persons removed")
        << QStringList{jean70, jean99} << QStringList{other, jean70, jean99} << QStringList{jean70}
        << QStringList{other, jean70};
    // Another program removed Jean while this one redated him to 1999: the new date is kept, and
    // the record goes after the file's Léa.
    QTest::newRow("a new date for a person another removed is kept")
        << QStringList{jean70, other} << QStringList{other} << QStringList{jean99, other}
        << QStringList{other, jean99};
    // This program removed Léa and left Jean as read; another gave Jean a new date, and the
    // untouched record takes that date.
    QTest::newRow("a person left as read, that another gave a new date")
        << QStringList{jean70, other} << QStringList{jean80, other} << QStringList{jean70}
        << QStringList{jean80};
}

// The merge as the file sees it: one record per person, never a person taken for another of
// the same name.
void NamesMergeTest::records()
{
    QFETCH(QStringList, read);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, list);
    QFETCH(QStringList, written);

    // The arguments go in the order file now, file as read, list.
    const NamesMerge merge = MergeNames(ListOf(onDisk), ListOf(read), ListOf(list));
    QCOMPARE(Describe(merge.list), written);
    // With a few records each, no row fills the list, so nothing may be left out.
    QVERIFY(merge.leftOut.isEmpty());
}

void NamesMergeTest::twoWriters_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QStringList>("first");  // the edits of the program that writes first
    QTest::addColumn<QStringList>("second"); // those of the one that writes last
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("leftOut"); // told by the second program

    const QStringList p0{QStringLiteral("P0|1/1/2000")};
    const QString alice = QStringLiteral("Alice|2/3/1970");
    const QString bob = QStringLiteral("Bob|4/5/1980");

    // Both orders of two programs' edits: A ends first, then B ends first.
    const auto both = [&](const char *name, const QStringList &initial, const QStringList &a,
                          const QStringList &b, const QStringList &aThenB,
                          const QStringList &bThenA) {
        // The first edits column holds the edits of whichever program saves first, so swapping a
        // and b gives the other order from the same edits.
        QTest::addRow("%s, A ends first", name) << initial << a << b << aThenB << QStringList();
        QTest::addRow("%s, B ends first", name) << initial << b << a << bThenA << QStringList();
    };
    // When A saves first, Alice is written first and B's Bob follows; in the other order Bob comes
    // first.
    both("each adds a person", p0, {u'+' + alice}, {u'+' + bob}, p0 + QStringList{alice, bob},
         p0 + QStringList{bob, alice});
    both("one changes nothing", p0, {}, {u'+' + bob}, p0 + QStringList{bob}, p0 + QStringList{bob});
    both("one removes, the other adds", p0, {QStringLiteral("-P0")}, {u'+' + bob}, {bob}, {bob});
    both("both remove the same person", p0 + QStringList{alice}, {QStringLiteral("-P0")},
         {QStringLiteral("-P0")}, {alice}, {alice});
    both("one gives a new birth date, the other adds", p0 + QStringList{alice},
         {QStringLiteral("~P0|9/9/1999")}, {u'+' + bob},
         {QStringLiteral("P0|9/9/1999"), alice, bob}, {QStringLiteral("P0|9/9/1999"), alice, bob});
    // A removal of P0 loses to another program's new date for P0 in both orders; only the place of
    // P0 changes.
    both("a removal does not remove a person redated since", p0 + QStringList{alice},
         {QStringLiteral("-P0")}, {QStringLiteral("~P0|9/9/1999")},
         {alice, QStringLiteral("P0|9/9/1999")}, {QStringLiteral("P0|9/9/1999"), alice});
    // Names need not be unique: two persons of one name are two records.
    both("both add the same name", p0, {QStringLiteral("+Zoé|1/1/2001")},
         {QStringLiteral("+Zoé|2/2/2002")},
         p0 + QStringList{QStringLiteral("Zoé|1/1/2001"), QStringLiteral("Zoé|2/2/2002")},
         p0 + QStringList{QStringLiteral("Zoé|2/2/2002"), QStringLiteral("Zoé|1/1/2001")});
    // Names that differ only in case are two persons, each kept as typed.
    both("names differ by their case", p0, {QStringLiteral("+zoé|1/1/2001")},
         {QStringLiteral("+Zoé|2/2/2002")},
         p0 + QStringList{QStringLiteral("zoé|1/1/2001"), QStringLiteral("Zoé|2/2/2002")},
         p0 + QStringList{QStringLiteral("Zoé|2/2/2002"), QStringLiteral("zoé|1/1/2001")});

    // At the limit: what the list cannot hold is told, never dropped unsaid.
    QTest::newRow("full: the last to end tells what did not fit")
        << Many(98) << QStringList{u'+' + alice, u'+' + bob}
        << QStringList{QStringLiteral("+Carl|1/1/1990"), QStringLiteral("+Dora|1/1/1991")}
        << Many(98) + QStringList{alice, bob}
        << QStringList{QStringLiteral("Carl"), QStringLiteral("Dora")};
    // P3 and P50 go and Zed and Alice come: mid(0, 3) keeps P0 to P2, mid(4, 46) P4 to P49 and
    // mid(51) P51 to P99, so 98 records plus two make exactly 100.
    QTest::newRow("full: a removal makes room for an addition")
        << Many(100) << QStringList{QStringLiteral("-P3"), QStringLiteral("+Zed|1/1/1990")}
        << QStringList{QStringLiteral("-P50"), u'+' + alice}
        << Many(100).mid(0, 3) + Many(100).mid(4, 46) + Many(100).mid(51) +
               QStringList{QStringLiteral("Zed|1/1/1990"), alice}
        << QStringList();
    // The first program fills the 100th place with Alice; the second frees one by removing P0, Bob
    // takes it, and Carl finds no room and is reported.
    QTest::newRow("full: the first program's additions take the places")
        << Many(99) << QStringList{u'+' + alice}
        << QStringList{QStringLiteral("-P0"), u'+' + bob, QStringLiteral("+Carl|1/1/1990")}
        << Many(99).mid(1) + QStringList{alice, bob} << QStringList{QStringLiteral("Carl")};
}

void NamesMergeTest::twoWriters()
{
    QFETCH(QStringList, initial);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, leftOut);

    WriteFile(DataFile(), names_file::Write(ListOf(initial)));
    // Both programs load before either edits, as two programs open at once would.
    Program a, b;
    QVERIFY(a.store.Load(a.list, m_dir.path()));
    QVERIFY(b.store.Load(b.list, m_dir.path()));
    Edit(a.list, first);
    Edit(b.list, second);

    MessageRecorder recorder;
    QVERIFY(a.store.Save(a.list, m_dir.path()));
    // The first save finds the file as it read it, so it says nothing.
    QVERIFY(recorder.texts().isEmpty());
    QVERIFY(b.store.Save(b.list, m_dir.path()));

    NamesList written;
    // A fresh program reads back what the two saves left on disk.
    QVERIFY(Program().store.Load(written, m_dir.path()));
    QCOMPARE(Describe(written), expected);
    if (leftOut.isEmpty()) {
        QCOMPARE(recorder.texts(), QStringList());
    } else {
        QCOMPARE(recorder.shown().size(), 1);
        QCOMPARE(recorder.shown().constFirst().icon, QMessageBox::Warning);
        // Each left-out name must stand in the single warning at the start of a line and be
        // followed by a space.
        for (const QString &name : leftOut)
            QVERIFY2(recorder.texts().constFirst().contains(u'\n' + name + u' '),
                     qPrintable(recorder.texts().constFirst()));
    }
    // Each save must give its lock up, whichever order the two ran in.
    QVERIFY(!QFile::exists(DataFile() + QStringLiteral(".lock")));
}

// After a write, the program's own changes are those made since: a person that the other
// program removed in between does not come back.
void NamesMergeTest::secondWriteAddsOnlyLaterChanges()
{
    WriteFile(DataFile(), names_file::Write(ListOf({QStringLiteral("Alice|2/3/1970")})));
    Program a, b;
    QVERIFY(a.store.Load(a.list, m_dir.path()));
    QVERIFY(b.store.Load(b.list, m_dir.path()));
    Edit(a.list, {QStringLiteral("+Bob|4/5/1980")});
    QVERIFY(a.store.Save(a.list, m_dir.path()));
    Edit(b.list, {QStringLiteral("-Alice")});
    QVERIFY(b.store.Save(b.list, m_dir.path()));
    // B removed Alice in between; A's list still holds her, yet at this save she must not count as
    // A's change, so only Carl is added and Alice stays out.
    Edit(a.list, {QStringLiteral("+Carl|1/1/1990")});
    QVERIFY(a.store.Save(a.list, m_dir.path()));

    NamesList written;
    QVERIFY(Program().store.Load(written, m_dir.path()));
    QCOMPARE(Describe(written),
             (QStringList{QStringLiteral("Bob|4/5/1980"), QStringLiteral("Carl|1/1/1990")}));
}

// A person the program removes after a first write (a session save) stays removed at the next.
void NamesMergeTest::removalAfterAWriteStays()
{
    WriteFile(DataFile(), names_file::Write(ListOf({QStringLiteral("Alice|2/3/1970")})));
    Program program;
    QVERIFY(program.store.Load(program.list, m_dir.path()));
    Edit(program.list, {QStringLiteral("+Bob|4/5/1980")});
    QVERIFY(program.store.Save(program.list, m_dir.path()));
    // Bob was written by this program's own earlier save, so removing him now must reach the file.
    Edit(program.list, {QStringLiteral("-Bob")});
    QVERIFY(program.store.Save(program.list, m_dir.path()));

    NamesList written;
    QVERIFY(Program().store.Load(written, m_dir.path()));
    QCOMPARE(Describe(written), QStringList{QStringLiteral("Alice|2/3/1970")});
}

// A hand-made file of more than 100 entries is cut to the list's size only once it is kept
// whole beside, and that is said once.
void NamesMergeTest::overfullFileIsKeptOnce()
{
    NamesList hundred = ListOf(Many(100));
    QByteArray overfull = names_file::Write(hundred);
    // The 100 that stands on its own line becomes 102, and two more records are appended in the
    // same line-per-field layout, making a file the list cannot hold whole.
    overfull.replace("\r\n100\r\n", "\r\n102\r\n");
    overfull += "P100\r\n1\r\n1\r\n2000\r\nP101\r\n1\r\n1\r\n2000\r\n";
    WriteFile(DataFile(), overfull);

    MessageRecorder recorder;
    Program program;
    QVERIFY(program.store.Load(program.list, m_dir.path()));
    // Loading cuts the list to 100 records and says nothing yet.
    QCOMPARE(program.list.count, 100);
    QVERIFY(recorder.texts().isEmpty());
    program.list.RemoveAt(0);
    QVERIFY(program.store.Save(program.list, m_dir.path()));

    const QString backup = DataFile() + QStringLiteral(".bak");
    // The first save keeps the file as it was, byte for byte, in the .bak beside it, and writes
    // the list in its place.
    QCOMPARE(ReadFile(backup), overfull);
    QCOMPARE(ReadFile(DataFile()), names_file::Write(program.list));
    QCOMPARE(recorder.shown().size(), 1);
    QCOMPARE(recorder.shown().constFirst().icon, QMessageBox::Information);
    // The one message is informational and names the backup path with the platform's separators.
    QVERIFY(recorder.texts().constFirst().contains(QDir::toNativeSeparators(backup)));

    program.list.RemoveAt(0);
    QVERIFY(program.store.Save(program.list, m_dir.path()));
    // The second save neither says it again nor overwrites the backup with the already shortened
    // file.
    QCOMPARE(recorder.shown().size(), 1);
    QCOMPARE(ReadFile(backup), overfull);
}

// A program killed while it wrote the list leaves its lock behind: the next write takes it over
// at once.
void NamesMergeTest::lockLeftByAKilledProgram()
{
    QProcess gone;
    // The process is started and then awaited, so its process id belongs to a program that has
    // ended.
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    const QString lockPath = DataFile() + QStringLiteral(".lock");
    // The lock's lines name that ended process, this application and this host, as a lock left by
    // a program of this kind on this machine would.
    WriteFile(lockPath, QByteArray::number(pid) + '\n' +
                            QCoreApplication::applicationName().toUtf8() + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n');

    MessageRecorder recorder;
    Program program;
    QVERIFY(program.store.Load(program.list, m_dir.path()));
    Edit(program.list, {QStringLiteral("+Bob|4/5/1980")});
    QVERIFY(program.store.Save(program.list, m_dir.path()));
    // The leftover lock is taken over without any message, and the new list is written.
    QVERIFY(recorder.texts().isEmpty());
    QCOMPARE(ReadFile(DataFile()), names_file::Write(program.list));
    QVERIFY(!QFile::exists(lockPath));
}

QTEST_MAIN(NamesMergeTest)
#include "names_merge_test.moc"
