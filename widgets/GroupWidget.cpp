#include <mirel/GroupWidget.h>

#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/FontResource.h>

namespace Tarn::Mirel {
namespace {

using Slots = GroupSkinSlots;

constexpr int CaptionGap = 5;

struct Layout {
    CRect frame;
    CRect caption;
    CRect titleLine;
};

/// Puts the caption at the start of the title line, and lowers whichever of the two is less tall.
void PlaceCaption(Layout& layout, CSize caption, int lineHeight)
{
    if (layout.titleLine.left > layout.frame.left)
        layout.titleLine.left += CaptionGap;
    layout.caption = layout.titleLine;
    layout.titleLine.left += caption.cx + CaptionGap;

    const int drop = (std::abs(caption.cy - lineHeight) + 1) / 2;
    if (caption.cy > lineHeight) {
        layout.frame.top += drop;
        layout.titleLine.top += drop;
    } else {
        layout.caption.top += drop;
    }
}

}  // namespace

GroupWidget::GroupWidget() : Widget(WidgetTypeGroup) {}

GroupWidget::~GroupWidget() = default;

void GroupWidget::SetText(const std::wstring& caption)
{
    m_caption = caption;
    UpdateDraw(FALSE);
}

void GroupWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    const SelectScope font(dc, GetFont(TextFontSlot));
    const bool framed = !IsStyle(GroupStyleNoFrame);

    Layout layout{Bounds(), Bounds(), Bounds()};
    if (framed) {
        layout.titleLine.left += skin->GetImageWidth(Slots::Frame, SkinImage::PosLeftTop);
        layout.titleLine.right -= skin->GetImageWidth(Slots::Frame, SkinImage::PosRightTop);
    }
    if (!m_caption.empty())
        PlaceCaption(layout, MeasureLine(dc, m_caption),
                     skin->GetImageHeight(Slots::TitleLine, SkinImage::PosWhole));

    if (framed)
        DrawSlot(dc, skin, Slots::Frame, layout.frame);
    DrawLabel(dc, nullptr, ColorOr(skin, Slots::CaptionColor), m_caption, layout.caption, DT_SINGLELINE);
    DrawSlot(dc, skin, Slots::TitleLine, layout.titleLine);
}

}  // namespace Tarn::Mirel
