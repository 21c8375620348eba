// The date, the scale, and the conversions between times and points.

#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;

/// Hands out, in a new array, the hours that the day shows that many times.
int HandOutHoursShown(Day day, int times, std::uint64_t*& hours, std::uint64_t& count)
{
    // The day comes in by value and its hours are listed afresh, so the count below does not
    // depend on whether RemoveAllHours has emptied the control's own list.
    day.ListHours();
    std::vector<std::uint64_t> found;
    for (int hour = 0; hour < HoursPerDay; ++hour) {
        // An hour that the clock skips occurs 0 times in the list and a repeated one occurs twice.
        // With a list that reads 0, 1, 3 and so on to 23, `times` 0 finds just the hour 2.
        if (std::ranges::count(day.Hours(), hour) == times)
            found.push_back(hour);
    }
    // Made even when nothing was found, so a result of 1 comes with an array in every case. The
    // caller owns it after the release and has to free it with delete[].
    auto array = std::make_unique<std::uint64_t[]>(found.size());
    std::ranges::copy(found, array.get());
    hours = array.release();
    count = found.size();
    return 1;
}

/// Passes a value on, if there is one, the way the public interface does.
template <class Value>
int Deliver(const std::optional<Value>& value, Value& out)
{
    // Without a value `out` keeps what it held, so a caller who wants a defined result sets it
    // beforehand, as PointToTime does.
    if (value)
        out = *value;
    return value.has_value();
}

}  // namespace

// The day stores a wall-clock date, and its own zone turns that into a point in time.
void TimelineCtrl::GetDate(std::int64_t& time) const
{
    const Day& day = m_state->axis.day;
    SysTimeToTime(day.Date(), time, day.Zone());
}

void TimelineCtrl::SetDate(const std::int64_t& time)
{
    // The zone stays as it is. The time is read as a date in that zone, so the same time can show
    // a different day after SetTimeZone.
    const Day& day = m_state->axis.day;
    SysTime date = day.Date();
    TimeToSysTime(time, date, day.Zone());
    ShowDate(date, day.Zone());
}

void TimelineCtrl::SetDate(int year, int month, int day)
{
    // Clamped before the narrowing, which would otherwise wrap: 40000 becomes 32767 instead of
    // -25536, and -1 becomes 0.
    const auto field = [](int value) { return static_cast<std::int16_t>(std::clamp(value, 0, INT16_MAX)); };
    std::int64_t midnight = 0;
    // The fields not named here are zero, which makes this the start of the day. The other SetDate
    // converts it back with the same zone.
    SysTimeToTime({.year = field(year), .month = field(month), .day = field(day)}, midnight,
                  m_state->axis.day.Zone());
    SetDate(midnight);
}

void TimelineCtrl::GetTimeZone(TimeZone& zone) const
{
    zone = m_state->axis.day.Zone();
}

void TimelineCtrl::SetTimeZone(const TimeZone& zone)
{
    Redraw();
    // Keeps the date on the calendar and changes only the zone in which it is read.
    ShowDate(m_state->axis.day.Date(), zone);
}

void TimelineCtrl::ShowDate(const SysTime& date, const TimeZone& zone)
{
    // The new Day is complete before it replaces the old one, so `date` and `zone` may refer into
    // the old one, as they can when SetDate and SetTimeZone call. They must not be read after this
    // line.
    m_state->axis.day = Day(date, zone);
    // The argument is ignored. The call lists the hours of the day stored just above.
    SetHours(0);
    RecalcLayout(FALSE);
}

std::uint64_t TimelineCtrl::GetHours() const
{
    return m_state->axis.day.CellCount();
}

// The number is not used, because date and zone alone decide which hours a day has.
void TimelineCtrl::SetHours(std::uint64_t)
{
    m_state->axis.day.ListHours();
}

int TimelineCtrl::CalcDelHours(std::uint64_t*& hours, std::uint64_t& count) const
{
    const Day& day = m_state->axis.day;
    // On a day when the clock does not go forward this gives 0 at once, without an array, and
    // `hours` and `count` keep what they held.
    return IsDstStartDay(day.Date(), day.Zone()) && HandOutHoursShown(day, 0, hours, count);
}

int TimelineCtrl::CalcAddHours(std::uint64_t*& hours, std::uint64_t& count) const
{
    const Day& day = m_state->axis.day;
    // Hours shown twice are the ones added, under the same terms of ownership as in CalcDelHours.
    return IsDstEndDay(day.Date(), day.Zone()) && HandOutHoursShown(day, 2, hours, count);
}

int TimelineCtrl::HourToIndex(int hour, int first) const
{
    return m_state->axis.day.CellOf(hour, first);
}

void TimelineCtrl::RemoveAllHours()
{
    m_state->axis.day.ForgetHours();
}

void TimelineCtrl::RemoveAllTimes()
{
    m_state->axis.ForgetCells();
}

void TimelineCtrl::RemoveAllTimeMarks()
{
    m_state->axis.ForgetMarks();
}

