#include <mirel/ChannelSelCtrl.h>

#include "framework/resources/SkinDrawing.h"
#include "video/Cells.h"

#include <mirel/FontResource.h>

#include <string>
#include <utility>

namespace Tarn::Mirel {
namespace {

using Slots = ChannelSelSkinSlots;

struct Span {
    int start;
    int end;
};

// The place of a column or a row among `count` that share a length, with gaps between them.
Span PlaceAmong(int index, int count, int length, double gap)
{
    const double shared = length - (count - 1) * gap;
    return {CellEdge(index, count, shared, index * gap), CellEdge(index + 1, count, shared, index * gap)};
}

}  // namespace

BEGIN_MESSAGE_MAP(ChannelSelCtrl, DragControl)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ChannelSelCtrl::ChannelSelCtrl() : DragControl(L"Mirel - ChannelSelCtrl", LeftPressFocus::Always) {}

void ChannelSelCtrl::OnDestroy()
{
    m_items.clear();
    DragControl::OnDestroy();
}

void ChannelSelCtrl::SetChannel(const std::set<int>& ids)
{
    m_items.clear();
    for (const int id : ids)
        m_items.push_back({id});
    RecalcLayout(FALSE);
    Redraw();
    ReleaseMouse();
}

void ChannelSelCtrl::RemoveAllChannels()
{
    SetChannel({});
}

void ChannelSelCtrl::SetColumnCount(int count)
{
    if (count < 1)
        return;
    m_columnCount = count;
    RecalcLayout(FALSE);
    Redraw();
}

int ChannelSelCtrl::IsSelectedChannel(int id) const
{
    const int index = IndexOf(id);
    return index == NoCell ? 0 : m_items[index].selected;
}

int ChannelSelCtrl::GetSelectedChannel(std::set<int>& ids) const
{
    ids.clear();
    for (const ChannelItem& item : m_items) {
        if (item.selected)
            ids.insert(item.id);
    }
    return !ids.empty();
}

int ChannelSelCtrl::SelectChannel(int id, int select, int redraw)
{
    return SelectChannel(std::set{id}, select, redraw);
}

int ChannelSelCtrl::SelectChannel(const std::set<int>& ids, int select, int redraw)
{
    return SetField(ids, &ChannelItem::selected, select, redraw);
}

int ChannelSelCtrl::EnableChannel(int id, int enable, int redraw)
{
    return EnableChannel(std::set{id}, enable, redraw);
}

int ChannelSelCtrl::EnableChannel(const std::set<int>& ids, int enable, int redraw)
{
    return SetField(ids, &ChannelItem::disabled, !enable, redraw);
}

int ChannelSelCtrl::VisibleChannel(int id, int visible, int redraw)
{
    return VisibleChannel(std::set{id}, visible, redraw);
}

int ChannelSelCtrl::VisibleChannel(const std::set<int>& ids, int visible, int redraw)
{
    return SetField(ids, &ChannelItem::visible, visible, redraw);
}

int ChannelSelCtrl::SetField(const std::set<int>& ids, int ChannelItem::*field, int value, int redraw)
{
    bool any = false;
    for (const int id : ids) {
        if (const int index = IndexOf(id); index != NoCell) {
            m_items[index].*field = value;
            any = true;
        }
    }
    if (redraw)
        Redraw();
    return any;
}

int ChannelSelCtrl::IndexOf(int id) const
{
    const auto item = std::ranges::lower_bound(m_items, id, {}, &ChannelItem::id);
    return item != m_items.end() && item->id == id ? static_cast<int>(item - m_items.begin()) : NoCell;
}

int ChannelSelCtrl::IndexAt(CPoint point) const
{
    const auto item =
        std::ranges::find_if(m_items, [&](const ChannelItem& i) { return i.cell.PtInRect(point); });
    return item != m_items.end() ? static_cast<int>(item - m_items.begin()) : NoCell;
}

int ChannelSelCtrl::PointToChannel(const POINT& point, int& id, int& index) const
{
    index = IndexAt(point);
    id = NoCell;
    return IndexToChannelId(index, id);
}

int ChannelSelCtrl::ChannelToRect(int id, RECT& rect) const
{
    const int index = IndexOf(id);
    if (index == NoCell)
        return 0;
    rect = m_items[index].cell;
    return 1;
}

int ChannelSelCtrl::IndexToChannelId(int index, int& id) const
{
    if (index < 0 || index >= CellCount())
        return 0;
    id = m_items[index].id;
    return 1;
}

void ChannelSelCtrl::LayOutCells()
{
    RecalcLayout(TRUE);
}

void ChannelSelCtrl::RecalcLayout(int invalidate)
{
    const CRect client = ClientRect();
    if (client.IsRectEmpty() || m_items.empty())
        return;
    const int rowCount = (CellCount() - 1) / m_columnCount + 1;
    for (int index = 0; index < CellCount(); ++index) {
        const Span column = PlaceAmong(index % m_columnCount, m_columnCount, client.Width(), m_gap.cx);
        const Span row = PlaceAmong(index / m_columnCount, rowCount, client.Height(), m_gap.cy);
        m_items[index].cell = {column.start, row.start, column.end, row.end};
    }
    if (invalidate)
        Redraw();
}

bool ChannelSelCtrl::Drag::Covers(int index) const
{
    const auto [first, last] = std::minmax(pressIndex, endIndex);
    return first != NoCell && first <= index && index <= last;
}

int ChannelSelCtrl::DragEndAt(CPoint point) const
{
    const int index = IndexAt(point);
    return m_singleSelect && index != m_drag.pressIndex ? NoCell : index;
}

int ChannelSelCtrl::OnMousePress(UINT button, CPoint point)
{
    if (!TakeFocus())
        return 0;
    const int index = IndexAt(point);
    if (index == NoCell)
        return 0;
    m_drag = {.selects = button != RightButton, .pressIndex = index, .endIndex = index};
    HoldMouse();
    return 1;
}

void ChannelSelCtrl::FollowPointer(UINT, CPoint point)
{
    if (!m_drag.IsRunning()) {
        FollowHover(point);
        return;
    }
    m_hoverIndex = NoCell;
    const int end = DragEndAt(point);
    if (std::exchange(m_drag.endIndex, end) != end)
        Redraw();
}

void ChannelSelCtrl::FollowHover(CPoint point)
{
    const int index = IndexAt(point);
    if (index == NoCell)
        ReleaseMouse();
    else if (std::exchange(m_hoverIndex, index) != index)
        HoldMouse();
}

int ChannelSelCtrl::OnMouseRelease(UINT button, CPoint point)
{
    if (!HoldsMouse())
        return 0;
    m_drag.endIndex = DragEndAt(point);
    m_drag.selects = button == LeftButton;

    const LifeWatch self(*this);
    if (m_drag.IsRunning() && m_drag.endIndex != NoCell) {
        ChannelSelChangeNotify record{{}, ApplyDrag(), m_drag.selects};
        ForgetDrag();
        Redraw();
        NotifyParent(ChannelSelNotifySelChange, record.hdr);
    }
    if (self)
        ReleaseMouse();
    return 1;
}

std::set<int> ChannelSelCtrl::ApplyDrag()
{
    std::set<int> applied;
    for (int index = 0; index < CellCount(); ++index) {
        ChannelItem& item = m_items[index];
        if (m_drag.Covers(index) && item.visible && !item.disabled) {
            item.selected = m_drag.selects;
            applied.insert(item.id);
        }
    }
    return applied;
}

void ChannelSelCtrl::ForgetDrag()
{
    m_drag = {};
    m_hoverIndex = NoCell;
}

void ChannelSelCtrl::PaintCells(CDC& dc, const CRect& client)
{
    DrawSlot(dc, GetSkinResource(), Slots::Background, client);
    for (int index = 0; index < CellCount(); ++index) {
        if (m_items[index].visible)
            DrawCell(dc, m_items[index], CellSlot(index));
    }
}

std::uint64_t ChannelSelCtrl::CellSlot(int index) const
{
    const ChannelItem& item = m_items[index];
    const bool previewed = m_drag.Covers(index) && !item.disabled;
    if (previewed ? m_drag.selects : item.selected != 0)
        return Slots::CellSelected;
    if (item.disabled)
        return Slots::CellDisabled;
    return index == m_hoverIndex ? Slots::CellHover : Slots::Cell;
}

void ChannelSelCtrl::DrawCell(CDC& dc, const ChannelItem& item, std::uint64_t cellSlot)
{
    SkinResource* skin = GetSkinResource();
    const std::uint64_t look = cellSlot - Slots::Cell;
    DrawSlot(dc, skin, cellSlot, item.cell);
    if (skin->IsExistImage(Slots::Overlay + look)) {
        DrawSlot(dc, skin, Slots::Overlay + look, item.cell);
        return;
    }
    DrawLabel(dc, GetFont(TextFontSlot), ColorOr(skin, Slots::TextColor + look),
              std::to_wstring(std::int64_t{item.id} + 1), item.cell, DT_CENTER | DT_VCENTER);
}

}  // namespace Tarn::Mirel
