/*
 * Fills two stacks with the same four kinds of pane and lets buttons act on both stacks or on the
 * left one. Build makes the stacks and adds their panes; a stack asks for a pane's window by
 * notification, and OnGetPaneWnd then makes the content and hands it to the page. The pane number
 * serves as the index into Kinds, the offset of the icon slots and a part of the content's control
 * id, so these must change together. The latched buttons hold their own state, and the handlers
 * read it back from them.
 */
#include "pages/panes/Contents.h"
#include "shell/Pose.h"

#include <array>

namespace Gallery {
namespace {

using Slots = MultiPaneSkinSlots;
using enum MultiPaneCtrl::PaneState;
using enum MultiPaneCtrl::ResizeRule;

// The message map takes LeftStack to RightStack as a range, and the widget map takes ExpandTree to
// CountChecked as another, so nothing may be put between the ends of either that its handler does
// not expect. Stacks are found with GetControl and buttons with GetWidget.
enum : std::uint32_t {
    LeftStack = 1,
    RightStack,
    MinimizeDisplay,
    DisableEvents,
    RemoveNotes,
    Forbid,
    ExpandTree,
    CollapseTree,
    CheckTree,
    CountChecked,
    NextEvent,
};

// The order is that of the rows in Kinds. PaneCount must stay last, as it sizes the arrays and
// ends the loops over the panes.
enum PaneId : std::uint64_t { Cameras, Events, Display, Notes, PaneCount };

// What is fixed about a pane, whichever stack it is in. The state is not here, because each stack
// starts its panes differently.
struct PaneKind {
    const wchar_t* title;
    const wchar_t* icon;
    int height;
    MultiPaneCtrl::ResizeRule rule;
};

// Indexed by PaneId. Every height lies between LeastHeight and GreatestHeight; Display, which is
// fixed, sits right on the lower limit of 80.
constexpr std::array<PaneKind, PaneCount> Kinds{{{L"Cameras", L"camera", 204, ResizeVariable},
                                                 {L"Events", L"bell", 164, ResizeVariable},
                                                 {L"Display", L"monitor", 80, ResizeFixed},
                                                 {L"Notes", L"document", 150, ResizeVariable}}};

constexpr int TitleHeight = 32;
constexpr int NavBarHeight = 40;
constexpr int NavMargin = 3;
// As high as the title itself, so the three title buttons follow when TitleHeight changes.
constexpr SIZE TitleButton{30, TitleHeight};
constexpr SIZE NavButton{36, 36};
constexpr int PaneGap = 6;
constexpr int LeastHeight = 80;
constexpr int GreatestHeight = 400;
// The notes above the buttons are given three of these, which makes 45 pixels.
constexpr int NoteLine = 15;

// Tells only two cases apart: any state other than PaneExpanded reads as collapsed.
const wchar_t* NameOf(MultiPaneCtrl::PaneState state)
{
    return state == PaneExpanded ? L"expanded" : L"collapsed";
}

// Never returns null, since any number without a case of its own gets the notes. A new pane needs
// a case here as well as a row in Kinds, and Content relies on the type chosen here.
std::unique_ptr<PaneContent> NewContent(std::uint64_t pane)
{
    switch (pane) {
    case Cameras: return std::make_unique<CameraContent>();
    case Events: return std::make_unique<EventContent>();
    case Display: return std::make_unique<DisplayContent>();
    default: return std::make_unique<NotesContent>();
    }
}

class PanesPage : public Page {
public:
    void Pose() override
    {
        // Items count from 0, so this selects the second event.
        Content<EventContent>(Events).List().SelectItem(1);
        CRect stack;
        Stack(LeftStack).GetClientRect(&stack);
        // Counts back from the lower right corner to the middle of the second button from the
        // right: the margin of 3 and one and a half buttons of 36 make 57 pixels, and half the
        // bar's height makes 20. It holds for the left stack, whose bar is at the bottom.
        Posing::Hover(Stack(LeftStack),
                      stack.BottomRight() - CSize(NavMargin + 3 * NavButton.cx / 2, NavBarHeight / 2));
        Posing::Wait(std::chrono::milliseconds(700));
    }

protected:
    void Build() override
    {
        // Made before the stacks, because OnGetPaneWnd passes it to every content that a stack
        // asks for.
        m_contentSkin = NewSkin().Box(LabelSkinSlots::Background, L"panes/content");
        // Both stacks share this one skin.
        SkinResource* skin = NewStackSkin();
        // The states are in PaneId order, so here Notes alone starts minimized.
        AddStack(AddCard(L"Minimized panes wait below", {0, 0, 4, 12}), LeftStack, skin, 0,
                 {PaneExpanded, PaneExpanded, PaneExpanded, PaneMinimized});
        AddStack(AddCard(L"Every pane has a button above", {4, 0, 4, 12}), RightStack, skin,
                 MultiPaneStyleNavTop | MultiPaneStyleNavAll,
                 {PaneCollapsed, PaneExpanded, PaneCollapsed, PaneExpanded});
        AddPaneCommands(AddCard(L"Panes", {8, 0, 4, 6}));
        AddItemCommands(AddCard(L"System controls", {8, 6, 4, 6}));
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    SkinResource* NewStackSkin()
    {
        Skin skin = NewSkin();
        skin.Color(Slots::Background, Palette::Card)
            .Row(Slots::ExpandedTitle, L"panes/title-expanded")
            .Color(Slots::ExpandedTextColor, Palette::TextBright)
            .Row(Slots::CollapsedTitle, L"panes/title-collapsed")
            .Color(Slots::CollapsedTextColor, Palette::TextDim)
            .Row5(Slots::Splitter + SplitterSkinSlots::Bar, L"panes/splitter")
            .Box(Slots::NavBackground, L"panes/nav")
            .Box(Slots::NavButtonHover, L"panes/button-hover")
            .Box(Slots::NavButtonPressed, L"panes/button-pressed")
            .Box(Slots::NavButtonSticky, L"panes/button-latched");
        // Each title button has a block of slots, and the button's value is where its block
        // starts. Only the first entry names its type; the braced ones after it take the same.
        for (const auto& [button, icon] : {std::pair{Slots::ExpandButton, L"common/chevron-down"},
                                           {Slots::CollapseButton, L"panes/chevron-up"},
                                           {Slots::MoreButton, L"panes/more"}})
            skin.Image(button + MultiPaneButtonSlots::Icon, icon)
                .Box(button + MultiPaneButtonSlots::BackgroundHover, L"panes/button-hover")
                .Box(button + MultiPaneButtonSlots::BackgroundPressed, L"panes/button-pressed");
        // Each pane needs two pictures. Cameras, for example, fills Icon + 0 with panes/camera and
        // IconDisabled + 0 with panes/camera-disabled.
        for (std::uint64_t pane = 0; pane < PaneCount; ++pane) {
            const std::wstring icon = std::wstring(L"panes/") + Kinds[pane].icon;
            skin.Image(Slots::Icon + pane, icon).Image(Slots::IconDisabled + pane, icon + L"-disabled");
        }
        return skin;
    }

    void AddStack(Card card, UINT id, SkinResource* skin, DWORD style,
                  const std::array<MultiPaneCtrl::PaneState, PaneCount>& states)
    {
        auto& stack = AddWindow<MultiPaneCtrl>(card.Rest(), id, skin, style, NewFonts({Font::Bold}));
        stack.SetTitleSize(TitleHeight, CRect(0, 0, 2, 0), TitleButton, TitleButton, TitleButton);
        stack.SetNavBarSize(NavBarHeight, CRect(0, 0, NavMargin, 0), NavButton, NavButton);
        // The wide gap goes on the side of the navigation bar: above the panes when the bar is at
        // the top, otherwise below them.
        stack.SetOffset(style & MultiPaneStyleNavTop ? CRect(0, Gap, 0, 1) : CRect(0, 0, 0, Gap), PaneGap);
        stack.SetToolTipSkinResource(NewSkin()
                                         .Color(ToolTipSkinSlots::BackgroundColor, Palette::Popover)
                                         .Color(ToolTipSkinSlots::FrameColor, Palette::LineStrong)
                                         .Color(ToolTipSkinSlots::TextColor, Palette::Text));
        // The panes come last, when the sizes, offsets and tooltip skin of the stack are already
        // set.
        for (std::uint64_t pane = 0; pane < PaneCount; ++pane)
            AddPane(stack, pane, states[pane]);
    }

    // Build and OnRemoveNotes both come through here, so a pane that is put back has the same
    // title, height and limits as at the start. The pane number is passed twice, which fits the
    // icon slots that NewStackSkin fills by pane number.
    static void AddPane(MultiPaneCtrl& stack, std::uint64_t pane, MultiPaneCtrl::PaneState state)
    {
        const PaneKind& kind = Kinds[pane];
        stack.AddPane(pane, pane, kind.title, kind.height, kind.rule, LeastHeight, GreatestHeight, FALSE,
                      state);
    }

    void AddPaneCommands(Card card)
    {
        AddNote(card.Row(3 * NoteLine),
                L"Drag the grip below a pane to resize it. Spare height is shared out, and a "
                L"stack that is too high scrolls. These buttons act on both stacks.");
        card.NewRow(Gap / 2);
        AddButton(card.Row(), MinimizeDisplay, L"Minimize or restore Display");
        AddButton(card.Row(), DisableEvents, L"Disable Events");
        AddButton(card.Row(), RemoveNotes, L"Remove Notes");
        AddButton(card.Row(), Forbid, L"Forbid the user's changes");
    }

    void AddItemCommands(Card card)
    {
        AddNote(card.Row(3 * NoteLine),
                L"The tree, the list, the edit and the combo boxes are the system's own, "
                L"and paint themselves. These buttons act on the left stack.");
        card.NewRow(Gap / 2);
        // Two columns of a half each put this button and the next on one row.
        AddButton(card.Column(2), ExpandTree, L"Expand all");
        AddButton(card.Column(2), CollapseTree, L"Collapse all");
        AddButton(card.Row(), CheckTree, L"Check every camera");
        AddButton(card.Row(), CountChecked, L"Count the checked items");
        AddButton(card.Row(), NextEvent, L"Select the next event");
    }

    // The cast is unchecked, so the id must be LeftStack or RightStack and the stack must exist
    // already.
    MultiPaneCtrl& Stack(UINT id) { return *static_cast<MultiPaneCtrl*>(GetControl(id)); }
    ButtonWidget& Button(std::uint32_t id) { return *static_cast<ButtonWidget*>(GetWidget(id)); }

    // Reaches into the left stack only. Kind must be the type that NewContent makes for this pane,
    // as the cast does not check it. The callers ask for Cameras and Events, which the page never
    // removes.
    template <class Kind>
    Kind& Content(PaneId pane)
    {
        return *static_cast<Kind*>(Stack(LeftStack).GetPaneWnd(pane));
    }

    // Gives every content an id of its own from which OnRemoveNotes can find it again. The left
    // stack's contents get 4 to 7 and the right one's 8 to 11, clear of the stacks' own ids 1 and
    // 2.
    static UINT ContentId(UINT stack, std::uint64_t pane)
    {
        return static_cast<UINT>(stack * PaneCount + pane);
    }

    // Flips the button and returns the new state as read back from it, so callers apply what the
    // button shows.
    bool ToggleLatch(std::uint32_t id)
    {
        Button(id).SetPressed(!Button(id).IsPressed());
        return Button(id).IsPressed() != 0;
    }

    // Does nothing when the stack cannot give the pane's state, as after Notes is removed. An
    // expanded or collapsed pane is minimized, and a minimized one is restored.
    static void ToggleMinimized(MultiPaneCtrl& stack, std::uint64_t pane)
    {
        if (MultiPaneCtrl::PaneState state{}; stack.GetPaneState(pane, state))
            stack.MinimizePane(pane, state != PaneMinimized);
    }

    void OnGetPaneWnd(UINT stack, NMHDR* header, LRESULT*)
    {
        auto& request = *reinterpret_cast<MultiPaneGetPaneWndNotify*>(header);
        std::unique_ptr<PaneContent> content = NewContent(request.paneId);
        // The callback captures the page, so a content must not outlive it.
        content->Open(request, ContentId(stack, request.paneId), m_contentSkin,
                      [this](const std::wstring& text) { Report(text); });
        // The stack takes the window from the request, so it is stored while content still points
        // to it; the release after it hands ownership to the page.
        request.window = content.get();
        AddPanel(content.release());
    }

    // Runs before a change of state. A result other than 0 refuses it, and Forbid's latch is the
    // only thing that decides; change.state is the state that was asked for.
    void OnStateChanging(UINT, NMHDR* header, LRESULT* result)
    {
        const auto& change = *reinterpret_cast<MultiPaneStateNotify*>(header);
        *result = Button(Forbid).IsPressed();
        if (*result)
            Report(L"MultiPaneNotifyStateChanging: ", Kinds[change.paneId].title, L" may not be ",
                   NameOf(change.state));
    }

    void OnStateChanged(UINT, NMHDR* header, LRESULT*)
    {
        const auto& change = *reinterpret_cast<MultiPaneStateNotify*>(header);
        Report(L"MultiPaneNotifyStateChanged: ", Kinds[change.paneId].title, L" is ", NameOf(change.state));
    }

    // Only reports the size asked for and leaves the result alone, so the drag goes on as the
    // stack decides.
    void OnSplitter(UINT, NMHDR* header, LRESULT*)
    {
        const auto& drag = *reinterpret_cast<MultiPaneSplitterNotify*>(header);
        Report(L"MultiPaneNotifySplitter: ", Kinds[drag.paneId].title, L" asks for ", drag.size, L" pixels");
    }

    /// Offers a menu that minimizes and restores the panes.
    void OnMoreButton(UINT id, NMHDR* header, LRESULT*)
    {
        Report(L"MultiPaneNotifyMoreButton");
        CMenu menu;
        menu.CreatePopupMenu();
        for (std::uint64_t pane = 0; pane < PaneCount; ++pane) {
            // Panes that are not in the stack get no entry. A tick means the pane is not
            // minimized. Command ids start at 1, because TrackPopupMenu returns 0 when nothing is
            // chosen.
            if (MultiPaneCtrl::PaneState state{}; Stack(id).GetPaneState(pane, state))
                menu.AppendMenu((state == PaneMinimized ? 0 : MF_CHECKED) |
                                    (Stack(id).IsDisabledPane(pane) ? MF_GRAYED : 0),
                                pane + 1, Kinds[pane].title);
        }
        const RECT button = reinterpret_cast<MultiPaneRectNotify*>(header)->rect;
        // The menu runs its own message loop, in which the page can be destroyed. The watch is
        // asked before any member is touched again.
        const LifeWatch self(*this);
        // TPM_RETURNCMD gives the choice as the return value instead of sending a command. The
        // menu hangs from the button's lower right corner.
        const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTALIGN, button.right,
                                               button.bottom, this);
        // Takes back the 1 that was added to the pane number: a choice of 3 is pane 2, Display.
        if (self && chosen > 0)
            ToggleMinimized(Stack(id), chosen - 1);
    }

