/*
 * Builds time zones from the registry and from the current system setting. A zone's base rule
 * comes either from its TZI value or from the setting, and the yearly rules come from its "Dynamic
 * DST" subkey. One process-wide SystemZone caches the system's zone behind a lock, and callers say
 * how old its last check may be. They receive the zone by value, so it stays usable after the lock
 * is released.
 */
#include <tarn/bases/Cs.h>
#include <tarn/bases/Time.h>

#include <optional>

namespace Tarn {
namespace {

constexpr const wchar_t* ZonesKey = LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones\)";

template <typename Value>
std::optional<Value> ReadValue(const std::wstring& key, const std::wstring& name, DWORD type)
{
    Value value{};
    DWORD size = sizeof value;
    const LSTATUS status =
        RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), type, nullptr, &value, &size);
    // A value of another size than the requested type counts as absent, so a half-filled rule is
    // not returned.
    if (status != ERROR_SUCCESS || size != sizeof value)
        return std::nullopt;
    return value;
}

std::optional<TimeZoneRule> ReadRule(const std::wstring& key, const std::wstring& name)
{
    // The registry bytes are read straight over the struct, so its fields must keep this order and
    // size.
    static_assert(sizeof(TimeZoneRule) == 3 * sizeof(LONG) + 2 * sizeof(SYSTEMTIME), "the registry's layout");
    return ReadValue<TimeZoneRule>(key, name, RRF_RT_REG_BINARY);
}

TimeZone::YearRules ReadYearRules(const std::wstring& zoneKey)
{
    const std::wstring key = zoneKey + L"\\Dynamic DST";
    const auto first = ReadValue<int>(key, L"FirstEntry", RRF_RT_REG_DWORD);
    const auto last = ReadValue<int>(key, L"LastEntry", RRF_RT_REG_DWORD);
    TimeZone::YearRules rules;
    // A zone without both bounds has no yearly rules, and its base rule then serves each year.
    if (!first || !last)
        return rules;
    for (int year = *first; year <= *last; ++year) {
        // A year without a readable entry is skipped; when the zone is built, RuleOfYear fills the
        // gap from an earlier year.
        if (const auto rule = ReadRule(key, std::to_wstring(year)))
            rules[year] = *rule;
    }
    return rules;
}

TimeZone ZoneOf(const DYNAMIC_TIME_ZONE_INFORMATION& setting)
{
    const TimeZoneRule rule{setting.Bias, setting.StandardBias, setting.DaylightBias, setting.StandardDate,
                            setting.DaylightDate};
    // With dynamic daylight time switched off, the setting's own rule holds for each year and the
    // yearly rules are not read.
    if (setting.DynamicDaylightTimeDisabled)
        return TimeZone(rule);
    return TimeZone(rule, ReadYearRules(std::wstring(ZonesKey) + setting.TimeZoneKeyName));
}

/// The system's zone, built again only when the setting has changed.
class SystemZone {
public:
    /// Asks the system unless it was asked less than `maxAge` milliseconds ago.
    TimeZone Get(ULONGLONG maxAge)
    {
        const CsLocker locker(m_lock);
        const ULONGLONG now = GetTickCount64();
        // An age of 0 makes this true on each call, which is how GetTimeZone gets a current
        // answer.
        if (!m_askedAt || now - *m_askedAt >= maxAge) {
            Refresh();
            m_askedAt = now;
        }
        return m_zone;
    }

private:
    void Refresh()
    {
        DYNAMIC_TIME_ZONE_INFORMATION setting{};
        // On failure the last good zone stays in place, or the default UTC zone if there was none
        // yet.
        if (GetDynamicTimeZoneInformation(&setting) == TIME_ZONE_ID_INVALID)
            return;
        const std::string_view bytes(reinterpret_cast<const char*>(&setting), sizeof setting);
        // Building a zone expands many years of rules, so an unchanged setting, compared byte by
        // byte, keeps the old one.
        if (bytes == m_settingBytes)
            return;
        m_zone = ZoneOf(setting);
        m_settingBytes = bytes;
    }

    Cs m_lock;
    std::optional<ULONGLONG> m_askedAt;
    std::string m_settingBytes;
    TimeZone m_zone;
};

TimeZone GetSystemZone(ULONGLONG maxAge)
{
    static SystemZone zone;
    return zone.Get(maxAge);
}

}  // namespace

void GetTimeZone(TimeZone& zone)
{
    zone = GetSystemZone(0);
}

int GetTimeZone(const std::wstring& keyName, TimeZone& zone)
{
    const std::wstring key = ZonesKey + keyName;
    const auto rule = ReadRule(key, L"TZI");
    if (!rule)
        return 0;
    zone = TimeZone(*rule, ReadYearRules(key));
    return 1;
}

int TimeToLocalSysTime(std::int64_t time, SysTime& sysTime)
{
    // Conversions may come in quick succession, so they accept a zone checked less than a second
    // ago.
    constexpr ULONGLONG oneSecond = 1000;
    return TimeToSysTime(time, sysTime, GetSystemZone(oneSecond));
}

}  // namespace Tarn
