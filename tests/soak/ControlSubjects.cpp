/*
 * Builds the list of window-based controls that a soak round works on, each wrapped as a Subject
 * made of callbacks. Of() joins a control type to its meddle function and, for some, an answer
 * function; ToolTipSubject does the same by hand. Adding goes through AddControl, which hands the
 * finished control to the host under SubjectId, and the meddling callbacks look it up again by
 * that id. The meddle functions draw their arguments from the stage and its dice, out-of-range
 * values included, while the Answer functions fill in the records of notifications that ask for a
 * panel, a window or a text.
 */
#include "soak/Subject.h"

#include "support/Unmapped.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::int64_t AroundAClockChange = 134'379'648'000'000'000;  // 1 November 2026, 00:00 UTC.

/// Wine's edit control overruns its buffer when a text that is wider than it, and cannot scroll, is cut.
template <class Kind>
constexpr DWORD FixedStyle = 0;
template <>
constexpr DWORD FixedStyle<EditCtrl> = ES_AUTOHSCROLL;
template <>
constexpr DWORD FixedStyle<ComboBox> = CBS_AUTOHSCROLL;

// Operations that any window has. Enabling and showing win three times out of four, so a control
// that was disabled or hidden tends to come back and can take input again.
void MeddleWithWindow(CWnd& control, Stage& s)
{
    s.OneOf([&] { control.MoveWindow(s.Place()); }, [&] { control.EnableWindow(!s.dice.OneIn(4)); },
            [&] { control.ShowWindow(s.dice.OneIn(4) ? SW_HIDE : SW_SHOW); }, [&] { control.SetFocus(); });
}

/// `create` makes the window, during which the host may already strike.
template <class Kind, class Create>
void AddControl(Stage& s, Create create)
{
    // Owned here until the host takes it: if a handler ends the host or the window during
    // `create`, the control is deleted on return instead of being leaked.
    std::unique_ptr<Kind> control = std::make_unique<Unmapped<Kind>>();
    create(*control);
    if (s.host && control->GetSafeHwnd()) {
        // The host finds its controls by this id. The tool tip's Create is given none, so it is
        // set here for every kind.
        control->SetDlgCtrlID(SubjectId);
        s.host->AddControl(control.release());
    }
}

template <class Kind>
Subject Of(const char* name, DWORD styleBits, void (*meddle)(Kind&, Stage&),
           void (*answer)(Stage&, NMHDR&) = nullptr)
{
    // Captures by value, because the callback outlives this call.
    const auto add = [styleBits](Stage& s) {
        // Bits keeps a random subset of `styleBits`. The tree's two flags, 1 and 4, give 0, 1, 4
        // or 5, and a mask of 0 adds nothing. The fixed style is joined outside the draw, so it is
        // present every time.
        const DWORD style = ChildWindowStyle | FixedStyle<Kind> | s.dice.Bits(styleBits);
        AddControl<Kind>(s, [&](Kind& control) {
            control.Create(style, SubjectId, s.host.get(), s.Place(), s.skin, nullptr);
        });
    };
    // The cast is unchecked and relies on `add` of the same subject having put a Kind under
    // SubjectId. The host itself must exist, but the control may be gone, and then nothing
    // happens.
    const auto meddleIfThere = [meddle](Stage& s) {
        if (auto* control = static_cast<Kind*>(s.host->GetControl(SubjectId)))
            s.dice.OneIn(6) ? MeddleWithWindow(*control, s) : meddle(*control, s);
    };
    // The last value marks a control that is not built on SkinnedControl<>. The hostile scene does
    // not react from within the notifications of such a control.
    return {name, add, meddleIfThere, answer, !std::is_base_of_v<SkinnedControl<>, Kind>};
}

// NMHDR holds its code unsigned, while many notification codes are negative; the cast makes the
// two comparable.
bool Is(const NMHDR& header, int code)
{
    return static_cast<int>(header.code) == code;
}

std::int64_t AnyTime(Stage& s)
{
    // One time in ten an extreme value, with which adding or subtracting even a little can
    // overflow.
    if (s.dice.OneIn(10))
        return s.dice.Pick<std::int64_t>({0, -1, 1, INT64_MAX, INT64_MIN});
    // From 10 hours before that midnight to 33 hours and 20 minutes after it. US Eastern time is
    // set back at 06:00 UTC that day, 360 minutes in, so both sides of the change come up.
    return AroundAClockChange + s.dice.Between(-600, 2000) * TicksPerMinute;
}

