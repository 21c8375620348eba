#pragma once

#include <mirel/SkinResource.h>
#include <mirel/SkinnedWindow.h>
#include <mirel/ToolTipCtrl.h>

#include <list>
#include <map>
#include <string>

namespace Tarn::Mirel {

class ButtonWidget;
class SplitterWidget;

/// The nav bar lies above the panes. Without MultiPaneStyleNavAll there is then no nav bar at all.
inline constexpr DWORD MultiPaneStyleNavTop = 0x1;
/// The nav bar lists every pane, not only the minimized ones, and a click on its button expands or collapses
/// it.
inline constexpr DWORD MultiPaneStyleNavAll = 0x2;
/// MinimizePane is refused.
inline constexpr DWORD MultiPaneStyleNoMinimize = 0x4;
/// Collapsing is refused, and the title bars have no buttons.
inline constexpr DWORD MultiPaneStyleNoExpand = 0x8;

/// The images of buttons and splitters are copied when their pane, or the control, is created.
struct MultiPaneSkinSlots {
    enum : std::uint64_t {
        Background,

        ExpandedFrame,  ///< Over the whole pane. Its left, top and right pieces inset the title.
        ExpandedTitle,
        ExpandedTextColor,
        CollapsedFrame,
        CollapsedTitle,
        CollapsedTextColor,

        // Add the pane's icon index to these. Only the first is also drawn in the title bar.
        Icon = 31,
        IconPressed = 82,
        IconHover = 184,
        IconDisabled = 235,

        NavBackground = 286,
        NavButton,
        NavButtonPressed,
        NavButtonSticky,  ///< While the pane is expanded.
        NavButtonHover,
        NavButtonDisabled
    };

    // Add a MultiPaneButtonSlots value to these.
    static constexpr std::uint64_t ExpandButton = 7;
    static constexpr std::uint64_t CollapseButton = 15;
    static constexpr std::uint64_t MinimizeButton = 23;
    static constexpr std::uint64_t MoreButton = 292;

    /// Add a SplitterSkinSlots value.
    static constexpr std::uint64_t Splitter = 300;
};

/// The eight images of a title button or the more button.
struct MultiPaneButtonSlots {
    enum : std::uint64_t {
        Background,
        BackgroundPressed,
        BackgroundHover,
        BackgroundDisabled,
        Icon,
        IconPressed,
        IconHover,
        IconDisabled
    };
};

// WM_NOTIFY to the parent, which may change or remove panes, or destroy the control, in any of them.

/// During AddPane, with a MultiPaneGetPaneWndNotify.
inline constexpr int MultiPaneNotifyGetPaneWnd = -98;
/// The user wants to change a pane's state; a nonzero answer forbids it. With a MultiPaneStateNotify.
inline constexpr int MultiPaneNotifyStateChanging = -97;
/// Follows with the same record, also when the pane has refused that state.
inline constexpr int MultiPaneNotifyStateChanged = -96;
/// The more button was clicked. With a MultiPaneRectNotify.
inline constexpr int MultiPaneNotifyMoreButton = -95;
/// The drag of a pane's splitter has ended. With a MultiPaneSplitterNotify.
inline constexpr int MultiPaneNotifySplitter = -94;

// WM_NOTIFY from the two child windows to the control itself, with a MultiPaneIdNotify.

inline constexpr int ViewNotifyExpand = -98;
inline constexpr int ViewNotifyCollapse = -97;
inline constexpr int ViewNotifyMinimize = -96;
inline constexpr int NavBarNotifyPaneButton = -98;
/// With a MultiPaneRectNotify instead.
inline constexpr int NavBarNotifyMoreButton = -97;

/// Stacks the host's windows, each under a title bar and in the order of their ids, in a view that scrolls. A
/// nav bar holds a button for each minimized pane. All sizes start as 0, so set them before anything can
/// show.
///
/// Operations that take a pane id answer 0 when there is no such pane. They send no state notifications.
class MIREL_API MultiPaneCtrl : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()

public:
    class NavBar;
    class ViewCtrl;

    enum : std::uint64_t { MaxPaneId = 50 };
    /// The control ids of the two child windows, a ViewCtrl and a NavBar, which GetDlgItem finds, and the one
    /// suggested for the window of pane 0.
    enum : UINT { ViewId = 100, FirstPaneWndId = 101, NavBarId = 305 };

    enum ResizeRule : std::int32_t {
        ResizeFixed,
        ResizeVariable  ///< Has a splitter below it, and an equal share of the view's spare height.
    };

    enum PaneState : std::int32_t { PaneExpanded = 1, PaneCollapsed, PaneMinimized };

