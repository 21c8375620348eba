/*
 * Packs each date into a four-byte key and keeps the keys in a set without duplicates, converting
 * from and to SysTime at the edges.
 */
#include "controls/calendar/DaySet.h"

#include <algorithm>

namespace Tarn::Mirel {

int ClampYear(int year)
{
    return year < 0 ? MaxYear : std::clamp(year, MinYear, MaxYear);
}

DayKey DayKey::Of(int year, int month, int day)
{
    return {static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
            static_cast<std::uint8_t>(day)};
}

void DayKey::Split(int& outYear, int& outMonth, int& outDay) const
{
    outYear = year;
    outMonth = month;
    outDay = day;
}

void DaySet::Add(const std::set<SysTime>& dates)
{
    for (const SysTime& date : dates)
        Add(DayKey::Of(date));
}

std::optional<DayKey> DaySet::First() const
{
    if (m_keys.empty())
        return std::nullopt;
    // First in key order, not the earliest date: 1 December 2024 comes before 2 January 2024.
    return *m_keys.begin();
}

std::set<SysTime> DaySet::Dates() const
{
    std::set<SysTime> dates;
    for (const DayKey key : m_keys)
        dates.insert({.year = static_cast<std::int16_t>(key.year), .month = key.month, .day = key.day});
    return dates;
}

bool DaySet::RemoveCovering(DayKey key)
{
    const int before = Count();
    // For 17 May 2024 this drops {2024, 0, 0}, {2024, 5, 0} and {2024, 5, 17}; a smaller count
    // then tells that one was there.
    Remove({key.year, 0, 0});
    if (key.month != 0) {
        Remove({key.year, key.month, 0});
        Remove(key);
    }
    return Count() != before;
}

}  // namespace Tarn::Mirel