/// Calendar and date picker have these operations in common.
template <class Kind>
void MeddleWithDays(Kind& control, Stage& s)
{
    // Month 0 and 13 and day 0 and 32 can come up, as can dates such as 31 February. The casts
    // below also wrap the extremes: INT_MAX becomes -1 as a short and INT_MIN becomes 0, while
    // RemoveHoliday gets the full int.
    const int month = s.dice.Number(12);
    const int day = s.dice.Number(31);
    const std::set<SysTime> dates{
        {.year = 2026, .month = static_cast<short>(month), .day = static_cast<short>(day)}};
    s.OneOf([&] { control.SetHoliday(dates); }, [&] { control.SetHighlightDay(dates); },
            [&] { control.RemoveHoliday(2026, month, day); }, [&] { control.RemoveAllHighlightDays(); },
            [&] { control.SetFirstDayOfWeek(s.Index()); },
            [&] { control.SetWeekText(static_cast<CalendarCtrl::DayOfWeek>(day), s.Text()); });
}

void MeddleWithCalendar(CalendarCtrl& calendar, Stage& s)
{
    // Drawn before the choice, so it uses up dice even if another operation runs. Keep such draws
    // in place, or the same seed plays a different round.
    const int year = s.dice.Number(3000);
    s.OneOf([&] { MeddleWithDays(calendar, s); }, [&] { calendar.SetDate(year, s.dice.Number(12)); },
            [&] { s.Flag() ? calendar.SetNextMonth() : calendar.SetPrevMonth(); },
            [&] { s.Flag() ? calendar.SetNextYear() : calendar.SetPrevYear(); },
            [&] { calendar.SetSelDay(AnyTime(s)); }, [&] { calendar.RemoveAllSelDays(); });
}

void MeddleWithMask(MaskEdit& edit, Stage& s)
{
    // Holds masks with and without literal characters, a filled-in text and an empty one. The same
    // pick serves as format or as content, so text often does not fit the mask in force.
    const wchar_t* text = s.dice.Pick({L"", L"####", L"##:##:##", L"+## (#) ###", L"12:34:56", L":"});
    const int index = s.Index();
    s.OneOf([&] { edit.SetFormat(text, L'#', index); }, [&] { edit.SetText(text); },
            [&] { edit.SetFieldText(index, text); }, [&] { edit.SetNonFieldText(index, s.Text().c_str()); },
            [&] { edit.SetOffset(index, s.Extent()); });
}

void MeddleWithDatePicker(DatePicker& picker, Stage& s)
{
    std::int64_t time = AnyTime(s);
    const int number = s.dice.Number(3000);
    // One number makes the whole date: 2026 gives month 2026 % 14 = 10 and day 2026 % 33 = 13.
    // Remainders reach 13 and 32, and -1 stays -1, so impossible dates are included. The mask
    // operations run only on a further one-in-four roll, as they can replace the format that the
    // picker set up.
    s.OneOf([&] { MeddleWithDays(picker, s); }, [&] { picker.SetDate(time); }, [&] { picker.GetDate(time); },
            [&] { picker.SetDate(number, number % 14, number % 33); },
            [&] {
                // One format carries extra characters around the date and one lacks day and year,
                // so the picker cannot count on finding every field.
                picker.SetDateFormat(s.dice.Pick({L"DD.MM.YYYY", L"YYYYMMDD", L"<MM/DD/YYYY>", L"MM"}));
            },
            [&] { s.dice.OneIn(4) ? MeddleWithMask(picker, s) : void(); });
}

void MeddleWithTimePicker(TimePicker& picker, Stage& s)
{
    std::int64_t time = AnyTime(s);
    // One value for hour, minute and second: 15 is valid for all three, 45 only for the last two,
    // and 65 for none.
    const int number = s.dice.Number(70);
    s.OneOf([&] { picker.SetTime(time); }, [&] { picker.GetTime(time); },
            [&] { picker.SetTime(number, number, number); },
            [&] { s.dice.OneIn(4) ? MeddleWithMask(picker, s) : void(); });
}