double TimelineCtrl::GetSecInterval() const
{
    return m_state->axis.scale.PerSecond();
}

void TimelineCtrl::SetSecInterval(double pixelsPerSecond)
{
    m_state->axis.scale.SetPerSecond(pixelsPerSecond);
    // Redraws without a new layout, unlike a change of zoom, which goes through ApplyScale.
    Redraw();
}

double TimelineCtrl::GetHourUnit() const
{
    return m_state->axis.scale.PerHour();
}

// The argument plays no part, since every minute has the same length on the scale.
double TimelineCtrl::GetMinuteUnit(std::uint64_t) const
{
    return m_state->axis.scale.PerMinute();
}

double TimelineCtrl::GetSecondUnit(std::uint64_t) const
{
    return GetSecInterval();
}

std::uint64_t TimelineCtrl::GetHourMaxInterval() const
{
    return m_state->axis.scale.longestHour;
}

void TimelineCtrl::SetHourMaxInterval(std::uint64_t pixels)
{
    // Only stored; neither the layout nor the drawing is renewed here. The same goes for the sub
    // mark, the basis and the factor below.
    m_state->axis.scale.longestHour = pixels;
}

std::uint64_t TimelineCtrl::GetTimeSubMark() const
{
    return m_state->axis.subMarkSpacing;
}

void TimelineCtrl::SetTimeSubMark(std::uint64_t pixels)
{
    m_state->axis.subMarkSpacing = pixels;
}

std::uint64_t TimelineCtrl::GetScaleBasis() const
{
    return m_state->axis.scale.basis;
}

void TimelineCtrl::SetScaleBasis(std::uint64_t pixels)
{
    m_state->axis.scale.basis = pixels;
}

double TimelineCtrl::GetScaleFactor() const
{
    return m_state->axis.scale.stepFactor;
}

void TimelineCtrl::SetScaleFactor(double factor)
{
    m_state->axis.scale.stepFactor = factor;
}

double TimelineCtrl::GetCurScale() const
{
    return m_state->axis.scale.Zoom();
}

void TimelineCtrl::SetCurScale(double scale)
{
    // The scale is told how many cells the day has, and its answer, whether the zoom changed,
    // decides about the new layout. The result of ApplyScale is dropped here, while IncreaseScale
    // and DecreaseScale pass it on.
    ApplyScale(m_state->axis.scale.SetZoom(scale, m_state->axis.day.CellCount()));
}

void TimelineCtrl::ResetScale()
{
    SetCurScale(1.0);
}

int TimelineCtrl::IncreaseScale()
{
    return ApplyScale(m_state->axis.scale.ZoomIn(m_state->axis.day.CellCount()));
}

int TimelineCtrl::DecreaseScale()
{
    return ApplyScale(m_state->axis.scale.ZoomOut(m_state->axis.day.CellCount()));
}

int TimelineCtrl::ApplyScale(bool changed)
{
    // Tested apart from `changed`, so a step that runs into the limit redraws even though the zoom
    // stays the same.
    if (m_state->axis.scale.IsAtLimit())
        Redraw();
    if (changed)
        RecalcLayout(TRUE);
    return changed;
}

int TimelineCtrl::PointToTime(const POINT& point, std::int64_t& time) const
{
    time = 0;
    const Orientation orientation = m_state->Orientation();
    // Across the timeline the point must lie in the time strip; only then does its place along the
    // timeline give a time. In both cases of failure the result is 0 and `time` stays 0.
    return orientation.Across(TimeStrip()).Contains(orientation.Across(point)) &&
           Deliver(m_state->axis.TimeAt(orientation.Along(point)), time);
}

int TimelineCtrl::TimeToRect(const std::int64_t& time, RECT& rect, int basis) const
{
    const auto cell = m_state->axis.CellOf(time);
    // With `basis` the cell keeps its place on the unscrolled axis; without it the origin of the
    // scrolled axis is added. The other two sides come from the time strip. `rect` is left alone
    // for a time that has no cell.
    if (cell)
        rect = m_state->Orientation().WithAlong(TimeStrip(), cell->Moved(basis ? 0 : m_state->axis.Origin()));
    return cell.has_value();
}

int TimelineCtrl::TimeToPos(const std::int64_t& time, int& position, int basis) const
{
    // The same choice as in TimeToRect: `basis` asks for the unscrolled offset, which is what
    // TimeToScrlPos wants.
    return Deliver(basis ? m_state->axis.OffsetOf(time) : m_state->axis.PositionOf(time), position);
}

int TimelineCtrl::TimeToScrlPos(const std::int64_t& time, int& position) const
{
    return TimeToPos(time, position, TRUE);
}

std::uint64_t TimelineCtrl::GetNearTimeMarkIndex(const POINT& point) const
{
    // NoId stands for no mark, so the result has to be compared with it before it serves as an
    // index.
    return m_state->axis.NearestMark(m_state->Orientation().Along(point)).value_or(NoId);
}

}  // namespace Tarn::Mirel
