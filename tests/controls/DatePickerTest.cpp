#include "DropDownFixture.h"

#include <mirel/DatePicker.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr UINT Id = 7;

class CalendarPanel : public SizedPanel<DatePicker::DropPanel> {
public:
    CalendarCtrl* GetCalendarCtrl() override { return &m_calendar; }

protected:
    void OnEngineCreate() override
    {
        SizedPanel::OnEngineCreate();
        m_calendar.Create(1, this, ClientRect(), nullptr, nullptr);
    }

private:
    CalendarCtrl m_calendar;
};

class DatePickerTest : public DropDownTest {
protected:
    DatePickerTest()
    {
        skin.Box({DatePickerSkinSlots::Button}, 8);
        Create(0);
        host.onNotify = [this](NMHDR& header) {
            Answer(header);
            return 0;
        };
    }

    ~DatePickerTest() override { host.onNotify = nullptr; }

    void Create(DWORD style)
    {
        picker = std::make_unique<DatePicker>();
        picker->Create(ChildWindowStyle | style, Id, &host, place, skin, nullptr);
        int day = 0;
        for (const wchar_t* name : {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"})
            picker->SetWeekText(static_cast<DatePicker::DayOfWeek>(day++), name);
        picker->SetDate(2024, 5, 20);
    }

    void Answer(NMHDR& header)
    {
        if (static_cast<int>(header.code) == DatePickerNotifyGetPanel) {
            RecordOf<DatePickerGetPanelNotify>(header).panel = new CalendarPanel;
            return;
        }
        const auto& record = RecordOf<DatePickerDateNotify>(header);
        auto& list = static_cast<int>(header.code) == DatePickerNotifyDateChange ? changes : views;
        list.push_back({record.year, record.month, record.day});
    }

    void TypeInto(int field, std::wstring_view text)
    {
        SelectField(*picker, field);
        keyboard.Type(text);
    }

    static CalendarCtrl& Calendar() { return *CalendarPanel::Current()->GetCalendarCtrl(); }

    std::vector<Triple> changes;
    std::vector<Triple> views;
    std::unique_ptr<DatePicker> picker;
};

TEST_F(DatePickerTest, TypingLowersWhatIsTooLargeAndLeavingRaisesWhatIsTooSmall)
{
    const struct {
        int field;
        const wchar_t *keys, *typed, *left;
    } cases[] = {
        {0, L"1999", L"1999/2/20 (Sat)", L"1999/2/20 (Sat)"},
        {0, L"3001", L"3000/2/20 (Thu)", L"3000/2/20 (Thu)"},
        {0, L"1800", L"1800/2/20 (Thu)", L"1900/2/20 (Tue)"},
        {1, L"13\b", L"2024/1/20 (Sat)", L"2024/1/20 (Sat)"},
        {1, L"\b", L"2024//20 (Sat)", L"2024/1/20 (Sat)"},
        {2, L"31", L"2024/2/29 (Thu)", L"2024/2/29 (Thu)"},
        {2, L"07", L"2024/2/07 (Wed)", L"2024/2/7 (Wed)"},
    };
    for (const auto& c : cases) {
        picker->SetDate(2024, 2, 20);
        TypeInto(c.field, c.keys);
        EXPECT_EQ(TextOf(*picker), c.typed);
        host.SetFocus();
        EXPECT_EQ(TextOf(*picker), c.left);
    }
}

TEST_F(DatePickerTest, AMonthOfZeroStaysWhileTypingAndBecomesJanuaryOnLeaving)
{
    const struct {
        const wchar_t *keys, *typed, *left;
        int month;
    } cases[] = {
        {L"0", L"2024/0/20 (Sun)", L"2024/1/20 (Sat)", 1},
        {L"00", L"2024/00/20 (Sun)", L"2024/1/20 (Sat)", 1},
        {L"09", L"2024/09/20 (Fri)", L"2024/9/20 (Fri)", 9},
    };
    for (const auto& [keys, typed, left, month] : cases) {
        picker->SetDate(2024, 2, 20);
        TypeInto(1, keys);
        EXPECT_EQ(TextOf(*picker), typed);
        host.SetFocus();
        EXPECT_EQ(TextOf(*picker), left);
        EXPECT_EQ(changes.back(), (Triple{2024, month, 20}));
    }
}

TEST_F(DatePickerTest, AHostThatReadsTheDateDoesNotMoveTheCaret)
{
    TypeInto(2, L"1");
    EXPECT_EQ(picker->GetDay(), 1);
    keyboard.Type(L"7");
    EXPECT_EQ(TextOf(*picker), L"2024/5/17 (Fri)");
}

TEST_F(DatePickerTest, TabWalksTheFieldsAndEachDateIsReportedOnce)
{
    picker->SetFocus();
    keyboard.Press(VK_TAB, 3);
    EXPECT_EQ(FocusedFieldOf(*picker), 2);
    keyboard.Press(VK_UP, 12);
    EXPECT_EQ(TextOf(*picker), L"2024/5/31 (Fri)");
    EXPECT_THAT(changes, ElementsAre(Triple{2024, 5, 20}));
    {
        const auto shift = keyboard.Hold(VK_SHIFT);
        keyboard.Press(VK_TAB);
    }
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN, 2);
    EXPECT_THAT(changes, ElementsAre(Triple{2024, 5, 20}, Triple{2024, 5, 31}, Triple{2024, 4, 30}));
}

TEST_F(DatePickerTest, AFormatOrdersTheFieldsAndABadOneChangesNothing)
{
    const std::wstring tooLong = L"MM/DD/YYYY" + std::wstring(246, L'.');
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"YYYYy MMm DDd", L"2023y 2m 28d (Tue)"}, {L"on MM-DD, YYYY", L"on 2-28, 2023 (Tue)"},
        {L"DD.MM.YYYY", L"28.2.2023 (Tue)"},       {nullptr, L"28.2.2023 (Tue)"},
        {L"MM/DD/YY", L"28.2.2023 (Tue)"},         {L"YYYYMM-DD", L"28.2.2023 (Tue)"},
        {L"#MM/DD/YYYY", L"28.2.2023 (Tue)"},      {tooLong.c_str(), L"28.2.2023 (Tue)"},
    };
    for (const auto& [format, shown] : cases) {
        picker->SetDateFormat(format);
        picker->SetDate(2023, 2, 31);
        EXPECT_EQ(TextOf(*picker), shown);
    }

    picker->SetWeekText(DatePicker::Tuesday, std::wstring(5000, L'w'));
    EXPECT_EQ(TextOf(*picker), L"28.2.2023 (" + std::wstring(251, L'w') + L")");
    Create(DatePickerStyleNoWeekday);
    EXPECT_EQ(TextOf(*picker), L"2024/5/20");
}

