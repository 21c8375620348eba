#pragma once

#include <mirel/PressTracker.h>
#include <mirel/Widget.h>

#include <string>
#include <vector>

namespace Tarn::Mirel {

// Without one of these two the text of a tab stands at the left.
inline constexpr std::uint32_t TabStyleCenter = 0x1;
inline constexpr std::uint32_t TabStyleRight = 0x2;
/// A button after the last tab, which appends an empty tab unless the host objects.
inline constexpr std::uint32_t TabStyleNewTab = 0x4;
/// The same button, but it only notifies. Wins over TabStyleNewTab.
inline constexpr std::uint32_t TabStyleNewTabManual = 0x8;
/// The right half of that button sends TabNotifySplitButton. The image is still drawn into the left half
/// only, so use a SkinStaticImage, which keeps its size.
inline constexpr std::uint32_t TabStyleSplitNewTab = 0x10;
/// Close buttons, on the tabs that have theirs enabled.
inline constexpr std::uint32_t TabStyleClose = 0x20;
/// The tabs are stacked, and their texts use the rotated fonts of TabFontSlots.
inline constexpr std::uint32_t TabStyleVertText = 0x40;
/// The tabs are stacked, with upright texts.
inline constexpr std::uint32_t TabStyleVertical = 0x100;

struct TabIndexNotify {
    tagNotifyMsgHdr hdr;
    std::uint64_t index;
};

struct TabSelectionNotify {
    tagNotifyMsgHdr hdr;
    std::uint64_t oldTab;
    std::uint64_t newTab;
};

struct TabRemovingNotify {
    tagNotifyMsgHdr hdr;
    std::uint64_t index;
    std::uint64_t flag;  ///< What RemoveTab was given; 1 from RemoveAllTabs and the close buttons.
};

/// TabIndexNotify.
inline constexpr int TabNotifyInserted = -98;
/// TabSelectionNotify. A result other than 0 keeps the old tab.
inline constexpr int TabNotifySelChanging = -97;
/// TabSelectionNotify. Also follows the removal of the current tab, even when the index stays the same.
inline constexpr int TabNotifySelChanged = -96;
/// TabRemovingNotify, while the tab is still there. A result other than 0 keeps it.
inline constexpr int TabNotifyRemoving = -95;
/// The header alone. RemoveAllTabs has left no tab. GetCurTab still gives the old index.
inline constexpr int TabNotifyAllRemoved = -94;
/// The header alone. The last tab has gone, in whichever way.
inline constexpr int TabNotifyEmpty = -93;
/// TabIndexNotify. The pressed tab was pulled 8 pixels. A result of exactly 1 cancels the drag.
inline constexpr int TabNotifyBeginDrag = -92;
/// TabIndexNotify, for every move off the dragged tab. The host reorders with HitTest and SwapTab.
inline constexpr int TabNotifyDragging = -91;
/// TabIndexNotify. The index is NoId when the dragged tab was removed on the way.
inline constexpr int TabNotifyEndDrag = -90;
/// The header alone. With a result other than 0 no tab is appended.
inline constexpr int TabNotifyNewTab = -89;
/// The header alone.
inline constexpr int TabNotifySplitButton = -88;

/// The window timers that the widget uses. A window has only one of each: when another widget starts the
/// first while a new tab is growing in, that tab stays unfinished until the next insertion.
struct TabTimers {
    enum : std::uint64_t { InsertAnimation = 1, DragDetection };
};

struct TabFontSlots {
    enum : std::uint64_t { Text, Sideways, SidewaysCurrent };
};

struct TabSkinSlots {
    enum : std::uint64_t {
        Strip,  ///< Right of the last tab.

        /// The height of its centre piece is that of every tab in a row; they stand on the widget's bottom.
        TabCurrent,
        Tab,
        TabDragged,
        TabHover,  ///< Drawn slightly translucent.

        TextColorCurrent,
        TextColor,
        TextColorDragged,
        TextColorHover,

        Close,  ///< Gives the size of the close buttons. Texts leave that room even where there is none.
        ClosePressed,
        CloseHover,

        NewTab,  ///< Gives the size of the new-tab button. Tabs leave that room even where there is none.
        NewTabPressed,
        NewTabHover,
        NewTabSplitPressed,
        NewTabSplitHover,