// Supplies the calendar that the date picker shows when it drops down. The calendar is a member,
// so the pointer handed out stays valid for as long as the panel lives.
class CalendarPanel : public DatePicker::DropPanel {
    CalendarCtrl* GetCalendarCtrl() override { return &m_calendar; }

    void OnEngineCreate() override
    {
        // Serves both as the panel's place and as the calendar's area within it, so that the
        // calendar fills the panel.
        const CRect area(0, 0, 210, 140);
        MoveWindow(area);
        m_calendar.Create(1, this, area, nullptr, nullptr);
    }

    CalendarCtrl m_calendar;
};

// Gives the drop-down a panel with a fixed text, whatever happens in it.
class TextPanel : public CustomDropCtrl::DropPanel {
    void GetDropText(std::wstring& text) override { text = L"Choice"; }
    void OnEngineCreate() override { MoveWindow(0, 0, 120, 80); }
};

void AnswerDatePicker(Stage& s, NMHDR& header)
{
    // One request in five goes unanswered, so the picker also has to cope with a record that
    // nobody filled in. The dice are rolled only for this code; other notifications leave the
    // sequence alone.
    if (Is(header, DatePickerNotifyGetPanel) && !s.dice.OneIn(5))
        RecordOf<DatePickerGetPanelNotify>(header).panel = new CalendarPanel;
}

void AnswerDropDown(Stage& s, NMHDR& header)
{
    // Goes unanswered one time in five, as for the date picker. The new panel is not kept here;
    // the record is the only place that holds it.
    if (Is(header, CustomDropNotifyGetPanel) && !s.dice.OneIn(5))
        RecordOf<CustomDropGetPanelNotify>(header).panel = new TextPanel;
}

void MeddleWithDropDown(CustomDropCtrl& drop, Stage& s)
{
    s.OneOf(
        [&] {
            // Each side is 0 to 8 pixels one time in five and 25 to 200 otherwise, so the button
            // may well be larger than the control.
            drop.SetDropDownButtonSize(s.dice.Size({200, 200}));
        },
        [&] { drop.SetTextOffset(s.Margins()); }, [&] { drop.CloseDropDown(); });
}

void MeddleWithPanes(MultiPaneCtrl& panes, Stage& s)
{
    const int id = s.Index();
    const int size = s.dice.Number(120);
    // Pane ids come from the same draw as the indexes used below, so an id can be added twice, and
    // later operations can name panes that do not exist.
    const auto add = [&] {
        const auto rule = s.dice.Pick({MultiPaneCtrl::ResizeFixed, MultiPaneCtrl::ResizeVariable});
        const auto state = static_cast<MultiPaneCtrl::PaneState>(s.dice.Between(1, 3));
        // The two limits are drawn independently, and nothing puts them in order.
        const CSize limits{s.Extent(), s.dice.Number(300)};
        panes.AddPane(id, id, s.Text(), size, rule, limits.cx, limits.cy, s.Flag(), state);
    };
    const CSize button = s.Size();
    // Adding is listed three times against one entry for removal, and RemoveAllPanes needs another
    // one-in-four roll, so that panes build up.
    s.OneOf(
        add, add, add, [&] { panes.SetTitleSize(size, s.Margins(), button, button, button); },
        [&] { panes.SetNavBarSize(size, s.Margins(), button, button); },
        [&] { panes.SetOffset(s.Margins(), id); }, [&] { panes.ExpandPane(id, s.Flag()); },
        [&] { panes.MinimizePane(id, s.Flag()); }, [&] { panes.DisablePane(id, s.Flag()); },
        [&] { panes.SetPaneSize(id, size); },
        [&] { s.Flag() ? panes.SetPaneVariableSize(id, size) : panes.RestorePaneHeight(id, size); },
        [&] { s.dice.OneIn(4) ? panes.RemoveAllPanes() : (void)panes.RemovePane(id); });
}

void AnswerPanes(Stage& s, NMHDR& header)
{
    // The host may already be gone when the request arrives, and one request in eight is left
    // without a window on purpose.
    if (!Is(header, MultiPaneNotifyGetPaneWnd) || !s.host || s.dice.OneIn(8))
        return;
    auto& request = RecordOf<MultiPaneGetPaneWndNotify>(header);
    auto window = std::make_unique<Panel>();
    window->Create(static_cast<UINT>(GenerateWidgetId()), request.parent, request.rect);
    // The record gets a plain pointer, while the host becomes the owner on the next line. It must
    // be read first, because release() empties `window`.
    request.window = window.get();
    s.host->AddPanel(window.release());
}

