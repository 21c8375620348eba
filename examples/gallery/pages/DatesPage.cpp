/*
 * Builds a gallery page that shows calendar, date, time, mask and drop-down controls with two tool
 * tips, and reports what they send. Build lays out the cards, and each Add method makes its
 * controls under an id from the enum below. Control notifications come back through the message
 * map, button clicks through the widget map, and both find their source by that id. The drop-down
 * panels are not built with the page: a picker or the custom drop-down asks for one, and the
 * handler answers with a new panel. MarkDays serves the large calendar and the pickers alike, so
 * it runs again whenever another month is shown.
 */
#include "pages/dates/MonthView.h"
#include "shell/Page.h"
#include "shell/Pose.h"

#include <iomanip>

namespace Gallery {
namespace {

using Tarn::SysTime;

// The order matters, because the maps at the end catch spans of ids: LongDate to DisabledDate,
// LongTime to DisabledTime, and PlainTip to BalloonTip. An id put inside a span would be routed to
// that span's handler.
enum : std::uint32_t {
    Calendar = 1,
    Today,
    MondayFirst,
    LongDate,
    ShortDate,
    DisabledDate,
    LongTime,
    ShortTime,
    DisabledTime,
    Address,
    Serial,
    Cameras,
    PlainTip,
    BalloonTip,
};

constexpr int CaptionHeight = 16;
constexpr int KeyColumnWidth = 70;
constexpr int KeyRowHeight = 24;
// Used both to size the custom drop-down's button and, halved, to aim the click in Pose.
constexpr int DropButtonWidth = 28;
constexpr int PanelWidth = 296;

/// Marks made-up recordings and holidays in one month of a calendar or a date picker.
template <class Control>
void MarkDays(Control& control, int year, int month)
{
    // The casts are required, since braces do not allow an int to narrow to a short silently.
    const auto date = [&](int day) {
        return SysTime{.year = static_cast<short>(year),
                       .month = static_cast<short>(month),
                       .day = static_cast<short>(day)};
    };
    // The shift is 0, 1 or 2, so neighbouring months look different. Month 5 gives 2 and marks
    // days 4, 9, 10, 11, 17, 18 and 23. The highest possible day is 23, which every month has.
    const int shift = month % 3;
    // Marks left from the month shown before are dropped first, so repeated calls do not depend on
    // what was set earlier.
    control.RemoveAllHighlightDays();
    control.SetHighlightDay({date(2 + shift), date(7 + shift), date(8 + shift), date(9 + shift),
                             date(15 + shift), date(16 + shift), date(21 + shift)});
    control.RemoveAllHolidays();
    // Holidays are not shifted; days 1 and 25 exist in every month.
    control.SetHoliday({date(1), date(25)});
}

/// The edit boxes inside a masked edit are white. A dark skin answers their request for colours itself.
template <class Edit>
class Darkened : public Edit {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The base class handles every message first. Only the two colour requests then have their
        // result replaced, so other behaviour is unchanged.
        const LRESULT result = Edit::WindowProc(message, wParam, lParam);
        if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)
            return result;
        // For these messages wParam carries the device context of the box. The background colour
        // goes behind the characters and the returned brush fills the rest, so both must be the
        // same colour.
        SetBkColor(reinterpret_cast<HDC>(wParam), Palette::Field);
        return reinterpret_cast<LRESULT>(m_brush.GetSafeHandle());
    }

private:
    // A member and not a local, because Windows paints with the returned handle after WindowProc
    // has ended.
    CBrush m_brush{Palette::Field};
};

/// Sizes a drop panel and gives it its framed background.
void ShapePanel(Panel& panel, SkinResource* background, int height)
{
    const CRect bounds(0, 0, PanelWidth, height);
    panel.MoveWindow(bounds);
    // The label covers the whole panel. Calling release gives up the local ownership as the widget
    // is handed to the panel.
    panel.AddWidget(MakeWidget<LabelWidget>(GenerateWidgetId(), bounds, background).release());
}

/// What a date picker drops: a click on a day closes it.
class CalendarPanel : public DatePicker::DropPanel {
public:
    // The skin is only borrowed: the page passes the same pointer to each panel it makes, and no
    // panel deletes it.
    explicit CalendarPanel(SkinResource* background) : m_background(background) {}

