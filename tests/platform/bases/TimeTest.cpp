/*
 * Checks the conversions between 64-bit times and calendar fields against what Windows itself
 * computes, and settles by example what happens around clock changes. At builds fields, while
 * TimeOf and FieldsOf convert in either direction and fail the running test when a conversion is
 * refused, so the tests can nest them into round trips. Zones come either from the system through
 * Named or from Northern, whose changes are easy to work out by hand. The daylight flag tells the
 * two passes of a repeated hour apart, and Windows' fields have no such flag, so it is reset
 * before the two are compared.
 */
#include <tarn/bases/Time.h>

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <limits>
#include <set>
#include <vector>

namespace Tarn {

// GoogleTest finds this function by the namespace of its argument, so it can't move into the
// unnamed namespace below. Weekday and flag are printed too, since the pattern shows neither.
void PrintTo(const SysTime& time, std::ostream* out)
{
    std::wstring text;
    GetDateTimeFormat(text, L"yyyy-MM-dd HH:mm:ss.fff", time);
    *out << testing::PrintToString(text) << " weekday " << time.dayOfWeek << " flag " << time.daylight;
}

namespace {

constexpr WORD Sunday = 0;
constexpr WORD Wednesday = 3;
constexpr WORD Saturday = 6;
// In a yearly rule, week 5 means the last such weekday of the month, even where the month has only
// four.
constexpr WORD Last = 5;

// The weekday is computed even for impossible dates, which the refusal test passes in on purpose.
SysTime At(int year, int month, int day, int hour = 0, int minute = 0, int flag = SysTime::Decide)
{
    const auto field = [](int value) { return static_cast<std::int16_t>(value); };
    return {field(year),
            field(month),
            field(GetDayOfWeek(year, month, day)),
            field(day),
            field(hour),
            field(minute),
            0,
            0,
            field(flag)};
}

SysTime FromWindows(const SYSTEMTIME& time)
{
    // SYSTEMTIME is eight 16-bit words with the weekday before the day, and the cast would not
    // compile if the sizes differed.
    const auto [year, month, weekday, day, hour, minute, second, milliseconds] =
        std::bit_cast<std::array<std::int16_t, 8>>(time);
    return {year, month, weekday, day, hour, minute, second, milliseconds, SysTime::Decide};
}

SYSTEMTIME WindowsUtc(std::int64_t time)
{
    // The time is taken bit for bit as a FILETIME, which counts units of 100 ns from the start of
    // 1601 in UTC.
    const auto ticks = std::bit_cast<FILETIME>(time);
    SYSTEMTIME utc{};
    EXPECT_TRUE(FileTimeToSystemTime(&ticks, &utc));
    return utc;
}

// With the default zone the fields are read as UTC. A refusal is recorded but does not stop the
// test, and the result is then 0.
std::int64_t TimeOf(const SysTime& fields, const TimeZone& zone = {})
{
    std::int64_t time = 0;
    EXPECT_TRUE(SysTimeToTime(fields, time, zone)) << testing::PrintToString(fields);
    return time;
}

SysTime FieldsOf(std::int64_t time, const TimeZone& zone = {})
{
    SysTime fields;
    EXPECT_TRUE(TimeToSysTime(time, fields, zone)) << time;
    return fields;
}

SysTime WithoutFlag(SysTime fields)
{
    fields.daylight = SysTime::Decide;
    return fields;
}

TimeZone Named(const std::wstring& keyName)
{
    TimeZone zone;
    EXPECT_TRUE(GetTimeZone(keyName, zone)) << keyName;
    return zone;
}

// Year 0 makes the date recur each year, and the day field then holds the week. On(Last, Sunday,
// 10, 2) is 2:00 on the last Sunday of October, which is 31 October in 2021.
SYSTEMTIME On(WORD week, WORD weekday, WORD month, WORD hour)
{
    return {0, month, weekday, week, hour, 0, 0, 0};
}

SYSTEMTIME AtEndOf(WORD week, WORD weekday, WORD month)
{
    return {0, month, weekday, week, 23, 59, 59, 999};
}

/// UTC in winter; in 2021 the clocks change on 28 March and 31 October.
TimeZone Northern(WORD startHour, WORD endHour, int daylightBias = -60)
{
    // The end of daylight time comes before its start in a rule. Each hour is read on the clock in
    // force before the change: Northern(1, 2) skips from 1:00 to 2:00 in March and falls back from
    // 2:00 to 1:00 in October.
    return TimeZone({0, 0, daylightBias, On(Last, Sunday, 10, endHour), On(Last, Sunday, 3, startHour)});
}

void ExpectYearMatchesWindows(const std::wstring& keyName, int year)
{
    DYNAMIC_TIME_ZONE_INFORMATION key{};
    // copy adds no terminator; the zeroed structure provides it.
    keyName.copy(key.TimeZoneKeyName, keyName.size());
    TIME_ZONE_INFORMATION rule{};
    ASSERT_TRUE(GetTimeZoneInformationForYear(year, &key, &rule));

    const TimeZone zone = Named(keyName);
    const std::int64_t end = TimeOf(At(year, 12, 31));
    // The rule from Windows holds for one local year. Leaving out a day at each end keeps every
    // local time inside it, as no zone is a whole day away from UTC.
    for (std::int64_t time = TimeOf(At(year, 1, 2)); time < end; time += 30 * TicksPerMinute) {
        const SYSTEMTIME utc = WindowsUtc(time);
        SYSTEMTIME local{};
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&rule, &utc, &local));
        const SysTime fields = FieldsOf(time, zone);
        ASSERT_EQ(WithoutFlag(fields), FromWindows(local));
        // The fields keep their flag here, or the second pass of a repeated hour would convert
        // back to the first.
        ASSERT_EQ(TimeOf(fields, zone), time);
    }
}