void MeddleWithToolTip(ToolTipCtrl& tip, Stage& s)
{
    const int id = s.Index();
    const CRect area = s.Place();
    // Made by hand and passed straight to RelayEvent, so hovering is played without a message
    // going through the queue. The position is the real cursor's, so whether it falls in a tool's
    // area depends on where the mouse was last moved.
    MSG move{*s.host, WM_MOUSEMOVE, 0, 0, 0, {}};
    ::GetCursorPos(&move.pt);
    const auto relay = [&] { tip.RelayEvent(&move); };
    // The timer message is sent directly, which spares the round the wait for the tip's delay. The
    // relay is listed twice, as tools matter only once the mouse is seen to move.
    s.OneOf([&] { tip.AddTool(id, s.Text().c_str(), &area); }, [&] { tip.AddTool(id); }, relay, relay,
            [&] { tip.SendMessage(WM_TIMER, ToolTipCtrl::ShowTimerId); },
            [&] { tip.Show(s.Text().c_str(), &move.pt); }, [&] { tip.Hide(); },
            [&] { s.dice.OneIn(4) ? tip.RemoveAllTools() : (void)tip.RemoveTool(id); });
}

// Does not use Of(), because the tip's Create takes neither an id nor a place and wants its style
// bits last. General window operations are left out of its meddling too.
Subject ToolTipSubject()
{
    const auto add = [](Stage& s) {
        AddControl<ToolTipCtrl>(s, [&](ToolTipCtrl& tip) {
            tip.Create(s.host.get(), s.skin, nullptr, s.dice.Bits(ToolTipStyleBalloon));
            tip.SetOwnerWnd(s.host.get());
        });
    };
    const auto meddle = [](Stage& s) {
        if (auto* tip = static_cast<ToolTipCtrl*>(s.host->GetControl(SubjectId)))
            MeddleWithToolTip(*tip, s);
    };
    const auto answer = [](Stage&, NMHDR& header) { RecordOf<ToolTipGetTextNotify>(header).text = L"Asked"; };
    return {"tool tip", add, meddle, answer};
}

void MeddleWithEdit(EditCtrl& edit, Stage& s)
{
    edit.SetWindowText(s.Text().c_str());
}

void MeddleWithCombo(ComboBox& combo, Stage& s)
{
    // Strings are only ever added, so the list grows until the subject is replaced. Selecting past
    // the end clears the selection of a combo box.
    s.OneOf([&] { combo.AddString(s.Text().c_str()); }, [&] { combo.SetCurSel(s.Index()); });
}

void MeddleWithComboEx(ComboBoxEx& combo, Stage& s)
{
    combo.SetCurSel(s.Index());
}

void MeddleWithList(ListCtrl& list, Stage& s)
{
    // Position 0 is valid even in an empty list, so each insertion has a proper place.
    s.OneOf([&] { list.InsertItem(0, s.Text().c_str()); }, [&] { list.SelectItem(s.Index()); });
}

void MeddleWithTree(TreeCtrl& tree, Stage& s)
{
    // An empty tree has no root item, and then the new item goes to the top level. Items are added
    // only there or under the first root, so the tree is at most two levels deep.
    const HTREEITEM parent = s.Flag() ? tree.GetRootItem() : nullptr;
    s.OneOf([&] { tree.InsertItem(s.Text().c_str(), parent ? parent : TVI_ROOT); },
            [&] { tree.ExpandAll(TVI_ROOT); }, [&] { tree.CollapseAll(TVI_ROOT); },
            [&] { tree.SetCheckChildAllItems(TVI_ROOT, s.Flag()); });
}

Guid AnyId(Stage& s)
{
    // Just seven ids, so that additions collide and removals often find something to remove.
    return {0, static_cast<std::uint64_t>(s.dice.Between(0, 6))};
}

