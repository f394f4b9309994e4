/*
 * Tests the best-days and year-export command lines in three ways: through ParseCommandLine,
 * through RunBestDays called directly, and through the built program run as a process.
 * initTestCase writes the fixtures into the working directory: a Biorythme for Jean, a copy of the
 * example Affinité study and a study that cannot be read. The data-driven tests check the parsed
 * options, the first line of each refusal and the exit codes, with what the program writes to
 * stderr, stdout and disk. The JSON test compares each returned day with the curves stored in the
 * same study file.
 */
#include "app_harness.h"
#include "commandline/best_days_command.h"
#include "commandline/command_line.h"
#include "studies/study_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTextStream>
#include <cmath>

using namespace harness;
using Mode = CommandLine::Mode;

// `--best-days` and `--export --year`: what each line asks for, the refusals, the JSON and the
// exit codes of the built program.
class BestDaysCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parsed_data();
    void parsed();
    void wrongLines_data();
    void wrongLines();
    void jsonAsPeopleReadIt();
    void headerNamesTheDaysSearched_data();
    void headerNamesTheDaysSearched();
    void programExitCodes_data();
    void programExitCodes();
};

void BestDaysCommandTest::initTestCase()
{
    // The Biorythme used by every row below; the JSON test takes its start date to be 01/05/2024.
    WriteBiorythme(QStringLiteral("jean.bio"), QStringLiteral("Jean"), QDate(1970, 3, 15));
    // An Affinité study, which has no start date, for the refusal rows.
    QFile::copy(QFINDTESTDATA("../../examples/exemple.aff"), QStringLiteral("paire.aff"));
    QFile broken(QStringLiteral("casse.bio"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A one-byte file that the program fails to load, for the exit-code-1 row.
    broken.write("\x05", 1);
}

void BestDaysCommandTest::parsed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("average");
    QTest::addColumn<bool>("json");

    const QString bio = QStringLiteral("jean.bio");
    // All three cycles, the mask expected whenever --cycles is absent or asks for the average.
    const int all = int(Cycle::Intellectuel | Cycle::Sentimental | Cycle::Physique);
    // With no option, from stays a null date, the span is 90 days and the output is text.
    QTest::newRow("the defaults") << QStringList{QStringLiteral("--best-days"), bio} << QDate()
                                  << 90 << all << false << false;
    // "I,p" shows that an upper-case letter is accepted, and 29/02/2028 that a leap day parses.
    QTest::newRow("every option") << QStringList{QStringLiteral("--best-days"),
                                                 QStringLiteral("--json"),
                                                 QStringLiteral("--from"),
                                                 QStringLiteral("29/02/2028"),
                                                 QStringLiteral("--days"),
                                                 QStringLiteral("366"),
                                                 QStringLiteral("--cycles"),
                                                 QStringLiteral("I,p"),
                                                 bio}
                                  << QDate(2028, 2, 29) << 366
                                  << int(Cycle::Intellectuel | Cycle::Physique) << false << true;
    QTest::newRow("the cycles by their names")
        << QStringList{QStringLiteral("--best-days"), QStringLiteral("--cycles=Sentimental"), bio}
        << QDate() << 90 << int(Cycle::Sentimental) << false << false;
    // "moyenne" sets average and leaves the cycle mask at all three.
    QTest::newRow("the average") << QStringList{QStringLiteral("--best-days"),
                                                QStringLiteral("--cycles"),
                                                QStringLiteral("moyenne"),
                                                QStringLiteral("--days"),
                                                QStringLiteral("1"),
                                                bio}
                                 << QDate() << 1 << all << true << false;
}

void BestDaysCommandTest::parsed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QDate, from);
    QFETCH(int, span);
    QFETCH(int, cycles);
    QFETCH(bool, average);
    QFETCH(bool, json);
    // The program name is prepended as the first argument, the way the process receives it.
    const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("ondaris")} + arguments);
    QCOMPARE(line.message, QString());
    QCOMPARE(int(line.mode), int(Mode::BestDays));
    QCOMPARE(line.study, QStringLiteral("jean.bio"));
    QCOMPARE(line.bestDays.from, from);
    QCOMPARE(line.bestDays.span, span);
    QCOMPARE(int(line.bestDays.cycles.toInt()), cycles);
    QCOMPARE(line.bestDays.average, average);
    // Every row expects threshold 0 and skipCritical set, since no option given here changes them.
    QCOMPARE(line.bestDays.threshold, 0);
    QVERIFY(line.bestDays.skipCritical);
    QCOMPARE(line.json, json);
}

