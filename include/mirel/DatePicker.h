#pragma once

#include <mirel/CalendarCtrl.h>
#include <mirel/DropPanelBase.h>
#include <mirel/PickerEdit.h>

#include <map>

namespace Tarn::Mirel {

struct DateFormat;

/// No weekday text after the date.
inline constexpr DWORD DatePickerStyleNoWeekday = 0x1;

/// The drop button is as wide as the image in Button.
using DatePickerSkinSlots = DropDownSkinSlots;

/// The user left a field or pressed Enter, and the date is not the one notified last; or the drop-down closed
/// with another date than the fields showed. Record: DatePickerDateNotify.
inline constexpr int DatePickerNotifyDateChange = -98;
/// Asks for the panel at each click on the drop button, until there is one. Record: DatePickerGetPanelNotify.
inline constexpr int DatePickerNotifyGetPanel = -97;
/// The drop-down opened, or its panel reported another month: the moment to set that month's highlighted days
/// and holidays. Record: DatePickerDateNotify, with the day 0.
inline constexpr int DatePickerNotifyViewDate = -95;

struct DatePickerDateNotify {
    NMHDR hdr;
    int year;
    int month;
    int day;
};

/// How a drop panel reports the month that it shows, through SendOwnerNotify: `hdr.hwndFrom` is the panel's
/// window and `hdr.idFrom` is 0. The picker reads every such notification as this record, whatever its code.
struct DatePickerPanelNotify {
    NMHDR hdr;
    int year;
    int month;
};

/// A date from 1900 to 3000, with its weekday and a button that drops the host's calendar panel. When the
/// panel closes, for whatever reason, the picker takes the calendar's first selected day. A new window shows
/// today. Nothing that the host sets is notified.
class MIREL_API DatePicker : public PickerEdit {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    using DayOfWeek = CalendarCtrl::DayOfWeek;
    using enum CalendarCtrl::DayOfWeek;

    /// Opens under the picker, or above it where it would pass the bottom of its monitor.
    class MIREL_API DropPanel : public DropPanelBase {
        DECLARE_MESSAGE_MAP()

    public:
        /// May be null. Asked only while the panel has a window.
        virtual CalendarCtrl* GetCalendarCtrl() = 0;

    protected:
        afx_msg void OnWindowPosChanged(WINDOWPOS* position);
    };

    /// The picker shows no more of a week text than this.
    enum : std::size_t { MaxWeekTextLength = 251 };

    DatePicker();
    ~DatePicker() override;

    /// Checks nothing itself, but the fields correct the numbers as they do typed ones.
    void SetDate(int year, int month, int day);
    void SetDate(const std::int64_t& time);
    void SetToday();

    // Reading a field clamps it, and shows the result: the year to 1900 to 3000, the day to its month.

    int GetYear();
    int GetMonth();
    int GetDay();
    void GetDate(int& year, int& month, int& day);
    /// Puts the picker's date into `time`, whose time of day stays. A time of 0 gives the start of the day.
    void GetDate(std::int64_t& time);
    /// The month that the panel's calendar shows; without one, the picker's own.
    void GetDropViewDate(int& year, int& month);

    /// On a day without a text, the picker goes on showing the last one. The panel's calendar has texts of
    /// its own. A day outside Sunday to Saturday is ignored.
    void SetWeekText(DayOfWeek day, const std::wstring& text);
    /// Call it after Create, with "YYYY", "MM" and "DD" in any order, as in "DD.MM.YYYY". Shows today.
    /// Nothing changes for a format that lacks a part, has no text between two parts, holds a '#', or is
    /// longer than MaxFormatLength together with the four characters that stand in for the weekday.
    void SetDateFormat(const wchar_t* format);
    /// For the calendar, from the next drop-down on. A day outside Sunday to Saturday is ignored.
    void SetFirstDayOfWeek(int day);
    int GetFirstDayOfWeek() const { return m_firstDayOfWeek; }

    // The picker keeps the marked days for its calendar until its window is destroyed. They work as
    // CalendarCtrl's do, but for the results.

    /// 0 for an empty set.
    int SetHighlightDay(const std::set<SysTime>& dates);
    int IsHighlightDay(int year, int month, int day) const;
    int GetHighlightDayCount() const;
    /// Always replaces the contents of `dates`. 0 when there are none.
    int GetHighlightDay(std::set<SysTime>& dates) const;
    /// Always 1.
    int RemoveHighlightDay(int year, int month, int day);
    void RemoveAllHighlightDays();

    // The same for holidays.

    int SetHoliday(const std::set<SysTime>& dates);
    int IsHoliday(int year, int month, int day) const;
    int GetHolidayCount() const;
    int GetHoliday(std::set<SysTime>& dates) const;
    int RemoveHoliday(int year, int month, int day);
    void RemoveAllHolidays();

protected:
    /// Opens the panel. While it is open, shows the picker's date in its calendar again.
    void OnDropDown();
    /// Closes the panel and takes its date.
    void OnDropPanelCancel();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnDestroy();

private:
    Value ReadValue() override;
    void SendChange(const Value& value) override;
    void OnFieldChanged(int field) override;
    void StepField(int field, int step) override;
    Widget* MadeEdgeWidget() const override;

    int ClampTo(int field, int number);
    int Normalize(int field);
    void ShowWeekday();

    CalendarCtrl* Calendar() const;
    bool EnsurePanel();
    void PrepareCalendar(const Value& date);
    void SendDate(int code, const Value& date);

    std::unique_ptr<DateFormat> m_format;
    std::map<int, std::wstring> m_weekTexts;
    std::unique_ptr<DaySet> m_highlights;
    std::unique_ptr<DaySet> m_holidays;
    int m_firstDayOfWeek = Sunday;
    std::unique_ptr<DropDown> m_dropDown;
};

struct DatePickerGetPanelNotify {
    NMHDR hdr;
    /// Store a new panel here, without a window; the picker owns it from then on.
    DatePicker::DropPanel* panel;
};

}  // namespace Tarn::Mirel