void MeddleWithTimelineContent(TimelineCtrl& timeline, Stage& s)
{
    const Guid id = AnyId(s);
    // Start and end are separate draws, so a record or range may end before it starts or span
    // nearly all of 64 bits.
    const std::int64_t start = AnyTime(s);
    const std::int64_t end = AnyTime(s);
    const int index = s.Index();
    // Uses any id, whether or not a channel with it was added. It is listed twice below to give
    // the timeline more to draw.
    const auto record = [&] { timeline.AddRecData(id, start, end, index); };
    s.OneOf([&] { timeline.AddChannel(id); }, [&] { timeline.InsertChannel(index, id); }, record, record,
            [&] { timeline.UpdateRecData(); },
            [&] {
                timeline.SetBookmark({id, 0, {}, start, 0, s.Text()}, TRUE);
            },
            [&] { timeline.SelectAllBookmarks(s.Flag(), TRUE); },
            [&] { timeline.SetThumbBar(start, s.Flag()); },
            [&] { timeline.SetThumbRange(start, end, TRUE, s.Flag()); },
            [&] { timeline.ChangeChannel(index, s.Index()); },
            [&] {
                // All five removals share one entry of the outer list, which keeps channels,
                // records and bookmarks from vanishing as fast as they come.
                s.OneOf([&] { timeline.RemoveChannel(id); }, [&] { timeline.RemoveAllChannels(); },
                        [&] { timeline.RemoveAllRecDatas(); }, [&] { timeline.RemoveBookmark(id, TRUE); },
                        [&] { timeline.RemoveAllBookmarks(TRUE); });
            });
}

void MeddleWithTimelineLayout(TimelineCtrl& timeline, Stage& s)
{
    // One number for quite different units: 40 is a size in pixels, but a scale factor of 40 /
    // 20.0 = 2.0 or an interval of 40 / 400.0 = 0.1. Zero and negative values reach all of them.
    const int size = s.dice.Number(80);
    TimeZone zone;
    // Offers a zone without clock changes next to zones that have them; the dates used here lie
    // around such a change.
    Tarn::GetTimeZone(s.dice.Pick({L"UTC", L"Eastern Standard Time", L"Cuba Standard Time"}), zone);
    s.OneOf([&] { timeline.SetDate(AnyTime(s)); }, [&] { timeline.SetDate(2026, 11, 1); },
            [&] { timeline.SetTimeZone(zone); }, [&] { timeline.SetVertTimeline(s.Flag()); },
            [&] { timeline.SetChannelSize(size); }, [&] { timeline.SetTimeSize(size); },
            [&] { s.Flag() ? timeline.SetChannelMinHeight(size) : timeline.SetChannelMinWidth(size); },
            [&] { timeline.SetChannelScaleFlag(static_cast<TimelineCtrl::ScaleMode>(s.dice.Between(1, 3))); },
            [&] { s.Flag() ? timeline.SetScaleFactor(size / 20.0) : timeline.SetSecInterval(size / 400.0); },
            [&] { s.Flag() ? timeline.SetTimeSubMark(size) : timeline.SetScaleBasis(size); },
            [&] { timeline.ResetScale(); }, [&] { timeline.EnableCorner(s.Flag()); },
            [&] { timeline.ShowAudioRec(s.Flag()); }, [&] { timeline.SetScrollChannel(size); });
}

void MeddleWithTimeline(TimelineCtrl& timeline, Stage& s)
{
    // Content gets two turns in three, since layout shows little on an empty timeline.
    s.dice.OneIn(3) ? MeddleWithTimelineLayout(timeline, s) : MeddleWithTimelineContent(timeline, s);
}

void MeddleWithMotion(MotionSetCtrl& editor, Stage& s)
{
    // Usually 0 or 1, and one time in eight -1, 2 or an extreme. The number of zones changes on
    // its own, so even 1 may name a zone that is not there.
    const int zone = s.dice.Number(1);
    const CSize blocks{s.dice.Number(20), s.dice.Number(20)};
    // A single draw fills every mask, so all rows carry the same pattern; only the low 32 bits can
    // be set.
    const std::vector<std::uint64_t> masks(MotionSetCtrl::MaxMaskCount, s.dice.Bits(UINT32_MAX));
    CRect window = s.Place();
    s.OneOf([&] { editor.SetZoneCount(s.dice.Between(-1, 3)); }, [&] { editor.SetCurZone(zone); },
            [&] { editor.SetBlockCount(zone, blocks.cx, blocks.cy); },
            [&] { editor.SetBlock(zone, masks.data(), blocks.cx); },
            [&] { editor.SetTestBlock(zone, masks.data(), blocks.cx); },
            [&] { editor.SetWindowMaxSize(zone, blocks); }, [&] { editor.SetWindowRect(zone, window); },
            [&] { editor.GetWindowRect(zone, window); }, [&] { editor.SetMultiSelection(s.Flag()); },
            [&] { s.Flag() ? editor.SetAll(zone) : editor.Reset(zone); });
}

