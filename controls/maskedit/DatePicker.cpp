/*
 * Edits a date in three numeric mask fields with the weekday beside them, and lets the user pick
 * one from a calendar in the host's panel. m_format says which field holds the year, the month and
 * the day, so code goes through it and not through fixed numbers. While the user types,
 * OnFieldChanged only cuts down what is too large; Normalize applies the full range when a value
 * is read, so the getters write to the fields too. Marked days live here, with or without a panel,
 * and are copied to the calendar at each opening. A close ends in OnDropPanelCancel, which takes
 * over the picked day.
 */
#include <mirel/DatePicker.h>

#include "controls/calendar/DaySet.h"
#include "controls/dropdown/DropDown.h"
#include "controls/maskedit/DateFormat.h"
#include "controls/maskedit/FieldFace.h"

#include <mirel/ButtonWidget.h>

namespace Tarn::Mirel {
namespace {

constexpr int FieldDigits = 1;

bool PassesBottomOfMonitor(HWND window, const CRect& rect)
{
    // A window that lies on no monitor gives a null handle, the query fails, and the answer is
    // false.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    return ::GetMonitorInfo(::MonitorFromWindow(window, MONITOR_DEFAULTTONULL), &monitor) &&
           rect.bottom > monitor.rcMonitor.bottom;
}

}  // namespace

BEGIN_MESSAGE_MAP(DatePicker::DropPanel, DropPanelBase)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

void DatePicker::DropPanel::OnWindowPosChanged(WINDOWPOS* position)
{
    const bool showing = (position->flags & SWP_SHOWWINDOW) != 0;
    const CRect panel(CPoint(position->x, position->y), CSize(position->cx, position->cy));
    CRect picker;
    if (!SurvivesDefault() || !showing || !::GetWindowRect(OwnerWindow(), &picker))
        return;
    // The panel's last row of pixels lies on the picker's first, so that their borders merge.
    const int topAbove = picker.top + 1 - panel.Height();
    // The move brings this handler up again, now with the panel at topAbove; the first test ends
    // it there.
    if (panel.top != topAbove && PassesBottomOfMonitor(m_hWnd, panel))
        SetWindowPos(nullptr, panel.left, topAbove, panel.Width(), panel.Height(), SWP_SHOWWINDOW);
}

BEGIN_MESSAGE_MAP(DatePicker, PickerEdit)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(DatePicker, SkinEngine)
    ON_WIDGET_COMMAND(WidgetCmdClick, EdgeWidgetId, OnDropDown)
END_WIDGET_MAP()

DatePicker::DatePicker()
    : PickerEdit(L"Mirel - DatePicker", FieldDigits, ButtonSkinSlots::Background),
      m_format(std::make_unique<DateFormat>()), m_highlights(std::make_unique<DaySet>()),
      m_holidays(std::make_unique<DaySet>()),
      m_dropDown(std::make_unique<DropDown>(*this, [this] { OnDropPanelCancel(); }))
{}

DatePicker::~DatePicker()
{
    // The fields and the panel send messages while they go, which need the object whole.
    ResetFormat();
    m_dropDown->DiscardPanel();
}

int DatePicker::OnCreate(CREATESTRUCT* create)
{
    if (PickerEdit::OnCreate(create) != 0)
        return -1;
    m_dropDown->SetUp(InnerSkins(), GetSkinResource());
    // Also sets today's date, so a new picker does not start with empty fields.
    SetDateFormat(L"YYYY/MM/DD");
    return 0;
}

void DatePicker::OnDestroy()
{
    const LifeWatch self(*this);
    PickerEdit::OnDestroy();
    if (!self.Exists())
        return;
    // The panel goes last, so that both removals still reach its calendar.
    RemoveAllHolidays();
    RemoveAllHighlightDays();
    m_dropDown->DiscardPanel();
}

// The date

void DatePicker::SetDate(int year, int month, int day)
{
    // Year and month come before the day, whose range is worked out from them: 2023, 2, 31 ends up
    // as 28 February.
    SetFieldNumber(m_format->yearField, year);
    SetFieldNumber(m_format->monthField, month);
    SetFieldNumber(m_format->dayField, day);
    // A day that stays the same has not announced itself, and may be too large for the new month.
    OnFieldChanged(m_format->dayField);
}

void DatePicker::SetDate(const std::int64_t& time)
{
    const SysTime date = ToSysTime(time);
    SetDate(date.year, date.month, date.day);
}

void DatePicker::SetToday()
{
    SetDate(GetCurTime());
}

int DatePicker::GetYear()
{
    return Normalize(m_format->yearField);
}

int DatePicker::GetMonth()
{
    return Normalize(m_format->monthField);
}

int DatePicker::GetDay()
{
    return Normalize(m_format->dayField);
}

void DatePicker::GetDate(int& year, int& month, int& day)
{
    year = GetYear();
    month = GetMonth();
    day = GetDay();
}

void DatePicker::GetDate(std::int64_t& time)
{
    // Starts from the caller's time, so that whatever it holds besides the year, month and day is
    // kept.
    SysTime fields = ToSysTime(time);
    fields.year = static_cast<std::int16_t>(GetYear());
    fields.month = static_cast<std::int16_t>(GetMonth());
    fields.day = static_cast<std::int16_t>(GetDay());
    FromSysTime(fields, time);
}

void DatePicker::SetWeekText(DayOfWeek day, const std::wstring& text)
{
    if (!IsDayOfWeek(day))
        return;
    m_weekTexts[day] = text.substr(0, MaxWeekTextLength);
    ShowWeekday();
}

void DatePicker::SetDateFormat(const wchar_t* format)
{
    const bool withWeekday = (GetStyle() & DatePickerStyleNoWeekday) == 0;
    const std::optional<DateFormat> parsed = DateFormat::Parse(format ? format : L"", FieldChar, withWeekday);
    // A format that cannot be parsed or is too long leaves the old format and date as they are.
    if (!parsed || parsed->mask.size() > MaxFormatLength)
        return;
    *m_format = *parsed;
    // m_format is already the new one here, because field changes set off by SetFormat are looked
    // up through it.
    const LifeWatch self(*this);
    SetFormat(parsed->mask.c_str(), FieldChar, MaskEditFormatDigit);
    if (self)
        SetToday();
}

/// The day's range depends on the year and the month, so asking for it normalises those two fields.
int DatePicker::ClampTo(int field, int number)
{
    if (field == m_format->yearField)
        return ClampYear(number);
    if (field == m_format->monthField)
        return std::clamp(number, 1, MonthsPerYear);
    // Cannot go round in circles, as the branches for the year and the month ask for no other
    // field.
    const int year = GetYear();
    return std::clamp(number, 1, GetDays(year, GetMonth()));
}

int DatePicker::Normalize(int field)
{
    // An empty field counts as 0 and so gets the lowest value of its range. A year left at "19"
    // becomes 1900, in the field as well as in the result.
    const int number = ClampTo(field, FieldNumber(field).value_or(0));
    SetFieldNumber(field, number);
    return number;
}

void DatePicker::ShowWeekday()
{
    // Reads the fields as they are, since normalising them would disturb the user's typing. Empty
    // ones count as 1900, January or the 1st. A weekday without a text of its own leaves the old
    // text standing.
    const int dayOfWeek = GetDayOfWeek(FieldNumber(m_format->yearField).value_or(MinYear),
                                       FieldNumber(m_format->monthField).value_or(1),
                                       FieldNumber(m_format->dayField).value_or(1));
    if (const auto text = m_weekTexts.find(dayOfWeek); text != m_weekTexts.end())
        SetNonFieldText(m_format->weekdayNonField, m_format->WeekdayItem(text->second).c_str());
}

void DatePicker::OnFieldChanged(int field)
{
    // A number that is too small may still grow, as "19" does on its way to a year.
    const int number = FieldNumber(field).value_or(0);
    const int clamped = ClampTo(field, number);
    // A month of 13 becomes 12 at once, while 0 stays until the field is read. A negative year
    // needs its own test: it clamps to 3000, which is larger than the number and would pass the
    // first one.
    if (number > clamped || (number < 0 && field == m_format->yearField))
        SetFieldNumber(field, clamped);
    ShowWeekday();
}

void DatePicker::StepField(int field, int step)
{
    // Steps from a value within the range and stops at its ends, without carrying over: December
    // plus 1 stays December, and the year does not change.
    SetFieldNumber(field, ClampTo(field, Normalize(field) + step));
}

Widget* DatePicker::MadeEdgeWidget() const
{
    return m_dropDown->MadeButton();
}

PickerEdit::Value DatePicker::ReadValue()
{
    // Braces evaluate from left to right, so the year and the month are settled before the day is
    // fitted to them.
    return {GetYear(), GetMonth(), GetDay()};
}

void DatePicker::SendChange(const Value& value)
{
    SendDate(DatePickerNotifyDateChange, value);
}

void DatePicker::SendDate(int code, const Value& date)
{
    const auto [year, month, day] = date;
    DatePickerDateNotify record{{}, year, month, day};
    NotifyParent(code, record.hdr);
}

// The drop-down

CalendarCtrl* DatePicker::Calendar() const
{
    auto* panel = static_cast<DropPanel*>(m_dropDown->GetPanel());
    return panel ? panel->GetCalendarCtrl() : nullptr;
}

void DatePicker::GetDropViewDate(int& year, int& month)
{
    int day = 0;
    // The calendar may have been paged to another month than the picker's date. Without a calendar
    // the picker's own date answers.
    if (const CalendarCtrl* calendar = Calendar())
        calendar->GetDate(year, month);
    else
        GetDate(year, month, day);
}

void DatePicker::SetFirstDayOfWeek(int day)
{
    if (IsDayOfWeek(day))
        m_firstDayOfWeek = day;
}

/// True when the picker is still there and has a panel.
bool DatePicker::EnsurePanel()
{
    // The parent is asked when the panel is first needed, and again if that panel has lost its
    // window.
    return m_dropDown->GetPanel() || m_dropDown->AcquirePanel([this] {
        DatePickerGetPanelNotify record{};
        NotifyParent(DatePickerNotifyGetPanel, record.hdr);
        return record.panel;
    });
}

void DatePicker::PrepareCalendar(const Value& date)
{
    CalendarCtrl* calendar = Calendar();
    if (!calendar)
        return;
    const auto [year, month, day] = date;
    // The calendar's marks are replaced as a whole by the picker's, which may have been set before
    // there was a panel.
    calendar->RemoveAllHolidays();
    calendar->RemoveAllHighlightDays();
    calendar->SetHoliday(m_holidays->Dates());
    calendar->SetHighlightDay(m_highlights->Dates());
    calendar->SetDate(year, month);
    calendar->SetSelDay(year, month, day);
    calendar->SetFirstDayOfWeek(m_firstDayOfWeek);
}

void DatePicker::OnDropDown()
{
    const std::optional<CRect> button = m_dropDown->ButtonRect();
    if (!button || !EnsurePanel())
        return;
    // Read after EnsurePanel, whose notification lets the host change the date. The copies also
    // serve the notification sent after Show.
    const auto [year, month, day] = ReadValue();
    PrepareCalendar({year, month, day});
    CRect window;
    GetWindowRect(&window);

    const LifeWatch self(*this);
    // The panel's cue to bring its own contents in line with the calendar before it appears.
    m_dropDown->GetPanel()->SendMessage(WM_SHOWWINDOW, FALSE, 0);
    // Always asks for the place below the button; the panel's OnWindowPosChanged moves it above
    // the picker if it would pass the bottom of the monitor.
    if (self)
        m_dropDown->Show({window.left, button->bottom});
    if (self)
        SendDate(DatePickerNotifyViewDate, {year, month, 0});
}

void DatePicker::OnDropPanelCancel()
{
    const LifeWatch self(*this);
    // Hide returns false when the panel was not showing, so a repeated request to close reports
    // nothing.
    if (!m_dropDown->Hide() || !self)
        return;
    Redraw();

    Value picked{};
    // References into picked, so that GetSelDay fills it and it can be compared as a whole.
    auto& [year, month, day] = picked;
    const CalendarCtrl* calendar = Calendar();
    // Closing without a selected day, or with the date unchanged, sends no notification.
    if (!calendar || !calendar->GetSelDay(year, month, day) || picked == ReadValue())
        return;
    SetDate(year, month, day);
    // The calendar can be paged beyond the picker's years; the parent hears what the fields made of that.
    Report(ReadValue());
}

BOOL DatePicker::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const DropPanelBase* panel = m_dropDown->GetPanel();
    // Only a notification with a wParam of 0 from the panel's own window tells of a newly shown
    // month; the rest goes to the base class. The cast below relies on the panel sending a
    // DatePickerPanelNotify.
    if (wParam != 0 || !panel || reinterpret_cast<const NMHDR*>(lParam)->hwndFrom != panel->m_hWnd)
        return PickerEdit::OnNotify(wParam, lParam, result);
    const auto* shown = reinterpret_cast<const DatePickerPanelNotify*>(lParam);
    SendDate(DatePickerNotifyViewDate, {shown->year, shown->month, 0});
    return TRUE;
}

