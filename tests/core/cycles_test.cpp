/*
 * Checks the three cycle curves and what is derived from them. CycleValue gives a cycle's height
 * on a day of life, and FillCycleSeries lays such heights out by index from a starting day.
 * CycleAverage takes one index of three series, and CyclePercent turns a height into a signed
 * reading. Most rows allow a small tolerance; the exact rows pin results to the bit, where one
 * rounding step done elsewhere would give a neighbouring double.
 */
#include "common/exact.h"
#include "core/cycles.h"

#include <QTest>
#include <cmath>

class CyclesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data();
    void values();
    void exactValues_data();
    void exactValues();
    void seriesFollowDaysLived();
    void average();
    void exactAverage_data();
    void exactAverage();
    void percent_data();
    void percent();
};

void CyclesTest::values_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("intellectual");
    QTest::addColumn<double>("sentimental");
    QTest::addColumn<double>("physical");

    QTest::newRow("birth") << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("day 1") << 1 << -0.946 << -1.113 << -1.349;
    // Day 7 of the 28-day cycle is a quarter turn, 2π × 7 / 28 = π/2, so the sentimental value is
    // -5 × sin(π/2) = -5.0: the curve starts downward and its extremes are ±5.
    QTest::newRow("day 7") << 7 << -4.859 << -5.0 << -4.711;
    QTest::newRow("day 11") << 11 << -4.330 << -3.117 << -0.681;
    QTest::newRow("day 21") << 21 << 3.779 << 5.0 << 2.598;
    // The sine is odd, so a negative day count gives each value of the positive one with its sign
    // turned.
    QTest::newRow("day -7 mirrors day 7") << -7 << 4.859 << 5.0 << 4.711;
    QTest::newRow("day -1 mirrors day 1") << -1 << 0.946 << 1.113 << 1.349;
    // 23 × 28 × 33 = 21252 days is a whole number of turns for every period, so all three sines
    // are back at zero within the tolerance.
    QTest::newRow("all three at zero again") << 23 * 28 * 33 << 0.0 << 0.0 << 0.0;
}

void CyclesTest::values()
{
    QFETCH(int, days);
    QFETCH(double, intellectual);
    QFETCH(double, sentimental);
    QFETCH(double, physical);

    // The expected values are given to three decimals, so half a unit of the third decimal is
    // allowed.
    const double tolerance = 5e-4;
    QVERIFY(std::abs(CycleValue(kIntellectualPeriod, days) - intellectual) < tolerance);
    QVERIFY(std::abs(CycleValue(kSentimentalPeriod, days) - sentimental) < tolerance);
    QVERIFY(std::abs(CycleValue(kPhysicalPeriod, days) - physical) < tolerance);
}

// The sine's argument is 2n x pi, then divided by the period, each step rounded. On these days
// 2n x (pi / T) rounds to a neighbouring double and the value comes out different.
void CyclesTest::exactValues_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("argument");

    QTest::newRow("33 days, day 5") << kIntellectualPeriod << 5 << 0x1.e76c4090cd1dp-1;
    QTest::newRow("28 days, day 11") << kSentimentalPeriod << 11 << 0x1.3bf457910fedbp+1;
    QTest::newRow("23 days, day 10") << kPhysicalPeriod << 10 << 0x1.5dac4494669ffp+1;
    QTest::newRow("23 days, day -13") << kPhysicalPeriod << -13 << -0x1.c69325f41f032p+1;
}

void CyclesTest::exactValues()
{
    QFETCH(double, period);
    QFETCH(int, days);
    QFETCH(double, argument);
    // The expected height is rebuilt from the row's argument as -5 times its sine, so only the
    // rounding of the argument is under test.
    QCOMPARE(Exact(CycleValue(period, days)), Exact(-5.0 * std::sin(argument)));
}