    // Gives access to the calendar inside the month view. The pointer is good only while this
    // panel exists.
    CalendarCtrl* GetCalendarCtrl() override { return &m_view.Calendar(); }

protected:
    void OnEngineCreate() override
    {
        constexpr int Height = 236;
        ShapePanel(*this, m_background, Height);
        // Both callbacks are in place before the view's window is created, so a call made during
        // creation would already find them.
        m_view.onMonthShown = [this] { ReportMonth(); };
        m_view.onDayClicked = [this](const auto&) { CloseDrop(); };
        m_view.Create(1, this, CRect(Gap, Gap, PanelWidth - Gap, Height - Gap));
    }

    // Runs on hiding as well as showing, since the flag is not looked at. The title is read afresh
    // here, so it follows a date set on the calendar after the panel was created.
    afx_msg void OnShowWindow(BOOL, UINT)
    {
        m_view.UpdateTitle();
        Default();
    }

    DECLARE_MESSAGE_MAP()

private:
    void ReportMonth()
    {
        // The record lives on the stack and is valid only during the call below. Its year and
        // month start at zero and GetDate writes over them.
        DatePickerPanelNotify record{{m_hWnd, 0, 0}, 0, 0};
        m_view.Calendar().GetDate(record.year, record.month);
        SendOwnerNotify(&record.hdr);
    }

    SkinResource* m_background;
    MonthView m_view{Palette::Popover};
};

BEGIN_MESSAGE_MAP(CalendarPanel, DatePicker::DropPanel)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

/// What the custom drop-down drops: a latching button for each camera.
class CameraPanel : public CustomDropCtrl::DropPanel {
public:
    // Borrows the page's skin in the same way as the calendar panel.
    explicit CameraPanel(SkinResource* background) : m_background(background) {}

    // Expects an empty string, because emptiness decides between the opening word and a comma. The
    // set is sorted, so the first choice reads "Cameras 1, 4, 5, 9" in whatever order the buttons
    // were clicked.
    void GetDropText(std::wstring& text) override
    {
        for (const std::uint32_t camera : m_chosen)
            text += (text.empty() ? L"Cameras " : L", ") + std::to_wstring(camera);
        if (text.empty())
            text = L"No camera";
    }

protected:
    void OnEngineCreate() override
    {
        constexpr int Columns = 6;
        // The width is divided after one gap is taken off, since each column brings a gap only on
        // its right. The division drops any remainder.
        constexpr CSize Pitch((PanelWidth - Gap) / Columns, ControlHeight + Gap);
        // The division comes first: 12 / 6 gives two full rows above the Done button. CameraCount
        // must stay a multiple of Columns, or a last partial row would share its place with Done.
        constexpr int DoneTop = Gap + CameraCount / Columns * Pitch.cy;
        ShapePanel(*this, m_background, DoneTop + Pitch.cy);
        for (int index = 0; index < CameraCount; ++index) {
            // Fills row by row. Index 7 gives column 1 and row 1, which is camera 8.
            const CPoint corner(Gap + index % Columns * Pitch.cx, Gap + index / Columns * Pitch.cy);
            // The camera number doubles as the widget id, so a click tells OnCamera the number
            // directly.
            const int camera = index + 1;
            auto button = MakeButton(camera, CRect(corner, CSize(Pitch.cx - Gap, ControlHeight)),
                                     std::to_wstring(camera), FaceSkin(Face::Normal));
            // The latches start from the set, so the buttons and the drop text agree before the
            // first click.
            button->SetPressed(m_chosen.contains(camera));
            AddWidget(button.release());
        }
        const CRect done(Gap, DoneTop, PanelWidth - Gap, DoneTop + ControlHeight);
        AddWidget(MakeButton(Done, done, L"Done", FaceSkin(Face::Primary)).release());
    }

    DECLARE_WIDGET_MAP()

private:
    static constexpr int CameraCount = 12;
    // One past the last camera, which keeps it outside the range that the widget map sends to
    // OnCamera.
    static constexpr std::uint32_t Done = CameraCount + 1;

