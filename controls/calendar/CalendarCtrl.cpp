#include <mirel/CalendarCtrl.h>

#include "controls/calendar/MonthGrid.h"
#include "framework/resources/Pen.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/DrawHelper.h>

namespace Tarn::Mirel {
namespace {

using Slots = CalendarSkinSlots;

constexpr UINT CellTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

/// SetDate takes any numbers, so a step from them must not overflow.
int Stepped(int value, int step)
{
    return static_cast<int>(std::int64_t{value} + step);
}

DayKey Today()
{
    SysTime now;
    GetCurLocalTime(now);
    return DayKey::Of(now);
}

void Deliver(int* target, int value)
{
    if (target)
        *target = value;
}

int DeliverIfAny(const DaySet& days, std::set<SysTime>& dates)
{
    if (days.Count() == 0)
        return 0;
    dates = days.Dates();
    return 1;
}

struct WeekColors {
    COLORREF weekday;
    COLORREF saturday;
    COLORREF sunday;

    COLORREF Of(int dayOfWeek) const
    {
        if (dayOfWeek == CalendarCtrl::Sunday)
            return sunday;
        return dayOfWeek == CalendarCtrl::Saturday ? saturday : weekday;
    }
};

}  // namespace

/// The text colours with their fall-backs resolved, once for each paint.
struct CalendarCtrl::Palette {
    SkinResource* skin;
    COLORREF plain = ColorOr(skin, Slots::DayColor);
    WeekColors days{plain, ColorOr(skin, Slots::SaturdayColor, plain),
                    ColorOr(skin, Slots::SundayColor, plain)};
    WeekColors header{ColorOr(skin, Slots::HeaderColor, plain),
                      ColorOr(skin, Slots::HeaderSaturdayColor, days.saturday),
                      ColorOr(skin, Slots::HeaderSundayColor, days.sunday)};
    COLORREF highlight = ColorOr(skin, Slots::HighlightColor, plain);
    COLORREF today = ColorOr(skin, Slots::TodayColor, plain);
    COLORREF selected = ColorOr(skin, Slots::SelectedColor, plain);
};

BEGIN_MESSAGE_MAP(CalendarCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CalendarCtrl::CalendarCtrl()
    : SkinnedControl(L"Mirel - CalendarCtrl"), m_grid(std::make_unique<MonthGrid>()),
      m_selection(std::make_unique<DaySet>()), m_highlights(std::make_unique<DaySet>()),
      m_holidays(std::make_unique<DaySet>())
{}

CalendarCtrl::~CalendarCtrl() = default;

void CalendarCtrl::SetDate(int year, int month)
{
    m_grid->SetMonth(year, month);
    Redraw();
}

void CalendarCtrl::SetYear(int year)
{
    SetDate(year, GetMonth());
}

void CalendarCtrl::SetMonth(int month)
{
    SetDate(GetYear(), month);
}

int CalendarCtrl::GetYear() const
{
    return m_grid->Year();
}

int CalendarCtrl::GetMonth() const
{
    return m_grid->Month();
}

int CalendarCtrl::GetDate(int& year, int& month) const
{
    year = GetYear();
    month = GetMonth();
    return 1;
}

void CalendarCtrl::SetPrevYear()
{
    SetYear(ClampYear(Stepped(GetYear(), -1)));
}

void CalendarCtrl::SetNextYear()
{
    SetYear(ClampYear(Stepped(GetYear(), 1)));
}

void CalendarCtrl::SetPrevMonth()
{
    if (GetMonth() == 1)
        SetDate(Stepped(GetYear(), -1), MonthsPerYear);
    else
        SetMonth(Stepped(GetMonth(), -1));
}

void CalendarCtrl::SetNextMonth()
{
    if (GetMonth() == MonthsPerYear)
        SetDate(Stepped(GetYear(), 1), 1);
    else
        SetMonth(Stepped(GetMonth(), 1));
}

void CalendarCtrl::SetToday()
{
    const DayKey today = Today();
    SetDate(today.year, today.month);
    SetSelDay(today.year, today.month, today.day);
}

void CalendarCtrl::SetSelToday()
{
    const DayKey today = Today();
    SetSelDay(today.year, today.month, today.day);
}

void CalendarCtrl::GetToday(int& year, int& month, int& day) const
{
    Today().Split(year, month, day);
}

void CalendarCtrl::SetSelDay(int year, int month, int day)
{
    RemoveAllSelDays();
    m_selection->Add(DayKey::Of(year, month, day));
}

void CalendarCtrl::SetSelDay(const std::int64_t& time)
{
    SysTime date;
    TimeToLocalSysTime(time, date);
    SetSelDay(date.year, date.month, date.day);
}

void CalendarCtrl::SetSelDay(const std::set<SysTime>& dates)
{
    RemoveAllSelDays();
    m_selection->Add(dates);
}

int CalendarCtrl::GetSelDay(int& year, int& month, int& day) const
{
    const std::optional<DayKey> first = m_selection->First();
    if (!first)
        return 0;
    first->Split(year, month, day);
    return 1;
}

int CalendarCtrl::GetSelDay(std::set<SysTime>& dates) const
{
    return DeliverIfAny(*m_selection, dates);
}

int CalendarCtrl::GetSelDayCount() const
{
    return m_selection->Count();
}

void CalendarCtrl::RemoveSelDay(int year, int month, int day)
{
    if (m_selection->Remove(DayKey::Of(year, month, day)))
        Redraw();
}

void CalendarCtrl::RemoveAllSelDays()
{
    m_selection->Clear();
    Redraw();
}

int CalendarCtrl::SetHighlightDay(const std::set<SysTime>& dates)
{
    m_highlights->Add(dates);
    Redraw();
    return 1;
}

int CalendarCtrl::IsHighlightDay(int year, int month, int day) const
{
    return m_highlights->Contains(DayKey::Of(year, month, day));
}

int CalendarCtrl::GetHighlightDayCount() const
{
    return m_highlights->Count();
}

int CalendarCtrl::GetHighlightDay(std::set<SysTime>& dates) const
{
    return DeliverIfAny(*m_highlights, dates);
}

int CalendarCtrl::RemoveHighlightDay(int year, int month, int day)
{
    Redraw();
    return m_highlights->RemoveCovering(DayKey::Of(year, month, day));
}

void CalendarCtrl::RemoveAllHighlightDays()
{
    m_highlights->Clear();
    Redraw();
}

int CalendarCtrl::SetHoliday(const std::set<SysTime>& dates)
{
    m_holidays->Add(dates);
    Redraw();
    return 1;
}

int CalendarCtrl::IsHoliday(int year, int month, int day) const
{
    return m_holidays->Contains(DayKey::Of(year, month, day));
}

int CalendarCtrl::GetHolidayCount() const
{
    return m_holidays->Count();
}

int CalendarCtrl::GetHoliday(std::set<SysTime>& dates) const
{
    dates.merge(m_holidays->Dates());
    return m_holidays->Count() > 0;
}

int CalendarCtrl::RemoveHoliday(int year, int month, int day)
{
    Redraw();
    return m_holidays->RemoveCovering(DayKey::Of(year, month, day));
}

void CalendarCtrl::RemoveAllHolidays()
{
    m_holidays->Clear();
    Redraw();
}

int CalendarCtrl::SetWeekText(DayOfWeek day, const std::wstring& text)
{
    if (!IsDayOfWeek(day))
        return 0;
    m_weekTexts[day] = text;
    Redraw();
    return 1;
}

void CalendarCtrl::SetFirstDayOfWeek(int day)
{
    if (!IsDayOfWeek(day))
        return;
    m_grid->SetFirstDayOfWeek(day);
    Redraw();
}

void CalendarCtrl::RecalcLayout(int redraw)
{
    const CRect client = ClientRect();
    if (client.IsRectEmpty())
        return;
    m_grid->SetArea(client);
    if (redraw)
        Redraw();
}

int CalendarCtrl::PointToDay(POINT point, int* year, int* month, int* day) const
{
    const DayCell* cell = m_grid->CellAt(point);
    if (!cell)
        return 0;
    Deliver(year, cell->date.year);
    Deliver(month, cell->date.month);
    Deliver(day, cell->date.day);
    return 1;
}

int CalendarCtrl::PointToWeek(POINT point, int* column, int* year, int* month) const
{
    const std::optional<int> found = m_grid->HeaderColumnAt(point);
    if (!found)
        return 0;
    Deliver(column, *found);
    Deliver(year, GetYear());
    Deliver(month, GetMonth());
    return 1;
}

int CalendarCtrl::OnCreate(CREATESTRUCT* create)
{
    if (SkinnedControl::OnCreate(create) != 0)
        return -1;
    RecalcLayout(FALSE);
    SetToday();
    return 0;
}

void CalendarCtrl::OnDestroy()
{
    const LifeWatch self(*this);
    SkinnedControl::OnDestroy();
    if (!self.Exists())
        return;
    m_holidays->Clear();
    m_highlights->Clear();
    m_selection->Clear();
}

void CalendarCtrl::OnLButtonDown(UINT, CPoint point)
{
    const LifeWatch self(*this);
    OnWidgetMouseLeftDown(WidgetLayerClient, point);
    if (!self)
        return;

    const DayCell* cell = m_grid->CellAt(point);
    if (!cell || m_selection->First() == cell->date) {
        Default();
        return;
    }
    if (::GetKeyState(VK_CONTROL) >= 0)
        m_selection->Clear();
    m_selection->Add(cell->date);
    Redraw();

    CalendarSelChangeNotify record{{}, cell->date.year, cell->date.month, cell->date.day};
    NotifyParent(CalendarNotifySelChange, record.hdr);
}

void CalendarCtrl::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout(TRUE);
}

void CalendarCtrl::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = ClientRect();
    if (GetSkinResource())
        PaintBuffered(dc, client, [&](CDC& buffer) { Paint(buffer, client); });
}

