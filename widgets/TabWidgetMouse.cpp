// How the tab widget follows the mouse: hovering, its buttons, and the drag of a tab.

#include <mirel/TabWidget.h>

#include "framework/windows/WindowTools.h"
#include "widgets/TabParts.h"

#include <cstdlib>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr int DragDistance = 8;
constexpr std::uint64_t DragPollMilliseconds = 100;

}  // namespace

std::uint64_t TabWidget::HitTest(const POINT& point) const
{
    for (std::uint64_t index = 0; index < m_tabs.size(); ++index) {
        // PtInRect leaves out the right and bottom edges, so a point on the border of two tabs
        // belongs to the second one only.
        if (m_tabs[index]->tabRect.PtInRect(point))
            return index;
    }
    return NoId;
}

int TabWidget::HitTest(const POINT& point, std::uint64_t& tab, std::uint64_t& close) const
{
    tab = HitTest(point);
    const TabItem* item = GetTabItem(tab);
    // A hit on the close button counts as a hit on its tab too, so both outputs are set; PartAt
    // then prefers the close button.
    close = item && HasCloseButton(*item) && item->closeRect.PtInRect(point) ? tab : NoId;
    return item != nullptr;
}

int TabWidget::PartAt(CPoint point) const
{
    std::uint64_t tab = NoId;
    std::uint64_t close = NoId;
    if (HitTest(point, tab, close))
        return close == NoId ? TabParts::BodyOf(tab) : TabParts::CloseOf(tab);
    if (HasNewTabButton() && m_newTabRect.PtInRect(point))
        return TabParts::NewTab;
    return HasNewTabButton() && m_splitRect.PtInRect(point) ? TabParts::Split : PressTracker::NoPart;
}

int TabWidget::OnMouseMove(CPoint point)
{
    const int part = PartAt(point);
    if (m_tracker.IsTracking() && (m_dragged != NoId || m_dragStarted)) {
        // The tracker hears nothing while a tab is held, and so keeps the capture wherever the pointer goes.
        if (m_dragStarted && m_dragged != NoId && TabParts::TabOf(part) != m_hovered)
            NotifyIndex(TabNotifyDragging, m_dragged);
        return 1;
    }
    // While a button is held down, the hovered tab stays as it was.
    if (m_tracker.Pressed() == PressTracker::NoPart)
        m_hovered = TabParts::TabOf(part);
    m_tracker.Move(part);
    return 1;
}

int TabWidget::OnMouseLeftDown(CPoint point)
{
    const int part = PartAt(point);
    // The body of a tab acts on the press itself, while the buttons wait for the release.
    if (TabParts::IsBody(part))
        PressTab(TabParts::TabOf(part));
    else if (m_tracker.Press(part))
        UpdateDrawRect(&Bounds(), FALSE);
    return 1;
}

void TabWidget::PressTab(std::uint64_t index)
{
    const std::uint64_t serial = m_tabs[index]->serial;
    const bool wasTracking = m_tracker.IsTracking();
    const LifeWatch self(*this);
    // The result is ignored: a tab that the host refuses to select can still be dragged. Handlers
    // may move or remove the tab, hence the search by serial below.
    SetCurTab(index);
    // A handler that took the capture, say for a message box, also gets the release of this press.
    if (!self || (wasTracking && !m_tracker.IsTracking()))
        return;
    m_dragged = IndexOf(serial);
    if (m_dragged == NoId)
        return;
    m_pressPoint = CursorPosition();
    StartTimer(TabTimers::DragDetection, DragPollMilliseconds);
}

void TabWidget::OnTimer(std::uint64_t timerId)
{
    // Ticks for drag detection count only while a tab is held and its drag has not begun.
    if (timerId == TabTimers::InsertAnimation)
        AdvanceAnimation();
    else if (timerId == TabTimers::DragDetection && m_dragged != NoId && !m_dragStarted)
        DetectDrag();
}

void TabWidget::DetectDrag()
{
    const CSize moved = CursorPosition() - m_pressPoint;
    // A move of (7, 7) is not yet a drag, but (8, 0) is.
    if (std::abs(moved.cx) < DragDistance && std::abs(moved.cy) < DragDistance)
        return;
    StopTimer(TabTimers::DragDetection);
    // Set before the host is asked, so that if the gesture ends inside the handler, EndGesture
    // sends the matching TabNotifyEndDrag.
    m_dragStarted = true;
    const LifeWatch self(*this);
    // An answer of 1 refuses the drag. With both fields reset, the release sends no
    // TabNotifyEndDrag.
    if (NotifyIndex(TabNotifyBeginDrag, m_dragged) == 1 && self.Exists()) {
        m_dragged = NoId;
        m_dragStarted = false;
    }
}

int TabWidget::OnMouseLeftUp(CPoint point)
{
    const LifeWatch self(*this);
    // The click is handled before EndGesture, which ends the tracking that IsClick relies on.
    if (const int part = PartAt(point); m_tracker.IsClick(part))
        ClickPart(part);
    if (self.Exists())
        EndGesture();
    return 1;
}

void TabWidget::ClickPart(int part)
{
    if (part == TabParts::Split) {
        Notify(TabNotifySplitButton);
    } else if (part == TabParts::NewTab) {
        const LifeWatch self(*this);
        // The widget adds the tab itself only if the host answers 0 and the style leaves it to the
        // widget. The handler may destroy the widget, so the style is read last.
        if (Notify(TabNotifyNewTab) == 0 && self && !IsStyle(TabStyleNewTabManual))
            AddTab(L"", NoId, nullptr);
    } else {
        // Only a close button gets here, since OnMouseLeftDown never passes a body to the tracker.
        RemoveTab(TabParts::TabOf(part), TRUE);
    }
}

void TabWidget::OnMouseCaptureChanged()
{
    if (m_tracker.IsTracking())
        EndGesture();
}

void TabWidget::EndGesture()
{
    m_hovered = NoId;
    // The drag state is cleared before the host is told, so a nested call finds no drag and does
    // not report its end twice. A press that never became a drag only has its timer stopped.
    const std::uint64_t dragged = std::exchange(m_dragged, NoId);
    const LifeWatch self(*this);
    if (std::exchange(m_dragStarted, false))
        NotifyIndex(TabNotifyEndDrag, dragged);
    else if (dragged != NoId)
        StopTimer(TabTimers::DragDetection);
    if (self.Exists())
        m_tracker.End();
}

}  // namespace Tarn::Mirel
