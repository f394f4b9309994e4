#include "people/names_merge.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<PersonRecord> RecordsOf(const NamesList &list)
{
    const int count = std::clamp(list.count, 0, NamesList::kCapacity);
    return {list.records.begin(), list.records.begin() + count};
}

constexpr int kUnmatched = -1;

// Pairs the records of `from` with those of `to`, keeping both orders, so that the pairs weigh
// the most (weight 0: no pair). The lists hold at most 100 records, so the whole table is cheap.
template <typename Weight>
std::vector<int> Align(const std::vector<PersonRecord> &from, const std::vector<PersonRecord> &to,
                       Weight weight)
{
    const size_t rows = from.size();
    const size_t columns = to.size();
    // best[i][j]: the most that from[i..] and to[j..] can weigh.
    std::vector<std::vector<int>> best(rows + 1, std::vector<int>(columns + 1, 0));
    for (size_t i = rows; i-- > 0;) {
        for (size_t j = columns; j-- > 0;) {
            const int paired = weight(from[i], to[j]);
            best[i][j] = std::max(
                {best[i + 1][j], best[i][j + 1], paired > 0 ? paired + best[i + 1][j + 1] : 0});
        }
    }
    std::vector<int> match(rows, kUnmatched);
    size_t i = 0, j = 0;
    while (i < rows && j < columns) {
        const int paired = weight(from[i], to[j]);
        if (paired > 0 && best[i][j] == paired + best[i + 1][j + 1])
            match[i++] = int(j++);
        else if (best[i][j] == best[i + 1][j])
            ++i;
        else
            ++j;
    }
    return match;
}

// The same record kept as it was weighs most; a new birth date given to it, less.
int Kept(const PersonRecord &before, const PersonRecord &now)
{
    if (SameAsStored(before, now))
        return 3;
    return before.name == now.name ? 1 : 0;
}

int Unchanged(const PersonRecord &a, const PersonRecord &b)
{
    return SameAsStored(a, b) ? 1 : 0;
}

bool SameRecords(const std::vector<PersonRecord> &a, const std::vector<PersonRecord> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameAsStored);
}

} // namespace

NamesMerge MergeNames(const NamesList &onDisk, const NamesList &base, const NamesList &current)
{
    const std::vector<PersonRecord> disk = RecordsOf(onDisk);
    const std::vector<PersonRecord> before = RecordsOf(base);
    const std::vector<PersonRecord> now = RecordsOf(current);
    if (SameRecords(disk, before))
        return {current, {}};

    // What became of each record read: kept (perhaps with a new date) in the list now, or not.
    const std::vector<int> nowOf = Align(before, now, Kept);
    // Where each record read still stands in the file, untouched by another program.
    const std::vector<int> diskOf = Align(before, disk, Unchanged);

    std::vector<int> beforeOfDisk(disk.size(), kUnmatched);
    for (size_t i = 0; i < before.size(); ++i) {
        if (diskOf[i] != kUnmatched)
            beforeOfDisk[size_t(diskOf[i])] = int(i);
    }
    // This program's own records, in its order: the new ones, and those it gave a new date that
    // another program has changed or removed meanwhile, kept rather than lost.
    std::vector<bool> placed(now.size(), false);
    NamesMerge merge;
    for (size_t k = 0; k < disk.size(); ++k) {
        const int read = beforeOfDisk[k];
        if (read == kUnmatched) {
            merge.list.Append(disk[k]);
        } else if (const int kept = nowOf[size_t(read)]; kept != kUnmatched) {
            merge.list.Append(now[size_t(kept)]);
            placed[size_t(kept)] = true;
        }
    }
    for (size_t i = 0; i < before.size(); ++i) {
        // Another program changed or removed a record this program left as it was: theirs holds.
        if (nowOf[i] != kUnmatched && diskOf[i] == kUnmatched &&
            SameAsStored(before[i], now[size_t(nowOf[i])]))
            placed[size_t(nowOf[i])] = true;
    }
    for (size_t j = 0; j < now.size(); ++j) {
        if (!placed[j] && !merge.list.Append(now[j]))
            merge.leftOut.append(now[j]);
    }
    return merge;
}
