#pragma once

#include <mirel/SkinBitmap.h>

namespace Tarn::Mirel {

/// What the library's two bitmaps share: the size, and the four ways to draw as cases of filling a rectangle.
class PictureBitmap : public SkinBitmap {
public:
    void Unload() final;
    int IsLoaded() final { return m_size.cx > 0; }

    int GetWidth() final { return m_size.cx; }
    int GetHeight() final { return m_size.cy; }
    void GetSize(int& width, int& height) final;

    void Draw(HDC dc, int x, int y, int alpha) final;
    void DrawHorz(HDC dc, int x, int y, int width, int alpha) final;
    void DrawVert(HDC dc, int x, int y, int height, int alpha) final;
    void DrawArea(HDC dc, int x, int y, int width, int height, int alpha) final;

protected:
    /// A rectangle to fill. Along a direction that it does not span, it is as large as the picture.
    struct Target {
        int x;
        int y;
        int width;
        int height;
        bool spansHorz = false;
        bool spansVert = false;
    };

    /// Marks the bitmap as holding a picture of that size, which is not empty.
    void SetLoaded(SIZE size) { m_size = size; }

private:
    /// Called only with a picture, and a target that is not empty.
    virtual void Fill(HDC dc, const Target& target, int alpha) = 0;
    virtual void FreePicture() = 0;

    void FillUnlessEmpty(HDC dc, const Target& target, int alpha);

    SIZE m_size{};
};

}  // namespace Tarn::Mirel