    void OnCamera(std::uint32_t camera)
    {
        // erase returns how many entries it removed. Zero means that the camera was not chosen, so
        // it is added; otherwise the erase has already done the work.
        if (!m_chosen.erase(camera))
            m_chosen.insert(camera);
        // The cast relies on ids 1 to CameraCount belonging to buttons, as OnEngineCreate sets
        // them up.
        static_cast<ButtonWidget*>(GetWidget(camera))->SetPressed(m_chosen.contains(camera));
    }

    void OnDone() { CloseDrop(); }

    SkinResource* m_background;
    // The choice is kept in the panel itself, so each new panel starts with these four cameras.
    std::set<std::uint32_t> m_chosen{1, 4, 5, 9};
};

BEGIN_WIDGET_MAP(CameraPanel, CustomDropCtrl::DropPanel)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, 1, CameraCount, OnCamera)
    ON_WIDGET_COMMAND(WidgetCmdClick, Done, OnDone)
END_WIDGET_MAP()

class DatesPage : public Page {
public:
    void Pose() override
    {
        CRect rect;
        GetControl(LongDate)->GetClientRect(&rect);
        // Aims at the middle of the drop button, half its width in from the right edge, to open
        // the calendar.
        Posing::Click(*GetControl(LongDate), {rect.right - DropButtonWidth / 2, rect.CenterPoint().y});
        GetWidget(BalloonTip)->GetWidgetRect(&rect);
        Posing::Hover(*this, {rect.right - Gap, rect.top + 2});
        // One second is longer than the half second that the card's note gives for a tip to
        // appear.
        Posing::Wait(std::chrono::seconds(1));
    }

    // The tips see each message before it is dispatched, which is how they follow the pointer over
    // the page. Their results are not used, so a tip never holds a message back; the base class
    // decides that.
    BOOL PreTranslateMessage(MSG* message) override
    {
        m_plainTip.RelayEvent(message);
        m_balloonTip.RelayEvent(message);
        return Page::PreTranslateMessage(message);
    }

protected:
    void Build() override
    {
        // Kept for later: the panels that use it are made only when a control asks for one.
        m_popoverSkin = NewSkin().Box(LabelSkinSlots::Background, L"dates/popover");
        // The braces hold column, row, width and height on a grid of 12 by 12. The three columns
        // of cards are 5, 4 and 3 wide, and the heights in each add up to 12.
        AddCalendar(AddCard(L"Calendar", {0, 0, 5, 9}));
        AddCalendarOptions(AddCard({}, {0, 9, 5, 3}));
        AddDatePickers(AddCard(L"Date picker", {5, 0, 4, 9}));
        AddCustomDrop(AddCard(L"Custom drop-down", {5, 9, 4, 3}));
        AddTimePickers(AddCard(L"Time picker", {9, 0, 3, 5}));
        AddMaskEdits(AddCard(L"Masked edit", {9, 5, 3, 4}));
        AddToolTips(AddCard(L"Tool tips", {9, 9, 3, 3}));
    }

    // The tips were created with this page as parent and owner, so they go before the base class
    // takes the page down.
    void OnEngineDestroy() override
    {
        m_plainTip.DestroyWindow();
        m_balloonTip.DestroyWindow();
        Page::OnEngineDestroy();
    }

    // The base class goes first, so that the tips pick up the buttons' places as they are after
    // the resize. Before the buttons exist, PlaceTool simply returns.
    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        Page::OnSize(type, cx, cy);
        PlaceTools();
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    // The shared start for every field on the page. The pickers and the custom drop-down are given
    // the masked edit's slots too, and add their own on top.
    Skin NewFieldSkin()
    {
        return NewSkin()
            .Box(MaskEditSkinSlots::Background, L"dates/field")
            .Color(MaskEditSkinSlots::TextColor, Palette::Text);
    }

    // The disabled picture's name is derived from the glyph: "dates/calendar" also needs
    // "dates/calendar-disabled".
    Skin NewDropSkin(const std::wstring& glyph)
    {
        using Slots = DropDownSkinSlots;
        return NewFieldSkin()
            .Image(Slots::Button, L"dates/drop")
            .Image(Slots::ButtonHover, L"dates/drop-hover")
            .Image(Slots::ButtonPressed, L"dates/drop-pressed")
            .Image(Slots::Glyph, glyph)
            .Image(Slots::GlyphDisabled, glyph + L"-disabled");
    }

