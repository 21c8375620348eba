#pragma once

#include "framework/resources/PictureBitmap.h"
#include "framework/resources/PictureFile.h"
#include "framework/resources/TileComposer.h"

#include <memory>

namespace Tarn::Mirel {

/// A picture from a ".png" file that decodes to 8-bit RGBA. Fills spans by tiling.
class PngBitmap final : public PictureBitmap {
public:
    /// Always refused.
    int Load(HBITMAP bitmap) override;
    int Load(const std::wstring& path) override;
    SkinBitmap* Clone() override;

    /// Whether the path names a file that this bitmap may load.
    static bool TakesPath(const std::wstring& path);
    /// The file has been read already.
    int Load(PictureFile& file);

private:
    void Fill(HDC dc, const Target& target, int alpha) override;
    void FreePicture() override;

    bool Keep(PngImage picture);

    PngImage m_picture;
    std::shared_ptr<TileComposer> m_composer;
};

}  // namespace Tarn::Mirel