void CalendarCtrl::Paint(CDC& dc, const CRect& client)
{
    const Palette palette{GetSkinResource()};
    const DayKey today = Today();

    dc.FillSolidRect(&client, White);
    DrawSlot(dc, GetSkinResource(), Slots::Background, client);
    DrawWeekHeader(dc, palette);
    DrawGridLines(dc);
    for (const DayCell& cell : m_grid->Cells())
        DrawDay(dc, cell, cell.date == today, palette);
}

void CalendarCtrl::DrawWeekHeader(CDC& dc, const Palette& palette)
{
    DrawSlot(dc, GetSkinResource(), Slots::HeaderBackground, m_grid->HeaderRow());
    for (int column = 0; column < MonthGrid::Columns; ++column) {
        const int day = m_grid->DayOfWeekIn(column);
        DrawLabel(dc, GetFont(CalendarFontSlots::Text), palette.header.Of(day), m_weekTexts[day],
                  m_grid->HeaderCell(column), CellTextFormat);
    }
}

void CalendarCtrl::DrawGridLines(CDC& dc)
{
    if (!GetSkinResource()->IsExistImage(Slots::GridColor))
        return;
    const PenScope pen(dc, ColorOr(GetSkinResource(), Slots::GridColor));
    const CRect& area = m_grid->Area();
    for (int row = 1; row < MonthGrid::Rows; ++row) {
        const int y = m_grid->RowEdge(row);
        DrawHelper::DrawLine(dc, {area.left, y}, {area.right, y});
    }
    for (int column = 1; column < MonthGrid::Columns; ++column) {
        const int x = m_grid->ColumnEdge(column);
        DrawHelper::DrawLine(dc, {x, area.top}, {x, area.bottom});
    }
}