void CyclesTest::seriesFollowDaysLived()
{
    CycleSeries intellectual{}, sentimental{}, physical{};
    // A start of -3 puts day -3 at index 0, so index i holds day i - 3 in all three series.
    FillCycleSeries(-3, intellectual, sentimental, physical);
    for (int i = 0; i < kSeriesLength; ++i) {
        QCOMPARE(intellectual[i], CycleValue(33.0, i - 3));
        QCOMPARE(sentimental[i], CycleValue(28.0, i - 3));
        QCOMPARE(physical[i], CycleValue(23.0, i - 3));
    }
    QCOMPARE(sentimental[10], -5.0); // day 7 of life
}

void CyclesTest::average()
{
    CycleSeries intellectual{}, sentimental{}, physical{};
    FillCycleSeries(0, intellectual, sentimental, physical);
    QCOMPARE(CycleAverage(intellectual, sentimental, physical, 0), 0.0);
    // Day 1 sums -0.946, -1.113 and -1.349 to -3.408, which the mean divides by 3.
    QVERIFY(std::abs(CycleAverage(intellectual, sentimental, physical, 1) - -3.408 / 3) < 1e-3);
    for (int i = 0; i < kSeriesLength; ++i)
        QVERIFY(std::abs(CycleAverage(intellectual, sentimental, physical, i)) <= 5.0);
}

// Sentimental, intellectual and physical values of real days, added in that order: on these days
// adding them in another order rounds the other way.
void CyclesTest::exactAverage_data()
{
    QTest::addColumn<double>("sentimental");
    QTest::addColumn<double>("intellectual");
    QTest::addColumn<double>("physical");
    QTest::addColumn<double>("average");

    QTest::newRow("days lived 3") << -0x1.8f0891b2ee945p+1 << -0x1.5a02976ea2e0ep+1
                                  << -0x1.d3bc2a1549b4fp+1 << -0x1.94427112490e1p+1;
    QTest::newRow("days lived 46") << 0x1.f45f4524755dbp+1 << -0x1.8b9f2b15dd734p+1
                                   << 0x1.60fafbfd97309p-49 << 0x1.17559ad1951ccp-2;
}

void CyclesTest::exactAverage()
{
    QFETCH(double, sentimental);
    QFETCH(double, intellectual);
    QFETCH(double, physical);
    QFETCH(double, average);
    // Any index inside the series serves; the other entries stay zero from the
    // value-initialisation below.
    const int day = 17;
    CycleSeries i{}, s{}, p{};
    i[day] = intellectual;
    s[day] = sentimental;
    p[day] = physical;
    QCOMPARE(Exact(CycleAverage(i, s, p, day)), Exact(average));
}

// The reading turns the page's downward sign over and rounds: a truncation, or the stored sign,
// would miss these.
void CyclesTest::percent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("percent");

    // The rows fit a reading of -20 × value, rounded half away from zero: -5.0 gives 100, and
    // -4.895 gives 97.9, which rounds to 98.
    QTest::newRow("top of the page") << -5.0 << 100;
    QTest::newRow("bottom of the page") << 5.0 << -100;
    QTest::newRow("middle line") << 0.0 << 0;
    QTest::newRow("middle line, negative zero") << -0.0 << 0;
    QTest::newRow("high, rounded up") << -4.895 << 98;
    QTest::newRow("low, rounded down") << 4.895 << -98;
    // -0.125 × -20 = 2.5, exactly half, so it goes to 3 rather than 2; 0.02 × -20 = -0.4 goes to
    // 0.
    QTest::newRow("a half away from zero, high") << -0.125 << 3;
    QTest::newRow("a half away from zero, low") << 0.125 << -3;
    QTest::newRow("just below, rounds to zero") << 0.02 << 0;
    QTest::newRow("half the amplitude") << -2.5 << 50;
}

void CyclesTest::percent()
{
    QFETCH(double, value);
    QFETCH(int, percent);
    QCOMPARE(CyclePercent(value), percent);
}

QTEST_MAIN(CyclesTest)
#include "cycles_test.moc"