void BestDaysCommandTest::wrongLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString bio = QStringLiteral("jean.bio");
    const QString best = QStringLiteral("--best-days");
    QTest::newRow("no study") << QStringList{best}
                              << QStringLiteral("Indiquez le fichier de l'étude.");
    QTest::newRow("with --info")
        << QStringList{best, QStringLiteral("--info"), bio}
        << QStringLiteral("L'option --best-days ne s'emploie pas avec --print, --print-to, "
                          "--export ni --info.");
    QTest::newRow("--from alone") << QStringList{QStringLiteral("--from"),
                                                 QStringLiteral("01/01/2027"), bio}
                                  << QStringLiteral("L'option --from ne s'emploie qu'avec "
                                                    "--best-days.");
    QTest::newRow("--cycles with --info")
        << QStringList{QStringLiteral("--info"), QStringLiteral("--cycles"), QStringLiteral("i"),
                       bio}
        << QStringLiteral("L'option --cycles ne s'emploie qu'avec --best-days.");
    // The rejected dates are an impossible day, ISO order, unpadded fields, a year before 0100 and
    // an empty string; each is quoted back in the message.
    for (const char *date : {"31/02/2027", "2027-01-01", "1/1/2027", "31/12/0099", ""})
        QTest::addRow("--from \"%s\"", date)
            << QStringList{best, QStringLiteral("--from"), QString::fromLatin1(date), bio}
            << QStringLiteral("La date de --from s'écrit JJ/MM/AAAA, du 01/01/0100 au "
                              "31/12/9999 : « %1 » n'en est pas une.")
                   .arg(QString::fromLatin1(date));
    // The rejected lists are an unknown letter, moyenne mixed with a cycle, an empty list and an
    // empty item.
    for (const char *cycles : {"i,x", "moyenne,i", "", "i,,p"})
        QTest::addRow("--cycles \"%s\"", cycles)
            << QStringList{best, QStringLiteral("--cycles"), QString::fromLatin1(cycles), bio}
            << QStringLiteral("Les cycles de --cycles sont i, s et p séparés par des virgules "
                              "(par exemple i,p), ou moyenne : « %1 » n'en est pas.")
                   .arg(QString::fromLatin1(cycles));
    // 0 and 367 fall outside 1 to 366, and 3660 is refused even though the info command accepts
    // that many days.
    for (const char *days : {"0", "367", "3660"})
        QTest::addRow("--days %s", days)
            << QStringList{best, QStringLiteral("--days"), QString::fromLatin1(days), bio}
            << QStringLiteral("Le nombre de jours doit être un entier de 1 à 366.");
    QTest::newRow("--year alone") << QStringList{QStringLiteral("--year"), bio}
                                  << QStringLiteral("L'option --year ne s'emploie qu'avec "
                                                    "--export.");
    QTest::newRow("--year with --days")
        << QStringList{QStringLiteral("--export"), QStringLiteral("an.csv"),
                       QStringLiteral("--year"),   QStringLiteral("--days"),
                       QStringLiteral("60"),       bio}
        << QStringLiteral("L'option --days ne s'emploie pas avec --year : l'année a ses douze "
                          "mois.");
}

void BestDaysCommandTest::wrongLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("ondaris")} + arguments);
    QCOMPARE(int(line.mode), int(Mode::Error));
    // Only the first line is compared, because a refusal can be followed by a help line, as the
    // exit-code rows show.
    QCOMPARE(line.message.section(u'\n', 0, 0), message);
}

