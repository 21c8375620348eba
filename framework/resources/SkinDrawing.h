#pragma once

// How widgets and controls read and draw their skins. Every function that takes a pointer accepts null.

#include <mirel/SkinResource.h>

#include <afxwin.h>

#include <span>
#include <string_view>

namespace Tarn::Mirel {

inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);

/// The colour in a slot, or the fall-back where the slot holds no colour image.
COLORREF ColorOr(SkinResource* skin, std::uint64_t slot, COLORREF fallback = Black);
/// The slot if it holds an image, or else the fall-back slot.
std::uint64_t SlotOr(SkinResource* skin, std::uint64_t slot, std::uint64_t fallback);
/// The natural size of the image in a slot; 0 by 0 where there is none.
CSize ImageSize(SkinResource* skin, std::uint64_t slot);

/// Draws the image in a slot, if there is one, without a constant alpha.
void DrawSlot(CDC& dc, SkinResource* skin, std::uint64_t slot, const CRect& rect);
/// Draws an image that has a size at that size, in the middle of the area.
void DrawCentered(CDC& dc, SkinResource* skin, std::uint64_t slot, const CRect& area);

/// A rectangle of that size in the middle of the area. An odd pixel goes to the right and the bottom.
CRect CenteredIn(const CRect& area, CSize size);
/// The largest rectangle of the source's shape in the middle of the target; the target itself where either
/// is empty.
CRect FitAspect(CSize source, const CRect& target);

/// Draws text on a transparent background. A null font leaves the DC's own.
void DrawLabel(CDC& dc, CFont* font, COLORREF color, std::wstring_view text, CRect rect, UINT format);
/// The size of the text on one line, in the DC's font.
CSize MeasureLine(HDC dc, std::wstring_view text);

/// A style bit, or several, that selects a DrawText flag.
struct TextFlag {
    std::uint32_t styleBits;
    UINT format;
};

/// The flag of the first choice whose bits meet the style, or else the fall-back.
UINT PickTextFlag(std::uint32_t style, std::initializer_list<TextFlag> choices, UINT fallback);

struct SlotCopy {
    std::uint64_t from;
    std::uint64_t to;
};

/// The skin of a control's inner widget: the resource `id` of the control's private pool. Where the pool has
/// none yet, it is made from copies of the listed slots of `source`. Null when there is neither.
SkinResource* InnerSkin(SkinResourcePool& pool, std::uint64_t id, SkinResource* source,
                        std::span<const SlotCopy> slots);
/// The same for an inner widget that is made again, while one made before may still draw from the resource:
/// the copies in it are made anew. Null without a source.
SkinResource* RenewedInnerSkin(SkinResourcePool& pool, std::uint64_t id, SkinResource* source,
                               std::span<const SlotCopy> slots);

}  // namespace Tarn::Mirel
