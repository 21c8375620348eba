/*
 * Shows one skin image chosen by a state number, over the whole widget or fitted to the image's
 * own proportions, with an optional border. Each setter stores its value and asks for a redraw,
 * and OnDraw reads the stored values afresh. Without a skin nothing is drawn, not even the border.
 */
#include <mirel/PictureWidget.h>

#include "framework/resources/Pen.h"
#include "framework/resources/SkinDrawing.h"
#include "widgets/Ranges.h"

namespace Tarn::Mirel {

PictureWidget::PictureWidget() : Widget(WidgetTypePicture) {}

PictureWidget::~PictureWidget() = default;

void PictureWidget::SetState(std::uint64_t state)
{
    m_state = state;
    UpdateDraw(FALSE);
}

void PictureWidget::SetBorderColor(COLORREF color)
{
    m_borderColor = color;
    UpdateDraw(FALSE);
}

void PictureWidget::SetBorderWidth(std::uint64_t width)
{
    m_borderWidth = width;
    UpdateDraw(FALSE);
}

void PictureWidget::GetAspectRatioRect(RECT& fitted, const RECT& source, const RECT& target)
{
    // Only the size of `source` counts; its position has no effect.
    fitted = FitAspect(CRect(source).Size(), target);
}

void PictureWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    const std::uint64_t slot = SlotOr(skin, m_state, PictureSkinSlots::Default);
    DrawSlot(dc, skin, slot,
             IsStyle(PictureStyleFit) ? FitAspect(ImageSize(skin, slot), Bounds()) : Bounds());
    if (IsStyle(PictureStyleBorder))
        DrawBorder(dc);
}

void PictureWidget::DrawBorder(CDC& dc) const
{
    DrawOutline(dc, Bounds(), m_borderColor, ToPixels(static_cast<double>(m_borderWidth)));
}

}  // namespace Tarn::Mirel