TEST_F(DatePickerTest, AbsoluteTimesAreReadInThePickersZone)
{
    picker->SetTimeZone(ZoneAheadOfUtc(9));
    picker->SetDate(UtcTime(2023, 12, 31, 20, 0, 0));
    EXPECT_EQ(TextOf(*picker), L"2024/1/1 (Mon)");
    std::int64_t time = UtcTime(2020, 7, 7, 18, 30, 5);
    picker->GetDate(time);
    EXPECT_EQ(time, UtcTime(2023, 12, 31, 18, 30, 5));
}

TEST_F(DatePickerTest, AnyNumbersAreHarmlessWithOrWithoutAWindow)
{
    picker->SetDate(INT_MIN, INT_MIN, INT_MIN);
    EXPECT_EQ((Triple{picker->GetYear(), picker->GetMonth(), picker->GetDay()}), (Triple{3000, 1, 1}));
    picker->SetDate(INT_MAX, 4, INT_MAX);
    EXPECT_EQ(TextOf(*picker), L"3000/4/30 (Wed)");

    picker->DestroyWindow();
    picker->SetToday();
    picker->SetDateFormat(L"DD.MM.YYYY");
    EXPECT_EQ(picker->GetYear(), 1900);
}

TEST_F(DatePickerTest, ClosingTheDropDownTakesTheDayThatWasClicked)
{
    picker->SetFirstDayOfWeek(DatePicker::Monday);
    mouse.Click(onButton);
    ASSERT_TRUE(CalendarPanel::IsOpen());
    const CRect field = ScreenRectOf(*picker);
    EXPECT_EQ(ScreenRectOf(*CalendarPanel::Current()).TopLeft(), CPoint(field.left, field.bottom));
    EXPECT_EQ(::GetFocus(), CalendarPanel::Current()->m_hWnd);
    EXPECT_THAT(views, ElementsAre(Triple{2024, 5, 0}));

    changes.clear();
    mouse.Click({place.left + 10, place.bottom + 50});
    EXPECT_THAT(changes, IsEmpty());
    mouse.Click(elsewhere);
    EXPECT_FALSE(CalendarPanel::IsOpen());
    EXPECT_EQ(TextOf(*picker), L"2024/5/6 (Mon)");
    EXPECT_THAT(changes, ElementsAre(Triple{2024, 5, 6}));

    mouse.Click(onButton);
    CalendarPanel::Current()->CloseDrop();
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(std::ranges::count(host.Notifications(), DatePickerNotifyGetPanel), 1);
}

TEST_F(DatePickerTest, AClickOnAChildOfTheMainWindowClosesItToo)
{
    Panel child;
    child.Create(Id + 1, &host, CRect(elsewhere, CSize(10, 10)));
    for (const int day : {6, 7}) {
        mouse.Click(onButton);
        Calendar().SetSelDay(2024, 5, day);
        // As a hovered button does.
        if (day == 7)
            child.SetCapture();
        mouse.Click(elsewhere);
        EXPECT_FALSE(CalendarPanel::IsOpen());
        EXPECT_EQ(picker->GetDay(), day);
    }
}

