#pragma once

#include <mirel/DragControl.h>
#include <mirel/ZoneGrid.h>

namespace Tarn::Mirel {

class HatchSheet;

/// The hatch colours are read once, when the window is created. A block shows the first that applies of
/// select preview, clear preview, test mark and selection.
struct MotionSetSkinSlots {
    enum : std::uint64_t {
        Background,  ///< Drawn while there is no background image.
        GridColor,
        SelectedColor,
        SelectPreviewColor,
        ClearPreviewColor,
        TestColor
    };
};

/// A drag has been applied. The record is a MotionSetBlockNotify.
inline constexpr int MotionSetNotifyBlockChange = -98;

struct MotionSetBlockNotify {
    NMHDR hdr;
    int selected;  ///< 1 when the drag selected its blocks, 0 when it cleared them.
};

/// An editor of motion zones over a picture. A zone is a grid of blocks that covers the client area; the
/// current one is shown. A left drag selects a rectangle of blocks and a right drag clears one; the button
/// that is released first decides. A drag ends with nothing applied when the capture is lost, or when its
/// grid is replaced or stops being the current one.
///
/// The window starts with one zone of one block, in place of any made before, and its end removes all zones.
/// For a zone that does not exist, an operation does nothing and returns 0. Changes to the current zone
/// redraw, unless noted; none of them notifies.
class MIREL_API MotionSetCtrl : public DragControl {
public:
    /// The host gives the values their meaning.
    enum MotionSetType : int {};

    /// The largest `n` of the operations that take row masks.
    enum : int { MaxMaskCount = 64 };

    MotionSetCtrl();
    ~MotionSetCtrl() override;

    /// Replaces all zones by new ones without blocks. The current index stays, even if it then names no zone.
    /// 0 for a count below 1.
    int SetZoneCount(int count);
    int GetZoneCount() const { return static_cast<int>(m_zones.size()); }
    int SetCurZone(int zone);
    int GetCurZone() const { return m_curZone; }

    // The sensitivity, the data and the type are only kept for the host.

    int SetZoneSens(int zone, int sens);
    int GetZoneSens(int zone) const;
    int SetZoneData(int zone, std::uint64_t data);
    std::uint64_t GetZoneData(int zone) const;
    void SetMotionSetType(MotionSetType type) { m_type = type; }
    MotionSetType GetMotionSetType() const { return m_type; }

    /// Other counts than the present ones make a new grid, which takes over the selection as
    /// ZoneGrid::Resize describes. 0 for a count above ZoneGrid::MaxCount.
    int SetBlockCount(int zone, int columns, int rows);
    int SetBlockCount(int zone, int count) { return SetBlockCount(zone, count, count); }
    int GetBlockCount(int zone, int& columns) const;
    int GetBlockCount(int zone, int& columns, int& rows) const;

    // The selection and the test marks as `rows[row][column]`, or as `n` row masks whose bit 0 is column 0.
    // Blocks beyond the counts are left alone, and places without a block read as 0. A null array or row, and
    // an `n` outside 1 to MaxMaskCount, are refused. GetBlock tells whether it met a selected block.

    int SetBlock(int zone, BYTE** rows, int columns, int rowCount);
    int GetBlock(int zone, BYTE** rows, int columns, int rowCount) const;
    int SetBlock(int zone, const std::uint64_t* masks, int n);
    int GetBlock(int zone, std::uint64_t* masks, int n) const;
    void SetTestBlock(int zone, BYTE** rows, int columns, int rowCount);
    void GetTestBlock(int zone, BYTE** rows, int columns, int rowCount) const;
    void SetTestBlock(int zone, const std::uint64_t* masks, int n);
    void GetTestBlock(int zone, std::uint64_t* masks, int n) const;

    /// Clear and select every block.
    void Reset(int zone);
    void SetAll(int zone);

    // The selection as one rectangle in a space of the host's, such as a video picture, whose size is the
    // window max size. A zone that is not current keeps the layout of the client size at which it last was
    // current or got its grid.

    int SetWindowMaxSize(int zone, const CSize& size);
    int GetWindowMaxSize(int zone, CSize& size) const;
    /// Replaces the selection as ZoneGrid::SelectRect describes. Does not redraw.
    int SetWindowRect(int zone, const CRect& rect);
    /// The bounds of the selection. 0 when there is none, or the max size or the client area has a side of 0.
    int GetWindowRect(int zone, CRect& rect) const;
    using CWnd::GetWindowRect;

    /// Takes the bitmap over and stretches it over the client area. An earlier one is not deleted: call
    /// RemoveBackgroundImage first.
    void SetBackgroundImage(HBITMAP bitmap);
    /// Deletes the bitmap.
    void RemoveBackgroundImage();

    /// On at first. While it is off, a press first clears the zone, and a right press does no more than that:
    /// it does not notify.
    void SetMultiSelection(int multiple) { m_multiSelection = multiple; }
    int IsMultiSelection() const { return m_multiSelection; }

protected:
    class Zone : public ZoneGrid {
    public:
        int sensitivity = 0;
        std::uint64_t data = 0;
        CSize windowMaxSize{0, 0};
    };

    /// Names the selection itself, or the preview of a left or a right drag.
    enum DragState : int { DragNone, DragSelect, DragClear };

    enum : int { CurrentZone = -1 };

    /// Null when there is no such zone. Valid until the zones are replaced.
    Zone* GetZone(int zone);
    const Zone* GetZone(int zone) const;
    void RemoveAll();
    /// Takes CurrentZone too.
    void RecalcLayout(int zone);
    /// Marks the current zone's blocks from one cell to another. Does not redraw.
    void SetBlock(CPoint from, CPoint to, int value, DragState state);
    static void FillDotRect(CDC* dc, CRect rect, COLORREF color);

    int OnMousePress(UINT button, CPoint point) override;
    int OnMouseRelease(UINT button, CPoint point) override;

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LayOutCells() override;
    void PaintCells(CDC& dc, const CRect& client) override;
    void FollowPointer(UINT flags, CPoint point) override;
    void ForgetDrag() override;

    int WriteBytes(int zone, ZoneGrid::Mark mark, BYTE** rows, int columns, int rowCount);
    int ReadBytes(int zone, ZoneGrid::Mark mark, BYTE** rows, int columns, int rowCount) const;
    int WriteMasks(int zone, ZoneGrid::Mark mark, const std::uint64_t* masks, int n);
    int ReadMasks(int zone, ZoneGrid::Mark mark, std::uint64_t* masks, int n) const;
    void SelectEvery(int zone, int selected);
    void RedrawIfCurrent(int zone);
    std::optional<CPoint> NearestCell(const Zone& zone, CPoint point) const;

    std::vector<Zone> m_zones;
    int m_curZone = 0;
    MotionSetType m_type{};
    int m_multiSelection = 1;
    CPoint m_anchorCell{0, 0};
    CPoint m_currentCell{0, 0};
    CBitmap m_background;
    std::unique_ptr<HatchSheet> m_hatches;
};

}  // namespace Tarn::Mirel