// Marked days

int DatePicker::SetHighlightDay(const std::set<SysTime>& dates)
{
    m_highlights->Add(dates);
    if (CalendarCtrl* calendar = Calendar())
        calendar->SetHighlightDay(dates);
    // Tells whether any dates were passed, not whether they were new.
    return !dates.empty();
}

int DatePicker::IsHighlightDay(int year, int month, int day) const
{
    return m_highlights->Contains(DayKey::Of(year, month, day));
}

int DatePicker::GetHighlightDayCount() const
{
    return m_highlights->Count();
}

int DatePicker::GetHighlightDay(std::set<SysTime>& dates) const
{
    dates = m_highlights->Dates();
    return !dates.empty();
}

int DatePicker::RemoveHighlightDay(int year, int month, int day)
{
    // Takes a mark on the whole month or year along with the day's: removing 17 May 2024 also ends
    // a mark on all of May 2024.
    m_highlights->RemoveCovering(DayKey::Of(year, month, day));
    if (CalendarCtrl* calendar = Calendar())
        calendar->RemoveHighlightDay(year, month, day);
    Redraw();
    // The result is 1 even when nothing was marked.
    return 1;
}

void DatePicker::RemoveAllHighlightDays()
{
    m_highlights->Clear();
    if (CalendarCtrl* calendar = Calendar())
        calendar->RemoveAllHighlightDays();
    Redraw();
}

