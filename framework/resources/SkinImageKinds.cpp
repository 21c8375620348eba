// The kinds of bitmap image: how each is constructed, and where it draws its pieces.

#include <mirel/SkinImage.h>

namespace Tarn::Mirel {
namespace {

template <class Kind>
std::unique_ptr<SkinBitmapImage> MakeEmpty()
{
    return std::make_unique<Kind>();
}

/// A piece whose size places other pieces. An absent one has no extent.
struct SizedPiece {
    explicit SizedPiece(SkinBitmap* piece)
        : bitmap(piece), width(piece ? piece->GetWidth() : 0), height(piece ? piece->GetHeight() : 0)
    {}

    SkinBitmap* bitmap;
    int width;
    int height;
};

/// Draws the pieces that are present.
class PiecePainter {
public:
    PiecePainter(const CDC& dc, int alpha) : m_dc(dc.GetSafeHdc()), m_alpha(alpha) {}

    void Draw(SkinBitmap* piece, int x, int y) const
    {
        if (piece)
            piece->Draw(m_dc, x, y, m_alpha);
    }

    void DrawHorz(SkinBitmap* piece, int x, int y, int width) const
    {
        if (piece)
            piece->DrawHorz(m_dc, x, y, width, m_alpha);
    }

    void DrawVert(SkinBitmap* piece, int x, int y, int height) const
    {
        if (piece)
            piece->DrawVert(m_dc, x, y, height, m_alpha);
    }

    void DrawArea(SkinBitmap* piece, int x, int y, int width, int height) const
    {
        if (piece)
            piece->DrawArea(m_dc, x, y, width, height, m_alpha);
    }

private:
    HDC m_dc;
    int m_alpha;
};

}  // namespace

SkinStaticImage::SkinStaticImage() : SkinSinglePieceImage(TypeStatic) {}

SkinStaticImage::SkinStaticImage(const std::wstring& path) : SkinStaticImage()
{
    SetPieces({path});
}

SkinStaticImage::SkinStaticImage(HBITMAP bitmap) : SkinStaticImage()
{
    SetPieces({bitmap});
}

SkinStaticImage::SkinStaticImage(SkinBitmap* bitmap) : SkinStaticImage()
{
    SetPieces({bitmap});
}

SkinImage* SkinStaticImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinStaticImage>);
}

int SkinStaticImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    PiecePainter(dc, alpha).Draw(Piece(PosWhole), rect.left, rect.top);
    return Piece(PosWhole) != nullptr;
}

SkinScalableImage::SkinScalableImage() : SkinSinglePieceImage(TypeScalable) {}

SkinScalableImage::SkinScalableImage(const std::wstring& path) : SkinScalableImage()
{
    SetPieces({path});
}

SkinScalableImage::SkinScalableImage(HBITMAP bitmap) : SkinScalableImage()
{
    SetPieces({bitmap});
}

SkinScalableImage::SkinScalableImage(SkinBitmap* bitmap) : SkinScalableImage()
{
    SetPieces({bitmap});
}

SkinImage* SkinScalableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinScalableImage>);
}

int SkinScalableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    PiecePainter(dc, alpha).DrawArea(Piece(PosWhole), rect.left, rect.top, rect.Width(), rect.Height());
    return Piece(PosWhole) != nullptr;
}

SkinHorzScalableImage::SkinHorzScalableImage() : SkinSinglePieceImage(TypeHorzScalable) {}

SkinHorzScalableImage::SkinHorzScalableImage(const std::wstring& path) : SkinHorzScalableImage()
{
    SetPieces({path});
}

SkinHorzScalableImage::SkinHorzScalableImage(HBITMAP bitmap) : SkinHorzScalableImage()
{
    SetPieces({bitmap});
}

SkinHorzScalableImage::SkinHorzScalableImage(SkinBitmap* bitmap) : SkinHorzScalableImage()
{
    SetPieces({bitmap});
}

SkinImage* SkinHorzScalableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinHorzScalableImage>);
}

int SkinHorzScalableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    PiecePainter(dc, alpha).DrawHorz(Piece(PosWhole), rect.left, rect.top, rect.Width());
    return Piece(PosWhole) != nullptr;
}

SkinVertScalableImage::SkinVertScalableImage() : SkinSinglePieceImage(TypeVertScalable) {}

SkinVertScalableImage::SkinVertScalableImage(const std::wstring& path) : SkinVertScalableImage()
{
    SetPieces({path});
}

SkinVertScalableImage::SkinVertScalableImage(HBITMAP bitmap) : SkinVertScalableImage()
{
    SetPieces({bitmap});
}

SkinVertScalableImage::SkinVertScalableImage(SkinBitmap* bitmap) : SkinVertScalableImage()
{
    SetPieces({bitmap});
}

SkinImage* SkinVertScalableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinVertScalableImage>);
}

int SkinVertScalableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    PiecePainter(dc, alpha).DrawVert(Piece(PosWhole), rect.left, rect.top, rect.Height());
    return Piece(PosWhole) != nullptr;
}

SkinPatternImage::SkinPatternImage() : SkinSinglePieceImage(TypePattern) {}

