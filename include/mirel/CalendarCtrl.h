#pragma once

#include <mirel/SkinnedWindow.h>
#include <tarn/bases/Time.h>

#include <array>
#include <memory>
#include <set>
#include <string>

namespace Tarn::Mirel {

class DaySet;
class MonthGrid;
struct DayCell;

/// A missing colour falls back to DayColor, and that to black. A mark of the static kind is centred in its
/// cell at its own size, so a plain colour shows nothing; any other kind fills the cell.
struct CalendarSkinSlots {
    enum : std::uint64_t {
        Background,
        GridColor,  ///< Without it there are no grid lines.
        HeaderBackground,
        HeaderColor,
        HeaderSaturdayColor,  ///< Falls back to SaturdayColor.
        HeaderSundayColor,    ///< Falls back to SundayColor.
        DayColor,
        SaturdayColor,
        SundayColor,  ///< Also for holidays.
        TodayMark,
        TodayColor,
        SelectedMark,
        SelectedColor,
        HighlightMark,
        HighlightColor
    };
};

struct CalendarFontSlots {
    enum : std::uint64_t { Text, Today };
};

/// The user clicked a day other than the first selected one. Record: CalendarSelChangeNotify.
inline constexpr int CalendarNotifySelChange = -98;

struct CalendarSelChangeNotify {
    NMHDR hdr;
    int year;
    int month;
    int day;
};

/// One month under a row of weekday names. A click selects a day, and with Ctrl adds it to the selection.
/// A new window shows the current month with today selected; destroying it forgets all marked days.
///
/// Every change redraws, and none that the host makes notifies. Of a SysTime only the date counts.
class MIREL_API CalendarCtrl : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()

public:
    enum DayOfWeek : int { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    CalendarCtrl();
    ~CalendarCtrl() override;

    /// Takes any numbers. An impossible month shows no days.
    void SetDate(int year, int month);
    void SetYear(int year);
    void SetMonth(int month);
    int GetYear() const;
    int GetMonth() const;
    /// Always 1.
    int GetDate(int& year, int& month) const;

    /// These two stay within 1900 to 3000.
    void SetPrevYear();
    void SetNextYear();
    /// These two know no limit.
    void SetPrevMonth();
    void SetNextMonth();

    /// Shows the current month and selects today.
    void SetToday();
    void SetSelToday();
    /// The local date.
    void GetToday(int& year, int& month, int& day) const;

    // These replace the selection and leave the shown month alone.

    void SetSelDay(int year, int month, int day);
    /// Selects the local date of an absolute time.
    void SetSelDay(const std::int64_t& time);
    void SetSelDay(const std::set<SysTime>& dates);

    /// The first selected day; 0 when there is none. Days are ordered by the day of the month first, then by
    /// month and year: 3 June comes before 20 May.
    int GetSelDay(int& year, int& month, int& day) const;
    /// Replaces the contents of `dates`. 0 when nothing is selected; `dates` is then left as it is.
    int GetSelDay(std::set<SysTime>& dates) const;
    int GetSelDayCount() const;
    void RemoveSelDay(int year, int month, int day);
    void RemoveAllSelDays();

    /// Adds to the highlighted days. Always 1.
    int SetHighlightDay(const std::set<SysTime>& dates);
    int IsHighlightDay(int year, int month, int day) const;
    int GetHighlightDayCount() const;
    /// As GetSelDay.
    int GetHighlightDay(std::set<SysTime>& dates) const;
    /// Removes the date, and with it an entry for its whole month (day 0) or its whole year (month and day
    /// 0). Such entries mean nothing elsewhere. 1 when something was removed.
    int RemoveHighlightDay(int year, int month, int day);
    void RemoveAllHighlightDays();

    // The same for holidays.

    int SetHoliday(const std::set<SysTime>& dates);
    int IsHoliday(int year, int month, int day) const;
    int GetHolidayCount() const;
    /// Unlike GetHighlightDay, adds to what `dates` holds. 1 when the calendar has holidays.
    int GetHoliday(std::set<SysTime>& dates) const;
    int RemoveHoliday(int year, int month, int day);
    void RemoveAllHolidays();

    /// The header is blank until these are set. 0 for a day outside Sunday to Saturday.
    int SetWeekText(DayOfWeek day, const std::wstring& text);
    /// Sunday at first. A day outside Sunday to Saturday is ignored.
    void SetFirstDayOfWeek(int day);

protected:
    void RecalcLayout(int redraw);
    /// 0 where there is no day. Any of the pointers may be null.
    int PointToDay(POINT point, int* year, int* month, int* day) const;
    /// The header column under the point, and the shown month. 0 outside the header.
    int PointToWeek(POINT point, int* column, int* year, int* month) const;

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);

private:
    struct Palette;

    void Paint(CDC& dc, const CRect& client);
    void DrawWeekHeader(CDC& dc, const Palette& palette);
    void DrawGridLines(CDC& dc);
    void DrawDay(CDC& dc, const DayCell& cell, bool isToday, const Palette& palette);
    void DrawMark(CDC& dc, std::uint64_t slot, const CRect& cell);

    std::unique_ptr<MonthGrid> m_grid;
    std::unique_ptr<DaySet> m_selection;
    std::unique_ptr<DaySet> m_highlights;
    std::unique_ptr<DaySet> m_holidays;
    std::array<std::wstring, Saturday + 1> m_weekTexts;
};

}  // namespace Tarn::Mirel
