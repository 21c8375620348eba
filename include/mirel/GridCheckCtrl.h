#pragma once

#include <mirel/DragControl.h>

#include <optional>
#include <string>

namespace Tarn::Mirel {

/// A drag that sets a value shows that value's colour in place of the hatch.
inline constexpr DWORD GridCheckStyleValuePreview = 0x10;
inline constexpr DWORD GridCheckStyleNoRightDrag = 0x20;
/// The preview of a drag has an outline, and a value's colour is lightened in it.
inline constexpr DWORD GridCheckStyleOutline = 0x40;

struct GridCheckSkinSlots {
    enum : std::uint64_t {
        Background,
        GridColor,
        SetPreviewColor,
        ClearPreviewColor,
        HeaderTextColor,

        /// Add a cell's value to this. A cell whose value has no colour is not filled.
        ValueColor = 100
    };
};

/// Cells were set, by the user or the host, if only to the values they had. The record is a plain NMHDR.
inline constexpr int GridCheckNotifyCheckChange = -98;

/// A table of cells whose values choose their colours, with a header for each row and column, in
/// TextFontSlot. A left drag sets a rectangle of cells to the drag value and a right drag sets it to 0; the
/// button that is released decides. A drag ends with nothing applied when the capture is lost or the cells
/// are replaced.
class MIREL_API GridCheckCtrl : public DragControl {
public:
    /// The most rows, and the most columns.
    enum : std::uint64_t { MaxCount = 65536 };

    GridCheckCtrl();

    /// Replaces all cells and headers by empty ones. A count above MaxCount is refused and changes nothing.
    void SetRowColCount(std::uint64_t rows, std::uint64_t cols);
    std::uint64_t GetRowCount() const { return m_rows.count; }
    std::uint64_t GetColCount() const { return m_cols.count; }

    /// 0 where there is no cell.
    std::uint64_t GetCheck(std::uint64_t row, std::uint64_t col) const;
    /// Notifies the parent. 0 where there is no cell.
    int SetCheck(std::uint64_t row, std::uint64_t col, std::uint64_t value, int redraw);
    /// Notifies the parent, also without cells.
    void SetAllCheck(std::uint64_t value, int redraw);
    /// 1 at first.
    void SetDragCheck(std::uint64_t value) { m_dragCheck = value; }

    // These give 0 or null past the last header, and do not redraw. The data stays the caller's.

    int SetRowHeaderText(std::uint64_t index, std::wstring text)
    {
        return m_rows.SetText(index, std::move(text));
    }
    int SetColHeaderText(std::uint64_t index, std::wstring text)
    {
        return m_cols.SetText(index, std::move(text));
    }
    BYTE* GetRowHeaderData(std::uint64_t index) const { return m_rows.Data(index); }
    BYTE* GetColHeaderData(std::uint64_t index) const { return m_cols.Data(index); }
    int SetRowHeaderData(std::uint64_t index, BYTE* data) { return m_rows.SetData(index, data); }
    int SetColHeaderData(std::uint64_t index, BYTE* data) { return m_cols.SetData(index, data); }

    // Cells and headers move only at the next change of the size or the counts. Hidden headers measure 0;
    // setting their size shows them, and a negative size counts as 0.

    void ShowRowHeader(int show, int redraw) { ShowHeaders(m_rows, show, redraw); }
    void ShowColHeader(int show, int redraw) { ShowHeaders(m_cols, show, redraw); }
    void SetRowHeaderWidth(int width) { m_rows.SetHeaderSize(width); }
    void SetColHeaderHeight(int height) { m_cols.SetHeaderSize(height); }
    int GetRowHeaderWidth() const { return m_rows.HeaderSize(); }
    int GetColHeaderHeight() const { return m_cols.HeaderSize(); }
    static constexpr int GetDefaultRowHeaderWidth() { return 100; }
    static constexpr int GetDefaultColHeaderHeight() { return 25; }

protected:
    /// Removes the cells and the headers. The counts stay.
    void RemoveAll();
    int HitTest(const POINT& point, std::uint64_t& row, std::uint64_t& col) const;
    void RecalcLayout(int invalidate);
    static void FillDotRect(CDC* dc, CRect& rect, COLORREF color);

    int OnMousePress(UINT button, CPoint point) override;
    int OnMouseRelease(UINT button, CPoint point) override;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct GridHeader {
        CRect rect{0, 0, 0, 0};
        std::wstring text;
        BYTE* data = nullptr;
    };

    /// The rows, or the columns.
    struct MIREL_API Axis {
        explicit Axis(int headerSize) : shownSize(headerSize) {}

        int SetText(std::uint64_t index, std::wstring text);
        int SetData(std::uint64_t index, BYTE* data);
        BYTE* Data(std::uint64_t index) const;
        void SetHeaderSize(int size);
        int HeaderSize() const { return shown ? shownSize : 0; }
        int Edge(std::uint64_t index, int start, int end) const;

        std::uint64_t count = 0;
        std::vector<GridHeader> headers;
        int shownSize;
        bool shown = true;
    };

    struct Preview;

    void LayOutCells() override;
    void PaintCells(CDC& dc, const CRect& client) override;
    void FollowPointer(UINT flags, CPoint point) override;
    void ForgetDrag() override;

    // A cell is named by its column (x) and its row (y).

    bool HasCell(std::uint64_t row, std::uint64_t col) const;
    std::size_t IndexOf(std::uint64_t row, std::uint64_t col) const { return row * m_cols.count + col; }
    CRect CellRect(CPoint cell) const;
    std::optional<CPoint> CellAt(CPoint point) const;
    std::optional<CPoint> NearestCell(CPoint point) const;

    void DropCells();
    void ShowHeaders(Axis& axis, int show, int redraw);
    void ReportChange(int redraw);
    bool HasStyle(DWORD style) const { return m_hWnd && (GetStyle() & style); }

    std::optional<Preview> DragPreview() const;
    void DrawValues(CDC& dc, const std::optional<Preview>& preview) const;
    void DrawHeaders(CDC& dc, const CRect& client);

    Axis m_rows{GetDefaultRowHeaderWidth()};
    Axis m_cols{GetDefaultColHeaderHeight()};
    std::vector<std::uint64_t> m_values;  ///< Row by row.
    CPoint m_pressCell{0, 0};
    CPoint m_endCell{0, 0};
    bool m_dragSets = false;
    std::uint64_t m_dragCheck = 1;
};

}  // namespace Tarn::Mirel
