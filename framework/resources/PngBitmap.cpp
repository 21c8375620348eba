/*
 * Loads a PNG picture from a path or from a file already read, and draws it through a shared tile
 * composer. Loading and cloning succeed only through Keep, which takes hold of picture and
 * composer together; unloading gives both up, after which the bitmap can load again.
 */
#include "framework/resources/PngBitmap.h"

#include "framework/resources/Allocation.h"

#include <shlwapi.h>

#include <utility>

namespace Tarn::Mirel {

int PngBitmap::Load(HBITMAP)
{
    return 0;
}

int PngBitmap::Load(const std::wstring& path)
{
    if (IsLoaded() || !TakesPath(path))
        return 0;
    std::optional<PictureFile> file = UnlessOutOfMemory([&] { return PictureFile::Read(path, true); });
    return file && Load(*file);
}

bool PngBitmap::TakesPath(const std::wstring& path)
{
    return _wcsicmp(::PathFindExtensionW(path.c_str()), L".png") == 0;
}

int PngBitmap::Load(PictureFile& file)
{
    if (IsLoaded())
        return 0;
    std::optional<PngImage> picture = UnlessOutOfMemory([&] { return file.TakePngPicture(); });
    return picture && Keep(std::move(*picture));
}

SkinBitmap* PngBitmap::Clone()
{
    if (!IsLoaded())
        return nullptr;
    return UnlessOutOfMemory([this] {
        auto clone = std::make_unique<PngBitmap>();
        // Keep receives its own copy of the picture. If it fails, the unique pointer still owns
        // the clone and deletes it.
        return clone->Keep(m_picture) ? clone.release() : nullptr;
    });
}

bool PngBitmap::Keep(PngImage picture)
{
    // The composer comes first, so that a failure here leaves the bitmap unloaded.
    m_composer = UnlessOutOfMemory(TileComposer::Shared);
    if (!m_composer)
        return false;
    m_picture = std::move(picture);
    SetLoaded({m_picture.width, m_picture.height});
    return true;
}

void PngBitmap::Fill(HDC dc, const Target& target, int alpha)
{
    m_composer->Draw(dc, m_picture, {target.x, target.y}, {target.width, target.height}, alpha);
}

void PngBitmap::FreePicture()
{
    m_picture = {};
    m_composer.reset();
}

}  // namespace Tarn::Mirel
