#include "DateTesting.h"

#include <mirel/CalendarCtrl.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = CalendarSkinSlots;

constexpr UINT Id = 7;
constexpr int Cell = 40;

struct OpenCalendar : CalendarCtrl {
    using CalendarCtrl::PointToDay;
    using CalendarCtrl::PointToWeek;
};

CRect CellAt(int column, int row)
{
    return {CPoint(column * Cell, row * Cell), CSize(Cell, Cell)};
}

/// May 2024 begins on a Wednesday.
CRect May(int day)
{
    return CellAt((day + 2) % 7, 1 + (day + 2) / 7);
}

class CalendarTest : public WindowTest {
protected:
    CalendarTest()
    {
        calendar->Create(Id, &host, CRect(0, 0, 7 * Cell, 7 * Cell), skin, NewCrispFont());
        calendar->SetDate(2024, 5);
        host.onNotify = [this](NMHDR& header) {
            const auto& record = RecordOf<CalendarSelChangeNotify>(header);
            clicked.push_back({record.year, record.month, record.day});
            return 0;
        };
    }

    std::set<SysTime> Selection() const
    {
        std::set<SysTime> dates;
        calendar->GetSelDay(dates);
        return dates;
    }

    bool Shows(std::uint64_t slot, const CRect& area) const
    {
        return Snap().Count(SlotColor(slot), area) > 0;
    }

    std::unique_ptr<OpenCalendar> calendar = std::make_unique<OpenCalendar>();
    std::vector<Triple> clicked;
};

TEST_F(CalendarTest, AClickReplacesTheSelectionAndCtrlAddsToIt)
{
    mouse.Click(May(20).CenterPoint());
    mouse.Click(May(20).CenterPoint());
    mouse.Click(CellAt(0, 1).CenterPoint());
    mouse.Click(CellAt(3, 0).CenterPoint());
    EXPECT_THAT(Selection(), ElementsAre(Day(2024, 5, 20)));

    calendar->SetNextMonth();
    const auto ctrl = keyboard.Hold(VK_CONTROL);
    mouse.Click(CellAt(1, 2).CenterPoint());
    EXPECT_THAT(Selection(), ElementsAre(Day(2024, 5, 20), Day(2024, 6, 3)));
    EXPECT_THAT(clicked, ElementsAre(Triple{2024, 5, 20}, Triple{2024, 6, 3}));
    EXPECT_THAT(host.notifications, testing::Each(Event{Id, CalendarNotifySelChange}));

    Triple first{};
    EXPECT_EQ(calendar->GetSelDay(first[0], first[1], first[2]), 1);
    EXPECT_EQ(first, (Triple{2024, 6, 3}));
    calendar->RemoveSelDay(2024, 6, 3);
    EXPECT_EQ(calendar->GetSelDayCount(), 1);
}

TEST_F(CalendarTest, EachDayTakesItsFirstAndLastPixelButNotTheNext)
{
    const struct {
        CPoint point;
        int day;  // 0 for none.
    } days[] = {
        {{120, 40}, 1},  {{159, 79}, 1}, {{160, 79}, 2},  {{159, 80}, 8},  {{119, 40}, 0},   {{240, 40}, 4},
        {{278, 79}, 4},  {{279, 40}, 0}, {{0, 80}, 5},    {{0, 79}, 0},    {{239, 239}, 31}, {{240, 200}, 0},
        {{200, 240}, 0}, {{0, 0}, 0},    {{279, 279}, 0}, {{280, 100}, 0},
    };
    for (const auto& [point, day] : days) {
        SCOPED_TRACE(testing::PrintToString(point));
        int year = 0, month = 0, found = 0;
        EXPECT_EQ(calendar->PointToDay(point, &year, &month, &found), day != 0);
        EXPECT_EQ(found, day);
        calendar->SetSelDay(2024, 4, 30);
        mouse.Click(point);
        EXPECT_THAT(Selection(), ElementsAre(day ? Day(2024, 5, static_cast<short>(day)) : Day(2024, 4, 30)));
    }

    const struct {
        CPoint point;
        int column;  // -1 for none.
    } weeks[] = {{{0, 0}, 0}, {{39, 39}, 0}, {{40, 0}, 1}, {{279, 39}, 6}, {{279, 40}, -1}, {{280, 0}, -1}};
    for (const auto& [point, column] : weeks) {
        int found = -1;
        EXPECT_EQ(calendar->PointToWeek(point, &found, nullptr, nullptr), column >= 0);
        EXPECT_EQ(found, column) << testing::PrintToString(point);
    }
}

TEST_F(CalendarTest, StepsThroughMonthsAndYears)
{
    const struct {
        int year, month;
        void (CalendarCtrl::*step)();
        int toYear, toMonth;
    } cases[] = {
        {1900, 1, &CalendarCtrl::SetPrevMonth, 1899, 12}, {3000, 12, &CalendarCtrl::SetNextMonth, 3001, 1},
        {2024, 5, &CalendarCtrl::SetPrevMonth, 2024, 4},  {2024, 5, &CalendarCtrl::SetNextYear, 2025, 5},
        {1900, 5, &CalendarCtrl::SetPrevYear, 1900, 5},   {3000, 5, &CalendarCtrl::SetNextYear, 3000, 5},
        {0, 5, &CalendarCtrl::SetPrevYear, 3000, 5},      {INT_MAX, 5, &CalendarCtrl::SetNextYear, 3000, 5},
    };
    for (const auto& c : cases) {
        calendar->SetDate(c.year, c.month);
        ((*calendar).*c.step)();
        EXPECT_EQ(std::pair(calendar->GetYear(), calendar->GetMonth()), std::pair(c.toYear, c.toMonth));
    }
}