TEST(TimeTest, EveryHalfHourOfAYearAgreesWithWindowsAndConvertsBack)
{
    // Lord Howe shifts by half an hour only, and Nepal has no daylight time but an offset of 5:45.
    // The United States moved their change dates in 2007, so 2006 and 2007 need different rules.
    for (const wchar_t* name : {L"Eastern Standard Time", L"W. Europe Standard Time",
                                L"AUS Eastern Standard Time", L"E. South America Standard Time",
                                L"Lord Howe Standard Time", L"Cuba Standard Time", L"Nepal Standard Time"}) {
        for (const int year : {2006, 2007, 2016}) {
            SCOPED_TRACE(testing::Message() << name << ' ' << year);
            ExpectYearMatchesWindows(name, year);
        }
    }
}

TEST(TimeTest, TheCalendarAgreesWithWindowsFrom1900To3000)
{
    const TimeZone eastern = Named(L"Eastern Standard Time");
    // The step is 11 days and 1:02:03.457, so the time of day drifts through all its fields and
    // the weekday moves on by four, which visits all seven.
    const std::int64_t step = 11 * TicksPerDay + 3'723'457 * TicksPerMillisecond;
    const std::int64_t end = TimeOf(At(3001, 1, 1));
    for (std::int64_t time = TimeOf(At(1900, 1, 1)); time < end; time += step) {
        const SysTime utc = FromWindows(WindowsUtc(time));
        ASSERT_EQ(FieldsOf(time), utc);
        ASSERT_EQ(GetDayOfWeek(utc.year, utc.month, utc.day), utc.dayOfWeek);
        ASSERT_EQ(TimeOf(FieldsOf(time, eastern), eastern), time);
    }
    // Daylight time reaches even the outermost years: 8:00 in July is 12:00 UTC, four hours
    // behind, and 7:00 on 31 December is 12:00 UTC, five hours behind.
    for (const int year : {1900, 3000}) {
        EXPECT_EQ(TimeOf(At(year, 7, 1, 8), eastern), TimeOf(At(year, 7, 1, 12)));
        EXPECT_EQ(TimeOf(At(year, 12, 31, 7), eastern), TimeOf(At(year, 12, 31, 12)));
    }
}