    /// One of a pane's widgets. The pointer is the widget of that class that its window holds under the id,
    /// or null: a host that holds the view or the nav bar may remove it, or put another in its place.
    ///
    /// A widget that the host takes out with RemoveWidget(id, FALSE) is the host's from then on, wherever it
    /// puts it, also back into its window. It draws as before for as long as the control lives, also after
    /// its pane is removed; when a pane with the same id is added again, it draws that pane's images. Where
    /// the control has no skin by then, it goes on drawing the earlier images, and the new pane's widgets
    /// have none. It must not outlive the control, whose private copies of the skin it draws from.
    template <class WidgetClass>
    struct PaneWidget {
        std::uint64_t widgetId = NoId;
        std::uint64_t resourceId = NoId;
        WidgetClass* widget = nullptr;
    };

    /// Heights include the title bar. Rectangles are in the view's client coordinates.
    struct Pane {
        std::uint64_t id = 0;
        CWnd* window = nullptr;  ///< May have been deleted: GetPaneWnd tells.
        HWND handle = nullptr;   ///< The control uses only this, so the host may delete `window` at any time.
        std::wstring title{};
        ResizeRule rule = ResizeFixed;
        std::uint64_t size = 0;
        std::uint64_t variableSize = 0;  ///< 0 stands for the title height.
        std::uint64_t min = 0;
        std::uint64_t max = 0;
        std::uint64_t icon = 0;
        int fill = 0;
        PaneState state = PaneExpanded;
        RECT rect{};
        int disabled = 0;
        PaneWidget<ButtonWidget> expandButton{};
        PaneWidget<ButtonWidget> collapseButton{};
        PaneWidget<ButtonWidget> minimizeButton{};
        PaneWidget<ButtonWidget> navButton{};
        RECT splitterRect{};
        int splitterShown = 0;
        PaneWidget<SplitterWidget> splitter{};
    };

    MultiPaneCtrl();
    ~MultiPaneCtrl() override;

    /// Only the right margin and the buttons' widths count. The minimize button never shows, whatever its
    /// size.
    void SetTitleSize(std::uint64_t height, const RECT& margins, const SIZE& expandSize,
                      const SIZE& collapseSize, const SIZE& minimizeSize);
    /// Only the right margin counts: the buttons line up from there.
    void SetNavBarSize(std::uint64_t height, const RECT& margins, const SIZE& navButtonSize,
                       const SIZE& moreButtonSize);
    /// The insets of the stack in the view, and the gap after each pane.
    void SetOffset(const RECT& offset, std::uint64_t gap);
    /// For the tips that show the titles of the nav buttons. The skin stays the caller's.
    void SetToolTipSkinResource(SkinResource* skin);

    /// Asks the parent for the pane's window with MultiPaneNotifyGetPaneWnd. 0 when it gives none; for an id
    /// above MaxPaneId or in use; while a widget of the host's holds one of the pane's widget ids in the view
    /// or the nav bar, also one that it took out of a pane and put back; and when the control, its view or
    /// its nav bar has no window. `min` and `max` bound a variable height; with `fill` the view's own height
    /// takes the place of `max`.
    int AddPane(std::uint64_t id, std::uint64_t icon, const std::wstring& title, std::uint64_t size,
                ResizeRule rule, std::uint64_t min, std::uint64_t max, int fill, PaneState state);
    int IsExistPane(std::uint64_t id) const { return m_panes.contains(id); }
    /// The window object that the parent gave, while it is the one attached to the pane's window; null once
    /// the host has deleted, destroyed or detached it.
    CWnd* GetPaneWnd(std::uint64_t id) const;
    /// Hides the pane's window, which stays the host's, and deletes the pane's widgets that are still where
    /// the control put them. A widget that the host took out, or put in their place, stays where the host put
    /// it; the id can be added again once no such widget is left in the view or the nav bar.
    int RemovePane(std::uint64_t id);
    void RemoveAllPanes();
    /// Does nothing: the panes always follow their ids.
    void SortPanes(const std::list<std::uint64_t>& ids);

    /// Expands or collapses, whatever the state. 0 for a disabled pane.
    int ExpandPane(std::uint64_t id, int expand);
    /// Minimizes or expands, whatever the state. 0 for a disabled pane.
    int MinimizePane(std::uint64_t id, int minimize);
    /// A disabled pane is hidden and takes no room. It keeps its state for when it is enabled again.
    int DisablePane(std::uint64_t id, int disable);
    int IsDisabledPane(std::uint64_t id) const;
    int GetPaneState(std::uint64_t id, PaneState& state) const;

