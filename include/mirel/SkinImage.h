#pragma once

#include <mirel/Export.h>
#include <mirel/SkinBitmap.h>

#include <afxwin.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

namespace Tarn::Mirel {

/// What widgets, windows and controls draw: some bitmaps, or a colour, with the rule that places them in a
/// rectangle. An image owns its bitmaps, and belongs to the SkinResource or ImageList that it is added to.
class MIREL_API SkinImage {
public:
    enum ResizableType {
        TypeStatic = 1,  ///< SkinStaticImage and SkinColorImage.
        TypeScalable,
        TypeHorzScalable,
        TypeVertScalable,
        TypeHorzResizable,
        TypeHorzResizable5,
        TypeVertResizable,
        TypeRectResizable,
        TypePattern,
    };

    /// Names one piece of an image.
    enum Position : int {
        PosWhole,  ///< The bitmap of the kinds that have only one.
        PosLeftTop,
        PosLeft,
        PosTop,
        PosRightTop,
        PosRight,
        PosRightBottom,
        PosBottom,
        PosLeftBottom,
        PosCenter,
        PosCenterLeft,   ///< The left filler of SkinHorzResizableImage5.
        PosCenterRight,  ///< Its right filler.
    };

    SkinImage(const SkinImage&) = delete;
    SkinImage& operator=(const SkinImage&) = delete;
    virtual ~SkinImage();

    /// 1 when the image has a colour or at least one piece.
    virtual int IsValid() = 0;

    /// A deep copy that the caller owns; null when the image is not valid or cannot be copied. In the copy
    /// of an image of several pieces, a piece that cannot be copied is absent.
    virtual SkinImage* NewClone() = 0;

    /// Takes a piece out. With `del` it is deleted and the result is null; without, the caller owns it.
    virtual SkinBitmap* RemoveBitmap(Position position, int del) = 0;

    /// The size of one piece (0 when it is absent) or, without a position, of the whole image.
    virtual int GetImageWidth(Position position) = 0;
    virtual int GetImageWidth() = 0;
    virtual int GetImageHeight(Position position) = 0;
    virtual int GetImageHeight() = 0;
    virtual void GetImageSize(Position position, int& width, int& height) = 0;
    virtual void GetImageSize(int& width, int& height) = 0;

    /// 0 when there is nothing to draw. Pieces of fixed size are not clipped to the rectangle.
    /// `alpha` is 0 to 255, or NoAlpha.
    virtual int DrawImage(CDC& dc, const CRect& rect, int alpha) = 0;

    ResizableType GetResizableType() const { return m_type; }

protected:
    explicit SkinImage(ResizableType type);

    /// A new bitmap that the caller owns, or null. A ".png" file that decodes to 8-bit RGBA gives one that
    /// tiles; any other picture gives one that stretches.
    static SkinBitmap* LoadImageW(const std::wstring& path);
    static SkinBitmap* LoadImageW(HBITMAP bitmap);
    /// The same, but the bitmap always stretches.
    static SkinBitmap* LoadScalableImage(const std::wstring& path);
    static SkinBitmap* LoadScalableImage(HBITMAP bitmap);

private:
    ResizableType m_type;
};

/// A plain colour. It has no pieces and no size.
class MIREL_API SkinColorImage : public SkinImage {
public:
    SkinColorImage();
    explicit SkinColorImage(COLORREF color);

    int IsValid() override;
    SkinImage* NewClone() override;
    SkinBitmap* RemoveBitmap(Position position, int del) override;
    int GetImageWidth(Position position) override;
    int GetImageWidth() override;
    int GetImageHeight(Position position) override;
    int GetImageHeight() override;
    void GetImageSize(Position position, int& width, int& height) override;
    void GetImageSize(int& width, int& height) override;

    /// Without a constant alpha, leaves the colour as the background colour of `dc`.
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;