    // Each stack flips by its own state, so the two can go opposite ways. At the start Display is
    // expanded on the left and collapsed on the right, and the first click minimizes both; if one
    // is then restored through its menu, the next click swaps them.
    void OnMinimizeDisplay()
    {
        for (const UINT stack : {LeftStack, RightStack})
            ToggleMinimized(Stack(stack), Display);
        Report(L"MinimizePane for Display");
    }

    void OnDisableEvents()
    {
        // One latch decides for both stacks, so unlike with minimizing they end up alike.
        const bool disable = ToggleLatch(DisableEvents);
        for (const UINT stack : {LeftStack, RightStack})
            Stack(stack).DisablePane(Events, disable);
        Report(L"DisablePane: Events is ", disable ? L"disabled" : L"enabled");
    }

    void OnRemoveNotes()
    {
        const bool remove = ToggleLatch(RemoveNotes);
        // Each stack is asked to remove the pane, and only one that has none gets it back. The
        // pane leaves the stack before its content is destroyed. A returning pane takes the state
        // that Build gave it: minimized on the left, expanded on the right.
        for (const UINT stack : {LeftStack, RightStack}) {
            if (Stack(stack).RemovePane(Notes))
                RemovePanel(ContentId(stack, Notes));
            else
                AddPane(Stack(stack), Notes, stack == LeftStack ? PaneMinimized : PaneExpanded);
        }
        Report(remove ? L"RemovePane" : L"AddPane", L" for Notes");
    }

