#pragma once

#include "shell/Theme.h"

#include <functional>

namespace Gallery {

/// Gives a calendar or a date picker the English names of the days.
template <class Control>
void NameWeekdays(Control& control)
{
    int day = Control::Sunday;
    for (const wchar_t* name : {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"})
        control.SetWeekText(static_cast<typename Control::DayOfWeek>(day++), name);
}

/// A calendar under the name of its month, with buttons that turn the pages.
class MonthView : public Panel {
public:
    /// The user turned the page, or clicked a day.
    std::function<void()> onMonthShown = [] {};
    std::function<void(const CalendarSelChangeNotify&)> onDayClicked = [](const auto&) {};

    explicit MonthView(COLORREF background);
    ~MonthView() override;

    CalendarCtrl& Calendar() { return m_calendar; }
    /// For a month that was set on the calendar directly.
    void UpdateTitle();

protected:
    void OnEngineCreate() override;
    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    SkinResource* NewCalendarSkin();
    void AddPageButton(std::uint32_t id, const wchar_t* icon);
    void OnTurnPage(std::uint32_t id);
    void OnSelChange(NMHDR* header, LRESULT* result);

    COLORREF m_background;
    SkinResourcePool m_skins;
    CalendarCtrl m_calendar;
};

}  // namespace Gallery
