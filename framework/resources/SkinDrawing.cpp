/*
 * Wraps skin lookups and text output so that callers need not test for a missing skin, slot or
 * font. Slots are read with a fall-back, and images are drawn either into a given rectangle or
 * centred at their own size. The last functions fill a control's private pool with copies of slots
 * from another skin.
 */
#include "framework/resources/SkinDrawing.h"

#include "framework/resources/Clipping.h"
#include "framework/resources/Gdi.h"

namespace Tarn::Mirel {

COLORREF ColorOr(SkinResource* skin, std::uint64_t slot, COLORREF fallback)
{
    COLORREF color = 0;
    return skin && skin->GetColor(slot, color) ? color : fallback;
}

std::uint64_t SlotOr(SkinResource* skin, std::uint64_t slot, std::uint64_t fallback)
{
    return skin && skin->IsExistImage(slot) ? slot : fallback;
}

CSize ImageSize(SkinResource* skin, std::uint64_t slot)
{
    return skin ? CSize(skin->GetImageWidth(slot), skin->GetImageHeight(slot)) : CSize(0, 0);
}

void DrawSlot(CDC& dc, SkinResource* skin, std::uint64_t slot, const CRect& rect)
{
    if (skin)
        skin->DrawImage(slot, dc, rect, NoAlpha);
}

void DrawCentered(CDC& dc, SkinResource* skin, std::uint64_t slot, const CRect& area)
{
    const CSize size = ImageSize(skin, slot);
    // Images without a size, such as a plain colour, are not drawn here.
    if (size.cx > 0 && size.cy > 0)
        DrawSlot(dc, skin, slot, CenteredIn(area, size));
}

CRect CenteredIn(const CRect& area, CSize size)
{
    // In an area 11 wide, a size of 6 starts at (11 - 6) / 2 = 2 and leaves 3 on the right. A size
    // larger than the area sticks out on both sides.
    return {CPoint(area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2), size};
}

CRect FitAspect(CSize source, const CRect& target)
{
    // Keeps both divisions below from dividing by zero.
    if (source.cx <= 0 || source.cy <= 0 || target.IsRectEmpty())
        return target;
    const double ratio = static_cast<double>(source.cx) / source.cy;
    CSize size = target.Size();
    // A target wider in shape than the source keeps its height, any other its width. A 200 by 100
    // source in a 90 by 90 target has ratio 2, so the height becomes 90 / 2 = 45.
    if (static_cast<double>(size.cx) / size.cy > ratio)
        size.cx = static_cast<int>(size.cy * ratio);
    else
        size.cy = static_cast<int>(size.cx / ratio);
    return CenteredIn(target, size);
}

void DrawLabel(CDC& dc, CFont* font, COLORREF color, std::wstring_view text, CRect rect, UINT format)
{
    if (text.empty())
        return;
    // These two outlast the call, so they must not depend on how much is being repainted.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    // With DT_NOCLIP the text may run outside `rect`, so a clipped rectangle does not prove that
    // nothing would show.
    if (!(format & DT_NOCLIP) && IsClippedAway(dc, rect))
        return;
    const SelectScope selected(dc, font);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

CSize MeasureLine(HDC dc, std::wstring_view text)
{
    // DT_CALCRECT makes DrawText write the extent into this rectangle instead of drawing.
    CRect rect(0, 0, 0, 0);
    ::DrawTextW(dc, text.empty() ? L"" : text.data(), static_cast<int>(text.size()), &rect,
                DT_CALCRECT | DT_SINGLELINE);
    return rect.Size();
}

UINT PickTextFlag(std::uint32_t style, std::initializer_list<TextFlag> choices, UINT fallback)
{
    // Order matters: one shared bit is enough for a match, and later choices are then ignored.
    for (const TextFlag& choice : choices) {
        if (style & choice.styleBits)
            return choice.format;
    }
    return fallback;
}

namespace {

SkinResource* CopySlots(SkinResource* skin, const SkinResource& source, std::span<const SlotCopy> slots)
{
    for (const SlotCopy& slot : slots)
        skin->AddImage(slot.to, &source, slot.from);
    return skin;
}

}  // namespace

SkinResource* InnerSkin(SkinResourcePool& pool, std::uint64_t id, SkinResource* source,
                        std::span<const SlotCopy> slots)
{
    // An existing resource is returned as it is, even without a source; its copies are not
    // refreshed.
    SkinResource* skin = pool.GetResource(id);
    if (skin || !source)
        return skin;
    return CopySlots(pool.AddResource(id), *source, slots);
}

SkinResource* RenewedInnerSkin(SkinResourcePool& pool, std::uint64_t id, SkinResource* source,
                               std::span<const SlotCopy> slots)
{
    if (!source)
        return nullptr;
    SkinResource* skin = pool.GetResource(id);
    if (!skin)
        return CopySlots(pool.AddResource(id), *source, slots);
    // Emptied and refilled rather than replaced, so pointers to the resource held by an earlier
    // widget stay valid.
    skin->RemoveAllImages();
    return CopySlots(skin, *source, slots);
}

}  // namespace Tarn::Mirel