TEST_F(DatePickerTest, ASecondClickOnTheButtonShowsThePickersDateAgain)
{
    mouse.Click(onButton);
    ASSERT_TRUE(CalendarPanel::IsOpen());
    changes.clear();
    Calendar().SetDate(2024, 7);
    Calendar().SetSelDay(2024, 7, 9);

    mouse.Click(onButton);
    EXPECT_TRUE(CalendarPanel::IsOpen());
    EXPECT_EQ(CalendarPanel::Current()->hides, 0);
    EXPECT_EQ(::GetActiveWindow(), CalendarPanel::Current()->m_hWnd);
    Triple selected{};
    Calendar().GetSelDay(selected[0], selected[1], selected[2]);
    EXPECT_EQ(selected, (Triple{2024, 5, 20}));
    EXPECT_EQ(Calendar().GetMonth(), 5);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(views, ElementsAre(Triple{2024, 5, 0}, Triple{2024, 5, 0}));

    // The picker itself, beside its button, is elsewhere.
    mouse.Click({place.left + 5, 30});
    EXPECT_FALSE(CalendarPanel::IsOpen());
}

TEST_F(DatePickerTest, OnlyAPressOnTheButtonKeepsItOpen)
{
    ExpectEachCloses<CalendarPanel>(*picker, ActivationsWithoutAPress());
    ExpectEachCloses<CalendarPanel>(*picker, CaptureLosses(*picker));
    ExpectEachCloses<CalendarPanel>(*picker, PressesOnADeadButton(*picker->GetWidget(DropButtonId)));
}

TEST_F(DatePickerTest, ADayBeyondItsYearsIsReportedAsTheFieldsShowIt)
{
    mouse.Click(onButton);
    Calendar().SetSelDay(1899, 12, 31);
    CalendarPanel::Current()->CloseDrop();
    EXPECT_EQ(TextOf(*picker), L"1900/12/31 (Mon)");
    EXPECT_EQ(changes.back(), (Triple{1900, 12, 31}));
}

TEST_F(DatePickerTest, TheCalendarGetsTheMarkedDaysAndItsMonthIsRelayed)
{
    EXPECT_EQ(picker->SetHoliday({}), 0);
    EXPECT_EQ(picker->SetHoliday({Day(2024, 5, 1), Day(2024, 5, 9)}), 1);
    mouse.Click(onButton);
    picker->SetHighlightDay({Day(2024, 6, 3), Day(2024, 6, 4)});
    picker->RemoveHoliday(2024, 5, 9);
    picker->RemoveHighlightDay(2024, 6, 4);
    std::set<SysTime> dates;
    Calendar().GetHighlightDay(dates);
    Calendar().GetHoliday(dates);
    EXPECT_THAT(dates, ElementsAre(Day(2024, 5, 1), Day(2024, 6, 3)));
    EXPECT_EQ(picker->GetHoliday(dates), 1);
    EXPECT_THAT(dates, ElementsAre(Day(2024, 5, 1)));
    picker->RemoveAllHighlightDays();
    EXPECT_EQ(picker->GetHighlightDay(dates) + Calendar().GetHighlightDayCount(), 0);

    Calendar().SetNextMonth();
    DatePickerPanelNotify record{{*CalendarPanel::Current(), 0, 0}, 2024, 6};
    CalendarPanel::Current()->SendOwnerNotify(&record.hdr);
    EXPECT_EQ(views.back(), (Triple{2024, 6, 0}));
    Triple view{};
    picker->GetDropViewDate(view[0], view[1]);
    EXPECT_EQ(view, views.back());
}

TEST_F(DatePickerTest, APanelThatWouldLeaveTheMonitorOpensAbove)
{
    MoveHostToBottom(100);
    mouse.Click(onButton);
    ASSERT_TRUE(CalendarPanel::IsOpen());
    EXPECT_EQ(ScreenRectOf(*CalendarPanel::Current()).bottom, ScreenRectOf(*picker).top + 1);
}

TEST_F(DatePickerTest, AsksAgainWhileItHasNoPanel)
{
    const auto answer = std::exchange(host.onNotify, nullptr);
    mouse.Click(onButton);
    mouse.Click(onButton);
    EXPECT_THAT(host.Notifications(), ElementsAre(DatePickerNotifyGetPanel, DatePickerNotifyGetPanel));

    host.onNotify = answer;
    mouse.Click(onButton);
    CalendarPanel::Current()->DestroyWindow();
    mouse.Click(onButton);
    EXPECT_TRUE(CalendarPanel::IsOpen());
}

TEST_F(DatePickerTest, TheParentMayDeleteItInAnyNotification)
{
    // In order: the request, leaving the field as the panel opens, the month shown, and the day picked.
    for (const std::size_t fatal : {1, 2, 3, 4}) {
        Create(0);
        host.ForgetEvents();
        host.onNotify = [&](NMHDR& header) {
            Answer(header);
            if (host.notifications.size() == fatal)
                picker.reset();
            return 0;
        };
        mouse.Click(onButton);
        mouse.Click({place.left + 10, place.bottom + 50});
        mouse.Click(elsewhere);
        EXPECT_EQ(picker, nullptr) << fatal;
        EXPECT_EQ(CalendarPanel::Current(), nullptr) << fatal;
        EXPECT_FALSE(MainWindowIsHooked()) << fatal;
    }
}

}  // namespace
}  // namespace Tarn::Testing
