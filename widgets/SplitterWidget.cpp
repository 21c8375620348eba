/*
 * Draws a bar that the user drags along one axis within a range, with an optional snap button that
 * flips between two states. A press is offered to the snap button's tracker first and otherwise
 * starts a captured drag, and later moves go to whichever of the two is active. During a drag the
 * host hears of each change of position, and the release reports the final one. A host's handler
 * may destroy the widget, so members are touched after a notification only when a LifeWatch says
 * the widget is still there.
 */
#include <mirel/SplitterWidget.h>

#include "framework/resources/SkinDrawing.h"
#include "widgets/Looks.h"
#include "widgets/Ranges.h"

#include <utility>

namespace Tarn::Mirel {
namespace {

using Slots = SplitterSkinSlots;

constexpr int SnapPart = 0;

}  // namespace

SplitterWidget::SplitterWidget() : Widget(WidgetTypeSplitter) {}

SplitterWidget::~SplitterWidget() = default;

void SplitterWidget::SetPos(int position)
{
    if (position == m_position)
        return;
    m_position = RaiseThenLower(position, m_minimum, m_maximum);
    UpdateDraw(FALSE);
}

void SplitterWidget::GetRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void SplitterWidget::SetRange(int minimum, int maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    // The old position may lie outside the new range: 80 becomes 50 when the range shrinks from
    // 0-100 to 0-50. The host gets no notification of this.
    m_position = RaiseThenLower(m_position, minimum, maximum);
    UpdateDraw(FALSE);
}

void SplitterWidget::SetSnapState(int state)
{
    m_snapState = state;
    UpdateDraw(FALSE);
}

void SplitterWidget::UpdateStyle()
{
    RecalcLayout(TRUE);
}

void SplitterWidget::OnSize(const RECT&)
{
    RecalcLayout(TRUE);
}

void SplitterWidget::RecalcLayout(int redraw)
{
    m_snapRect.SetRectEmpty();
    if (IsStyle(SplitterStyleSnap)) {
        const CSize image = ImageSize(GetSkinResource(), Slots::Snap);
        // The button spans the whole thickness of the bar and is centred along it; only its length
        // comes from the image.
        m_snapRect =
            CenteredIn(Bounds(), IsStyle(SplitterStyleVertical) ? CSize(Bounds().Width(), image.cy)
                                                                : CSize(image.cx, Bounds().Height()));
    }
    if (redraw)
        UpdateDraw(FALSE);
}

void SplitterWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    DrawSlot(dc, skin, Slots::Bar, Bounds());
    if (!IsStyle(SplitterStyleSnap))
        return;
    const LookOffset look = LookOffsetOf(m_snapTracker, SnapPart);
    DrawSlot(dc, skin, SlotOf(Slots::Snap, look), m_snapRect);
    DrawGlyph(dc, skin, m_snapState ? Slots::GlyphOn : Slots::GlyphOff, look, m_snapRect);
}

int SplitterWidget::SnapPartAt(CPoint point) const
{
    return HitTestSnap(point) ? SnapPart : PressTracker::NoPart;
}

int SplitterWidget::Across(CPoint point) const
{
    return IsStyle(SplitterStyleVertical) ? point.x : point.y;
}

/// Whether the position changed. The anchor moves only as far as the position did, so a pointer that
/// overshoots an end of the range must come back before the bar moves again.
bool SplitterWidget::FollowPointer(CPoint point)
{
    // Range 0 to 100, position 90, anchor 50: a pointer at 70 asks for 110 and gets 100, and the
    // anchor moves by 10 to 60. At 65 the bar still stays at 100, and at 55 it goes to 95.
    const int position = RaiseThenLower(m_position + (Across(point) - m_dragAnchor), m_minimum, m_maximum);
    m_dragAnchor += std::int64_t{position} - m_position;
    return std::exchange(m_position, position) != position;
}

void SplitterWidget::Report(int code, int value)
{
    const LifeWatch self(*this);
    WidgetValueNotify record{{}, value};
    SendNotify(code, &record.hdr);
    if (self)
        UpdateDraw(FALSE);
}

int SplitterWidget::OnMouseMove(CPoint point)
{
    if (IsStyle(SplitterStyleDisabled))
        ReleaseMouse();
    else if (!m_dragging)
        m_snapTracker.Move(m_snapTracker.IfUncovered(SnapPartAt(point)));
    else if (FollowPointer(point))
        Report(SplitterNotifyMoving, m_position);
    return 1;
}

int SplitterWidget::OnMouseLeftDown(CPoint point)
{
    if (IsStyle(SplitterStyleDisabled) || m_dragging)
        return 1;
    if (m_snapTracker.Press(SnapPartAt(point))) {
        UpdateDraw(FALSE);
    } else if (!m_snapTracker.IsTracking() && Bounds().PtInRect(point)) {
        m_dragAnchor = Across(point);
        const LifeWatch self(*this);
        StartMouseCapture();
        // Set only after the capture call, so a capture change that arrives during that call finds
        // no drag to end.
        if (self)
            m_dragging = true;
    }
    return 1;
}

int SplitterWidget::OnMouseLeftUp(CPoint point)
{
    const bool enabled = !IsStyle(SplitterStyleDisabled);
    // Read before ReleaseMouse, which clears m_dragging. The final report is sent even if the
    // position has not changed since the last move.
    const bool dragged = enabled && m_dragging;
    const LifeWatch self(*this);
    if (enabled && m_snapTracker.IsClick(m_snapTracker.IfUncovered(SnapPartAt(point)))) {
        m_snapState = !m_snapState;
        Report(SplitterNotifySnap, m_snapState);
    }
    if (self.Exists())
        ReleaseMouse();
    if (self && dragged) {
        FollowPointer(point);
        Report(SplitterNotifyMoved, m_position);
    }
    return 1;
}

void SplitterWidget::OnMouseCaptureChanged()
{
    if (m_dragging)
        UpdateDraw(FALSE);
    ReleaseMouse();
}

void SplitterWidget::ReleaseMouse()
{
    // The flag is cleared before the capture is given up, so a nested OnMouseCaptureChanged does
    // not stop the capture a second time.
    if (std::exchange(m_dragging, false))
        StopMouseCapture();
    else
        m_snapTracker.End();
}

}  // namespace Tarn::Mirel
