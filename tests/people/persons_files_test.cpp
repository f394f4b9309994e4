/*
 * Exercises the contact file readers and writers and the merge of imported contacts into a names
 * list, using Qt Test data-driven slots. Fixture files and in-memory bytes go either through
 * persons_files::ReadFile or straight into vcard_file::Read and csv_persons::Read. Each result is
 * turned into "name|birth" lines by Shown, so one string list comparison checks both names and
 * birth states. Merging runs MergeContacts on a list pre-filled with generated records and checks
 * a prefix of the report text. Write tests go to a QTemporaryDir and are read back; one test
 * switches on a global write failure in whole_file_testing and must switch it off again.
 */
#include "framework/whole_file.h"
#include "people/csv_persons.h"
#include "people/person_import.h"
#include "people/persons_files.h"
#include "people/vcard_file.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One contact a line: QStringLiteral("name|birth"), the birth as a date, QStringLiteral("sans"),
// QStringLiteral("sans année") or QStringLiteral("illisible:...").
QStringList Shown(const QList<Contact> &contacts)
{
    QStringList lines;
    for (const Contact &contact : contacts) {
        QString birth;
        // Dated births print as ISO dates, so 14 July 1985 becomes 1985-07-14 whatever the locale.
        // An Unreadable birth keeps the raw text after the prefix, so a test can check what the
        // reader failed to parse, as in "Léa|illisible:vers 1980".
        switch (contact.birth) {
        case Contact::Birth::Dated:
            birth = contact.birthDate.toString(Qt::ISODate);
            break;
        case Contact::Birth::Missing:
            birth = QStringLiteral("sans");
            break;
        case Contact::Birth::YearLess:
            birth = QStringLiteral("sans année");
            break;
        case Contact::Birth::Unreadable:
            birth = QStringLiteral("illisible:") + contact.birthText;
            break;
        }
        // One line per contact in the reader's order, so comparisons also check that contacts come
        // out in file order.
        lines.append(contact.name + u'|' + birth);
    }
    return lines;
}

// Wraps raw bytes in a read-only QBuffer so a format reader can be driven without a file. The flag
// picks the reader directly instead of leaving the choice to ReadFile, which makes it from a path.
ContactsRead ReadBytes(const QByteArray &bytes, bool vcard)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return vcard ? vcard_file::Read(buffer) : csv_persons::Read(buffer);
}

// Builds the list through Append rather than by filling records, so count and records stay
// consistent as the writers and the merge expect.
NamesList ListOf(const QList<PersonRecord> &records)
{
    NamesList list;
    for (const PersonRecord &record : records)
        list.Append(record);
    return list;
}

// Shorthand for a contact with a full birth date. The trailing empty member is the birth text,
// which Shown uses only for Unreadable births.
Contact Dated(const QString &name, int year, int month, int day)
{
    return Contact{name, Contact::Birth::Dated, QDate(year, month, day), {}};
}

} // namespace

// Registers QList<Contact> with the meta-type system so it can be a QTest data column in
// merges_data and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Contact>)

class PersonsFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names a file under data/ and gives the Shown lines its contacts must produce, in
    // file order. The row titles say which line endings, folding and name sources the fixture
    // exercises.
    void readsFixtures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("vCard 3.0, CR LF, folded")
            << QStringLiteral("address_book_30.vcf")
            << QStringList{
                   QStringLiteral("Anne-Sophie Lefèvre|1985-07-14"),
                   QStringLiteral("Zoé Élodie|1990-02-03"),
                   QStringLiteral("Sans Date|sans"),
                   QStringLiteral("Paul Anniversaire|sans année"),
                   QStringLiteral("Dupont, Marie; dite \\M\\|1970-01-01"),
               };
        // Births without a year and births that cannot be parsed are kept as contacts in those
        // states rather than dropped, and the file still reads with no error.
        QTest::newRow("vCard 4.0, LF, names from N")
            << QStringLiteral("address_book_40.vcf")
            << QStringList{QStringLiteral("José Østergaard|1962-11-30"),
                           QStringLiteral("M. Louis Martin|sans année"),
                           QStringLiteral("Louise Martin|2001-09-08"),
                           QStringLiteral("Léa|illisible:vers 1980")};
        QTest::newRow("CSV with heading, quotes, CR LF")
            << QStringLiteral("persons.csv")
            << QStringList{QStringLiteral("Anne-Sophie Lefèvre|1985-07-14"),
                           QStringLiteral("Dupont; Marie \"Mimi\"|1970-01-01"),
                           QStringLiteral("Sans Date|sans"),
                           QStringLiteral("Léa|illisible:31/02/1980")};
        // A Windows-1252 file must give the same accented name a UTF-8 file would, and no error.
        QTest::newRow("CSV of Windows-1252") << QStringLiteral("persons_cp1252.csv")
                                             << QStringList{QStringLiteral("Hélène|1950-03-02")};
    }
    void readsFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        // QFINDTESTDATA resolves the fixture path from the source or build tree, so the test does
        // not depend on the working directory.
        const persons_files::Outcome outcome =
            persons_files::ReadFile(QFINDTESTDATA(QStringLiteral("data/") + fixture));
        // The error is compared first so that a failed read prints its message rather than only a
        // contact mismatch.
        QCOMPARE(outcome.read.error, QString());
        QCOMPARE(Shown(outcome.read.contacts), expected);
    }

    // Each row gives the bytes, which reader to use, and a fragment the error must contain.
    // Checking fragments leaves the wording around them free to change.
    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vcard");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty vCard") << QByteArray() << true << QStringLiteral("aucune fiche");
        QTest::newRow("not a vCard")
            << QByteArray("Nom;Naissance\r\n") << true << QStringLiteral("pas un carnet");
        // The input ends inside a card that has no END:VCARD.
        QTest::newRow("truncated card")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anne\r\nBDAY:1985") << true
            << QStringLiteral("tronqué");
        // A BEGIN:VCARD before the open card has ended is refused rather than read as a nested
        // card.
        QTest::newRow("card inside a card")
            << QByteArray("BEGIN:VCARD\nFN:A\nBEGIN:VCARD\nEND:VCARD\nEND:VCARD\n") << true
            << QStringLiteral("avant la fin");
        // Content after the last END:VCARD is an error, not something to ignore.
        QTest::newRow("line after the last card")
            << QByteArray("BEGIN:VCARD\nFN:A\nEND:VCARD\nFN:B\n") << true
            << QStringLiteral("hors d'une fiche");
        // Bytes holding no row count as an error, not as a successful read of zero contacts.
        QTest::newRow("empty CSV")
            << QByteArray("\xEF\xBB\xBF\r\n") << false << QStringLiteral("aucune");
        // An opening quote with no closing quote before the end of input is an error, not a field
        // that runs to the end of the file.
        QTest::newRow("CSV quote never closed")
            << QByteArray("\"Anne;14/07/1985\r\n") << false << QStringLiteral("jamais fermé");
    }
    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vcard);
        QFETCH(QString, reason);
        const ContactsRead read = ReadBytes(bytes, vcard);
        // An empty error fails here too, because contains with a non-empty fragment is false. The
        // actual message is printed on failure.
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    }

    // One file, one encoding: never a name stored wrong.
    void readsEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vcard");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");
        // The same one-contact CSV and vCard text is encoded several ways, so the rows differ only
        // in their bytes.
        const QString csv = QStringLiteral("Nom;Naissance\r\nJosé;01/01/1980\r\n");
        const QString card = QStringLiteral(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:José\r\nBDAY:1980-01-01\r\nEND:VCARD\r\n");
        // WriteBom puts a byte order mark before the encoded text, so each UTF-16 row carries its
        // byte order at the start of the data.
        const auto utf16 = [](const QString &text, QStringConverter::Encoding encoding) {
            QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
            return QByteArray(encoder(text));
        };
        const QStringList jose{QStringLiteral("José|1980-01-01")};
        QTest::newRow("CSV in UTF-16, little-endian")
            << utf16(csv, QStringConverter::Utf16LE) << false << jose << QString();
        QTest::newRow("CSV in UTF-16, big-endian")
            << utf16(csv, QStringConverter::Utf16BE) << false << jose << QString();
        QTest::newRow("vCard in UTF-16, little-endian")
            << utf16(card, QStringConverter::Utf16LE) << true << jose << QString();
        QTest::newRow("vCard in UTF-16, big-endian")
            << utf16(card, QStringConverter::Utf16BE) << true << jose << QString();
        // Dropping the last byte leaves an odd byte count, half a UTF-16 code unit. The read must
        // fail with an error naming UTF-16 and must return no contacts, not a partial list.
        QTest::newRow("UTF-16 cut in a character")
            << utf16(csv, QStringConverter::Utf16LE).chopped(1) << false << QStringList()
            << QStringLiteral("UTF-16");
        // The first line is valid UTF-8 and the second holds a lone byte that is not. Mixed
        // encodings in one file refuse the whole file, so not even the first contact comes back.
        QTest::newRow("CSV: UTF-8, then a byte of Windows-1252")
            << QByteArray("Jos\xC3\xA9;1/1/1980\r\nx\xE9;1/1/1980\r\n") << false << QStringList()
            << QStringLiteral("mêle");
        QTest::newRow("vCard: UTF-8, then a byte of Windows-1252")
            << QByteArray("BEGIN:VCARD\r\nFN:Jos\xC3\xA9\r\nBDAY:19800101\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nFN:x\xE9\r\nBDAY:19800101\r\nEND:VCARD\r\n")
            << true << QStringList() << QStringLiteral("mêle");
        // A byte that fits neither UTF-8 nor Windows-1252 leaves no encoding to read the file
        // with, so the file is refused.
        QTest::newRow("a byte that Windows-1252 lacks")
            << QByteArray("A\x81;1/1/1980\r\n") << false << QStringList()
            << QStringLiteral("ni UTF-8");
        // A file entirely in Windows-1252 and without a heading line is accepted. Dates are read
        // day first without leading zeros, so 2/2/1990 becomes 1990-02-02.
        QTest::newRow("Windows-1252 throughout")
            << QByteArray("Jos\xE9;1/1/1980\r\n\xC9lise;2/2/1990\r\n") << false
            << QStringList{QStringLiteral("José|1980-01-01"), QStringLiteral("Élise|1990-02-02")}
            << QString();
    }
    void readsEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vcard);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        const ContactsRead read = ReadBytes(bytes, vcard);
        // An empty expected error means the read must succeed with no message; otherwise only the
        // fragment is required. Contacts are compared in both cases, so a refused read must also
        // leave the list empty.
        QVERIFY2(error.isEmpty() ? read.error.isEmpty() : read.error.contains(error),
                 qPrintable(read.error));
        QCOMPARE(Shown(read.contacts), expected);
    }

    // A refused file yields no contacts and a message naming the file without its directory.
    // Refusal is kept apart from failing to open: openFailed is false for the truncated file but
    // true for the absent .csv.
    void badFileChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tronqué.vcf"));
        // WriteWholeFile returns nothing on success, hence the negation.
        QVERIFY(!WriteWholeFile(path, QByteArray("BEGIN:VCARD\nFN:Anne\nBDAY:19850714\n")));
        const persons_files::Outcome outcome = persons_files::ReadFile(path);
        QVERIFY(outcome.read.error.startsWith(
            QStringLiteral("Le fichier « tronqué.vcf » ne peut être importé")));
        QVERIFY(outcome.read.contacts.isEmpty());
        QVERIFY(!outcome.openFailed);
        const persons_files::Outcome missing =
            persons_files::ReadFile(dir.filePath(QStringLiteral("absent.csv")));
        QVERIFY(missing.openFailed);
        // A .txt path is refused for its kind, with a message naming the accepted formats, even
        // though no such file exists.
        QVERIFY(persons_files::ReadFile(dir.filePath(QStringLiteral("carnet.txt")))
                    .read.error.contains(QStringLiteral("ni un carnet d'adresses vCard")));
    }

    // Before merging, the list receives "registered" records named "Personne i", born 1 January
    // 1980. "added" is how many contacts must be appended, and "report" is a prefix of ReportText.
    void merges_data()
    {
        QTest::addColumn<int>("registered"); // persons already in the list
        QTest::addColumn<QList<Contact>>("contacts");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("report");

        const Contact anne = Dated(QStringLiteral("Anne"), 1985, 7, 14);
        // A duplicate is matched on name and birth date, also against a contact earlier in the
        // same import, so the second Anne is reported as already registered. Personne 0 matches
        // its record even though that record holds 12:30 on the same day, so the time of day plays
        // no part.
        QTest::newRow("new and already there")
            << 1 << QList<Contact>{Dated(QStringLiteral("Personne 0"), 1980, 1, 1), anne, anne} << 1
            << QStringLiteral("Personnes ajoutées : 1\n"
                              "  Anne\n"
                              "Déjà enregistrées (même nom, même date de naissance) : 2\n"
                              "  Personne 0\n"
                              "  Anne\n"
                              "Sans date de naissance, ignorées : 0\n"
                              "Sans année de naissance, ignorées : 0\n"
                              "Refusées : 0\n");
        // Changing the day from 1 to 2 January makes a second Personne 0 instead of a duplicate.
        QTest::newRow("same name, other birth date")
            << 1 << QList<Contact>{Dated(QStringLiteral("Personne 0"), 1980, 1, 2)} << 1
            << QStringLiteral("Personnes ajoutées : 1\n  Personne 0\n");
        // Missing and year-less births are skipped, each under its own heading, and each refusal
        // gives its reason. The limit counts characters, not UTF-8 bytes: 30 'é' (60 bytes) is
        // added and 31 is refused. An empty name shows as "(sans nom)", and a line break shows as
        // a space.
        QTest::newRow("skipped and refused, never altered")
            << 0
            << QList<Contact>{Contact{QStringLiteral("Sans Date"), Contact::Birth::Missing, {}, {}},
                              Contact{QStringLiteral("Paul"), Contact::Birth::YearLess, {}, {}},
                              Dated(QStringLiteral(""), 1980, 1, 1),
                              Dated(QStringLiteral("Deux\nlignes"), 1980, 1, 1),
                              Dated(QString(31, u'é'), 1980, 1, 1),
                              Dated(QString(30, u'é'), 1980, 1, 1),
                              Contact{QStringLiteral("Léa"),
                                      Contact::Birth::Unreadable,
                                      {},
                                      QStringLiteral("vers 1980")}}
            << 1
            << QStringLiteral(
                   "Personnes ajoutées : 1\n"
                   "  éééééééééééééééééééééééééééééé\n"
                   "Déjà enregistrées (même nom, même date de naissance) : 0\n"
                   "Sans date de naissance, ignorées : 1\n"
                   "  Sans Date\n"
                   "Sans année de naissance, ignorées : 1\n"
                   "  Paul\n"
                   "Refusées : 4\n"
                   "  (sans nom) : sans nom\n"
                   "  Deux lignes : nom sur plusieurs lignes ou avec des caractères de contrôle\n"
                   "  ééééééééééééééééééééééééééééééé : nom de plus de 30 caractères\n"
                   "  Léa : date de naissance illisible (vers 1980)\n");
        // The first name holds an escape control character, which the report must show as the
        // visible symbol U+241B. The 100000-character name must appear cut to 40 characters
        // followed by an ellipsis.
        QList<Contact> many{Dated(QStringLiteral("\x1b[2J"), 1980, 1, 1),
                            Dated(QString(100000, u'a'), 1980, 1, 1)};
        // Twelve skipped contacts: the report names the first ten and sums up the other two as "…
        // et 2 autres".
        for (int i = 0; i < 12; ++i)
            many.append(Contact{QStringLiteral("P%1").arg(i), Contact::Birth::Missing, {}, {}});
        QTest::newRow("refused text printable, the report short")
            << 0 << many << 0
            << QStringLiteral("Personnes ajoutées : 0\n"
                              "Déjà enregistrées (même nom, même date de naissance) : 0\n"
                              "Sans date de naissance, ignorées : 12\n"
                              "  P0\n  P1\n  P2\n  P3\n  P4\n  P5\n  P6\n  P7\n  P8\n  P9\n"
                              "  … et 2 autres\n"
                              "Sans année de naissance, ignorées : 0\n"
                              "Refusées : 2\n"
                              "  \u241B[2J : nom sur plusieurs lignes ou avec des caractères de "
                              "contrôle\n  ") +
                   QString(40, u'a') + QStringLiteral("… : nom de plus de 30 caractères\n");
        // With 99 registered, Anne brings the list to 100. Bruno and Chloé are then refused as the
        // list is full, and each is named with that reason.
        QTest::newRow("the limit of 100 holds, the rest named")
            << 99
            << QList<Contact>{anne, Dated(QStringLiteral("Bruno"), 1990, 5, 6),
                              Dated(QStringLiteral("Chloé"), 1991, 6, 7)}
            << 1
            << QStringLiteral("Personnes ajoutées : 1\n"
                              "  Anne\n"
                              "Déjà enregistrées (même nom, même date de naissance) : 0\n"
                              "Sans date de naissance, ignorées : 0\n"
                              "Sans année de naissance, ignorées : 0\n"
                              "Refusées : 2\n"
                              "  Bruno : liste pleine (100 personnes)\n"
                              "  Chloé : liste pleine (100 personnes)\n");
    }
    void merges()
    {
        QFETCH(int, registered);
        QFETCH(QList<Contact>, contacts);
        QFETCH(int, added);
        QFETCH(QString, report);
        NamesList list;
        for (int i = 0; i < registered; ++i)
            list.Append({QStringLiteral("Personne %1").arg(i), COleDateTime(1980, 1, 1, 12, 30)});
        // The copy taken before merging lets the final loop check that existing records keep their
        // names in their places.
        const NamesList before = list;
        const ImportReport result = MergeContacts(list, contacts);
        QCOMPARE(result.added.size(), added);
        // count must grow by exactly the number of contacts reported as added.
        QCOMPARE(list.count, registered + added);
        // startsWith lets a row give only the leading part of the report.
        QVERIFY(ReportText(result).startsWith(report));
        for (int i = 0; i < registered; ++i)
            QCOMPARE(list.records[size_t(i)].name, before.records[size_t(i)].name);
    }

    // Rows with upper-case extensions check that the format choice ignores the case of the
    // extension.
    void writesAndReadsBack_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("vCard") << QStringLiteral("personnes.vcf");
        QTest::newRow("CSV") << QStringLiteral("personnes.csv");
        QTest::newRow("vCard, upper-case extension") << QStringLiteral("CONTACTS.VCF");
        QTest::newRow("CSV, upper-case extension") << QStringLiteral("Personnes.CSV");
    }
    void writesAndReadsBack()
    {
        QFETCH(QString, file);
        // The records cover a time of day, which the date-only formats drop, and separators,
        // quotes and a backslash that must be escaped. They also include the year 850, read back
        // as 0850-03-04, and an invalid 31 February, which is written with no birth date and reads
        // back as Missing.
        const NamesList list = ListOf({
            {QStringLiteral("Anne-Sophie Lefèvre"), COleDateTime(1985, 7, 14, 9, 41)},
            {QStringLiteral("Dupont; Marie, \"Mimi\" \\"), COleDateTime(1970, 1, 1)},
            // Longer than a vCard line: folded inside its characters.
            {QStringLiteral("Ωmega ééééééééééééééééééééééééééééééééééééé 😀"),
             COleDateTime(850, 3, 4)},
            {QStringLiteral("Sans date"), COleDateTime(1980, 2, 31)},
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // WriteFile returns nullopt on success and an error text otherwise.
        QCOMPARE(persons_files::WriteFile(path, list), std::nullopt);
        const persons_files::Outcome outcome = persons_files::ReadFile(path);
        QCOMPARE(outcome.read.error, QString());
        QCOMPARE(
            Shown(outcome.read.contacts),
            (QStringList{QStringLiteral("Anne-Sophie Lefèvre|1985-07-14"),
                         QStringLiteral("Dupont; Marie, \"Mimi\" \\|1970-01-01"),
                         QStringLiteral("Ωmega ééééééééééééééééééééééééééééééééééééé 😀|0850-03-04"),
                         QStringLiteral("Sans date|sans")}));
    }

    void writesTheFormats()
    {
        const NamesList list = ListOf({{QStringLiteral("Zoé; \"Z\""), COleDateTime(1990, 2, 3)},
                                       {QStringLiteral("Loïc"), COleDateTime(1980, 2, 31)}});
        // The CSV has a heading line, CRLF line ends and day/month/year dates with leading zeros.
        // A field holding ';' or '"' is quoted, with its quotes doubled. An invalid date leaves
        // the field empty, giving "Loïc;".
        QCOMPARE(csv_persons::Write(list), QByteArray("\xEF\xBB\xBFNom;Naissance\r\n"
                                                      "\"Zoé; \"\"Z\"\"\";03/02/1990\r\n"
                                                      "Loïc;\r\n"));
        // Each record is a vCard 3.0 card with CRLF line ends. The ';' is escaped with a backslash
        // in FN and N but '"' is not, and the record with an invalid date has no BDAY line. UIDs
        // are compared exactly, so the writer must give the same UID for the same record on every
        // run.
        QCOMPARE(vcard_file::Write(list), QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n"
                                                     "UID:39c34798-1823-5ec6-8d48-9731c41fcec3\r\n"
                                                     "FN:Zoé\\; \"Z\"\r\nN:\"Z\";Zoé\\;;;;\r\n"
                                                     "BDAY:1990-02-03\r\nEND:VCARD\r\n"
                                                     "BEGIN:VCARD\r\nVERSION:3.0\r\n"
                                                     "UID:4371da5f-0eae-5a30-8fb5-e542bf75d0d4\r\n"
                                                     "FN:Loïc\r\nN:;Loïc;;;\r\nEND:VCARD\r\n"));
        // Sixty two-byte characters make a 120-byte FN value, which must be folded. Each line
        // split on LF may hold at most 75 bytes plus its CR.
        const QByteArray folded = vcard_file::Write(ListOf({{QString(60, u'é'), {}}}));
        for (const QByteArray &line : folded.split('\n'))
            QVERIFY(line.size() <= 76); // 75 bytes and the CR
    }

    // How a full name is split into the family and given parts of N. The last word is the family
    // name, and lower-case particles before it join it. A leading all-capitals word is the family
    // name when a mixed-case word follows. When every word is in capitals, the last word is the
    // family name again. A single word is a given name only.
    void structuredNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("n");
        QTest::newRow("given and family")
            << QStringLiteral("Anne-Sophie Lefèvre") << QByteArray("N:Lefèvre;Anne-Sophie;;;");
        QTest::newRow("two given names")
            << QStringLiteral("Jean Paul Martin") << QByteArray("N:Martin;Jean Paul;;;");
        QTest::newRow("particles")
            << QStringLiteral("Jean de La Fontaine") << QByteArray("N:de La Fontaine;Jean;;;");
        QTest::newRow("family first in capitals")
            << QStringLiteral("DUPONT Marie") << QByteArray("N:DUPONT;Marie;;;");
        QTest::newRow("one word") << QStringLiteral("Zoé") << QByteArray("N:;Zoé;;;");
        QTest::newRow("all capitals")
            << QStringLiteral("JEAN DUPONT") << QByteArray("N:DUPONT;JEAN;;;");
    }
    void structuredNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, n);
        const QByteArray card = vcard_file::Write(ListOf({{name, COleDateTime(1990, 2, 3)}}));
        // Matching the N line with a CRLF on each side makes it a whole line, and the card is
        // printed on failure.
        QVERIFY2(card.contains("\r\n" + n + "\r\n"), card.constData());
        // Read back, the name is the one written.
        QBuffer buffer;
        buffer.setData(card);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // value(0) gives an empty contact when nothing was read, so an empty read fails the
        // comparison instead of crashing.
        QCOMPARE(vcard_file::Read(buffer).contacts.value(0).name, name);
    }

    void failedWriteLeavesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("personnes.csv"));
        QVERIFY(!WriteWholeFile(path, QByteArray("avant")));
        // Makes the next whole-file write fail at its flush stage. The setting is global, so it is
        // cleared right after the call and before any check that could return early and leave it
        // set for later tests.
        whole_file_testing::FailAt(WriteStage::Flush);
        const std::optional<QString> error = persons_files::WriteFile(
            path, ListOf({{QStringLiteral("Anne"), COleDateTime(1985, 7, 14)}}));
        whole_file_testing::FailAt(std::nullopt);
        // The message names the file without its directory.
        QVERIFY(error && error->startsWith(
                             QStringLiteral("Impossible d'écrire le fichier « personnes.csv »")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The target keeps its earlier content after the failed write.
        QCOMPARE(file.readAll(), QByteArray("avant"));
    }
};

QTEST_MAIN(PersonsFilesTest)
#include "persons_files_test.moc"
