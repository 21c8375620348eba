/*
 * Shows four tab strips, each beside or above a sheet whose heading repeats the text of the
 * current tab. For each strip the heading is made first, then the strip, then its tabs, because a
 * change of the current tab looks the heading up by the strip's id. Each tab carries a pointer to
 * a scene number owned by the page, and the first strip's picture is set from it. The widgets ask
 * before they add or remove a tab and report drags, and the page answers by adding, keeping or
 * swapping tabs.
 */
#include "shell/Page.h"
#include "shell/Pose.h"
#include "shell/WidgetSkins.h"

#include <map>
#include <utility>

namespace Gallery {
namespace {

using Slots = TabSkinSlots;

// The widget map uses Cameras to Searches as one range. The ids are also the keys of m_headings
// and m_tabsAdded.
enum : std::uint32_t { Cameras = 1, Settings, Sideways, Searches };

// The order must match the list of pictures in NewTabSkin, which fills the icon slots one after
// another.
enum Icon : std::uint64_t { HomeIcon, CameraIcon, ServerIcon, UserIcon, BellIcon, GlobeIcon };

// An entry without an icon keeps NoId, so text alone is enough.
struct Tab {
    const wchar_t* text;
    std::uint64_t icon = NoId;
};

constexpr int TabHeight = 34;
constexpr int LineHeight = 24;

/// A font that runs from the top down.
CFont* NewSidewaysFont(Font upright)
{
    // In tenths of a degree, counted anticlockwise: 270 degrees, which points the line of text
    // downwards.
    constexpr int ThreeQuarterTurn = 2700;
    // Starts from the upright font, so that face, size and weight stay the same and only the
    // direction differs.
    LOGFONTW description{};
    GetApp()
        ->GetFontResourcePool()
        ->GetFont(static_cast<std::uint64_t>(upright), FALSE)
        ->GetLogFont(&description);
    description.lfEscapement = description.lfOrientation = ThreeQuarterTurn;
    // Held here until the font is complete; the caller then takes it over.
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&description);
    return font.release();
}

class TabsPage : public Page {
public:
    void Pose() override
    {
        // Tabs count from 0, so this clicks Loading dock and then hovers over Car park.
        CRect tab;
        Tabs(Cameras).GetTabRect(2, tab);
        Posing::Click(*this, tab.CenterPoint());
        Tabs(Cameras).GetTabRect(3, tab);
        Posing::Hover(*this, tab.CenterPoint());
    }

protected:
    void Build() override
    {
        AddCameras(AddCard(L"Closing, adding and reordering", {0, 0, 12, 6}).Rest());
        AddSettings(AddCard(L"Stacked", {0, 6, 4, 6}).Rest());
        AddSideways(AddCard(L"Sideways text", {4, 6, 3, 6}).Rest());
        AddSearches(AddCard(L"Centred, with a split button", {7, 6, 5, 6}).Rest());
    }

    DECLARE_WIDGET_MAP()

private:
    // The cast is unchecked, so the id must be that of a strip that exists already.
    TabWidget& Tabs(std::uint32_t id) { return *static_cast<TabWidget*>(GetWidget(id)); }

    Skin NewTabSkin(const std::wstring& shape)
    {
        // The two kinds of picture are loaded by different methods of Skin. The choice is made
        // once and used for the normal, current and hover looks.
        const auto load = shape == L"row" ? &Skin::Row : &Skin::Box;
        Skin skin = NewSkin();
        (skin.*load)(Slots::Tab, L"tabs/" + shape);
        (skin.*load)(Slots::TabCurrent, L"tabs/" + shape + L"-current");
        (skin.*load)(Slots::TabHover, L"tabs/" + shape + L"-hover");
        // Counts up from the first icon slot, so home lands on HomeIcon and globe on GlobeIcon.
        std::uint64_t slot = Slots::Icon;
        for (const std::wstring icon : {L"home", L"camera", L"server", L"user", L"bell", L"globe"})
            skin.Image(slot++, L"tabs/" + icon);
        return skin.Color(Slots::TextColorCurrent, Palette::TextBright)
            .Color(Slots::TextColor, Palette::TextDim)
            .Color(Slots::TextColorHover, Palette::Text);
    }

