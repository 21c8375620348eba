// The piece handling that all kinds of bitmap image share.

#include <mirel/SkinImage.h>

#include "framework/resources/Allocation.h"

#include <algorithm>
#include <span>

namespace Tarn::Mirel {
namespace {

using enum SkinImage::Position;
using enum SkinImage::ResizableType;
using Positions = std::span<const SkinImage::Position>;

/// How the pieces of a kind make up its width or its height.
struct Extent {
    // Sum adds the sizes of all pieces that are present, for the direction in which they lie end
    // to end. FirstPresent takes the size of the first one found, for the direction in which they
    // lie side by side.
    enum Rule { Sum, FirstPresent };

    Rule rule;
    Positions pieces;
};

struct Layout {
    Positions pieces;  ///< In the order of the constructors' parameters.
    Extent width;
    Extent height;
};

constexpr std::array Whole{PosWhole};
constexpr std::array Row{PosLeft, PosCenter, PosRight};
// The CenterFirst lists are search orders for FirstPresent, not the order of the constructors'
// parameters: the centre decides the size, and an edge only where there is no centre.
constexpr std::array RowCenterFirst{PosCenter, PosLeft, PosRight};
constexpr std::array Row5{PosLeft, PosCenterLeft, PosCenter, PosCenterRight, PosRight};
constexpr std::array Row5CenterFirst{PosCenter, PosLeft, PosRight, PosCenterLeft, PosCenterRight};
constexpr std::array Column{PosTop, PosCenter, PosBottom};
constexpr std::array ColumnCenterFirst{PosCenter, PosTop, PosBottom};
constexpr std::array Clockwise{PosLeftTop, PosTop,        PosRightTop, PosRight, PosRightBottom,
                               PosBottom,  PosLeftBottom, PosLeft,     PosCenter};

// The spans in the result point into the constexpr arrays above, which live as long as the
// program, so a Layout may be copied and kept. Types without a case of their own have the single
// piece PosWhole.
Layout LayoutOf(SkinImage::ResizableType type)
{
    switch (type) {
    case TypeHorzResizable: return {Row, {Extent::Sum, Row}, {Extent::FirstPresent, RowCenterFirst}};
    case TypeHorzResizable5: return {Row5, {Extent::Sum, Row5}, {Extent::FirstPresent, Row5CenterFirst}};
    case TypeVertResizable: return {Column, {Extent::FirstPresent, ColumnCenterFirst}, {Extent::Sum, Column}};
    case TypeRectResizable: return {Clockwise, {Extent::Sum, Row}, {Extent::Sum, Column}};
    default: return {Whole, {Extent::Sum, Whole}, {Extent::Sum, Whole}};
    }
}

// For TypeHorzResizable with pieces 4, 10 and 4 wide, the width is 4 + 10 + 4 = 18; without the
// centre it is 8. The height is that of the centre alone. With no piece at all the result is 0.
int Measure(std::span<const std::unique_ptr<SkinBitmap>> pieces, Extent extent, int (SkinBitmap::*sizeOf)())
{
    int total = 0;
    for (const SkinImage::Position position : extent.pieces) {
        if (!pieces[position])
            continue;
        total += (*pieces[position].*sizeOf)();
        if (extent.rule == Extent::FirstPresent)
            break;
    }
    return total;
}

}  // namespace

SkinBitmapImage::SkinBitmapImage(ResizableType type) : SkinImage(type) {}

int SkinBitmapImage::IsValid()
{
    // One piece is enough; a layout with gaps still counts as valid.
    return std::ranges::any_of(m_pieces, [](const auto& piece) { return piece != nullptr; });
}

// With `del` the piece is destroyed on return and the result is null; otherwise the caller owns
// the returned piece. Either way the position becomes vacant, so LoadPiece can fill it again.
SkinBitmap* SkinBitmapImage::RemoveBitmap(Position position, int del)
{
    if (!Piece(position))
        return nullptr;
    std::unique_ptr<SkinBitmap> piece = std::move(m_pieces[position]);
    return del ? nullptr : piece.release();
}

int SkinBitmapImage::GetImageWidth(Position position)
{
    SkinBitmap* piece = Piece(position);
    return piece ? piece->GetWidth() : 0;
}

int SkinBitmapImage::GetImageWidth()
{
    return Measure(m_pieces, LayoutOf(GetResizableType()).width, &SkinBitmap::GetWidth);
}

int SkinBitmapImage::GetImageHeight(Position position)
{
    SkinBitmap* piece = Piece(position);
    return piece ? piece->GetHeight() : 0;
}

int SkinBitmapImage::GetImageHeight()
{
    return Measure(m_pieces, LayoutOf(GetResizableType()).height, &SkinBitmap::GetHeight);
}

void SkinBitmapImage::GetImageSize(Position position, int& width, int& height)
{
    width = GetImageWidth(position);
    height = GetImageHeight(position);
}

void SkinBitmapImage::GetImageSize(int& width, int& height)
{
    width = GetImageWidth();
    height = GetImageHeight();
}

// Null for an empty position and for one outside the array; a negative value becomes a huge index
// in the cast and fails the same test.
SkinBitmap* SkinBitmapImage::Piece(Position position) const
{
    return static_cast<std::size_t>(position) < m_pieces.size() ? m_pieces[position].get() : nullptr;
}

// True only for a position that belongs to this type's layout and holds nothing. LoadPiece relies
// on it before it indexes m_pieces.
bool SkinBitmapImage::IsVacant(Position position) const
{
    return std::ranges::count(LayoutOf(GetResizableType()).pieces, position) != 0 && !Piece(position);
}

// Never replaces a piece: an occupied position gives 0 and keeps what it has. A load that yields
// null also gives 0, but leaves the position vacant for another try.
int SkinBitmapImage::LoadPiece(Position position, const std::wstring& path)
{
    if (!IsVacant(position))
        return 0;
    const bool throughGdiplus = GetResizableType() == TypeScalable || GetResizableType() == TypePattern;
    m_pieces[position].reset(throughGdiplus ? LoadScalableImage(path) : LoadImageW(path));
    return Piece(position) != nullptr;
}

int SkinBitmapImage::LoadPiece(Position position, HBITMAP bitmap)
{
    if (!IsVacant(position))
        return 0;
    m_pieces[position].reset(LoadImageW(bitmap));
    return Piece(position) != nullptr;
}

// Walks the list in step with the layout, so it must hold at least as many entries as the layout
// has pieces, in the same order. A piece that fails to load leaves a gap and does not stop the
// others.
void SkinBitmapImage::SetPieces(std::initializer_list<std::wstring> paths)
{
    for (const auto* path = paths.begin(); const Position position : LayoutOf(GetResizableType()).pieces)
        LoadPiece(position, *path++);
}

void SkinBitmapImage::SetPieces(std::initializer_list<HBITMAP> bitmaps)
{
    for (const auto* bitmap = bitmaps.begin(); const Position position : LayoutOf(GetResizableType()).pieces)
        LoadPiece(position, *bitmap++);
}

// Takes ownership of the bitmaps. Unlike the overloads that load, it does not ask whether a
// position is vacant: a piece already there is destroyed.
void SkinBitmapImage::SetPieces(std::initializer_list<SkinBitmap*> bitmaps)
{
    for (const auto* bitmap = bitmaps.begin(); const Position position : LayoutOf(GetResizableType()).pieces)
        m_pieces[position].reset(*bitmap++);
}

// `makeEmpty` supplies an image of the concrete class, and the pieces of this type's layout are
// then cloned into the same positions. The caller owns the result; it is null if this image has no
// pieces or the empty one could not be made.
SkinImage* SkinBitmapImage::CloneWith(std::unique_ptr<SkinBitmapImage> (*makeEmpty)())
{
    if (!IsValid())
        return nullptr;
    std::unique_ptr<SkinBitmapImage> clone = UnlessOutOfMemory(makeEmpty);
    if (!clone)
        return nullptr;

    for (const Position position : LayoutOf(GetResizableType()).pieces) {
        if (SkinBitmap* piece = Piece(position))
            clone->m_pieces[position].reset(piece->Clone());
    }
    // If the copy of PosWhole came out null there is nothing to draw, so the caller gets null and
    // the unique_ptr frees the clone.
    const bool lostOnlyPiece = Piece(PosWhole) && !clone->Piece(PosWhole);
    return lostOnlyPiece ? nullptr : clone.release();
}

int SkinSinglePieceImage::LoadImageW(const std::wstring& path)
{
    return LoadPiece(PosWhole, path);
}

int SkinSinglePieceImage::LoadImageW(HBITMAP bitmap)
{
    return LoadPiece(PosWhole, bitmap);
}

int SkinMultiPieceImage::LoadImageW(Position position, const std::wstring& path)
{
    return LoadPiece(position, path);
}

int SkinMultiPieceImage::LoadImageW(Position position, HBITMAP bitmap)
{
    return LoadPiece(position, bitmap);
}

}  // namespace Tarn::Mirel
