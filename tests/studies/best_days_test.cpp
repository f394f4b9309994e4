/*
 * Checks that the best-days ranking computed from a study's stored curves matches a ranking worked
 * out independently from the birth dates alone. Expected rebuilds each day's three cycle values as
 * sine waves averaged over the persons. It keeps the days whose counted values all clear the
 * threshold and, when asked, are not critical, then stably sorts them by mean. The data-driven
 * case compares both lists as "date mean" text. The other cases check that the three-cycle mean is
 * the study's average curve, that each day's values are the study's stored curve doubles, and that
 * the CSV export follows the rank order.
 */
#include "common/exact.h"
#include "core/calendar.h"
#include "studies/best_days.h"
#include "studies/biorythme_doc.h"
#include "studies/compatibilite_doc.h"
#include "studies/study_csv.h"
#include "study_bytes.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace study_bytes;

namespace {

// The three cycle flags together, passed as the "all cycles" value of the data rows.
const Cycles kAll = Cycle::Intellectuel | Cycle::Sentimental | Cycle::Physique;

// Days lived on a date, from the dates alone: no day of these studies is before 1900.
int Lived(const QDate &date, const QDate &birth)
{
    // The two day numbers are subtracted, so a date of 16/03/1970 against a birth of 15/03/1970
    // gives 1.
    return DayNumber(date.year(), date.month(), date.day()) -
           DayNumber(birth.year(), birth.month(), birth.day());
}

double Value(double period, int lived)
{
    // Negative in the high phase: at a quarter period (lived = period / 4) the sine is 1 and the
    // value is -5, which reads as 100 percent.
    return -5.0 * std::sin((2.0 * lived * kPi) / period);
}

// "2027-03-16 <mean>" a day in rank order, the way the test works it out from the birth dates.
QStringList Expected(const QList<QDate> &births, const BestDaysQuery &query)
{
    // One kept day and the mean of its counted values, which is the sort key.
    struct Day
    {
        QDate date;
        double mean;
    };
    QList<Day> days;
    for (int i = 0; i < query.span; ++i) {
        const QDate date = query.from.addDays(i);
        double values[3] = {}; // sentimental, intellectual, physical
        bool critical = false;
        for (const QDate &birth : births) {
            const int lived = Lived(date, birth);
            // Each person adds a 1/n share, so with two persons each cycle value is the plain mean
            // of both; periods 28, 33 and 23 go to sentimental, intellectual and physical.
            values[0] += Value(28, lived) / births.size();
            values[1] += Value(33, lived) / births.size();
            values[2] += Value(23, lived) / births.size();
            // A day is critical when any person has one of the query's critical cycles critical on
            // it.
            critical = critical || (CriticalCycles(lived) & query.CriticalCycles());
        }
        QList<double> counted;
        // With average on, only the three-cycle mean is tested and ranked, whatever cycles holds.
        if (query.average) {
            counted = {(values[0] + values[1] + values[2]) / 3};
        } else {
            // Otherwise the selected cycles are taken in this fixed order, the same order as
            // values.
            const Cycle order[3] = {Cycle::Sentimental, Cycle::Intellectuel, Cycle::Physique};
            for (int c = 0; c < 3; ++c) {
                if (query.cycles & order[c])
                    counted.append(values[c]);
            }
        }
        // Read as a person reads it: in percent, positive when high, rounded.
        const bool above = std::all_of(counted.begin(), counted.end(), [&](double v) {
            // A value of -2.5 reads as lround(50) = 50 percent; the comparison is strict, so at
            // threshold 50 that day is dropped, and a value of exactly 0 never passes threshold 0.
            return std::lround(-v * 20) > query.threshold;
        });
        // Days below the threshold are dropped, and critical days are dropped only when
        // skipCritical is set.
        if (!above || (critical && query.skipCritical))
            continue;
        double sum = 0;
        for (double v : counted)
            sum += v;
        // Lower means are higher on the page, so the ascending sort below puts the best day first.
        days.append({date, sum / counted.size()});
    }
    // stable_sort keeps days with equal means in date order, and BestDays must do the same for the
    // text lists to compare equal.
    std::stable_sort(days.begin(), days.end(),
                     [](const Day &a, const Day &b) { return a.mean < b.mean; });
    QStringList written;
    for (const Day &day : days)
        written << day.date.toString(Qt::ISODate) + u' ' + QString::fromLatin1(Exact(day.mean));
    return written;
}

// The same "date mean" text for the list BestDays returned, so it compares line for line with
// Expected.
QStringList Written(const QList<BestDay> &days)
{
    QStringList written;
    for (const BestDay &day : days)
        written << day.date.toString(Qt::ISODate) + u' ' + QString::fromLatin1(Exact(day.mean));
    return written;
}

} // namespace

class BestDaysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void againstTheDates_data();
    void againstTheDates();
    void threeCyclesMeanIsTheAverage();
    void valuesAreTheStudysDays();
    void csvInRankOrder();
};

// Each row is a birth list, the study's start date and a query; the leap-year row runs from
// 01/06/2023 over 366 days, which takes in 29/02/2024 and days before the start date.
void BestDaysTest::againstTheDates_data()
{
    QTest::addColumn<QList<QDate>>("births");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("average");
    QTest::addColumn<int>("threshold"); // in percent
    QTest::addColumn<bool>("skipCritical");

    const QList<QDate> one{QDate(1970, 3, 15)};
    const QList<QDate> two{QDate(1970, 3, 15), QDate(1982, 11, 2)};
    const QDate start(2026, 12, 11);
    // The cycles pass through the data table as an int and are turned back by Cycles::fromInt in
    // the test.
    const int all = int(kAll);
    QTest::newRow("the defaults") << one << start << start << 90 << all << false << 0 << true;
    QTest::newRow("intellectual alone")
        << one << start << start << 90 << int(Cycle::Intellectuel) << false << 0 << true;
    QTest::newRow("sentimental and physical, critical days kept")
        << one << start << start << 120 << int(Cycle::Sentimental | Cycle::Physique) << false << 0
        << false;
    QTest::newRow("the average") << one << start << start << 90 << all << true << 0 << true;
    QTest::newRow("a threshold of 50%")
        << one << start << start << 366 << int(Cycle::Physique) << false << 50 << true;
    // A negative threshold also keeps low-phase days down to -20 percent.
    QTest::newRow("a threshold below the midline")
        << one << start << start << 60 << all << false << -20 << false;
    QTest::newRow("before the start date, over a leap year")
        << one << start << QDate(2023, 6, 1) << 366 << all << false << 0 << true;
    QTest::newRow("Compatibilité")
        << two << start << QDate(2027, 2, 1) << 90 << all << false << 0 << true;
    QTest::newRow("Compatibilité, the average, critical days kept")
        << two << start << start << 200 << all << true << 10 << false;
    // A single day may keep no day at all, the only row allowed an empty expected list below.
    QTest::newRow("Compatibilité, one day")
        << two << start << QDate(2027, 1, 9) << 1 << int(Cycle::Sentimental) << false << 0 << true;
}

void BestDaysTest::againstTheDates()
{
    QFETCH(QList<QDate>, births);
    QFETCH(QDate, start);
    QFETCH(QDate, from);
    QFETCH(int, span);
    QFETCH(int, cycles);
    QFETCH(bool, average);
    QFETCH(int, threshold);
    QFETCH(bool, skipCritical);

    NamesList names;
    // The study is built from the same birth dates that Expected uses, so the two computations
    // share only the dates.
    const std::unique_ptr<CDocument> study = DayStudy(names, births, start);
    QVERIFY(study);

    BestDaysQuery query;
    query.from = from;
    query.span = span;
    query.cycles = Cycles::fromInt(cycles);
    query.average = average;
    query.threshold = threshold;
    query.skipCritical = skipCritical;
    const QList<BestDay> best = BestDays(*StudyDays::Of(*study), query);
    const QStringList expected = Expected(births, query);
    // Guards against rows that pass with nothing to compare: every row but the one-day one must
    // keep some day.
    QVERIFY(!expected.isEmpty() || span == 1);
    QCOMPARE(Written(best), expected);
}