    /// Fills three slots from `normal` on, with a button's normal, pressed and hover looks.
    static void AddLooks(Skin& skin, std::uint64_t normal, const std::wstring& name)
    {
        skin.Image(normal, name).Image(normal + 1, name + L"-pressed").Image(normal + 2, name + L"-hover");
    }

    /// The sheet that a tab opens. Returns the room inside it.
    Card AddSheet(const Place& place)
    {
        // A label without text serves as the sheet, and its background is the picture.
        AddLabel(place, {}).SetSkinResource(NewSkin().Box(LabelSkinSlots::Background, L"tabs/sheet"));
        return Card({place.left + CardPadding, place.top + CardPadding, place.right + -CardPadding,
                     place.bottom + -CardPadding});
    }

    /// The heading follows the current tab.
    void AddSheetText(Card card, std::uint32_t id, const wchar_t* note)
    {
        // Has to run before the strip's tabs are filled in, as ShowCurrent writes to this label.
        m_headings[id] = &AddLabel(card.Row(LineHeight), {}, Palette::TextBright, Font::Heading);
        AddNote(card.Rest(), note);
    }

    void Fill(TabWidget& tabs, std::initializer_list<Tab> entries)
    {
        for (const Tab& entry : entries)
            tabs.AddTab(entry.text, entry.icon, NextScene());
        // The tab widgets of a window share one animation timer, so each must finish before the next begins.
        constexpr int TicksOfTheWidestTab = 3;
        // SendMessage returns only after the tick is handled, so the animation is over when the
        // loop ends. The number must suffice for the widest tab that is filled in here.
        for (int tick = 0; tick < TicksOfTheWidestTab; ++tick)
            SendMessage(WM_TIMER, TabTimers::InsertAnimation);
        // The first tab of every strip cannot be closed by a cross.
        tabs.EnableTabCloseButton(0, FALSE);
        tabs.SetCurTab(0);
    }

    // Hands out the scenes in turn and starts again after the last. The count runs on across all
    // strips; the cameras are filled in first, so their first tab gets the first scene.
    unsigned char* NextScene() { return &m_scenes[m_tabsMade++ % SceneCount]; }

    void AddCameras(const Place& area)
    {
        // The strip takes the top of the area, and the sheet starts right below it.
        Card sheet = AddSheet({area.left, area.top + TabHeight, area.right, area.bottom});
        // A picture of 16 by 9 as high as the sheet allows: 180 high gives 320 wide.
        const Place view = sheet.At(0, 0, sheet.Height() * 16 / 9, sheet.Height());
        // Made before the tabs, because choosing the first of them already needs the view.
        m_view = &Add<PictureWidget>(view, GenerateWidgetId(), SceneSkin(NewSkin()));
        AddSheetText(
            Card({view.right + 3 * Gap, view.top, area.right + -CardPadding, view.bottom}), Cameras,
            L"Drag a tab along the strip to move it. The widget reports the drag, and the page swaps the "
            L"tabs.\n\n"
            L"The plus button adds a camera and the crosses close one. The overview has no close button.\n\n"
            L"Each tab carries the picture at the left as its data.");

        Skin skin = NewTabSkin(L"row");
        AddLooks(skin, Slots::Close, L"tabs/close");
        AddLooks(skin, Slots::NewTab, L"tabs/new");
        auto& tabs = Add<TabWidget>({area.left, area.top, area.right, area.top + TabHeight}, Cameras, skin,
                                    TabStyleClose | TabStyleNewTab);
        tabs.SetTabMaxWidth(176);
        Fill(tabs, {{L"Overview", HomeIcon},
                    {L"North gate", CameraIcon},
                    {L"Loading dock", CameraIcon},
                    {L"Car park", CameraIcon}});
    }

    /// Stacks tabs of that size at the left of the area, beside their sheet.
    TabWidget& AddStack(const Place& area, CSize tab, std::uint32_t id, SkinResource* skin,
                        std::uint32_t style, const wchar_t* note)
    {
        // The tabs take their width off the left of the area, and the sheet begins where they end:
        // 120 pixels in for the settings.
        AddSheetText(AddSheet({area.left + tab.cx, area.top, area.right, area.bottom}), id, note);
        auto& tabs = Add<TabWidget>({area.left, area.top, area.left + tab.cx, area.bottom}, id, skin, style,
                                    NewFonts({Font::Body}));
        tabs.SetTabMaxHeight(tab.cy);
        // Returned without tabs, so that a caller can still change its fonts before filling it.
        return tabs;
    }