int DatePicker::SetHoliday(const std::set<SysTime>& dates)
{
    // Holidays work like highlighted days but have a set of their own, so one day can be both.
    m_holidays->Add(dates);
    if (CalendarCtrl* calendar = Calendar())
        calendar->SetHoliday(dates);
    return !dates.empty();
}

int DatePicker::IsHoliday(int year, int month, int day) const
{
    return m_holidays->Contains(DayKey::Of(year, month, day));
}

int DatePicker::GetHolidayCount() const
{
    return m_holidays->Count();
}

int DatePicker::GetHoliday(std::set<SysTime>& dates) const
{
    dates = m_holidays->Dates();
    return !dates.empty();
}

int DatePicker::RemoveHoliday(int year, int month, int day)
{
    m_holidays->RemoveCovering(DayKey::Of(year, month, day));
    if (CalendarCtrl* calendar = Calendar())
        calendar->RemoveHoliday(year, month, day);
    Redraw();
    return 1;
}

void DatePicker::RemoveAllHolidays()
{
    // Both copies have to go: days left in this set would return to the calendar the next time it
    // opens.
    m_holidays->Clear();
    if (CalendarCtrl* calendar = Calendar())
        calendar->RemoveAllHolidays();
    Redraw();
}

}  // namespace Tarn::Mirel