SkinPatternImage::SkinPatternImage(const std::wstring& path) : SkinPatternImage()
{
    SetPieces({path});
}

SkinPatternImage::SkinPatternImage(HBITMAP bitmap) : SkinPatternImage()
{
    SetPieces({bitmap});
}

SkinPatternImage::SkinPatternImage(SkinBitmap* bitmap) : SkinPatternImage()
{
    SetPieces({bitmap});
}

SkinImage* SkinPatternImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinPatternImage>);
}

int SkinPatternImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    const SizedPiece tile(Piece(PosWhole));
    if (tile.width <= 0 || tile.height <= 0)
        return 0;

    const int restWidth = rect.Width() % tile.width;
    const int restHeight = rect.Height() % tile.height;
    const int restLeft = rect.right - restWidth;
    const int restTop = rect.bottom - restHeight;

    const PiecePainter painter(dc, alpha);
    for (int y = rect.top; y < restTop; y += tile.height) {
        for (int x = rect.left; x < restLeft; x += tile.width)
            painter.Draw(tile.bitmap, x, y);
    }
    for (int y = rect.top; restWidth > 0 && y < restTop; y += tile.height)
        painter.DrawArea(tile.bitmap, restLeft, y, restWidth, tile.height);
    for (int x = rect.left; restHeight > 0 && x < restLeft; x += tile.width)
        painter.DrawArea(tile.bitmap, x, restTop, tile.width, restHeight);
    if (restWidth > 0 || restHeight > 0)
        painter.DrawArea(tile.bitmap, restLeft, restTop, restWidth, restHeight);
    return 1;
}

SkinHorzResizableImage::SkinHorzResizableImage() : SkinMultiPieceImage(TypeHorzResizable) {}

SkinHorzResizableImage::SkinHorzResizableImage(const std::wstring& left, const std::wstring& center,
                                               const std::wstring& right)
    : SkinHorzResizableImage()
{
    SetPieces({left, center, right});
}

SkinHorzResizableImage::SkinHorzResizableImage(HBITMAP left, HBITMAP center, HBITMAP right)
    : SkinHorzResizableImage()
{
    SetPieces({left, center, right});
}

SkinHorzResizableImage::SkinHorzResizableImage(SkinBitmap* left, SkinBitmap* center, SkinBitmap* right)
    : SkinHorzResizableImage()
{
    SetPieces({left, center, right});
}

SkinImage* SkinHorzResizableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinHorzResizableImage>);
}

int SkinHorzResizableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    const SizedPiece left(Piece(PosLeft));
    const SizedPiece right(Piece(PosRight));

    const PiecePainter painter(dc, alpha);
    painter.Draw(left.bitmap, rect.left, rect.top);
    painter.DrawHorz(Piece(PosCenter), rect.left + left.width, rect.top,
                     rect.Width() - left.width - right.width);
    painter.Draw(right.bitmap, rect.right - right.width, rect.top);
    return SkinBitmapImage::IsValid();
}

SkinHorzResizableImage5::SkinHorzResizableImage5() : SkinMultiPieceImage(TypeHorzResizable5) {}

SkinHorzResizableImage5::SkinHorzResizableImage5(const std::wstring& left, const std::wstring& centerLeft,
                                                 const std::wstring& center, const std::wstring& centerRight,
                                                 const std::wstring& right)
    : SkinHorzResizableImage5()
{
    SetPieces({left, centerLeft, center, centerRight, right});
}

SkinHorzResizableImage5::SkinHorzResizableImage5(HBITMAP left, HBITMAP centerLeft, HBITMAP center,
                                                 HBITMAP centerRight, HBITMAP right)
    : SkinHorzResizableImage5()
{
    SetPieces({left, centerLeft, center, centerRight, right});
}

SkinHorzResizableImage5::SkinHorzResizableImage5(SkinBitmap* left, SkinBitmap* centerLeft, SkinBitmap* center,
                                                 SkinBitmap* centerRight, SkinBitmap* right)
    : SkinHorzResizableImage5()
{
    SetPieces({left, centerLeft, center, centerRight, right});
}

SkinImage* SkinHorzResizableImage5::NewClone()
{
    return CloneWith(MakeEmpty<SkinHorzResizableImage5>);
}

int SkinHorzResizableImage5::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    const SizedPiece left(Piece(PosLeft));
    const SizedPiece center(Piece(PosCenter));
    const SizedPiece right(Piece(PosRight));
    if (!left.bitmap && !center.bitmap && !right.bitmap)
        return 0;

    const int fillers = rect.Width() - left.width - center.width - right.width;
    const int leftFiller = fillers / 2;
    const int rightFiller = fillers % 2 != 0 ? leftFiller + 1 : leftFiller;
    const int centerLeft = rect.left + left.width + leftFiller;

    const PiecePainter painter(dc, alpha);
    painter.Draw(left.bitmap, rect.left, rect.top);
    painter.DrawHorz(Piece(PosCenterLeft), rect.left + left.width, rect.top, leftFiller);
    painter.Draw(center.bitmap, centerLeft, rect.top);
    painter.DrawHorz(Piece(PosCenterRight), centerLeft + center.width, rect.top, rightFiller);
    painter.Draw(right.bitmap, rect.right - right.width, rect.top);
    return 1;
}