    /// Repaints before it returns.
    int SetPaneTitle(std::uint64_t id, const std::wstring& title);
    /// Also makes the pane fixed.
    int SetPaneSize(std::uint64_t id, std::uint64_t size);
    /// Keeps the size within the pane's bounds, and makes the pane variable.
    int SetPaneVariableSize(std::uint64_t id, std::uint64_t size);
    /// The same, but a fixed pane refuses it. For a height saved from MultiPaneNotifySplitter.
    int RestorePaneHeight(std::uint64_t id, std::uint64_t size);

    /// Sends MultiPaneNotifySplitter. 0 when the parent answers nonzero.
    int SendNotifyPaneSplitter(UINT code, std::uint64_t id, std::uint64_t size);

protected:
    /// Valid until the pane is removed.
    Pane* GetPane(std::uint64_t id);
    /// Places the view and the nav bar. The argument is not used.
    void RecalcLayout(int redraw);

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    /// Turns a notch into WM_VSCROLL for this window. It is not in the message map: the control ignores the
    /// wheel.
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    afx_msg void OnPaneExpand(NMHDR* header, LRESULT* result);
    afx_msg void OnPaneCollapse(NMHDR* header, LRESULT* result);
    afx_msg void OnPaneMinimize(NMHDR* header, LRESULT* result);
    afx_msg void OnNavBarButton(NMHDR* header, LRESULT* result);
    afx_msg void OnNavBarMoreButton(NMHDR* header, LRESULT* result);

private:
    class Child;

    struct Metrics {
        int titleHeight = 0;
        int titleRightMargin = 0;
        int expandWidth = 0;
        int collapseWidth = 0;
        CRect offset{0, 0, 0, 0};
        int gap = 0;
        int navBarHeight = 0;
        int navRightMargin = 0;
        CSize navButton{0, 0};
        CSize moreButton{0, 0};
    };

    bool HasStyle(DWORD bit) const { return (GetStyle() & bit) != 0; }
    bool HasChildren() const;
    bool IsInNavBar(const Pane& pane) const;
    void ShowAndLayOut(HWND paneWindow, bool show);
    void ShowButtons(const Pane& pane);
    void ApplyState(const Pane& pane);
    int ChangeState(std::uint64_t id, PaneState state);
    void ChangeStateForUser(std::uint64_t id, PaneState state);
    void LayOutChildren();

    std::map<std::uint64_t, Pane> m_panes;
    Metrics m_metrics;
    SkinResource* m_toolTipSkin = nullptr;
    /// The copies of the skin that the widgets of the panes and the more button draw from, under the ids of
    /// their resources. They stay until the control goes, whoever holds those widgets by then, and are made
    /// anew when a pane with the same id comes again. It comes before the child windows, which go first.
    SkinResourcePool m_partSkins;
    std::unique_ptr<ViewCtrl> m_view;
    std::unique_ptr<NavBar> m_navBar;
};

/// What the view and the nav bar share. They keep no panes, sizes or skin of their own, but read the owner's.
/// One made without an owner, or one that is not its owner's own child, shows no panes.
class MIREL_API MultiPaneCtrl::Child : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()

public:
    ~Child() override;

private:
    /// Takes the owner's place when there is none. It comes first, for m_owner may refer to it.
    std::unique_ptr<MultiPaneCtrl> m_standIn;

protected:
    struct Parts;

    Child(const wchar_t* windowClass, MultiPaneCtrl* owner, std::uint64_t backgroundSlot);

    virtual void RecalcLayout(int redraw) = 0;
    /// Sets the widget pointers of the panes from what the window holds.
    virtual void RelinkWidgets() {}
    virtual bool IsOwnersChild() const { return false; }
    /// The owner's panes, or none.
    std::map<std::uint64_t, Pane>& Panes();
    const std::map<std::uint64_t, Pane>& Panes() const;
    Pane* PaneOf(std::uint64_t id);
    /// Takes what other windows cover out of the painting.
    virtual void ExcludeCovered(CDC&) {}
    /// Between the background and the widgets.
    virtual void DrawContent(CDC&) {}

    SkinResource* OwnerSkin() const { return m_owner.GetSkinResource(); }
    void NotifyOwner(int code, std::uint64_t paneId);
    /// What was moved must be painted sooner or later; with `now`, at once.
    void Refresh(int now);

    MultiPaneCtrl& m_owner;

private:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    void OnAddWidget(Widget* widget) override;
    void OnRemoveWidget(Widget* widget) override;
    void OnRemoveAllWidgets() override;

    std::uint64_t m_backgroundSlot;
    std::map<std::uint64_t, Pane> m_noPanes;
    /// A watch on each widget that this window made for a pane, by its widget id. It turns false once the
    /// widget leaves the window, so that a host's widget under the same id is never taken for it.
    std::map<std::uint64_t, LifeWatch> m_made;
};