// The days' values are those of the --info curves read in percent of the amplitude, positive
// when high and rounded, under keys that say so; the mean that of the counted ones.
void BestDaysCommandTest::jsonAsPeopleReadIt()
{
    BestDaysQuery query;
    // With from on the start date, day k of the search is column k of the stored 29-value curves.
    query.from = QDate(2024, 5, 1); // the study's start date
    query.span = 29;
    query.cycles = Cycle::Intellectuel | Cycle::Physique;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(RunBestDays(QStringLiteral("jean.bio"), query, true, outStream, errStream), 0);
    QCOMPARE(err, QString());
    const QJsonArray days =
        QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("days")).toArray();
    QVERIFY(!days.isEmpty());

    const LoadedStudy study = LoadStudy(QStringLiteral("jean.bio"));
    const auto *doc = qobject_cast<const COndarisDoc *>(study.document.get());
    QVERIFY(doc);
    // The stored curves run from -5 to 5 and are negative when high, so -value * 20 gives a
    // percent that is positive when high: -4.5 reads 90, and 5 reads -100.
    const auto read = [](double value) { return int(std::lround(-value * 20)); };
    // 100 is the highest possible percent; each mean must not exceed the previous one, so the days
    // come best first.
    int previous = 100;
    for (const QJsonValue &value : days) {
        const QJsonObject day = value.toObject();
        // QJsonObject::keys returns the keys sorted, hence this order; sentimentalPercent is
        // present even though that cycle is not counted.
        QCOMPARE(day.keys(),
                 (QStringList{QStringLiteral("date"), QStringLiteral("intellectualPercent"),
                              QStringLiteral("meanPercent"), QStringLiteral("physicalPercent"),
                              QStringLiteral("sentimentalPercent")}));
        const int k = int(query.from.daysTo(
            QDate::fromString(day.value(QStringLiteral("date")).toString(), Qt::ISODate)));
        QVERIFY(k >= 0 && k < 29);
        const QJsonValue intellectual = day.value(QStringLiteral("intellectualPercent"));
        const QJsonValue physical = day.value(QStringLiteral("physicalPercent"));
        QCOMPARE(intellectual.toInt(-999), read(doc->curveIntellectual[k]));
        QCOMPARE(day.value(QStringLiteral("sentimentalPercent")).toInt(-999),
                 read(doc->curveSentimental[k]));
        QCOMPARE(physical.toInt(-999), read(doc->curvePhysical[k]));
        // Each returned day must have both counted cycles above zero.
        QVERIFY(intellectual.toInt() > 0 && physical.toInt() > 0);
        const int mean = day.value(QStringLiteral("meanPercent")).toInt(-999);
        // The mean averages only the counted cycles, intellectual and physical, before the same
        // percent reading.
        QCOMPARE(mean, read((doc->curveIntellectual[k] + doc->curvePhysical[k]) / 2));
        QVERIFY(mean <= previous);
        previous = mean;
    }
}

void BestDaysCommandTest::headerNamesTheDaysSearched_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("dates"); // the first and last days of the header
    // A span of 1 names the same date twice.
    QTest::newRow("one day") << QDate(2024, 5, 1) << 1
                             << QStringLiteral("du 01/05/2024 au 01/05/2024");
    QTest::newRow("to the month's end")
        << QDate(2024, 5, 1) << 31 << QStringLiteral("du 01/05/2024 au 31/05/2024");
    QTest::newRow("a leap year") << QDate(2028, 1, 1) << 366
                                 << QStringLiteral("du 01/01/2028 au 31/12/2028");
}

// The header's span ends on the last day searched, not the day after.
void BestDaysCommandTest::headerNamesTheDaysSearched()
{
    QFETCH(QDate, from);
    QFETCH(int, span);
    QFETCH(QString, dates);
    BestDaysQuery query;
    query.from = from;
    query.span = span;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(RunBestDays(QStringLiteral("jean.bio"), query, false, outStream, errStream), 0);
    QCOMPARE(err, QString());
    const QString header = out.section(u'\n', 0, 0);
    // The space before the range and " (" after it make the match cover the whole range, not a
    // date inside some other text.
    QVERIFY2(header.contains(u' ' + dates + QStringLiteral(" (")), qPrintable(header));
}

