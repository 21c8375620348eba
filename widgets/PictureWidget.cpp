#include <mirel/PictureWidget.h>

#include "framework/resources/Gdi.h"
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
    const int width = ToPixels(static_cast<double>(m_borderWidth));
    const GdiHandle<HPEN> pen(::CreatePen(PS_SOLID, width, m_borderColor));
    const SelectScope outline(dc, pen.get());
    const SelectScope hollow(dc, ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(&Bounds());
}

}  // namespace Tarn::Mirel
