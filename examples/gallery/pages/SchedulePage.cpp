/*
 * Lets hours of the week be painted with one of three recording modes, and lets a set of channels
 * be selected below them. A mode button sets the value that a drag writes into the grid, and the
 * fill button uses the same value. The controls keep the cells and the selection themselves; the
 * page remembers only the mode. Build gives both controls their starting contents, and the
 * notification handlers only report.
 */
#include "shell/Page.h"
#include "shell/Pose.h"

#include <array>

namespace Gallery {
namespace {

// Three pairs of ends serve as ranges in the widget map: FirstMode to LastMode, FillWeek to
// ClearWeek and SelectAll to SelectNone. FirstMode + 2 leaves one id for each of the three Modes,
// so another mode needs a larger number here.
enum : std::uint32_t {
    Week = 1,
    Channels,
    FirstMode,
    LastMode = FirstMode + 2,
    FillWeek,
    ClearWeek,
    SelectAll,
    SelectNone,
    OneAtATime,
};

// The first five rows of Days, so Days has to begin with Monday.
constexpr int HoursPerDay = 24;
constexpr int WorkingDays = 5;
constexpr std::array Days{L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                          L"Friday", L"Saturday", L"Sunday"};

/// The values of the week's cells.
enum Recording : std::uint64_t { Off, Continuous, OnMotion, OnAlarm };

// The swatch is the picture on the mode's button, and the color is that of its cells in the grid.
struct Mode {
    const wchar_t* name;
    const wchar_t* swatch;
    COLORREF color;
};

/// From Continuous on.
constexpr std::array Modes{Mode{L"Continuous", L"schedule/continuous", Palette::Accent},
                           Mode{L"On motion", L"schedule/motion", Palette::Amber},
                           Mode{L"On alarm", L"schedule/alarm", Palette::Red}};

constexpr int ChannelCount = 32;
constexpr int ChannelHeight = 62;
// Counted from 0 and all below ChannelCount.
const std::set OfflineChannels{6, 7, 21, 29, 30, 31};

// Gives the value for one hour, with day 0 as Monday; each span includes its first hour and
// excludes its last. On Monday, hour 8 is Continuous, hour 18 is OnMotion and hour 22 is OnAlarm.
// On Saturday, 9 to 16 are OnMotion and the rest is Off.
Recording UsualRecording(int day, int hour)
{
    if (day >= WorkingDays)
        return hour >= 9 && hour < 17 ? OnMotion : Off;
    if (hour >= 8 && hour < 18)
        return Continuous;
    // Hours 8 to 17 have returned already, so motion is left with 6, 7 and 18 to 20.
    return hour >= 6 && hour < 21 ? OnMotion : OnAlarm;
}

// The channels that are not in OfflineChannels, 26 of the 32. Select all uses this set too, so
// that it leaves the offline ones out.
std::set<int> OnlineChannels()
{
    std::set<int> ids;
    for (int id = 0; id < ChannelCount; ++id) {
        if (!OfflineChannels.contains(id))
            ids.insert(id);
    }
    return ids;
}

class SchedulePage : public Page {
public:
    void Pose() override
    {
        // Needs the control that Build makes, so the page must be built before it is posed.
        Posing::Drag(*m_channels, {150, 110}, {270, 110});
        Posing::Hover(*m_channels, {710, 40});
    }

protected:
    void Build() override
    {
        AddWeek(AddCard(L"Recording schedule", {0, 0, 12, 7}));
        AddChannels(AddCard(L"Channels that follow it", {0, 7, 12, 5}));
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    void AddWeek(Card card)
    {
        using Slots = GridCheckSkinSlots;
        Skin skin = NewSkin();
        skin.Color(Slots::Background, Palette::Card)
            .Color(Slots::GridColor, Palette::Card)
            .Color(Slots::ClearPreviewColor, Palette::Field)
            .Color(Slots::HeaderTextColor, Palette::TextDim)
            .Color(Slots::ValueColor + std::uint64_t{Off}, Palette::Raised);
        // The index ties three things together: mode 0 has button FirstMode, value Continuous and
        // the color slot one above that of Off.
        for (std::uint64_t index = 0; const Mode& mode : Modes) {
            skin.Color(Slots::ValueColor + (Continuous + index), mode.color);
            AddButton(card.Next(116), FirstMode + index++, mode.name,
                      NewButtonSkin(Face::Normal, mode.swatch), ButtonStyleLeft);
        }
        card.Skip(2 * Gap);
        AddButton(card.Next(88), FillWeek, L"Fill week");
        AddButton(card.Next(88), ClearWeek, L"Clear week");
        AddHint(card, L"Drag over the hours to set them. The right button clears.");

        // Both calls that follow use m_week, so it has to be set by then.
        m_week = &AddWindow<GridCheckCtrl>(card.Rest(), Week, skin,
                                           GridCheckStyleValuePreview | GridCheckStyleOutline);
        FillInUsualWeek();
        // Goes through the handler, so that the latched button, the drag value and m_mode agree
        // from the start.
        OnMode(FirstMode);
    }

    void FillInUsualWeek()
    {
        m_week->SetRowHeaderWidth(96);
        m_week->SetColHeaderHeight(24);
        // The cells must exist before they are given texts and values.
        m_week->SetRowColCount(Days.size(), HoursPerDay);
        for (int hour = 0; hour < HoursPerDay; ++hour)
            m_week->SetColHeaderText(hour, std::to_wstring(hour));
        for (int day = 0; const wchar_t* name : Days) {
            for (int hour = 0; hour < HoursPerDay; ++hour)
                m_week->SetCheck(day, hour, UsualRecording(day, hour), FALSE);
            // The day moves on only here, after its 24 hours are set.
            m_week->SetRowHeaderText(day++, name);
        }
    }

    void AddChannels(Card card)
    {
        AddButton(card.Next(116), SelectAll, L"Select all");
        AddButton(card.Next(116), SelectNone, L"Select none");
        AddButton(card.Next(116), OneAtATime, L"One at a time");
        AddHint(card, L"Drag over a run of channels to select it. The right button deselects. Dim channels "
                      L"are offline.");
        card.NewRow(Gap);

        using Slots = ChannelSelSkinSlots;
        Skin skin = NewSkin();
        skin.Color(Slots::Background, Palette::Card)
            .Row5(Slots::Cell, L"schedule/channel")
            .Color(Slots::TextColor, Palette::TextDim)
            .Row5(Slots::CellSelected, L"schedule/channel-selected")
            .Color(Slots::TextColorSelected, Palette::AccentText)
            .Row5(Slots::CellHover, L"schedule/channel-hover")
            .Color(Slots::TextColorHover, Palette::Text)
            .Row5(Slots::CellDisabled, L"schedule/channel-disabled")
            .Color(Slots::TextColorDisabled, Palette::TextDisabled);
        // Room for two rows of cells with one gap between them.
        m_channels = &AddWindow<ChannelSelCtrl>(card.Row(2 * ChannelHeight + Gap), Channels, skin);

        // Joins the two sets again, which gives every id from 0 to 31.
        std::set<int> ids = OnlineChannels();
        ids.insert(OfflineChannels.begin(), OfflineChannels.end());
        m_channels->SetChannelGap(Gap, Gap);
        m_channels->SetChannel(ids);
        // Comes after SetChannel, as a channel must be there to be disabled.
        m_channels->EnableChannel(OfflineChannels, FALSE, FALSE);
        // Passes over 6 and 7, which are offline.
        m_channels->SelectChannel({0, 1, 2, 3, 8, 9}, TRUE, FALSE);
    }

    // Takes what is left of the current row, so it must come after the buttons of that row.
    void AddHint(Card& card, const std::wstring& text)
    {
        AddLabel(card.Fill(), text, Palette::TextDim, Font::Body, LabelStyleRight | LabelStyleVCenter);
    }

    void OnWeekChange(NMHDR*, LRESULT*)
    {
        // The usual week is filled in before the page is shown, and that notifies too.
        if (!IsWindowVisible())
            return;
        // Adds 1 for each cell that is not Off, whatever its mode. The usual week gives 136: five
        // days of 24 hours and two of 8.
        int recorded = 0;
        for (std::uint64_t day = 0; day < Days.size(); ++day) {
            for (int hour = 0; hour < HoursPerDay; ++hour)
                recorded += m_week->GetCheck(day, hour) != Off;
        }
        Report(L"GridCheckNotifyCheckChange: ", recorded, L" hours a week are covered");
    }

    void OnChannelChange(NMHDR* header, LRESULT*)
    {
        const auto* change = reinterpret_cast<ChannelSelChangeNotify*>(header);
        // One flag holds for all the ids in the notification.
        Report(L"ChannelSelNotifySelChange: ", change->ids.size(),
               change->selected ? L" selected" : L" deselected");
    }

    void OnMode(std::uint32_t id)
    {
        // Relies on the buttons and the values having the same order: the second button, FirstMode
        // + 1, gives Continuous + 1, which is OnMotion.
        m_mode = Continuous + (id - FirstMode);
        m_week->SetDragCheck(m_mode);
        LatchOnly(id, FirstMode, LastMode);
    }

    // Filling uses the mode that was chosen last; clearing writes Off and leaves that mode as it
    // is.
    void OnWholeWeek(std::uint32_t id) { m_week->SetAllCheck(id == FillWeek ? m_mode : Off, TRUE); }
    void OnAllChannels(std::uint32_t id)
    {
        // The same set serves both buttons, and the flag says whether it is selected or
        // deselected.
        m_channels->SelectChannel(OnlineChannels(), id == SelectAll, TRUE);
    }
    void OnOneAtATime() { m_channels->SetSingleSelect(ToggleLatch(OneAtATime)); }

    GridCheckCtrl* m_week = nullptr;
    ChannelSelCtrl* m_channels = nullptr;
    // Never Off: OnMode is the only place that sets it, from Continuous on.
    std::uint64_t m_mode = Continuous;
};

BEGIN_MESSAGE_MAP(SchedulePage, Page)
    ON_NOTIFY(GridCheckNotifyCheckChange, Week, &SchedulePage::OnWeekChange)
    ON_NOTIFY(ChannelSelNotifySelChange, Channels, &SchedulePage::OnChannelChange)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(SchedulePage, Page)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstMode, LastMode, OnMode)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FillWeek, ClearWeek, OnWholeWeek)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, SelectAll, SelectNone, OnAllChannels)
    ON_WIDGET_COMMAND(WidgetCmdClick, OneAtATime, OnOneAtATime)
END_WIDGET_MAP()

const PageEntry<SchedulePage>
    entry(100, L"schedule", L"Schedule",
          L"A week of recording modes, painted with the mouse, and the channels to record.");

}  // namespace
}  // namespace Gallery
