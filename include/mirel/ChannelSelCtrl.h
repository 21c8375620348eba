#pragma once

#include <mirel/DragControl.h>

namespace Tarn::Mirel {

/// Each look of a cell has three slots: its background, the colour of its number, and an overlay, which is
/// drawn in place of the number where the skin has one. Selected wins over disabled, and that over hover.
struct ChannelSelSkinSlots {
    enum : std::uint64_t {
        Background,

        Cell,
        TextColor,
        Overlay,

        CellSelected,
        TextColorSelected,
        OverlaySelected,

        CellHover,
        TextColorHover,
        OverlayHover,

        CellDisabled,
        TextColorDisabled,
        OverlayDisabled
    };
};

/// A drag has ended on a cell. The record is a ChannelSelChangeNotify.
inline constexpr int ChannelSelNotifySelChange = -98;

struct ChannelSelChangeNotify {
    NMHDR hdr;
    std::set<int> ids;  ///< The channels that the drag applied to, changed or not. May be empty.
    int selected;       ///< 1 when it selected them, 0 when it deselected them.
};

/// Channels as a grid of cells, each with its id plus 1 at the top, in TextFontSlot.
/// A left drag selects the run of cells from the pressed one to the one released on, in reading order, and a
/// right drag deselects it; hidden and disabled cells are passed over. A drag ends with nothing applied when
/// it is released on no cell, the capture is lost or the channels are replaced. Only drags notify. The
/// control holds the mouse capture while the pointer is over a cell.
class MIREL_API ChannelSelCtrl : public DragControl {
public:
    ChannelSelCtrl();

    /// Replaces all cells by new ones: enabled, visible and not selected.
    void SetChannel(const std::set<int>& ids);
    void RemoveAllChannels();

    /// 16 at first. A count below 1 is ignored.
    void SetColumnCount(int count);
    void GetChannelGap(SIZE& gap) const { gap = m_gap; }
    /// Takes effect at the next change of the size, the channels or the column count.
    void SetChannelGap(const SIZE& gap) { m_gap = gap; }
    void SetChannelGap(int cx, int cy) { m_gap = {cx, cy}; }
    /// Lets a drag apply only when it ends on the cell where it began. Other cells stay selected.
    void SetSingleSelect(int single) { m_singleSelect = single != 0; }

    /// The value that selected the channel; 0 also for one without a cell.
    int IsSelectedChannel(int id) const;
    /// Replaces the contents of `ids`, and tells whether there are any.
    int GetSelectedChannel(std::set<int>& ids) const;

    // These skip the ids that have no cell, and tell whether any had one. A hidden cell keeps its place.

    int SelectChannel(int id, int select, int redraw);
    int SelectChannel(const std::set<int>& ids, int select, int redraw);
    int EnableChannel(int id, int enable, int redraw);
    int EnableChannel(const std::set<int>& ids, int enable, int redraw);
    int VisibleChannel(int id, int visible, int redraw);
    int VisibleChannel(const std::set<int>& ids, int visible, int redraw);

protected:
    /// Finds hidden and disabled cells too. Without a cell, both results are -1.
    int PointToChannel(const POINT& point, int& id, int& index) const;
    int ChannelToRect(int id, RECT& rect) const;
    int IndexToChannelId(int index, int& id) const;
    void RecalcLayout(int invalidate);

    int OnMousePress(UINT button, CPoint point) override;
    int OnMouseRelease(UINT button, CPoint point) override;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int NoCell = -1;

    struct ChannelItem {
        int id;
        int selected = 0;
        int disabled = 0;
        int visible = 1;
        CRect cell{0, 0, 0, 0};
    };

    struct Drag {
        bool selects = false;
        int pressIndex = NoCell;
        int endIndex = NoCell;

        bool IsRunning() const { return pressIndex != NoCell; }
        bool Covers(int index) const;
    };

    void LayOutCells() override;
    void PaintCells(CDC& dc, const CRect& client) override;
    void FollowPointer(UINT flags, CPoint point) override;
    void ForgetDrag() override;

    int CellCount() const { return static_cast<int>(m_items.size()); }
    int IndexOf(int id) const;
    int IndexAt(CPoint point) const;
    int DragEndAt(CPoint point) const;
    int SetField(const std::set<int>& ids, int ChannelItem::*field, int value, int redraw);
    void FollowHover(CPoint point);
    std::set<int> ApplyDrag();
    std::uint64_t CellSlot(int index) const;
    void DrawCell(CDC& dc, const ChannelItem& item, std::uint64_t cellSlot);

    std::vector<ChannelItem> m_items;  ///< By ascending id.
    int m_columnCount = 16;
    CSize m_gap{0, 0};
    bool m_singleSelect = false;
    Drag m_drag;
    int m_hoverIndex = NoCell;
};

}  // namespace Tarn::Mirel