void CalendarCtrl::DrawDay(CDC& dc, const DayCell& cell, bool isToday, const Palette& palette)
{
    COLORREF color = m_holidays->Contains(cell.date) ? palette.days.sunday : palette.days.Of(cell.dayOfWeek);
    if (m_highlights->Contains(cell.date)) {
        DrawMark(dc, Slots::HighlightMark, cell.rect);
        color = palette.highlight;
    }
    if (isToday) {
        DrawMark(dc, Slots::TodayMark, cell.rect);
        color = palette.today;
    }
    if (m_selection->Contains(cell.date)) {
        DrawMark(dc, Slots::SelectedMark, cell.rect);
        color = palette.selected;
    }
    CFont* font = GetFont(isToday ? CalendarFontSlots::Today : CalendarFontSlots::Text);
    DrawLabel(dc, font, color, std::to_wstring(cell.date.day), cell.rect, CellTextFormat);
}

void CalendarCtrl::DrawMark(CDC& dc, std::uint64_t slot, const CRect& cell)
{
    SkinResource* skin = GetSkinResource();
    const SkinImage* mark = skin->GetImage(slot);
    // The cell's first row and column of pixels belong to the grid lines.
    const CRect inside(cell.left + 1, cell.top + 1, cell.right, cell.bottom);
    if (mark && mark->GetResizableType() == SkinImage::TypeStatic)
        DrawCentered(dc, skin, slot, inside);
    else
        DrawSlot(dc, skin, slot, inside);
}

}  // namespace Tarn::Mirel
