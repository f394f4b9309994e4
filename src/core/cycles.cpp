/*
 * Works out the biorhythm values. CycleValue is the base of each. FillCycleSeries fills a page's
 * 31 days from it, and MeanCycleValue averages two persons' values. CyclePercent turns a value
 * into the percent people read.
 */
#include "core/cycles.h"

#include <QtGlobal>
#include <cmath>

double CycleValue(double period, int days, double pi)
{
    // 2n is formed as an integer first; 64 bits keep it exact for every int.
    const double x = static_cast<double>(2 * static_cast<qint64>(days));
    return -kCycleAmplitude * std::sin((x * pi) / period);
}

int CyclePercent(double value)
{
    // The factor -100 / 5 is -20: a value of -2.5 gives 50, and 0.025 gives -0.5, which rounds
    // away from zero to -1.
    return int(std::lround(value * (-100 / kCycleAmplitude)));
}

void FillCycleSeries(int daysLived, CycleSeries &intellectual, CycleSeries &sentimental,
                     CycleSeries &physical, double pi)
{
    for (int i = 0; i < kSeriesLength; ++i) {
        const int n = daysLived + i;
        intellectual[i] = CycleValue(kIntellectualPeriod, n, pi);
        sentimental[i] = CycleValue(kSentimentalPeriod, n, pi);
        physical[i] = CycleValue(kPhysicalPeriod, n, pi);
    }
}

double MeanCycleValue(double period, int lived1, int lived2, int k, double pi)
{
    return 0.5 * (CycleValue(period, lived1 + k, pi) + CycleValue(period, lived2 + k, pi));
}

double CycleAverage(double intellectual, double sentimental, double physical)
{
    return (sentimental + intellectual + physical) / 3;
}

double CycleAverage(const CycleSeries &intellectual, const CycleSeries &sentimental,
                    const CycleSeries &physical, int day)
{
    return CycleAverage(intellectual[day], sentimental[day], physical[day]);
}
