/*
 * Fills the slots of a skin resource with images made from colours or PNG files. Each picture
 * method turns its name into one or more paths through SkinFile, builds the matching kind of image
 * and gives it to Put. SkinFile also records paths that do not exist, in a set shared by all
 * skins, so a missing picture can be reported without stopping the work.
 */
#include "shell/Skin.h"

#include <tarn/bases/Path.h>

namespace Gallery {
namespace {

std::set<std::wstring> missingFiles;

/// Loads an image from the files NAME.PIECE.png, given in the order of its constructor.
template <class Kind, class... Pieces>
std::unique_ptr<SkinImage> LoadPieces(const std::wstring& name, Pieces... pieces)
{
    // The name `common/button` with the pieces l, c and r gives common/button.l.png,
    // common/button.c.png and common/button.r.png.
    return std::make_unique<Kind>(SkinFile(name + L'.' + pieces)...);
}

}  // namespace

Skin::Skin(SkinResourcePool& pool, std::uint64_t id) : m_resource(pool.AddResource(id)) {}

Skin& Skin::Color(std::uint64_t slot, COLORREF color)
{
    return Put(slot, std::make_unique<SkinColorImage>(color));
}

Skin& Skin::Image(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, std::make_unique<SkinStaticImage>(SkinFile(name)));
}

Skin& Skin::Stretched(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, std::make_unique<SkinScalableImage>(SkinFile(name)));
}

Skin& Skin::Tiled(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, std::make_unique<SkinPatternImage>(SkinFile(name)));
}

Skin& Skin::HorzLine(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, std::make_unique<SkinHorzScalableImage>(SkinFile(name)));
}

Skin& Skin::VertLine(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, std::make_unique<SkinVertScalableImage>(SkinFile(name)));
}

Skin& Skin::Row(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, LoadPieces<SkinHorzResizableImage>(name, L"l", L"c", L"r"));
}

Skin& Skin::Row5(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, LoadPieces<SkinHorzResizableImage5>(name, L"l", L"cl", L"c", L"cr", L"r"));
}

Skin& Skin::Column(std::uint64_t slot, const std::wstring& name)
{
    return Put(slot, LoadPieces<SkinVertResizableImage>(name, L"t", L"c", L"b"));
}

Skin& Skin::Box(std::uint64_t slot, const std::wstring& name)
{
    // Clockwise from the top left corner, with the centre last. All pieces are plain strings, so
    // the compiler would not notice two that are swapped.
    return Put(slot, LoadPieces<SkinRectResizableImage>(name, L"tl", L"t", L"tr", L"r", L"br", L"b", L"bl",
                                                        L"l", L"c"));
}

Skin& Skin::Put(std::uint64_t slot, std::unique_ptr<SkinImage> image)
{
    // Clears the slot first, which is what lets a second call for it replace the image. After
    // release() the unique_ptr no longer owns the new one.
    m_resource->RemoveImage(slot, TRUE);
    m_resource->AddImage(slot, image.release());
    return *this;
}

const std::filesystem::path& DataFolder()
{
    // The folder is looked up on the first call only, and the reference stays valid until the
    // program ends.
    static const std::filesystem::path folder = [] {
        std::wstring programFolder;
        Tarn::GetModuleDir(programFolder);
        return std::filesystem::path(programFolder) / L"gallery-data";
    }();
    return folder;
}

std::wstring SkinFile(const std::wstring& name)
{
    // The ending is appended to the name and not set with replace_extension, which would take the
    // `.l` of `button.l` for an ending and drop it.
    std::filesystem::path file = DataFolder() / L"skin" / (name + L".png");
    if (!exists(file))
        missingFiles.insert(file);
    return file.make_preferred();
}

const std::set<std::wstring>& MissingSkinFiles()
{
    // Covers only the names asked for so far, and the set behind the reference grows as more skins
    // are filled.
    return missingFiles;
}

}  // namespace Gallery
