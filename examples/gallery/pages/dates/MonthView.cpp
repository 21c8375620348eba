/*
 * Shows one month of a calendar below a row that holds the month's name between two page buttons.
 * OnEngineCreate builds the widgets and the calendar, and OnSize gives them their places. A click
 * on a page button goes through OnTurnPage, which moves the calendar and rewrites the title; a
 * click on a day goes through OnSelChange to the owner's callback. The calendar holds the shown
 * month, and the title is a copy that UpdateTitle must refresh.
 */
#include "pages/dates/MonthView.h"

#include <array>

namespace Gallery {
namespace {

// PreviousMonth and NextMonth must stay neighbours, as the widget map routes them as one range.
enum : std::uint32_t { PreviousMonth = 1, NextMonth, Title, Days };

constexpr std::array MonthNames{L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                L"July",    L"August",   L"September", L"October", L"November", L"December"};

}  // namespace

BEGIN_MESSAGE_MAP(MonthView, Panel)
    ON_WM_SIZE()
    ON_NOTIFY(CalendarNotifySelChange, Days, &MonthView::OnSelChange)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(MonthView, Panel)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, PreviousMonth, NextMonth, OnTurnPage)
END_WIDGET_MAP()

MonthView::MonthView(COLORREF background) : m_background(background)
{
    SetColorTone(background, background);
}

MonthView::~MonthView()
{
    // Members are destroyed in reverse order after this body, and the window would otherwise still
    // exist then.
    DestroyWindow();  // The widgets must go before their skins.
}

void MonthView::OnEngineCreate()
{
    AddPageButton(PreviousMonth, L"common/chevron-left");
    AddPageButton(NextMonth, L"common/chevron-right");
    AddWidget(
        MakeLabel(Title, {}, {}, Palette::Text, Font::Bold, LabelStyleCenter | LabelStyleVCenter).release());
    m_calendar.Create(Days, this, CRect(), NewCalendarSkin(), NewFonts({Font::Body, Font::Bold}));
    NameWeekdays(m_calendar);
    // Needs both the title label and the calendar, so it comes last.
    UpdateTitle();
}

SkinResource* MonthView::NewCalendarSkin()
{
    using Slots = CalendarSkinSlots;
    return Skin(m_skins, Days)
        .Color(Slots::Background, m_background)
        .Color(Slots::HeaderColor, Palette::TextDim)
        .Color(Slots::DayColor, Palette::Text)
        .Color(Slots::SaturdayColor, Palette::Blue)
        .Color(Slots::SundayColor, Palette::Red)
        .Box(Slots::HighlightMark, L"dates/recorded")
        .Color(Slots::HighlightColor, Palette::AccentText)
        .Box(Slots::TodayMark, L"dates/today")
        .Color(Slots::TodayColor, Palette::TextBright)
        .Box(Slots::SelectedMark, L"dates/selected")
        .Color(Slots::SelectedColor, Palette::TextBright);
}

void MonthView::AddPageButton(std::uint32_t id, const wchar_t* icon)
{
    Skin skin(m_skins, id);
    AddFace(skin, Face::Flat);
    AddIcon(skin, icon);
    AddWidget(MakeButton(id, {}, {}, skin).release());
}

void MonthView::OnSize(UINT type, int cx, int cy)
{
    Panel::OnSize(type, cx, cy);
    constexpr int Side = ControlHeight;
    GetWidget(PreviousMonth)->SetWidgetRect(CRect(0, 0, Side, Side));
    GetWidget(Title)->SetWidgetRect(CRect(Side, 0, cx - Side, Side));
    GetWidget(NextMonth)->SetWidgetRect(CRect(cx - Side, 0, cx, Side));
    m_calendar.MoveWindow(CRect(0, Side, cx, cy));
}

void MonthView::UpdateTitle()
{
    // Months count from 1 and the array from 0: month 3 reads index 2, March. at() throws for a
    // month outside 1 to 12.
    const std::wstring month = MonthNames.at(m_calendar.GetMonth() - 1);
    static_cast<LabelWidget*>(GetWidget(Title))
        ->SetText(month + L' ' + std::to_wstring(m_calendar.GetYear()));
}

void MonthView::OnTurnPage(std::uint32_t id)
{
    if (id == PreviousMonth)
        m_calendar.SetPrevMonth();
    else
        m_calendar.SetNextMonth();
    // The title is right before the callback runs, so a handler sees the new month in both places.
    UpdateTitle();
    onMonthShown();
}

void MonthView::OnSelChange(NMHDR* header, LRESULT*)
{
    onDayClicked(*reinterpret_cast<CalendarSelChangeNotify*>(header));
}

}  // namespace Gallery