    // Tells the stacks nothing; OnStateChanging reads the latch when the next change is asked for.
    void OnForbid() { Report(L"The user's changes are ", ToggleLatch(Forbid) ? L"forbidden" : L"allowed"); }

    // Serves four buttons. Each ends with the count, and CountChecked does nothing else, since it
    // matches none of the conditions before it.
    void OnTreeCommand(std::uint32_t id)
    {
        TreeCtrl& tree = Content<CameraContent>(Cameras).Tree();
        if (id == ExpandTree)
            tree.ExpandAll(TVI_ROOT);
        if (id == CollapseTree)
            tree.CollapseAll(TVI_ROOT);
        // The test of the id is part of the loop's condition, so the other buttons skip the loop,
        // and an empty tree ends it at once. Each root item is checked first and then everything
        // below it.
        for (HTREEITEM site = tree.GetRootItem(); site && id == CheckTree;
             site = tree.GetNextSiblingItem(site)) {
            tree.SetCheck(site);
            tree.SetCheckChildAllItems(site, TRUE);
        }
        std::list<HTREEITEM> checked;
        tree.GetCheckedItem(TVI_ROOT, checked);
        Report(L"GetCheckedItem: ", checked.size(), L" of ", tree.GetCount(), L" items are checked");
    }

    void OnNextEvent()
    {
        ListCtrl& list = Content<EventContent>(Events).List();
        // Wraps around: with five events, a mark of 4 leads to 0. With no mark the list gives -1,
        // and so the first event is chosen.
        list.SelectItem((list.GetSelectionMark() + 1) % list.GetItemCount());
    }