// With the three cycles counted, the ranking is by the "Moyenne" curve itself.
void BestDaysTest::threeCyclesMeanIsTheAverage()
{
    NamesList names;
    const std::unique_ptr<CDocument> study =
        DayStudy(names, {QDate(1970, 3, 15), QDate(1982, 11, 2)}, QDate(2026, 12, 11));
    QVERIFY(study);
    BestDaysQuery query;
    query.from = QDate(2026, 12, 11);
    // Critical days are kept so they cannot empty the list, and every returned day is compared.
    query.skipCritical = false;
    const QList<BestDay> best = BestDays(*StudyDays::Of(*study), query);
    QVERIFY(!best.isEmpty());
    for (const BestDay &day : best)
        QCOMPARE(Exact(day.mean), Exact(day.values.average));
}

// The values of a day on the study's page are the curves' own doubles.
void BestDaysTest::valuesAreTheStudysDays()
{
    NamesList names;
    COndarisDoc doc(names);
    // Read returns an empty string when the bytes load; the file holds the birth date, then the
    // start date.
    QCOMPARE(Read(doc, File(0, "", "A", "",
                            {Date(COleDateTime(1970, 3, 15)), Date(COleDateTime(2026, 12, 11))})),
             QString());
    BestDaysQuery query;
    query.from = QDate(2026, 12, 11);
    query.span = 29;
    query.skipCritical = false;
    // Rounded percents lie between -100 and 100, so every day passes -101 and, with critical days
    // kept, all 29 days are listed.
    query.threshold = -101; // every day
    const QList<BestDay> best = BestDays(*StudyDays::Of(doc), query);
    QCOMPARE(best.size(), 29);
    for (const BestDay &day : best) {
        // day.day indexes the study's curve arrays for that date.
        QCOMPARE(Exact(day.values.intellectual), Exact(doc.curveIntellectual[day.day]));
        QCOMPARE(Exact(day.values.sentimental), Exact(doc.curveSentimental[day.day]));
        QCOMPARE(Exact(day.values.physical), Exact(doc.curvePhysical[day.day]));
    }
}

// A row a day in rank order, each value read in percent, positive when high, rounded.
void BestDaysTest::csvInRankOrder()
{
    NamesList names;
    const std::unique_ptr<CDocument> study =
        DayStudy(names, {QDate(1970, 3, 15)}, QDate(2026, 12, 11));
    QVERIFY(study);
    BestDaysQuery query;
    query.from = QDate(2026, 12, 11);
    const QList<BestDay> best = BestDays(*StudyDays::Of(*study), query);
    QVERIFY(best.size() > 1);
    const QByteArray csv = BestDaysCsv(best);
    // The header follows a three-byte prefix, and rows end with CRLF.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                           "Rang;Date;Jour;Intellectuel (%);Sentimental (%);Physique (%);"
                           "Moyenne comptée (%)\r\n"));
    // Splitting on the newline leaves the header, one line per day and an empty piece after the
    // last CRLF; trimmed then drops each row's carriage return.
    const QList<QByteArray> lines = csv.mid(3).split('\n');
    QCOMPARE(lines.size(), 1 + best.size() + 1);
    for (int rank = 0; rank < best.size(); ++rank) {
        const QList<QByteArray> fields = lines.at(rank + 1).trimmed().split(';');
        QCOMPARE(fields.size(), 7);
        // Field 2, the weekday, is not checked.
        QCOMPARE(fields.at(0).toInt(), rank + 1);
        QCOMPARE(fields.at(1), best.at(rank).date.toString(Qt::ISODate).toLatin1());
        const StudyDays::Values &values = best.at(rank).values;
        const double read[4] = {values.intellectual, values.sentimental, values.physical,
                                best.at(rank).mean};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(fields.at(3 + i).toInt(), std::lround(-read[i] * 20));
        // Every listed day's counted mean must read above zero.
        QVERIFY(fields.at(6).toInt() > 0);
    }
}

QTEST_MAIN(BestDaysTest)
#include "best_days_test.moc"
