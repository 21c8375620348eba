#include "controls/maskedit/FieldFace.h"

#include "framework/resources/SkinDrawing.h"

#include <mirel/MaskEdit.h>

namespace Tarn::Mirel {

void DrawFieldFace(CDC& dc, SkinResource* skin, const CRect& client)
{
    dc.FillSolidRect(&client, White);
    DrawSlot(dc, skin, MaskEditSkinSlots::Background, client);
}

COLORREF FieldTextColor(SkinResource* skin, bool enabled)
{
    constexpr COLORREF DisabledGray = RGB(128, 128, 128);
    return enabled ? ColorOr(skin, MaskEditSkinSlots::TextColor) : DisabledGray;
}

void InnerWidget::Add(WidgetHandler& control, std::unique_ptr<Widget> widget, SkinResource* skin)
{
    if (control.GetWidget(EdgeWidgetId) || !widget->Create(EdgeWidgetId, RECT{}, skin, nullptr) ||
        !control.AddWidget(widget.get()))
        return;
    m_widget = widget.release();
    m_inPlace.emplace(*m_widget);
}

void EnableWidgets(WidgetHandler& control, int enable)
{
    const LifeWatch alive(control);
    for (std::uint64_t index = 0; alive && index < control.GetWidgetCount(); ++index)
        control.GetWidgetFromIndex(index)->EnableWidget(enable);
}

}  // namespace Tarn::Mirel
