#pragma once

#include "framework/resources/GdiplusRuntime.h"
#include "framework/resources/PictureBitmap.h"
#include "framework/resources/PictureFile.h"

#include <optional>

namespace Tarn::Mirel {

/// A picture in any format that GDI+ reads. Fills spans by stretching.
class GdiplusBitmap final : public PictureBitmap {
public:
    int Load(HBITMAP bitmap) override;
    int Load(const std::wstring& path) override;
    SkinBitmap* Clone() override;

    /// The file has been read already.
    int Load(PictureFile& file);

private:
    void Fill(HDC dc, const Target& target, int alpha) override;
    void FreePicture() override;

    /// Keeps the picture that `create` makes while GDI+ is running.
    template <class Create>
    bool LoadWith(Create create);

    std::optional<GdiplusScope> m_gdiplus;
    GdiplusPtr<Gdiplus::GpBitmap> m_picture;
};

}  // namespace Tarn::Mirel