    virtual COLORREF GetColor();
    void LoadColor(COLORREF color);

private:
    COLORREF m_color;
};

/// The base of the kinds that are made of bitmaps. Each is constructed empty, or with one path, bitmap handle
/// or SkinBitmap for each of its pieces. Handles stay the caller's; SkinBitmap objects are taken over. A
/// piece that is null or fails to load is absent, which the constructors do not report.
class MIREL_API SkinBitmapImage : public SkinImage {
public:
    int IsValid() override;
    SkinBitmap* RemoveBitmap(Position position, int del) override;
    int GetImageWidth(Position position) override;
    int GetImageWidth() override;
    int GetImageHeight(Position position) override;
    int GetImageHeight() override;
    void GetImageSize(Position position, int& width, int& height) override;
    void GetImageSize(int& width, int& height) override;

protected:
    explicit SkinBitmapImage(ResizableType type);

    /// Null when the piece is absent.
    SkinBitmap* Piece(Position position) const;

    /// 0 when the position is not one of this kind's, is taken, or the picture does not load.
    int LoadPiece(Position position, const std::wstring& path);
    int LoadPiece(Position position, HBITMAP bitmap);

    /// For the constructors: one source for each piece, in the order of their parameters.
    void SetPieces(std::initializer_list<std::wstring> paths);
    void SetPieces(std::initializer_list<HBITMAP> bitmaps);
    void SetPieces(std::initializer_list<SkinBitmap*> bitmaps);

    /// NewClone, given the way to make an empty image of the same class.
    SkinImage* CloneWith(std::unique_ptr<SkinBitmapImage> (*makeEmpty)());

private:
    bool IsVacant(Position position) const;