/// The control's child window ViewId, the parent of the panes' windows: it stacks and scrolls them, and draws
/// their title bars. Its widgets are the panes' title buttons and splitters. It draws from the owner's skin
/// and font resource, whatever its own Create is given.
class MIREL_API MultiPaneCtrl::ViewCtrl : public Child {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    /// The owner must outlive the view. The view shows panes only as the owner's own child window.
    explicit ViewCtrl(MultiPaneCtrl* owner);

    /// Places the panes, their windows, buttons and splitters, and sets the scroll bar; with `redraw` it
    /// repaints at once. Moving the host's windows may change the panes or delete the control meanwhile.
    void RecalcLayout(int redraw) override;

private:
    friend class MultiPaneCtrl;
    struct Stacking;

    bool HasRoomFor(std::uint64_t paneId) const;
    void AddWidgetsOf(Pane& pane);
    void RemoveWidgetsOf(const Pane& pane);

    CRect ContentOf(const Pane& pane) const;
    void UpdateScrollBar();
    void PlacePanes();
    void PlaceTitleButtons(const Pane& pane) const;
    void MovePaneWindows();

    void RelinkWidgets() override;
    bool IsOwnersChild() const override { return m_owner.m_view.get() == this; }
    void ExcludeCovered(CDC& dc) override;
    void DrawContent(CDC& dc) override;
    void DrawTitle(CDC& dc, const Pane& pane);

    afx_msg void OnVScroll(UINT code, UINT thumb, CScrollBar* bar);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    const SplitterWidget* SplitterAt(CPoint point) const;

    void OnExpandButton(std::uint32_t widgetId);
    void OnCollapseButton(std::uint32_t widgetId);
    void OnMinimizeButton(std::uint32_t widgetId);
    void OnSplitterMoving(tagNotifyMsgHdr* header, std::int64_t* result);
    void OnSplitterMoved(tagNotifyMsgHdr* header, std::int64_t* result);
    const Pane* StoreDraggedSize(const tagNotifyMsgHdr& header);
};

/// The control's child window NavBarId: a strip with a button for each pane that it lists, and the more
/// button at its right end. A tip shows the title of the pane under the pointer. It draws from the owner's
/// skin, whatever its own Create is given.
class MIREL_API MultiPaneCtrl::NavBar : public Child {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    /// The owner must outlive the nav bar. The nav bar shows panes only as the owner's own child window.
    explicit NavBar(MultiPaneCtrl* owner);

    /// Lines the buttons up from the right; with `redraw` it repaints at once. Does nothing without the
    /// owner's skin.
    void RecalcLayout(int redraw) override;
    /// Passes the message on to the tip first.
    BOOL PreTranslateMessage(MSG* message) override;

private:
    friend class MultiPaneCtrl;

    bool HasRoomFor(std::uint64_t paneId) const;
    void AddButtonOf(Pane& pane);
    void RemoveButtonOf(const Pane& pane);
    void SetToolTipSkin(SkinResource* skin) { m_toolTip.SetSkinResource(skin); }
    void RelinkWidgets() override;
    bool IsOwnersChild() const override { return m_owner.m_navBar.get() == this; }

    void OnEngineCreate() override;
    void OnEngineDestroy() override;

    void OnNavButton(std::uint32_t widgetId);
    void OnMoreButton();
    afx_msg void OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);

    ToolTipCtrl m_toolTip;
    PaneWidget<ButtonWidget> m_moreButton;
};

/// Create a child of `parent`, visible only for PaneExpanded, and store it in `window`. It stays the host's.
struct MultiPaneGetPaneWndNotify {
    NMHDR hdr;
    std::uint64_t paneId;
    CWnd* window;
    std::int32_t controlId;  ///< A suggestion.
    CWnd* parent;
    RECT rect;  ///< Empty: the control places the window.
    MultiPaneCtrl::PaneState state;
};

struct MultiPaneStateNotify {
    NMHDR hdr;
    std::uint64_t paneId;
    MultiPaneCtrl::PaneState state;
};

struct MultiPaneRectNotify {
    NMHDR hdr;
    RECT rect;  ///< The more button, in screen coordinates.
};

struct MultiPaneSplitterNotify {
    NMHDR hdr;
    std::uint32_t code;  ///< SplitterNotifyMoved.
    std::uint64_t paneId;
    std::uint64_t size;
};

struct MultiPaneIdNotify {
    NMHDR hdr;
    std::uint64_t paneId;
};

}  // namespace Tarn::Mirel