    void AddSettings(const Place& area)
    {
        Fill(AddStack(area, {120, 38}, Settings, NewTabSkin(L"stacked"), TabStyleVertical,
                      L"These tabs stand one below the other. They can be dragged too."),
             {{L"Cameras", CameraIcon},
              {L"Storage", ServerIcon},
              {L"Users", UserIcon},
              {L"Alarms", BellIcon},
              {L"Network", GlobeIcon}});
    }

    void AddSideways(const Place& area)
    {
        TabWidget& tabs = AddStack(area, {32, 80}, Sideways, NewTabSkin(L"sideways"), TabStyleVertText,
                                   L"The texts use two rotated fonts: a bold one for the current tab.");
        // The fonts go in before the tabs, so that these find them from the start. NewSidewaysFont
        // gives up its font, and the strip's font resource receives it.
        tabs.GetFontResource()->AddFont(TabFontSlots::Sideways, NewSidewaysFont(Font::Body));
        tabs.GetFontResource()->AddFont(TabFontSlots::SidewaysCurrent, NewSidewaysFont(Font::Bold));
        Fill(tabs, {{L"Live"}, {L"Playback"}, {L"Events"}});
    }

    void AddSearches(const Place& area)
    {
        AddSheetText(
            AddSheet({area.left, area.top + TabHeight, area.right, area.bottom}), Searches,
            L"The left half of the button adds a search.\n\n"
            L"The right half removes all tabs. The widget asks about each, and the page keeps the first.");
        Skin skin = NewTabSkin(L"row");
        AddLooks(skin, Slots::NewTab, L"tabs/split");
        // The second half of the split button has pictures of its own for these two states;
        // AddLooks has filled those of the first.
        skin.Image(Slots::NewTabSplitPressed, L"tabs/split-second-pressed")
            .Image(Slots::NewTabSplitHover, L"tabs/split-second-hover");
        auto& tabs = Add<TabWidget>({area.left, area.top, area.right, area.top + TabHeight}, Searches, skin,
                                    TabStyleCenter | TabStyleNewTabManual | TabStyleSplitNewTab);
        tabs.SetTabMaxWidth(100);
        Fill(tabs, {{L"Today"}, {L"Vehicles"}, {L"People"}});
    }

    void ShowCurrent(std::uint32_t id)
    {
        TabWidget& tabs = Tabs(id);
        std::wstring text;
        tabs.GetTabText(tabs.GetCurTab(), text);
        m_headings[id]->SetText(text);
        // Only the camera strip drives the picture, although the tabs of the other strips carry
        // scenes as well. A tab without data leaves the picture alone.
        if (const unsigned char* scene = tabs.GetTabData(tabs.GetCurTab()); scene && id == Cameras)
            m_view->SetState(*scene);
    }

    void OnSelChanged(tagNotifyMsgHdr* header, std::int64_t*)
    {
        const auto& change = RecordOf<TabSelectionNotify>(header);
        // Done even for a first selection, which has no old tab and so is not reported.
        ShowCurrent(header->widgetId);
        if (change.oldTab != NoId)
            Report(L"TabNotifySelChanged from tab ", change.oldTab, L" to tab ", change.newTab);
    }

    /// Adds the tab itself, to give it a text, and so always declines the widget's own empty one.
    void OnNewTab(tagNotifyMsgHdr* header, std::int64_t* decline)
    {
        *decline = TRUE;
        const bool camera = header->widgetId == Cameras;
        TabWidget& tabs = Tabs(header->widgetId);
        // The camera strip starts with four tabs and can take four more; the searches start with
        // three and can take one more.
        if (tabs.GetTabCount() >= (camera ? 8 : 4)) {
            Report(L"TabNotifyNewTab: declined, the strip is full");
            return;
        }
        // The counter begins at 0 for each strip, so the first names are Camera 1 and Find 1.
        // Closing a tab does not lower it, so a number is not used twice.
        const std::wstring text =
            (camera ? L"Camera " : L"Find ") + std::to_wstring(++m_tabsAdded[header->widgetId]);
        // The new tab becomes the current one by the index that AddTab returns.
        tabs.SetCurTab(tabs.AddTab(text, camera ? CameraIcon : NoId, NextScene()));
        Report(L"TabNotifyNewTab: added ", text);
    }