    Skin NewSpinSkin()
    {
        using Slots = TimePickerSkinSlots;
        return NewFieldSkin()
            .Image(Slots::Button, L"dates/spin")
            .Image(Slots::ButtonHover, L"dates/spin-hover")
            .Image(Slots::ButtonPressed, L"dates/spin-pressed")
            .Image(Slots::UpGlyph, L"dates/up")
            .Image(Slots::UpGlyphDisabled, L"dates/up-disabled")
            .Image(Slots::DownGlyph, L"dates/down")
            .Image(Slots::DownGlyphDisabled, L"dates/down-disabled");
    }

    /// A row of captions, for the row of controls that follows.
    void AddCaptions(Card& card, std::initializer_list<const wchar_t*> captions)
    {
        // Each caption takes an equal share of the row, so two captions stand above two controls
        // placed with Column(2).
        for (const wchar_t* caption : captions)
            AddLabel(card.Column(std::ssize(captions), CaptionHeight), caption, Palette::TextDim);
    }

    void AddCalendar(Card card)
    {
        const Place place = card.Rest();
        auto view = std::make_unique<MonthView>(Palette::Card);
        // Both callbacks reach the calendar through m_month, which is set only after Create and
        // Adopt below. They must not run before then.
        view->onMonthShown = [this] { OnMonthShown(); };
        view->onDayClicked = [this](const CalendarSelChangeNotify& day) {
            Report(L"CalendarNotifySelChange: ", day.year, L'/', day.month, L'/', day.day, L", ",
                   m_month->Calendar().GetSelDayCount(), L" selected");
        };
        view->Create(Calendar, this, RectOf(place));
        // Adopt takes over the view, and m_month only points at it.
        m_month = &Adopt(place, std::move(view));
        // The first month is marked by hand, without a report, instead of waiting for a change of
        // month.
        MarkShownMonth();
    }

    void AddCalendarOptions(Card card)
    {
        AddButton(card.Column(2), Today, L"Go to today");
        AddButton(card.Column(2), MondayFirst, L"Weeks begin on Monday");
        card.NewRow(Gap / 2);
        AddNote(card.Rest(),
                L"Click a day to select it, and hold Ctrl to add more. Days with recordings are shaded, "
                L"holidays are red like Sundays, and today has a ring.");
    }

    // Wraps the picker in Darkened, but returns the plain type so that callers can go on
    // configuring it.
    DatePicker& AddDatePicker(const Place& place, UINT id, DWORD style = 0)
    {
        return AddWindow<Darkened<DatePicker>>(place, id, NewDropSkin(L"dates/calendar"), style);
    }

    void AddDatePickers(Card card)
    {
        AddCaptions(card, {L"Day first", L"Disabled"});
        AddDatePicker(card.Column(2), ShortDate, DatePickerStyleNoWeekday).SetDateFormat(L"DD.MM.YYYY");
        AddDatePicker(card.Column(2), DisabledDate, DatePickerStyleNoWeekday).EnableWindow(FALSE);
        AddCaptions(card, {L"With the weekday"});
        NameWeekdays(AddDatePicker(card.Row(), LongDate));
        card.NewRow(Gap / 2);
        // Only the first entry spells out its type; the compiler takes the list's type from it and
        // converts the others.
        for (const auto& [keys, effect] : {std::pair{L"0 to 9", L"Type; too large a number is lowered"},
                                           {L"Up, Down", L"Step the field"},
                                           {L"Left, Right", L"Cross from field to field"},
                                           {L"Tab", L"Next field; with Shift, the previous"},
                                           {L"Enter", L"Report the date"},
                                           {L"Button", L"Drop the calendar"}}) {
            // The key gets a fixed width and Fill then takes what is left of the row, so these two
            // calls belong in this order.
            AddLabel(card.Next(KeyColumnWidth, KeyRowHeight), keys);
            AddLabel(card.Fill(KeyRowHeight), effect, Palette::TextDim);
        }
    }

    void AddTimePickers(Card card)
    {
        // The return type is written out so that callers receive the control itself by reference
        // and can chain SetTime or EnableWindow.
        const auto add = [&](const wchar_t* caption, UINT id, DWORD style) -> TimePicker& {
            AddCaptions(card, {caption});
            return AddWindow<Darkened<TimePicker>>(card.Row(), id, NewSpinSkin(), style);
        };
        add(L"With seconds", LongTime, 0);
        add(L"Without seconds", ShortTime, TimePickerStyleNoSecond).SetTime(18, 30, 0);
        add(L"Disabled", DisabledTime, 0).EnableWindow(FALSE);
    }

