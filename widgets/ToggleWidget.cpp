/*
 * Draws a box with a label beside it and turns a press and release on the widget into a click. The
 * whole area is one part for the press tracker, which supplies the look for drawing and decides on
 * release whether a click took place. The state itself is reached through SlotsOfState and
 * ApplyClick.
 */
#include <mirel/ToggleWidget.h>

#include "framework/resources/SkinDrawing.h"
#include "widgets/Looks.h"

#include <mirel/FontResource.h>

namespace Tarn::Mirel {
namespace {

constexpr int WholeWidget = 0;
constexpr int TextGap = 5;

UINT TextFormat(std::uint32_t style)
{
    // With none of these styles set, the result is DT_LEFT, DT_VCENTER and DT_SINGLELINE.
    return PickTextFlag(style, {{ToggleStyleCenter, DT_CENTER}, {ToggleStyleRight, DT_RIGHT}}, DT_LEFT) |
           PickTextFlag(style, {{ToggleStyleTop, DT_TOP}, {ToggleStyleBottom, DT_BOTTOM}}, DT_VCENTER) |
           (style & ToggleStyleMultiLine ? 0 : DT_SINGLELINE);
}

}  // namespace

ToggleWidget::ToggleWidget(std::uint64_t type) : Widget(type) {}

void ToggleWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    const LookOffset look = LookOffsetOf(m_tracker, WholeWidget, IsStyle(WidgetStyleDisabled));
    const LookSlots slots = SlotsOfState();
    const std::uint64_t box = SlotOf(slots.box, look);
    const CRect boxRect = LeftCenteredIn(Bounds(), ImageSize(skin, box));
    DrawSlot(dc, skin, box, boxRect);

    CRect textRect = Bounds();
    // Without a box image the text gets the whole width and no gap.
    if (boxRect.Width() > 0)
        textRect.left = boxRect.right + TextGap;
    DrawLabel(dc, GetFont(TextFontSlot), ColorOr(skin, SlotOf(slots.textColor, look)), m_text, textRect,
              TextFormat(GetStyle()));
}

int ToggleWidget::PartAt(CPoint point) const
{
    return !IsStyle(WidgetStyleDisabled) && Bounds().PtInRect(point) ? WholeWidget : PressTracker::NoPart;
}

int ToggleWidget::OnMouseLeftDown(CPoint point)
{
    if (m_tracker.Press(PartAt(point)))
        UpdateDraw(TRUE);
    return 1;
}

int ToggleWidget::OnMouseMove(CPoint point)
{
    // Ends a press that was under way when the widget became disabled.
    if (IsStyle(WidgetStyleDisabled))
        m_tracker.End();
    else
        m_tracker.Move(m_tracker.IfUncovered(PartAt(point)));
    return 1;
}

int ToggleWidget::OnMouseLeftUp(CPoint point)
{
    const LifeWatch self(*this);
    if (m_tracker.IsClick(m_tracker.IfUncovered(PartAt(point)))) {
        // The state changes before the command goes out, so the host's handler sees the new one.
        // That handler may destroy the widget, hence the check before the tracker is used again.
        ApplyClick();
        SendCommand(WidgetCmdClick);
    }
    if (self.Exists())
        m_tracker.End();
    return 1;
}

void ToggleWidget::OnMouseCaptureChanged()
{
    m_tracker.End();
}

}  // namespace Tarn::Mirel