TEST(TimeTest, TheFlagPicksAnOccurrenceOfTheRepeatedHour)
{
    const TimeZone zone = Northern(1, 2);
    // Clocks go back from 2:00 to 1:00, so 1:30 comes first at 0:30 UTC and again at 1:30 UTC. Any
    // flag but Standard, even a number without a name, picks the first.
    const std::int64_t first = TimeOf(At(2021, 10, 31, 0, 30));
    for (const int flag : {-1, 0, 1, 2, 3}) {
        const SysTime repeated = At(2021, 10, 31, 1, 30, flag);
        EXPECT_EQ(TimeOf(repeated, zone), flag == SysTime::Standard ? first + TicksPerHour : first) << flag;
        EXPECT_EQ(IsDstRange(repeated, zone), flag != SysTime::Standard) << flag;
    }
    // Only the repeated hour gets a flag, from 1:00 up to but not including 2:00. At 0:59 and 2:00
    // the clock reading is unique and the flag stays at Decide.
    EXPECT_EQ(FieldsOf(first - 31 * TicksPerMinute, zone), At(2021, 10, 31, 0, 59));
    EXPECT_EQ(FieldsOf(first - 30 * TicksPerMinute, zone), At(2021, 10, 31, 1, 0, SysTime::Daylight));
    EXPECT_EQ(FieldsOf(first + 30 * TicksPerMinute, zone), At(2021, 10, 31, 1, 0, SysTime::Standard));
    EXPECT_EQ(FieldsOf(first + 90 * TicksPerMinute, zone), At(2021, 10, 31, 2, 0));
}

TEST(TimeTest, TheFlagMeansNothingAtOtherTimes)
{
    const TimeZone zone = Northern(1, 2);
    for (const int flag : {SysTime::Daylight, SysTime::Standard}) {
        // A Standard flag can't take 0:59 out of daylight time, nor can a Daylight flag put 2:00
        // back into it.
        EXPECT_EQ(TimeOf(At(2021, 10, 31, 0, 59, flag), zone), TimeOf(At(2021, 10, 30, 23, 59)));
        EXPECT_TRUE(IsDstRange(At(2021, 10, 31, 0, 59, flag), zone));
        EXPECT_EQ(TimeOf(At(2021, 10, 31, 2, 0, flag), zone), TimeOf(At(2021, 10, 31, 2, 0)));
        EXPECT_FALSE(IsDstRange(At(2021, 10, 31, 2, 0, flag), zone));
    }
}

TEST(TimeTest, ASkippedTimeStaysOnItsDate)
{
    const auto resolve = [](WORD gapHour) {
        const TimeZone zone = Northern(gapHour, 2);
        return FieldsOf(TimeOf(At(2021, 3, 28, gapHour, 30), zone), zone);
    };
    // A skipped time moves on by the hour that was lost, as 2:30 becomes 3:30. From 23:30 that
    // would lead to the next date, so it moves back to 22:30 instead.
    EXPECT_EQ(resolve(0), At(2021, 3, 28, 1, 30));
    EXPECT_EQ(resolve(2), At(2021, 3, 28, 3, 30));
    EXPECT_EQ(resolve(23), At(2021, 3, 28, 22, 30));
}

/// Each clock change of the year as {month, day, first minute, shift}.
using Changes = std::vector<std::array<int, 4>>;

// Asks about each date of the year at noon and lists the changes in date order. On the way it
// checks that the start and end tests agree with the sign of the shift.
Changes ChangesOf(const TimeZone& zone, int year = 2021)
{
    Changes changes;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= GetDays(year, month); ++day) {
            const SysTime date = At(year, month, day, 12);
            const ClockChange change = GetClockChange(date, zone);
            EXPECT_EQ(IsDstStartDay(date, zone), change.shift > 0);
            EXPECT_EQ(IsDstEndDay(date, zone), change.shift < 0);
            if (change.shift != 0)
                changes.push_back({month, day, change.firstMinute, change.shift});
        }
    }
    return changes;
}