    void AddMaskEdits(Card card)
    {
        const auto add = [&](const wchar_t* caption, UINT id, const wchar_t* mask, UINT type,
                             const wchar_t* text) {
            AddCaptions(card, {caption});
            MaskEdit& edit = AddWindow<Darkened<MaskEdit>>(card.Row(), id, NewFieldSkin());
            // The mask is set before the text, so the text meets a format that is already in
            // place. Each # stands for one place to type in, and the other characters are
            // separators.
            edit.SetFormat(mask, L'#', type);
            edit.SetText(text);
        };
        add(L"Camera address", Address, L"###.###.###.###", MaskEditFormatDigit, L"192.0.2.64");
        add(L"Serial number", Serial, L"####-####-####", MaskEditFormatLetterOrDigit, L"K7QD-2048-ZX91");
    }

    void AddCustomDrop(Card card)
    {
        auto& drop = AddWindow<CustomDropCtrl>(card.Row(), Cameras, NewDropSkin(L"dates/chevron-down"));
        drop.SetDropDownButtonSize({DropButtonWidth, ControlHeight});
        drop.SetTextOffset({Gap + 2, 0, 0, 0});
        card.NewRow(Gap / 2);
        AddNote(card.Rest(), L"It drops any panel that the host makes, and the panel supplies the text.");
    }

    void AddToolTips(Card card)
    {
        AddButton(card.Column(2), PlainTip, L"Plain");
        AddButton(card.Column(2), BalloonTip, L"Balloon");
        card.NewRow(Gap / 2);
        AddNote(card.Rest(), L"Rest the pointer on a button for half a second.");
        // The tips come after the buttons, because PlaceTools needs the buttons' rectangles.
        CreateTip(m_plainTip, 0, Palette::Popover, Palette::LineStrong);
        CreateTip(m_balloonTip, ToolTipStyleBalloon, Palette::AccentDeep, Palette::AccentBright);
        PlaceTools();
    }

    void CreateTip(ToolTipCtrl& tip, DWORD style, COLORREF background, COLORREF frame)
    {
        const Skin skin = NewSkin()
                              .Color(ToolTipSkinSlots::BackgroundColor, background)
                              .Color(ToolTipSkinSlots::FrameColor, frame)
                              .Color(ToolTipSkinSlots::TextColor, Palette::Text);
        tip.Create(this, skin, NewFonts({Font::Body}), style);
        tip.SetOwnerWnd(this);
    }

    void PlaceTools()
    {
        PlaceTool(m_plainTip, PlainTip, L"Exports the selected range");
        PlaceTool(m_balloonTip, BalloonTip, L"Three new alarms");
    }

    void PlaceTool(ToolTipCtrl& tip, std::uint32_t buttonId, const wchar_t* text)
    {
        const Widget* button = GetWidget(buttonId);
        // OnSize can come here before Build has added the buttons.
        if (!button)
            return;
        CRect rect;
        button->GetWidgetRect(&rect);
        // Each tip serves one button, so clearing everything and adding it again leaves one tool
        // with the current rectangle, however often the page is resized.
        tip.RemoveAllTools();
        tip.AddTool(buttonId, text, &rect);
    }

    void MarkShownMonth()
    {
        CalendarCtrl& calendar = m_month->Calendar();
        MarkDays(calendar, calendar.GetYear(), calendar.GetMonth());
    }

    void OnMonthShown()
    {
        MarkShownMonth();
        Report(L"The calendar shows ", m_month->Calendar().GetYear(), L'/', m_month->Calendar().GetMonth());
    }

    void OnToday()
    {
        m_month->Calendar().SetToday();
        // The title, the marks and the report are refreshed directly, even if today's month was
        // already the one shown.
        m_month->UpdateTitle();
        OnMonthShown();
    }