void MeddleWithSelector(ChannelSelCtrl& selector, Stage& s)
{
    // The set swallows duplicates, so it may hold fewer ids than were drawn, or none at all.
    std::set<int> ids;
    for (int left = s.Extent(); left > 0; --left)
        ids.insert(s.dice.Number(30));
    s.OneOf([&] { selector.SetChannel(ids); }, [&] { selector.SetColumnCount(s.dice.Number(8)); },
            [&] { selector.SetChannelGap(s.Size()); }, [&] { selector.SetSingleSelect(s.Flag()); },
            [&] { selector.SelectChannel(ids, s.Flag(), TRUE); },
            [&] { selector.EnableChannel(ids, s.Flag(), TRUE); },
            [&] { selector.VisibleChannel(ids, s.Flag(), TRUE); },
            [&] { s.dice.OneIn(4) ? selector.RemoveAllChannels() : void(); });
}

void MeddleWithGrid(GridCheckCtrl& grid, Stage& s)
{
    // Both serve as counts and as indexes: row 8 is one past the end of a grid with eight rows.
    // They are also reused as check values and header sizes.
    const int row = s.dice.Number(8);
    const int column = s.dice.Number(24);
    s.OneOf([&] { grid.SetRowColCount(row, column); }, [&] { grid.SetCheck(row, column, s.Index(), TRUE); },
            [&] { grid.SetAllCheck(row, TRUE); }, [&] { grid.SetDragCheck(row); },
            [&] { grid.SetRowHeaderText(row, s.Text()); }, [&] { grid.ShowRowHeader(s.Flag(), TRUE); },
            [&] { grid.ShowColHeader(s.Flag(), TRUE); },
            [&] { s.Flag() ? grid.SetRowHeaderWidth(column) : grid.SetColHeaderHeight(column); });
}

}  // namespace

std::vector<Subject> ControlSubjects()
{
    // Stays within the low word of the style, which Windows leaves to each control class, so
    // random bits cannot disturb WS_CHILD and the like.
    constexpr DWORD OwnStyleBits = 0xFF;
    // The hostile scene picks a subject by its position, after the widget subjects. Adding an
    // entry anywhere but at the end shifts the variant numbers of those behind it.
    return {
        Of<CalendarCtrl>("calendar", 0, MeddleWithCalendar),
        Of<MaskEdit>("masked edit", 0, MeddleWithMask),
        Of<DatePicker>("date picker", OwnStyleBits, MeddleWithDatePicker, AnswerDatePicker),
        Of<TimePicker>("time picker", OwnStyleBits, MeddleWithTimePicker),
        Of<CustomDropCtrl>("drop-down", 0, MeddleWithDropDown, AnswerDropDown),
        Of<MultiPaneCtrl>("multi-pane", OwnStyleBits, MeddleWithPanes, AnswerPanes),
        ToolTipSubject(),
        Of<EditCtrl>("edit", 0, MeddleWithEdit),
        Of<ComboBox>("combo box", 0, MeddleWithCombo),
        Of<ComboBoxEx>("extended combo box", 0, MeddleWithComboEx),
        Of<ListCtrl>("list", 0, MeddleWithList),
        Of<TreeCtrl>("tree", TVS_HASBUTTONS | TVS_LINESATROOT, MeddleWithTree),
        Of<TimelineCtrl>("timeline", OwnStyleBits, MeddleWithTimeline),
        Of<MotionSetCtrl>("motion-zone editor", 0, MeddleWithMotion),
        Of<ChannelSelCtrl>("channel selector", 0, MeddleWithSelector),
        Of<GridCheckCtrl>("check grid", OwnStyleBits, MeddleWithGrid),
    };
}

}  // namespace Tarn::Testing