TEST_F(CalendarTest, RemovingADayTakesItsWholeMonthAndYearEntriesAlong)
{
    calendar->SetHoliday(
        {Day(2024, 5, 20), Day(2024, 5, 0), Day(2024, 0, 0), Day(2024, 0, 20), Day(2024, 6, 0)});
    EXPECT_EQ(calendar->IsHoliday(2024, 5, 21), 0);
    EXPECT_EQ(calendar->RemoveHoliday(2024, 5, 20), 1);
    EXPECT_EQ(calendar->RemoveHoliday(2024, 0, 20), 0);

    std::set<SysTime> dates{Day(1999, 1, 1)};
    EXPECT_EQ(calendar->GetHighlightDay(dates), 0);
    EXPECT_EQ(calendar->GetHoliday(dates), 1);
    EXPECT_THAT(dates, ElementsAre(Day(1999, 1, 1), Day(2024, 0, 20), Day(2024, 6, 0)));

    calendar->SetHighlightDay({SysTime{2024, 5, 1, 6, 13, 30}});
    EXPECT_EQ(calendar->GetHighlightDay(dates), 1);
    EXPECT_THAT(dates, ElementsAre(Day(2024, 5, 6)));

    calendar->DestroyWindow();
    EXPECT_EQ(calendar->GetHoliday(dates), 0);
    EXPECT_EQ(calendar->GetHighlightDayCount() + calendar->GetSelDayCount(), 0);
}

TEST_F(CalendarTest, EachKindOfDayHasItsColour)
{
    skin.Fill({Slots::DayColor, Slots::SaturdayColor, Slots::SundayColor, Slots::HighlightColor,
               Slots::SelectedColor});
    calendar->SetHoliday({Day(2024, 5, 7), Day(2024, 5, 8), Day(2024, 5, 9)});
    calendar->SetHighlightDay({Day(2024, 5, 8), Day(2024, 5, 9)});
    calendar->SetSelDay(2024, 5, 9);
    const std::pair<int, std::uint64_t> days[] = {{4, Slots::SaturdayColor},  {5, Slots::SundayColor},
                                                  {6, Slots::DayColor},       {7, Slots::SundayColor},
                                                  {8, Slots::HighlightColor}, {9, Slots::SelectedColor}};
    for (const auto& [day, slot] : days)
        EXPECT_TRUE(Shows(slot, May(day))) << day;
    EXPECT_EQ(GdiObjectsLeakedBy([&] { calendar->RedrawWindow(); }), 0);
}

TEST_F(CalendarTest, TheHeaderFollowsTheFirstDayOfTheWeek)
{
    skin.Fill({Slots::GridColor, Slots::HeaderBackground, Slots::HeaderColor, Slots::SundayColor});
    EXPECT_EQ(calendar->SetWeekText(CalendarCtrl::Sunday, L"Su"), 1);
    EXPECT_EQ(calendar->SetWeekText(CalendarCtrl::Monday, L"Mo"), 1);
    EXPECT_EQ(calendar->SetWeekText(static_cast<CalendarCtrl::DayOfWeek>(7), L"No"), 0);
    for (const int day : {1, 7, -1})
        calendar->SetFirstDayOfWeek(day);

    EXPECT_TRUE(Shows(Slots::HeaderColor, CellAt(0, 0)));
    EXPECT_TRUE(Shows(Slots::SundayColor, CellAt(6, 0)));
    EXPECT_EQ(Snap().Bounds(SlotColor(Slots::HeaderBackground)), CRect(0, 0, 7 * Cell, Cell));
    EXPECT_EQ(Snap().Count(SlotColor(Slots::GridColor)), 12 * 7 * Cell - 6 * 6);

    int number = 0;
    EXPECT_EQ(calendar->PointToDay(CellAt(6, 1).CenterPoint(), nullptr, nullptr, &number), 1);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(calendar->PointToWeek(CellAt(2, 0).CenterPoint(), &number, nullptr, nullptr), 1);
    EXPECT_EQ(number, 2);
}

TEST_F(CalendarTest, TheSelectedMarkLiesOverTodaysAndOnlyAStaticOneKeepsItsSize)
{
    skin.Box({Slots::TodayMark}, 2).Picture({Slots::SelectedMark}, {35, 35});
    calendar->SetToday();
    const CRect today = Snap().Bounds(SlotColor(Slots::TodayMark));
    EXPECT_EQ(CPoint(today.left % Cell, today.top % Cell), CPoint(1, 1));
    EXPECT_EQ(today.Height(), Cell - 1);
    const CRect selected = Snap().Bounds(SlotColor(Slots::SelectedMark));
    EXPECT_EQ(selected.Size(), CSize(35, 35));
    EXPECT_EQ(selected.top, today.top + 2);
}

TEST_F(CalendarTest, SetTodayLeavesAHiddenCalendarHidden)
{
    calendar->ShowWindow(SW_HIDE);
    calendar->SetToday();
    EXPECT_FALSE(calendar->IsWindowVisible());

    Triple today{};
    calendar->GetToday(today[0], today[1], today[2]);
    EXPECT_EQ(std::pair(calendar->GetYear(), calendar->GetMonth()), std::pair(today[0], today[1]));
    EXPECT_EQ(calendar->GetSelDayCount(), 1);
}

TEST_F(CalendarTest, TheParentMayDeleteItOnAClick)
{
    host.onNotify = [&](NMHDR&) {
        calendar.reset();
        return 0;
    };
    mouse.Click(May(20).CenterPoint());
    EXPECT_EQ(host.GetDlgItem(Id), nullptr);
}

}  // namespace
}  // namespace Tarn::Testing