    // Kept for as long as the page, because putting Notes back makes new contents after Build has
    // ended.
    SkinResource* m_contentSkin = nullptr;
};

BEGIN_MESSAGE_MAP(PanesPage, Page)
    ON_NOTIFY_RANGE(MultiPaneNotifyGetPaneWnd, LeftStack, RightStack, &PanesPage::OnGetPaneWnd)
    ON_NOTIFY_RANGE(MultiPaneNotifyStateChanging, LeftStack, RightStack, &PanesPage::OnStateChanging)
    ON_NOTIFY_RANGE(MultiPaneNotifyStateChanged, LeftStack, RightStack, &PanesPage::OnStateChanged)
    ON_NOTIFY_RANGE(MultiPaneNotifySplitter, LeftStack, RightStack, &PanesPage::OnSplitter)
    ON_NOTIFY_RANGE(MultiPaneNotifyMoreButton, LeftStack, RightStack, &PanesPage::OnMoreButton)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(PanesPage, Page)
    ON_WIDGET_COMMAND(WidgetCmdClick, MinimizeDisplay, OnMinimizeDisplay)
    ON_WIDGET_COMMAND(WidgetCmdClick, DisableEvents, OnDisableEvents)
    ON_WIDGET_COMMAND(WidgetCmdClick, RemoveNotes, OnRemoveNotes)
    ON_WIDGET_COMMAND(WidgetCmdClick, Forbid, OnForbid)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, ExpandTree, CountChecked, OnTreeCommand)
    ON_WIDGET_COMMAND(WidgetCmdClick, NextEvent, OnNextEvent)
END_WIDGET_MAP()

const PageEntry<PanesPage>
    entry(60, L"panes", L"Panes",
          L"The multi-pane control, holding the five wrappers of the system's controls.");

}  // namespace
}  // namespace Gallery
