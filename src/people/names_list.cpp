/*
 * Keeps persons in a fixed array with a count. Names are flattened to one line on entry and on
 * lookup. Equality compares the name and, when both records are dated, the day, month and year.
 * Removal shifts the later records up.
 */
#include "people/names_list.h"

#include <algorithm>

QString PersonName(const QString &text)
{
    QString name = text;
    // CR LF is replaced first, so it yields one space, not two.
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    return name;
}

bool SameAsStored(const PersonRecord &a, const PersonRecord &b)
{
    const bool datedA = a.birthDate.IsConvertible();
    const bool datedB = b.birthDate.IsConvertible();
    if (a.name != b.name || datedA != datedB)
        return false;
    // Two undated records match on the name alone; the time of day never takes part.
    return !datedA || (a.birthDate.GetYear() == b.birthDate.GetYear() &&
                       a.birthDate.GetMonth() == b.birthDate.GetMonth() &&
                       a.birthDate.GetDay() == b.birthDate.GetDay());
}

int NamesList::FindByName(const QString &name) const
{
    // Names enter the list on one line, so a name with line breaks is looked up as stored.
    const QString wanted = PersonName(name);
    const auto end = records.begin() + std::clamp(count, 0, kCapacity);
    const auto found = std::find_if(records.begin(), end,
                                    [&wanted](const PersonRecord &r) { return r.name == wanted; });
    return found == end ? -1 : static_cast<int>(found - records.begin());
}

bool NamesList::Append(const PersonRecord &record)
{
    if (count < 0 || IsFull())
        return false;
    records[static_cast<size_t>(count)] = PersonRecord{PersonName(record.name), record.birthDate};
    ++count;
    return true;
}

void NamesList::RemoveAt(int index)
{
    if (index < 0 || index >= count || count > kCapacity)
        return;
    std::move(records.begin() + index + 1, records.begin() + count, records.begin() + index);
    --count;
    // The freed last slot is reset to a default record, so the array holds nothing stale past
    // count.
    records[static_cast<size_t>(count)] = PersonRecord{};
}