    void OnMondayFirst()
    {
        auto& button = static_cast<ButtonWidget&>(*GetWidget(MondayFirst));
        // The latch of the button is the only record of the setting, so it is flipped first and
        // read afterwards.
        button.SetPressed(!button.IsPressed());
        const int day = button.IsPressed() ? CalendarCtrl::Monday : CalendarCtrl::Sunday;
        m_month->Calendar().SetFirstDayOfWeek(day);
        // The disabled picker is left out.
        for (const UINT id : {LongDate, ShortDate})
            Picker(id).SetFirstDayOfWeek(day);
        Report(L"Weeks begin on ", button.IsPressed() ? L"Monday" : L"Sunday");
    }

    void OnTipButton(std::uint32_t id) { Report(L"WidgetCmdClick from button ", id); }

    // Valid only for the three date picker ids. The cast is unchecked and a missing control would
    // be dereferenced.
    DatePicker& Picker(UINT id) { return static_cast<DatePicker&>(*GetControl(id)); }

    void OnGetCalendarPanel(UINT, NMHDR* header, LRESULT*)
    {
        // A new panel for each request, handed over through the record. The page neither keeps nor
        // deletes it.
        reinterpret_cast<DatePickerGetPanelNotify*>(header)->panel = new CalendarPanel(m_popoverSkin);
    }

    void OnViewDate(UINT id, NMHDR* header, LRESULT*)
    {
        const auto& view = *reinterpret_cast<DatePickerDateNotify*>(header);
        // The id says which picker is showing the month, so only that one is marked.
        MarkDays(Picker(id), view.year, view.month);
        Report(L"DatePickerNotifyViewDate: ", view.year, L'/', view.month);
    }

    void OnDateChange(UINT, NMHDR* header, LRESULT*)
    {
        const auto& date = *reinterpret_cast<DatePickerDateNotify*>(header);
        Report(L"DatePickerNotifyDateChange: ", date.year, L'/', date.month, L'/', date.day);
    }

    void OnTimeChange(UINT, NMHDR* header, LRESULT*)
    {
        const auto& time = *reinterpret_cast<TimePickerTimeNotify*>(header);
        // The fill character stays in force but a width covers one value only, so it is given
        // twice. Hour 9, minute 5 and second 7 read 9:05:07.
        Report(L"TimePickerNotifyTimeChange: ", std::setfill(L'0'), time.hour, L':', std::setw(2),
               time.minute, L':', std::setw(2), time.second);
    }

    void OnGetCameraPanel(NMHDR* header, LRESULT*)
    {
        reinterpret_cast<CustomDropGetPanelNotify*>(header)->panel = new CameraPanel(m_popoverSkin);
    }

    void OnCamerasDropped(NMHDR*, LRESULT*) { Report(L"CustomDropNotifyDropDown"); }

    // Neither pointer is an owner; m_month stays null until AddCalendar has run.
    SkinResource* m_popoverSkin = nullptr;
    MonthView* m_month = nullptr;
    ToolTipCtrl m_plainTip;
    ToolTipCtrl m_balloonTip;
};

BEGIN_MESSAGE_MAP(DatesPage, Page)
    ON_WM_SIZE()
    ON_NOTIFY_RANGE(DatePickerNotifyGetPanel, LongDate, DisabledDate, &DatesPage::OnGetCalendarPanel)
    ON_NOTIFY_RANGE(DatePickerNotifyViewDate, LongDate, DisabledDate, &DatesPage::OnViewDate)
    ON_NOTIFY_RANGE(DatePickerNotifyDateChange, LongDate, DisabledDate, &DatesPage::OnDateChange)
    ON_NOTIFY_RANGE(TimePickerNotifyTimeChange, LongTime, DisabledTime, &DatesPage::OnTimeChange)
    ON_NOTIFY(CustomDropNotifyGetPanel, Cameras, &DatesPage::OnGetCameraPanel)
    ON_NOTIFY(CustomDropNotifyDropDown, Cameras, &DatesPage::OnCamerasDropped)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(DatesPage, Page)
    ON_WIDGET_COMMAND(WidgetCmdClick, Today, OnToday)
    ON_WIDGET_COMMAND(WidgetCmdClick, MondayFirst, OnMondayFirst)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, PlainTip, BalloonTip, OnTipButton)
END_WIDGET_MAP()

const PageEntry<DatesPage>
    entry(50, L"dates", L"Dates and fields",
          L"The calendar, the pickers, the masked edit, a drop-down of your own, and tool tips.");

}  // namespace
}  // namespace Gallery