SkinVertResizableImage::SkinVertResizableImage() : SkinMultiPieceImage(TypeVertResizable) {}

SkinVertResizableImage::SkinVertResizableImage(const std::wstring& top, const std::wstring& center,
                                               const std::wstring& bottom)
    : SkinVertResizableImage()
{
    SetPieces({top, center, bottom});
}

SkinVertResizableImage::SkinVertResizableImage(HBITMAP top, HBITMAP center, HBITMAP bottom)
    : SkinVertResizableImage()
{
    SetPieces({top, center, bottom});
}

SkinVertResizableImage::SkinVertResizableImage(SkinBitmap* top, SkinBitmap* center, SkinBitmap* bottom)
    : SkinVertResizableImage()
{
    SetPieces({top, center, bottom});
}

SkinImage* SkinVertResizableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinVertResizableImage>);
}

int SkinVertResizableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    const SizedPiece top(Piece(PosTop));
    const SizedPiece bottom(Piece(PosBottom));

    const PiecePainter painter(dc, alpha);
    painter.Draw(top.bitmap, rect.left, rect.top);
    painter.DrawVert(Piece(PosCenter), rect.left, rect.top + top.height,
                     rect.Height() - top.height - bottom.height);
    painter.Draw(bottom.bitmap, rect.left, rect.bottom - bottom.height);
    return SkinBitmapImage::IsValid();
}

SkinRectResizableImage::SkinRectResizableImage() : SkinMultiPieceImage(TypeRectResizable) {}

SkinRectResizableImage::SkinRectResizableImage(const std::wstring& leftTop, const std::wstring& top,
                                               const std::wstring& rightTop, const std::wstring& right,
                                               const std::wstring& rightBottom, const std::wstring& bottom,
                                               const std::wstring& leftBottom, const std::wstring& left,
                                               const std::wstring& center)
    : SkinRectResizableImage()
{
    SetPieces({leftTop, top, rightTop, right, rightBottom, bottom, leftBottom, left, center});
}

SkinRectResizableImage::SkinRectResizableImage(HBITMAP leftTop, HBITMAP top, HBITMAP rightTop, HBITMAP right,
                                               HBITMAP rightBottom, HBITMAP bottom, HBITMAP leftBottom,
                                               HBITMAP left, HBITMAP center)
    : SkinRectResizableImage()
{
    SetPieces({leftTop, top, rightTop, right, rightBottom, bottom, leftBottom, left, center});
}

SkinRectResizableImage::SkinRectResizableImage(SkinBitmap* leftTop, SkinBitmap* top, SkinBitmap* rightTop,
                                               SkinBitmap* right, SkinBitmap* rightBottom, SkinBitmap* bottom,
                                               SkinBitmap* leftBottom, SkinBitmap* left, SkinBitmap* center)
    : SkinRectResizableImage()
{
    SetPieces({leftTop, top, rightTop, right, rightBottom, bottom, leftBottom, left, center});
}

SkinImage* SkinRectResizableImage::NewClone()
{
    return CloneWith(MakeEmpty<SkinRectResizableImage>);
}

int SkinRectResizableImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    if (rect.IsRectEmpty())
        return 1;

    const SizedPiece leftTop(Piece(PosLeftTop));
    const SizedPiece top(Piece(PosTop));
    const SizedPiece rightTop(Piece(PosRightTop));
    const SizedPiece right(Piece(PosRight));
    const SizedPiece rightBottom(Piece(PosRightBottom));
    const SizedPiece bottom(Piece(PosBottom));
    const SizedPiece leftBottom(Piece(PosLeftBottom));
    const SizedPiece left(Piece(PosLeft));
    const int width = rect.Width();
    const int height = rect.Height();

    const PiecePainter painter(dc, alpha);
    painter.Draw(leftTop.bitmap, rect.left, rect.top);
    painter.DrawHorz(top.bitmap, rect.left + leftTop.width, rect.top, width - leftTop.width - rightTop.width);
    painter.Draw(rightTop.bitmap, rect.right - rightTop.width, rect.top);
    painter.DrawVert(right.bitmap, rect.right - right.width, rect.top + rightTop.height,
                     height - rightTop.height - rightBottom.height);
    painter.Draw(rightBottom.bitmap, rect.right - rightBottom.width, rect.bottom - rightBottom.height);
    painter.DrawHorz(bottom.bitmap, rect.left + leftBottom.width, rect.bottom - bottom.height,
                     width - leftBottom.width - rightBottom.width);
    painter.Draw(leftBottom.bitmap, rect.left, rect.bottom - leftBottom.height);
    painter.DrawVert(left.bitmap, rect.left, rect.top + leftTop.height,
                     height - leftTop.height - leftBottom.height);
    painter.DrawArea(Piece(PosCenter), rect.left + left.width, rect.top + top.height,
                     width - left.width - right.width, height - top.height - bottom.height);
    return 1;
}

}  // namespace Tarn::Mirel