TEST(TimeTest, AClockChangeBelongsToTheDateWhoseHoursItSkipsOrRepeats)
{
    EXPECT_EQ(ChangesOf(TimeZone()), Changes{});
    // A rule with dates but no daylight shift changes nothing.
    EXPECT_EQ(ChangesOf(Northern(2, 3, 0)), Changes{});
    EXPECT_EQ(ChangesOf(Northern(2, 3)), (Changes{{3, 28, 120, 60}, {10, 31, 120, -60}}));
    // When clocks go back, the first minute is the start of the repeated stretch, not the moment
    // of the change: 2:00 less 30 minutes is 1:30, minute 90.
    EXPECT_EQ(ChangesOf(Northern(2, 2, -30)), (Changes{{3, 28, 120, 30}, {10, 31, 90, -30}}));
    EXPECT_EQ(ChangesOf(Northern(1, 3, -120)), (Changes{{3, 28, 60, 120}, {10, 31, 60, -120}}));
    EXPECT_EQ(ChangesOf(Northern(23, 1)), (Changes{{3, 28, 23 * 60, 60}, {10, 31, 0, -60}}));

    // Going back at 0:00 on 31 October repeats 23:00 to 24:00 of the day before, so the change
    // belongs to 30 October. A rule that names the last millisecond of Saturday means the same
    // midnight.
    const Changes atMidnight{{3, 28, 0, 60}, {10, 30, 23 * 60, -60}};
    EXPECT_EQ(ChangesOf(Northern(0, 0)), atMidnight);
    EXPECT_EQ(ChangesOf(TimeZone({0, 0, -60, AtEndOf(Last, Saturday, 10), AtEndOf(Last, Saturday, 3)})),
              atMidnight);
}

TEST(TimeTest, SouthernDaylightTimeSpansTheNewYear)
{
    const TimeZone zone = Named(L"AUS Eastern Standard Time");
    EXPECT_EQ(ChangesOf(zone), (Changes{{4, 4, 120, -60}, {10, 3, 120, 60}}));
    EXPECT_TRUE(IsDstRange(At(2021, 1, 1), zone));
    EXPECT_FALSE(IsDstRange(At(2021, 7, 1), zone));
}

TEST(TimeTest, YearRulesCanMoveAZoneForGood)
{
    // Forward in March 2011, back in October 2014: the transitions on 1 January only mark the seasons.
    const TimeZone zone({}, {{2010, {-180, 0, -60, On(Last, Sunday, 10, 3), On(Last, Sunday, 3, 2)}},
                             {2011, {-180, 0, -60, On(1, Saturday, 1, 0), On(Last, Sunday, 3, 2)}},
                             {2012, {-240}},
                             {2014, {-180, 0, -60, On(Last, Sunday, 10, 2), On(1, Wednesday, 1, 0)}},
                             {2015, {-180}}});
    // Years before the first rule use the first one. Later years without a rule use the latest
    // earlier one: 2013 takes that of 2012, and 2040 that of 2015.
    EXPECT_EQ(ChangesOf(zone, 1999), (Changes{{3, 28, 120, 60}, {10, 31, 120, -60}}));
    EXPECT_EQ(ChangesOf(zone, 2011), (Changes{{3, 27, 120, 60}}));
    EXPECT_EQ(ChangesOf(zone, 2013), Changes{});
    EXPECT_EQ(ChangesOf(zone, 2014), (Changes{{10, 26, 60, -60}}));
    EXPECT_EQ(FieldsOf(TimeOf(At(2013, 6, 1)), zone).hour, 4);
    EXPECT_EQ(FieldsOf(TimeOf(At(2040, 6, 1)), zone).hour, 3);
    EXPECT_EQ(zone.GetRule(2013).bias, -240);
}

TEST(TimeTest, EveryZoneOfTheSystemConvertsBackAroundItsNewYears)
{
    HKEY zones = nullptr;
    ASSERT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones)",
                          &zones),
              ERROR_SUCCESS);
    std::array<wchar_t, MAX_PATH> name{};
    DWORD count = 0;
    for (; RegEnumKeyW(zones, count, name.data(), name.size()) == ERROR_SUCCESS; ++count) {
        const TimeZone zone = Named(name.data());
        for (int year = 2000; year <= 2030; ++year) {
            // Offsets stay under a day, so 24 hours on either side of the UTC new year include
            // each zone's own.
            for (int hour = -24; hour <= 24; ++hour) {
                const std::int64_t time = TimeOf(At(year, 1, 1)) + hour * TicksPerHour;
                ASSERT_EQ(TimeOf(FieldsOf(time, zone), zone), time) << name.data() << ' ' << year;
            }
        }
    }
    RegCloseKey(zones);
    // Without this, a list that ended at once would pass with nothing checked.
    EXPECT_GT(count, 50U);
}

