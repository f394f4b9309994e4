/*
 * Runs the built program (ONDARIS_PROGRAM) as a separate process with --import-names or
 * --export-names in a temporary working directory. It checks the exit code, the standard output,
 * the start of the standard error and the bytes of Ondaris.dat afterwards. Each row of runs gives
 * the list before the run, the arguments and the expected results, and every run gets the same
 * three vCard files. chosenDataDirectory instead names a data directory in the settings and checks
 * that the list is read from there, not from the working directory.
 */
#include "persistence/app_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A one-person list in the names-file format, used as raw bytes so rows can compare the file byte
// for byte.
const QByteArray kOnePerson = QByteArrayLiteral("BSBDBDCP\r\n1\r\nAnne\r\n14\r\n7\r\n1985\r\n");
// Two cards: Zoé's birthday is written as 19900203 and Anne's as 1985-07-14, and both are expected
// to import with their dates.
const QByteArray kCard = QByteArrayLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Zoé\r\n"
                                           "BDAY:19900203\r\nEND:VCARD\r\n"
                                           "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anne\r\n"
                                           "BDAY:1985-07-14\r\nEND:VCARD\r\n");

// A list of 105 persons, as a hand-made file may hold.
QByteArray Overfull()
{
    // 105 records, more than the 100 that the export row expects to keep; the names run from P0 to
    // P104, all born 1/1/2000.
    QByteArray bytes("BSBDBDCP\r\n105\r\n");
    for (int i = 0; i < 105; ++i)
        bytes += "P" + QByteArray::number(i) + "\r\n1\r\n1\r\n2000\r\n";
    return bytes;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // "(absent)" tells a missing file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check here returns from Put only; the test is still marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// `ondaris --import-names FILE` and `--export-names FILE` from end to end, on the names list of
// the working directory (the data directory when the settings name none).
class NamesTransferTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("list"); // Ondaris.dat before the run
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QByteArray>("after"); // Ondaris.dat after the run
        const QString card = QStringLiteral("carnet.vcf");
        // Zoé is added and Anne counts as already registered (same name, same date). Zoé is
        // appended after Anne, with day, month and year on separate lines.
        QTest::newRow("import, one new")
            << QStringList{QStringLiteral("--import-names"), card} << kOnePerson << 0
            << QStringLiteral("Personnes ajoutées : 1\n"
                              "  Zoé\n"
                              "Déjà enregistrées (même nom, même "
                              "date de naissance) : 1\n"
                              "  Anne\n"
                              "Sans date de naissance, ignorées : 0\n"
                              "Sans année de naissance, ignorées : "
                              "0\n"
                              "Refusées : 0\n")
            << QString()
            << QByteArray("BSBDBDCP\r\n2\r\nAnne\r\n14\r\n7\r\n1985"
                          "\r\nZo\xE9\r\n3\r\n2\r\n1990\r\n");
        // With no list yet, the file is created and the persons appear in card order.
        QTest::newRow("import into no list yet")
            << QStringList{QStringLiteral("--import-names"), card} << QByteArray() << 0
            << QStringLiteral("Personnes ajoutées : 2\n"
                              "  Zoé\n"
                              "  Anne\n"
                              "Déjà enregistrées (même nom, même date de naissance) : 0\n"
                              "Sans date de naissance, ignorées : 0\n"
                              "Sans année de naissance, ignorées : 0\n"
                              "Refusées : 0\n")
            << QString()
            << QByteArray(
                   "BSBDBDCP\r\n2\r\nZo\xE9\r\n3\r\n2\r\n1990\r\nAnne\r\n14\r\n7\r\n1985\r\n");
        // The same name with another birth date counts as a new person and is appended.
        QTest::newRow("import a second person of a registered name")
            << QStringList{QStringLiteral("--import-names"), QStringLiteral("homonyme.vcf")}
            << kOnePerson << 0
            << QStringLiteral("Personnes ajoutées : 1\n"
                              "  Anne\n"
                              "Déjà enregistrées (même nom, même date de naissance) : 0\n"
                              "Sans date de naissance, ignorées : 0\n"
                              "Sans année de naissance, ignorées : 0\n"
                              "Refusées : 0\n")
            << QString()
            << QByteArray("BSBDBDCP\r\n2\r\nAnne\r\n14\r\n7\r\n1985\r\n"
                          "Anne\r\n9\r\n9\r\n1999\r\n");
        // A truncated card exits with code 2, and the list stays as it was.
        QTest::newRow("import a truncated card")
            << QStringList{QStringLiteral("--import-names"), QStringLiteral("tronqué.vcf")}
            << kOnePerson << 2 << QString()
            << QStringLiteral("Le fichier « tronqué.vcf » ne peut être importé : le fichier est "
                              "tronqué : sa dernière fiche n'a pas de fin.\n")
            << kOnePerson;
        // Only the start of the error is fixed; the reason after the colon is not checked.
        QTest::newRow("import a missing file")
            << QStringList{QStringLiteral("--import-names"), QStringLiteral("absent.csv")}
            << kOnePerson << 1 << QString()
            << QStringLiteral("Impossible d'ouvrir le fichier « absent.csv » : ") << kOnePerson;
        // An unknown extension is refused with code 2 before anything is read.
        QTest::newRow("import another format")
            << QStringList{QStringLiteral("--import-names"), QStringLiteral("carnet.txt")}
            << kOnePerson << 2 << QString()
            << QStringLiteral("Le fichier « carnet.txt » n'est ni un carnet d'adresses vCard "
                              "(.vcf) ni un tableau CSV (.csv).\n")
            << kOnePerson;
        // A corrupt list exits with code 1 and is left untouched.
        QTest::newRow("import into a corrupt list")
            << QStringList{QStringLiteral("--import-names"), card} << QByteArray("abimé\r\n") << 1
            << QString() << QStringLiteral("Le fichier Ondaris.dat est corrompu !\n")
            << QByteArray("abimé\r\n");
        // A CSV export writes nothing on either stream; its content is checked separately in runs.
        QTest::newRow("export as CSV")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("noms.csv")}
            << kOnePerson << 0 << QString() << QString() << kOnePerson;
        // An export of more than 100 persons warns on standard error but exits with 0, and the
        // list on disk stays at all 105 records.
        QTest::newRow("export of a list cut to its size")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("noms.vcf")}
            << Overfull() << 0 << QString()
            << QStringLiteral("La liste de noms comptait plus de 100 personnes : seules les 100 "
                              "premières ont été exportées.\n")
            << Overfull();
        QTest::newRow("export from a corrupt list")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("noms.vcf")}
            << QByteArray("abimé\r\n") << 1 << QString()
            << QStringLiteral("Le fichier Ondaris.dat est corrompu !\n") << QByteArray("abimé\r\n");
        QTest::newRow("export as another format")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("noms.doc")}
            << kOnePerson << 2 << QString()
            << QStringLiteral("Le fichier « noms.doc » n'est ni un carnet d'adresses vCard "
                              "(.vcf) ni un tableau CSV (.csv).\n")
            << kOnePerson;
        // The message names only the file name, not the folder part of the argument.
        QTest::newRow("export into a missing folder")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("absent/noms.vcf")}
            << kOnePerson << 1 << QString()
            << QStringLiteral("Impossible d'écrire le fichier « noms.vcf » : ") << kOnePerson;
        // A study file next to the option is a usage error: exit code 2, with a pointer to --help.
        QTest::newRow("with a study")
            << QStringList{QStringLiteral("--export-names"), QStringLiteral("noms.vcf"), card}
            << kOnePerson << 2 << QString()
            << QStringLiteral("Les options --import-names et "
                              "--export-names s'emploient seules, avec "
                              "le seul fichier des personnes.\n"
                              "Pour l'aide : ondaris --help\n")
            << kOnePerson;
    }
    void runs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, list);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        // An empty "list" means Ondaris.dat does not exist before the run.
        if (!list.isEmpty())
            Put(dir.filePath(QStringLiteral("Ondaris.dat")), list);
        Put(dir.filePath(QStringLiteral("carnet.vcf")), kCard);
        // The first 40 bytes cut the first card before its END line.
        Put(dir.filePath(QStringLiteral("tronqué.vcf")), kCard.left(40));
        Put(dir.filePath(QStringLiteral("homonyme.vcf")),
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anne\r\nBDAY:1999-09-09\r\nEND:VCARD\r\n");
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(ONDARIS_PROGRAM), arguments);
        // The run is given up to 20 seconds to finish.
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        // err must be a prefix of the actual errors, and their emptiness must match. An empty
        // expectation therefore forbids any output on standard error.
        QVERIFY2(errors.startsWith(err) && (err.isEmpty() == errors.isEmpty()), qPrintable(errors));
        QCOMPARE(program.exitCode(), exitCode);
        // The file must stay absent only when both "list" and "after" are empty. In "import into
        // no list yet", "list" is empty but "after" is not, so the file must exist with those
        // bytes.
        QCOMPARE(Contents(dir.filePath(QStringLiteral("Ondaris.dat"))),
                 list.isEmpty() && after.isEmpty() ? QByteArray("(absent)") : after);
        // A refused export writes nothing.
        if (exitCode != 0 && arguments.first() == QStringLiteral("--export-names"))
            QCOMPARE(Contents(dir.filePath(arguments.at(1))), QByteArray("(absent)"));
        // The CSV starts with the UTF-8 byte-order mark, then a "Nom;Naissance" header, semicolon
        // separators, dates written as day/month/year and CRLF line ends.
        if (arguments.contains(QStringLiteral("noms.csv")))
            QCOMPARE(Contents(dir.filePath(QStringLiteral("noms.csv"))),
                     QByteArray("\xEF\xBB\xBFNom;Naissance\r\nAnne;14/07/1985\r\n"));
    }

    // The data directory of the settings holds the list, not the working directory.
    void chosenDataDirectory()
    {
        QTemporaryDir work;
        QTemporaryDir data;
        Put(data.filePath(QStringLiteral("Ondaris.dat")), kOnePerson);
        // sync writes the setting out before the child process starts.
        app_settings::Store().setValue(QLatin1StringView(app_settings::kDataDirectoryKey),
                                       data.path());
        app_settings::Store().sync();
        QProcess program;
        program.setWorkingDirectory(work.path());
        program.start(QStringLiteral(ONDARIS_PROGRAM),
                      {QStringLiteral("--export-names"), QStringLiteral("noms.vcf")});
        QVERIFY(program.waitForFinished(20000));
        // The key is removed before any check, so a failing check does not leave the setting
        // behind.
        app_settings::Store().remove(QLatin1StringView(app_settings::kDataDirectoryKey));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(Contents(work.filePath(QStringLiteral("noms.vcf"))).contains("FN:Anne\r\n"));
        // The working directory gets the export but no names list.
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("Ondaris.dat"))));
    }
};

QTEST_MAIN(NamesTransferTest)
#include "names_transfer_test.moc"