    std::array<std::unique_ptr<SkinBitmap>, PosCenterRight + 1> m_pieces;
};

/// The base of the kinds that have one bitmap, at PosWhole.
class MIREL_API SkinSinglePieceImage : public SkinBitmapImage {
public:
    /// 0 when the image already has its bitmap or the picture does not load.
    int LoadImageW(const std::wstring& path);
    int LoadImageW(HBITMAP bitmap);

protected:
    using SkinBitmapImage::SkinBitmapImage;
};

/// The base of the kinds that have several pieces.
class MIREL_API SkinMultiPieceImage : public SkinBitmapImage {
public:
    /// 0 when the position is not one of this kind's, is taken, or the picture does not load.
    int LoadImageW(Position position, const std::wstring& path);
    int LoadImageW(Position position, HBITMAP bitmap);

protected:
    using SkinBitmapImage::SkinBitmapImage;
};

/// Draws its bitmap once, at the rectangle's top-left corner.
class MIREL_API SkinStaticImage : public SkinSinglePieceImage {
public:
    SkinStaticImage();
    explicit SkinStaticImage(const std::wstring& path);
    explicit SkinStaticImage(HBITMAP bitmap);
    explicit SkinStaticImage(SkinBitmap* bitmap);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Fills the rectangle. Files always load through GDI+, so they stretch.
class MIREL_API SkinScalableImage : public SkinSinglePieceImage {
public:
    SkinScalableImage();
    explicit SkinScalableImage(const std::wstring& path);
    explicit SkinScalableImage(HBITMAP bitmap);
    explicit SkinScalableImage(SkinBitmap* bitmap);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Fills the rectangle's width, at the bitmap's own height.
class MIREL_API SkinHorzScalableImage : public SkinSinglePieceImage {
public:
    SkinHorzScalableImage();
    explicit SkinHorzScalableImage(const std::wstring& path);
    explicit SkinHorzScalableImage(HBITMAP bitmap);
    explicit SkinHorzScalableImage(SkinBitmap* bitmap);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Fills the rectangle's height, at the bitmap's own width.
class MIREL_API SkinVertScalableImage : public SkinSinglePieceImage {
public:
    SkinVertScalableImage();
    explicit SkinVertScalableImage(const std::wstring& path);
    explicit SkinVertScalableImage(HBITMAP bitmap);
    explicit SkinVertScalableImage(SkinBitmap* bitmap);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Repeats its bitmap over the rectangle. Files always load through GDI+, which squeezes a whole tile into
/// what remains at the right and at the bottom. A bitmap without extent is not drawn, with the result 0.
class MIREL_API SkinPatternImage : public SkinSinglePieceImage {
public:
    SkinPatternImage();
    explicit SkinPatternImage(const std::wstring& path);
    explicit SkinPatternImage(HBITMAP bitmap);
    explicit SkinPatternImage(SkinBitmap* bitmap);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Two caps and a filler between them. Each piece keeps its own height, from the rectangle's top.
/// The image is as high as the first present of centre, left and right.
class MIREL_API SkinHorzResizableImage : public SkinMultiPieceImage {
public:
    SkinHorzResizableImage();
    SkinHorzResizableImage(const std::wstring& left, const std::wstring& center, const std::wstring& right);
    SkinHorzResizableImage(HBITMAP left, HBITMAP center, HBITMAP right);
    SkinHorzResizableImage(SkinBitmap* left, SkinBitmap* center, SkinBitmap* right);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Two caps, a fixed middle and a filler on each side of it; an odd pixel goes to the right filler. Each
/// piece keeps its own height, from the rectangle's top. Fillers alone are not drawn. The image is as high as
/// the first present of centre, left, right, centre-left and centre-right.
class MIREL_API SkinHorzResizableImage5 : public SkinMultiPieceImage {
public:
    SkinHorzResizableImage5();
    SkinHorzResizableImage5(const std::wstring& left, const std::wstring& centerLeft,
                            const std::wstring& center, const std::wstring& centerRight,
                            const std::wstring& right);
    SkinHorzResizableImage5(HBITMAP left, HBITMAP centerLeft, HBITMAP center, HBITMAP centerRight,
                            HBITMAP right);
    SkinHorzResizableImage5(SkinBitmap* left, SkinBitmap* centerLeft, SkinBitmap* center,
                            SkinBitmap* centerRight, SkinBitmap* right);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// Two caps and a filler between them. Each piece keeps its own width, from the rectangle's left edge.
/// The image is as wide as the first present of centre, top and bottom.
class MIREL_API SkinVertResizableImage : public SkinMultiPieceImage {
public:
    SkinVertResizableImage();
    SkinVertResizableImage(const std::wstring& top, const std::wstring& center, const std::wstring& bottom);
    SkinVertResizableImage(HBITMAP top, HBITMAP center, HBITMAP bottom);
    SkinVertResizableImage(SkinBitmap* top, SkinBitmap* center, SkinBitmap* bottom);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

/// A frame of four corners, four edges and a centre, given clockwise from the top-left corner. Its size is
/// that of the centre plus the edges; corners do not count. Drawing gives 1 even when there is nothing to
/// draw.
class MIREL_API SkinRectResizableImage : public SkinMultiPieceImage {
public:
    SkinRectResizableImage();
    SkinRectResizableImage(const std::wstring& leftTop, const std::wstring& top, const std::wstring& rightTop,
                           const std::wstring& right, const std::wstring& rightBottom,
                           const std::wstring& bottom, const std::wstring& leftBottom,
                           const std::wstring& left, const std::wstring& center);
    SkinRectResizableImage(HBITMAP leftTop, HBITMAP top, HBITMAP rightTop, HBITMAP right, HBITMAP rightBottom,
                           HBITMAP bottom, HBITMAP leftBottom, HBITMAP left, HBITMAP center);
    SkinRectResizableImage(SkinBitmap* leftTop, SkinBitmap* top, SkinBitmap* rightTop, SkinBitmap* right,
                           SkinBitmap* rightBottom, SkinBitmap* bottom, SkinBitmap* leftBottom,
                           SkinBitmap* left, SkinBitmap* center);

    SkinImage* NewClone() override;
    int DrawImage(CDC& dc, const CRect& rect, int alpha) override;
};

}  // namespace Tarn::Mirel