void BestDaysCommandTest::programExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("written");
    const QString bio = QStringLiteral("jean.bio");
    const QString best = QStringLiteral("--best-days");
    // Success writes to stdout and nothing to stderr, as checked below.
    QTest::newRow("found") << QStringList{best, QStringLiteral("--from"),
                                          QStringLiteral("01/05/2024"), bio}
                           << 0 << QString() << QString();
    QTest::newRow("an Affinité study")
        << QStringList{best, QStringLiteral("paire.aff")} << 2
        << QStringLiteral("Une étude Affinité n'a pas de date de départ, donc pas de meilleurs "
                          "jours : choisissez une étude Biorythme ou Compatibilité.\n")
        << QString();
    QTest::newRow("past the last date")
        << QStringList{best,
                       QStringLiteral("--from"),
                       QStringLiteral("25/12/9999"),
                       QStringLiteral("--days"),
                       QStringLiteral("30"),
                       bio}
        << 2
        << QStringLiteral("Les 30 jours à partir du 25/12/9999 dépassent le 31/12/9999, "
                          "dernière date possible.\n")
        << QString();
    // "*" stands for any non-empty stderr, since the loader's own message is not fixed here.
    QTest::newRow("a study that cannot be read")
        << QStringList{best, QStringLiteral("casse.bio")} << 1 << QStringLiteral("*") << QString();
    // A parsing refusal exits with 2 and adds the help line after the message.
    QTest::newRow("a wrong line") << QStringList{best, QStringLiteral("--days"),
                                                 QStringLiteral("400"), bio}
                                  << 2
                                  << QStringLiteral("Le nombre de jours doit être un entier de "
                                                    "1 à 366.\nPour l'aide : ondaris --help\n")
                                  << QString();
    // Each year export writes its file and nothing to stdout.
    for (const char *suffix : {"pdf", "png", "svg", "csv"})
        QTest::addRow("the year in .%s", suffix)
            << QStringList{QStringLiteral("--export"),
                           QStringLiteral("an.") + QLatin1String(suffix), QStringLiteral("--year"),
                           bio}
            << 0 << QString() << QStringLiteral("an.") + QLatin1String(suffix);
    QTest::newRow("the year in a calendar")
        << QStringList{QStringLiteral("--export"), QStringLiteral("an.ics"),
                       QStringLiteral("--year"), bio}
        << 2
        << QStringLiteral("L'année s'exporte en PDF, PNG, SVG ou CSV ; pour un agenda, exportez "
                          "l'étude en .ics avec --days.\n")
        << QString();
    QTest::newRow("the year of an Affinité study")
        << QStringList{QStringLiteral("--export"), QStringLiteral("an.pdf"),
                       QStringLiteral("--year"), QStringLiteral("paire.aff")}
        << 2
        << QStringLiteral("Une étude Affinité n'a pas de date de départ, donc pas d'année : "
                          "choisissez une étude Biorythme ou Compatibilité.\n")
        << QString();
}

void BestDaysCommandTest::programExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, written);
    // an.pdf is removed first, so the check at the end shows that only the PDF row created it.
    QFile::remove(QStringLiteral("an.pdf"));
    QProcess program;
    // The program is the built executable, whose path comes from the ONDARIS_PROGRAM macro.
    program.start(QStringLiteral(ONDARIS_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    if (err == QStringLiteral("*"))
        QVERIFY(!errors.isEmpty());
    else
        QCOMPARE(errors, err);
    const QByteArray out = program.readAllStandardOutput();
    // stdout is empty exactly when the run fails or writes a file; only a successful search
    // prints.
    QCOMPARE(out.isEmpty(), exitCode != 0 || !written.isEmpty());
    if (!written.isEmpty())
        QVERIFY(QFileInfo(written).size() > 0);
    QVERIFY(!QFile::exists(QStringLiteral("an.pdf")) || written == QStringLiteral("an.pdf"));
    // No run of the command line may leave an Ondaris.dat in the working directory.
    QVERIFY(!QFile::exists(QStringLiteral("Ondaris.dat")));
}

QTEST_MAIN(BestDaysCommandTest)
#include "best_days_command_test.moc"
