/*
 * Scores every pair of a group and ranks the pairs. ComputeGroupPairs lists them in the order
 * (0,1), (0,2)… (1,2)…, and GroupPairIndex turns two members back into that position, so RankPairs
 * and BestPartnerPairs can look pairs up by their members. Scores are worked out once per distinct
 * distance between birth days, in ascending order, and found again by binary search.
 */
#include "core/group_scores.h"

#include <algorithm>
#include <cstdlib>

std::vector<GroupPair> ComputeGroupPairs(const QList<qint32> &birthDays)
{
    const auto count = int(birthDays.size());
    // The max keeps a group of zero members at zero pairs; 5 members give 5 × 4 / 2 = 10.
    const size_t pairCount = size_t(count) * size_t(std::max(count - 1, 0)) / 2;
    const auto distance = [&birthDays](int first, int second) {
        return std::llabs(qint64(birthDays.at(first)) - qint64(birthDays.at(second)));
    };
    // The scores depend on the distance between the two birth days alone: each distance is
    // computed once, and near distances share their sines.
    std::vector<qint64> distances;
    distances.reserve(pairCount);
    for (int first = 0; first < count; ++first)
        for (int second = first + 1; second < count; ++second)
            distances.push_back(distance(first, second));
    // Sorted and without duplicates, so that the sines are shared and lower_bound below lands on
    // the exact distance.
    std::sort(distances.begin(), distances.end());
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    const std::vector<AffinityScores> scores = ComputeAffinityScoresOfDistances(distances);

    std::vector<GroupPair> pairs;
    pairs.reserve(pairCount);
    for (int first = 0; first < count; ++first) {
        for (int second = first + 1; second < count; ++second) {
            const auto found =
                std::lower_bound(distances.begin(), distances.end(), distance(first, second));
            pairs.push_back(GroupPair{first, second, scores[size_t(found - distances.begin())]});
        }
    }
    return pairs;
}

int GroupPairIndex(int memberCount, int member1, int member2)
{
    const int first = std::min(member1, member2);
    const int second = std::max(member1, member2);
    // The rows before first hold first × count − first(first+1)/2 pairs. With count 4 and members
    // 1 and 3: 4 − 1 + 1 = 4, the fifth pair after (0,1), (0,2), (0,3), (1,2).
    return first * memberCount - first * (first + 1) / 2 + (second - first - 1);
}

std::vector<int> RankPairs(const std::vector<GroupPair> &pairs)
{
    std::vector<int> ranking(pairs.size());
    for (size_t i = 0; i < ranking.size(); ++i)
        ranking[i] = int(i);
    // The pairs are listed in the group's order: a stable sort keeps it among equals.
    std::stable_sort(ranking.begin(), ranking.end(), [&pairs](int left, int right) {
        return pairs[size_t(left)].scores.average > pairs[size_t(right)].scores.average;
    });
    return ranking;
}

std::vector<int> BestPartnerPairs(int memberCount, const std::vector<GroupPair> &pairs)
{
    std::vector<int> best(size_t(std::max(memberCount, 0)), -1);
    for (int member = 0; member < memberCount; ++member) {
        for (int partner = 0; partner < memberCount; ++partner) {
            if (partner == member)
                continue;
            const int index = GroupPairIndex(memberCount, member, partner);
            int &kept = best[size_t(member)];
            // A member stays at -1 until a partner is seen, so a group of one keeps -1; the strict
            // > keeps the earliest partner among equal best averages.
            if (kept < 0 ||
                pairs[size_t(index)].scores.average > pairs[size_t(kept)].scores.average)
                kept = index;
        }
    }
    return best;
}
