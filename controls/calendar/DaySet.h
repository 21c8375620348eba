#pragma once

#include <tarn/bases/Time.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <set>

namespace Tarn::Mirel {

inline constexpr int DaysPerWeek = 7;
inline constexpr int MonthsPerYear = 12;
inline constexpr int MinYear = 1900;
inline constexpr int MaxYear = 3000;

/// Into MinYear to MaxYear. A negative year counts as a very large one.
int ClampYear(int year);

inline bool IsDayOfWeek(int day)
{
    return day >= 0 && day < DaysPerWeek;
}

/// A date in four bytes. Keys are ordered as one number: by day first, then by month, then by year.
struct DayKey {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;

    /// Keeps the low bits of each number.
    static DayKey Of(int year, int month, int day);
    static DayKey Of(const SysTime& date) { return Of(date.year, date.month, date.day); }

    void Split(int& outYear, int& outMonth, int& outDay) const;

    friend bool operator==(DayKey, DayKey) = default;
    friend bool operator<(DayKey left, DayKey right)
    {
        return std::bit_cast<std::uint32_t>(left) < std::bit_cast<std::uint32_t>(right);
    }
};

/// The selected days, highlighted days or holidays of a calendar or a date picker.
class DaySet {
public:
    void Add(DayKey key) { m_keys.insert(key); }
    void Add(const std::set<SysTime>& dates);

    bool Contains(DayKey key) const { return m_keys.contains(key); }
    int Count() const { return static_cast<int>(m_keys.size()); }
    std::optional<DayKey> First() const;
    /// With every field but the year, month and day 0.
    std::set<SysTime> Dates() const;

    bool Remove(DayKey key) { return m_keys.erase(key) != 0; }
    /// Removes the day, the key of its whole month (day 0) and the key of its whole year (month and day 0).
    bool RemoveCovering(DayKey key);
    void Clear() { m_keys.clear(); }

private:
    std::set<DayKey> m_keys;
};

}  // namespace Tarn::Mirel