TEST(TimeTest, RefusalsLeaveTheOutputAlone)
{
    TimeZone zone = Northern(2, 3);
    EXPECT_FALSE(GetTimeZone(L"No Such Time", zone));
    EXPECT_EQ(zone.GetRule().daylightBias, -60);

    // 257 would turn into 1 if a month or day were cut to eight bits. The start of 1601 is time 0
    // in this zone, a value that the opposite conversion refuses too.
    for (const SysTime& impossible :
         {SysTime{}, At(2021, 2, 29), At(1900, 2, 29), At(2021, 13, 1), At(2021, 257, 1), At(2021, 4, 31),
          At(2021, 1, 257), At(2021, 1, 1, 24), At(2021, 1, 1, 0, -1), At(1601, 1, 1)}) {
        std::int64_t time = 7;
        EXPECT_FALSE(SysTimeToTime(impossible, time, zone)) << testing::PrintToString(impossible);
        EXPECT_EQ(time, 7);
    }
    using Limits = std::numeric_limits<std::int64_t>;
    // Half the greatest value still lies beyond the year 16000.
    for (const std::int64_t time : {std::int64_t{0}, Limits::min(), Limits::max(), Limits::max() / 2}) {
        SysTime fields = At(2000, 1, 1);
        EXPECT_FALSE(TimeToSysTime(time, fields, zone)) << time;
        EXPECT_EQ(fields, At(2000, 1, 1));
    }
}

TEST(TimeTest, MonthLengthsTakeAnyNumbers)
{
    // A month outside 1 to 12 has no days, and the leap year rule also holds for negative years.
    const std::array<int, 3> cases[] = {{2024, 2, 29},  {1900, 2, 28},   {2000, 2, 29}, {2023, 4, 30},
                                        {2023, 12, 31}, {2023, 0, 0},    {2023, 13, 0}, {2023, 257, 0},
                                        {-4, 2, 29},    {INT_MAX, 2, 28}};
    for (const auto& [year, month, days] : cases)
        EXPECT_EQ(GetDays(year, month), days) << year << '-' << month;
}

TEST(TimeTest, TheCurrentTimeAndZoneAreTheSystems)
{
    std::int64_t now = 0;
    GetCurTime(now);
    const SYSTEMTIME utc = WindowsUtc(now);
    SYSTEMTIME local{};
    ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));

    // A shift of 17 minutes serves as a marker, to show that the call replaced the rule.
    TimeZone zone = Northern(2, 3, -17);
    GetTimeZone(zone);
    EXPECT_NE(zone.GetRule().daylightBias, -17);
    EXPECT_EQ(WithoutFlag(FieldsOf(now, zone)), FromWindows(local));

    SysTime fields;
    ASSERT_TRUE(TimeToLocalSysTime(now, fields));
    EXPECT_EQ(fields, FieldsOf(now, zone));

    GetCurLocalTime(fields);
    // The fields stop at milliseconds, so the time read back may fall short of the earlier reading
    // by less than one.
    EXPECT_GT(TimeOf(fields, zone), now - TicksPerMillisecond);
    EXPECT_LE(TimeOf(fields, zone), GetCurTime());
}

TEST(TimeTest, FormatsByPattern)
{
    const SysTime time{2021, 3, Sunday, 7, 9, 5, 40, 12};
    // The old text must be replaced, not added to.
    std::wstring text = L"old";
    GetDateTimeFormat(text, L"HH:mm:ss", time);
    EXPECT_EQ(text, L"09:05:40");
    GetDateTimeFormat(text, L"yyyy-M-dd -- s.fff", time);
    EXPECT_EQ(text, L"2021-3-07 -- 40.012");
}

TEST(TimeTest, SetsOrderByDateAndIgnoreTheWeekday)
{
    SysTime wrongWeekday = At(2021, 1, 31);
    wrongWeekday.dayOfWeek = Saturday;
    // The two entries for 31 January differ in weekday only and count as one, so three of the four
    // remain.
    const std::set<SysTime> days{At(2021, 2, 1), At(2021, 1, 31), wrongWeekday, At(2020, 12, 31)};
    EXPECT_THAT(days, testing::ElementsAre(At(2020, 12, 31), At(2021, 1, 31), At(2021, 2, 1)));
}

}  // namespace
}  // namespace Tarn
