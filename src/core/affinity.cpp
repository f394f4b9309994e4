#include "core/affinity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRounds = 400;

// The sines of the three cycles on one day, sin(2 pi n / T), the terms of the scores' sums.
struct DaySines
{
    double s33;
    double s28;
    double s23;
};

// w is 2 pi, formed as the scores form it.
DaySines SinesOf(double w, qint64 day)
{
    const double angle = w * static_cast<double>(day);
    return {std::sin(angle / 33), std::sin(angle / 28), std::sin(angle / 23)};
}

double Score(double sum)
{
    return 100 - sum * 5 / kRounds * 10;
}

// The sums over the days 1 to 400 of the first person's cycles against the second's, born d
// days apart: first holds the sines of the days 1 to 400, shifted those of d + 1 to d + 400.
AffinityScores ScoresOf(const DaySines *first, const DaySines *shifted)
{
    double s33 = 0.0;
    double s28 = 0.0;
    double s23 = 0.0;
    for (int i = 0; i < kRounds; ++i) {
        s33 += std::fabs(first[i].s33 - shifted[i].s33);
        s28 += std::fabs(first[i].s28 - shifted[i].s28);
        s23 += std::fabs(first[i].s23 - shifted[i].s23);
    }

    AffinityScores scores;
    scores.intellectual = Score(s33);
    scores.sentimental = Score(s28);
    scores.physical = Score(s23);
    scores.average = ((scores.sentimental + scores.intellectual) + scores.physical) / 3;
    scores.textIntellectual = TruncatedText(scores.intellectual);
    scores.textSentimental = TruncatedText(scores.sentimental);
    scores.textPhysical = TruncatedText(scores.physical);
    scores.textAverage =
        TruncatedText((scores.sentimental + scores.intellectual + scores.physical) / 3);
    return scores;
}

// The sines of the days from..from + count - 1, appended.
void AppendSines(std::vector<DaySines> &sines, double w, qint64 from, qint64 count)
{
    for (qint64 day = from; day < from + count; ++day)
        sines.push_back(SinesOf(w, day));
}

} // namespace

AffinityScores ComputeAffinityScores(qint32 birthDay1, qint32 birthDay2, double pi)
{
    // The difference of two day numbers of real dates fits 32 bits; 64 keeps any input defined.
    const qint64 d = std::llabs(static_cast<qint64>(birthDay1) - birthDay2);
    const double w = pi + pi;
    std::vector<DaySines> first;
    std::vector<DaySines> shifted;
    first.reserve(kRounds);
    shifted.reserve(kRounds);
    AppendSines(first, w, 1, kRounds);
    AppendSines(shifted, w, d + 1, kRounds);
    return ScoresOf(first.data(), shifted.data());
}

std::vector<AffinityScores> ComputeAffinityScoresOfDistances(const std::vector<qint64> &distances,
                                                             double pi)
{
    const double w = pi + pi;
    std::vector<DaySines> firstDays;
    firstDays.reserve(kRounds);
    AppendSines(firstDays, w, 1, kRounds);
    // The sines of the days from `first` on: the next distance keeps those it shares with this
    // one and works out only the days beyond them; the days passed are dropped now and then.
    std::vector<DaySines> sines;
    qint64 first = 0;
    std::vector<AffinityScores> scores;
    scores.reserve(distances.size());
    for (const qint64 d : distances) {
        const qint64 start = d + 1;
        const auto held = qint64(sines.size());
        if (start < first || start >= first + held) {
            sines.clear();
            first = start;
        } else if (start - first >= kRounds) {
            sines.erase(sines.begin(), sines.begin() + (start - first));
            first = start;
        }
        const qint64 next = first + qint64(sines.size());
        AppendSines(sines, w, next, start + kRounds - next);
        scores.push_back(ScoresOf(firstDays.data(), sines.data() + (start - first)));
    }
    return scores;
}

QString TruncatedText(double value)
{
    const double whole = std::trunc(value);
    // Written as an integer, the same digits many times faster for a group's thousands of
    // scores; -0.5 truncates to zero, which is written without a sign.
    if (std::fabs(whole) < 1e15)
        return QString::number(qint64(whole));
    return QString::number(whole, 'f', 0);
}