        Icon  ///< Add the icon number.
    };
};

/// A strip of tabs. The host keeps whatever they stand for; the tabs' data pointers are never followed or
/// freed. WidgetStyleDisabled has no effect. A handler may change the tabs inside any notification.
/// The operations on one tab answer 0 for an index that is not below the count.
class MIREL_API TabWidget : public Widget,
                            public WidgetDrawEvent,
                            public WidgetMouseEvent,
                            public WidgetTimerEvent,
                            public WidgetSizeEvent {
public:
    /// An icon number that is not below this, NoId by convention, means no icon.
    enum : std::uint64_t { IconCount = 20 };

    struct TabItem {
        std::wstring text;
        unsigned char* data = nullptr;
        int closeEnabled = 1;
        CRect animatedRect{0, 0, 0, 0};
        CRect tabRect{0, 0, 0, 0};
        CRect closeRect{0, 0, 0, 0};
        std::uint64_t icon = NoId;

        /// Finds the tab again after a handler has had the chance to move it.
        std::uint64_t serial = 0;
        /// The host is being asked about its removal, or has agreed to it, and is not asked a second time.
        bool leaving = false;
    };

    TabWidget();
    ~TabWidget() override;

    std::uint64_t AddTab(const std::wstring& text, std::uint64_t icon, unsigned char* data);
    /// Inserts before that tab; NoId or the count appends. Returns the index, or NoId for one beyond the
    /// count. The new tab is not selected, and the current index does not move: after an insertion at or
    /// before it, it names another tab. Add the widget to its window first, or the tab never finishes growing
    /// in.
    std::uint64_t InsertTab(std::uint64_t index, const std::wstring& text, std::uint64_t icon,
                            unsigned char* data);
    /// Asks the host, and answers 0 when it objects. The flag only goes into TabNotifyRemoving.
    int RemoveTab(std::uint64_t index, int flag);
    /// Asks the host about each tab, and only then removes any. The first that is kept becomes current,
    /// without a notification. Does nothing during a drag. Destroy calls it.
    void RemoveAllTabs();
    /// 0 also for equal indices. The selection and a drag follow their tab. Unless one of the two is current,
    /// both keep their places on the screen until the next layout.
    int SwapTab(std::uint64_t first, std::uint64_t second);
    std::uint64_t GetTabCount() const { return m_tabs.size(); }

    /// NoId for none.
    std::uint64_t GetCurTab() const { return m_current; }
    /// Notifies as a click does, and answers 0 when the host objects.
    int SetCurTab(std::uint64_t index);

    int GetTabText(std::uint64_t index, std::wstring& text) const;
    int SetTabText(std::uint64_t index, const std::wstring& text);
    int GetTabIcon(std::uint64_t index, std::uint64_t& icon) const;
    int SetTabIcon(std::uint64_t index, std::uint64_t icon);
    unsigned char* GetTabData(std::uint64_t index) const;
    int SetTabData(std::uint64_t index, unsigned char* data);
    /// A button that was off at the last layout gets its place at the next.
    int EnableTabCloseButton(std::uint64_t index, int enable);

    // Both start as 150, and take effect at the next layout: a change of size, of the tabs or of the
    // selection.
    void SetTabMaxWidth(std::uint64_t width) { m_maxWidth = width; }
    /// For stacked tabs.
    void SetTabMaxHeight(std::uint64_t height) { m_maxHeight = height; }

    /// The tab at the point, or NoId.
    std::uint64_t HitTest(const POINT& point) const;
    int GetTabRect(std::uint64_t index, CRect& rect) const;
    /// Of a split button, the left half. With no tab left the button is not drawn, but still takes clicks.
    void GetNewTabRect(CRect& rect) const { rect = m_newTabRect; }

    /// Draws a tab in its dragged look, for a drag image of the host's.
    void DrawDragTab(std::uint64_t index, CDC& dc, CPoint topLeft);

protected:
    void OnDestroy() override;
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseMove(CPoint point) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    void OnMouseCaptureChanged() override;
    void OnTimer(std::uint64_t timerId) override;
    void OnSize(const RECT& rect) override;

    /// Null for an index that is not below the count.
    TabItem* GetTabItem(std::uint64_t index) const;
    /// Whether a tab is at the point. `close` is that tab too when the point is on its close button.
    int HitTest(const POINT& point, std::uint64_t& tab, std::uint64_t& close) const;
    /// Does nothing without a skin or a height.
    void RecalcLayout(int redraw);
    /// With a place, the tab's top-left corner goes there.
    void DrawTab(int dragImage, std::uint64_t index, TabItem* item, POINT* place, CDC& dc,
                 SkinResource* skin);

private:
    std::uint64_t IndexOf(std::uint64_t serial) const;
    std::int64_t Notify(int code);
    std::int64_t NotifyIndex(int code, std::uint64_t index);
    std::int64_t NotifySelection(int code, std::uint64_t oldTab, std::uint64_t newTab);
    bool MayRemove(std::uint64_t index, int flag);
    void Erase(std::uint64_t index);
    void AnnounceIfEmpty();

    bool HasNewTabButton() const;
    bool HasCloseButton(const TabItem& item) const;
    CRect PlaceOfTab(std::uint64_t index, SkinResource& skin) const;
    void LayOutTab(std::uint64_t index, SkinResource& skin);
    void LayOutNewTabButton(SkinResource& skin);
    void AdvanceAnimation();

    void PrepareDc(CDC& dc) const;
    std::uint64_t NewTabSlot() const;
    void DrawTabText(CDC& dc, const TabItem& item, bool current, COLORREF color, const CRect& rect);

    int PartAt(CPoint point) const;
    void PressTab(std::uint64_t index);
    void ClickPart(int part);
    void DetectDrag();
    void EndGesture();

    PressTracker m_tracker{*this, PressTracker::RedrawScope::WidgetRect};
    std::vector<std::unique_ptr<TabItem>> m_tabs;
    std::uint64_t m_lastSerial = 0;
    std::uint64_t m_current = NoId;
    std::uint64_t m_hovered = NoId;
    std::uint64_t m_dragged = NoId;
    std::uint64_t m_animated = NoId;
    CPoint m_pressPoint{0, 0};
    bool m_dragStarted = false;
    CRect m_newTabRect{0, 0, 0, 0};
    CRect m_splitRect{0, 0, 0, 0};
    std::uint64_t m_maxWidth = 150;
    std::uint64_t m_maxHeight = 150;
};

}  // namespace Tarn::Mirel