    void OnRemoving(tagNotifyMsgHdr* header, std::int64_t* keep)
    {
        // The answer is given before the tab goes. Only the first search is kept; every other tab
        // may be removed.
        const std::uint64_t index = RecordOf<TabRemovingNotify>(header).index;
        *keep = header->widgetId == Searches && index == 0;
        // The widgets also ask when the page is closed.
        if (IsMouseCapturedWidget())
            Report(L"TabNotifyRemoving: tab ", index, *keep ? L" stays" : L" goes");
    }

    void OnSplitButton(tagNotifyMsgHdr*, std::int64_t*)
    {
        // The widget asks OnRemoving about each tab, which is why one is left to show.
        Tabs(Searches).RemoveAllTabs();
        // The heading is set here directly, so it is right whether or not the removal reported a
        // new current tab.
        ShowCurrent(Searches);
        Report(L"TabNotifySplitButton: only the first tab is left");
    }

    void OnDragging(tagNotifyMsgHdr* header, std::int64_t*)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        // The cursor comes in screen coordinates, while the tabs are placed in the page's.
        ScreenToClient(&cursor);
        TabWidget& tabs = Tabs(header->widgetId);
        // NoId means that the cursor is over no tab, and then the order stays as it is.
        const std::uint64_t target = tabs.HitTest(cursor);
        std::uint64_t place = RecordOf<TabIndexNotify>(header).index;
        if (target == NoId || target == place)
            return;
        // One neighbour at a time, so that the tabs which a quick move skips keep their order.
        while (place != target) {
            const std::uint64_t next = place < target ? place + 1 : place - 1;
            // Passes the old place and moves place on in one step. Dragging A from place 0 to 2 in
            // A B C swaps 0 with 1 and then 1 with 2, which gives B C A; a single swap of the ends
            // would give C B A.
            tabs.SwapTab(std::exchange(place, next), next);
        }
        Report(L"TabNotifyDragging: the tab moved to place ", target);
    }

    // Serves both ends of a drag, and the code tells them apart.
    void OnDragEdge(tagNotifyMsgHdr* header, std::int64_t*)
    {
        Report(header->code == TabNotifyBeginDrag ? L"TabNotifyBeginDrag" : L"TabNotifyEndDrag",
               L" at place ", RecordOf<TabIndexNotify>(header).index);
    }

    // By strip id. Every strip needs an entry before its current tab is shown, since looking up a
    // missing one would give a null label.
    std::map<std::uint32_t, LabelWidget*> m_headings;
    PictureWidget* m_view = nullptr;
    // The tabs hold pointers into this array, so it must stay in place for as long as they exist.
    unsigned char m_scenes[SceneCount] = {0, 2, 1};
    std::uint64_t m_tabsMade = 0;
    std::map<std::uint32_t, std::uint64_t> m_tabsAdded;  ///< For each strip, how many tabs the page added.
};

BEGIN_WIDGET_MAP(TabsPage, Page)
    ON_WIDGET_NOTIFY_RANGE(TabNotifySelChanged, Cameras, Searches, OnSelChanged)
    ON_WIDGET_NOTIFY_RANGE(TabNotifyNewTab, Cameras, Searches, OnNewTab)
    ON_WIDGET_NOTIFY_RANGE(TabNotifyRemoving, Cameras, Searches, OnRemoving)
    ON_WIDGET_NOTIFY_RANGE(TabNotifyBeginDrag, Cameras, Searches, OnDragEdge)
    ON_WIDGET_NOTIFY_RANGE(TabNotifyDragging, Cameras, Searches, OnDragging)
    ON_WIDGET_NOTIFY_RANGE(TabNotifyEndDrag, Cameras, Searches, OnDragEdge)
    ON_WIDGET_NOTIFY(TabNotifySplitButton, Searches, OnSplitButton)
END_WIDGET_MAP()

const PageEntry<TabsPage> entry(30, L"tabs", L"Tabs",
                                L"The widget keeps the tabs, and the host keeps what they stand for.");

}  // namespace
}  // namespace Gallery
