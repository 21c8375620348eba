#pragma once

#include <mirel/Mirel.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace Gallery {

using namespace Tarn::Mirel;

/// Fills a SkinResource slot by slot. A name is a path below skin/ without its ending:
///
///     Skin(pool, id).Row(ButtonSkinSlots::Background, L"common/button").Color(ButtonSkinSlots::Text, white);
///
/// Filling a slot again replaces its image. The resource belongs to the pool; a Skin only points at it.
class Skin {
public:
    /// Adds a resource under an id that the pool does not hold yet.
    Skin(SkinResourcePool& pool, std::uint64_t id);

    operator SkinResource*() const { return m_resource; }

    Skin& Color(std::uint64_t slot, COLORREF color);
    /// At its own size.
    Skin& Image(std::uint64_t slot, const std::wstring& name);
    Skin& Stretched(std::uint64_t slot, const std::wstring& name);
    Skin& Tiled(std::uint64_t slot, const std::wstring& name);
    /// One picture, repeated to any width.
    Skin& HorzLine(std::uint64_t slot, const std::wstring& name);
    /// One picture, repeated to any height.
    Skin& VertLine(std::uint64_t slot, const std::wstring& name);
    /// Three pieces of any width. They keep their own height.
    Skin& Row(std::uint64_t slot, const std::wstring& name);
    /// A row with a fixed piece in its middle.
    Skin& Row5(std::uint64_t slot, const std::wstring& name);
    /// Three pieces of any height. They keep their own width.
    Skin& Column(std::uint64_t slot, const std::wstring& name);
    /// Nine pieces of any size.
    Skin& Box(std::uint64_t slot, const std::wstring& name);

private:
    Skin& Put(std::uint64_t slot, std::unique_ptr<SkinImage> image);

    SkinResource* m_resource;
};

/// The folder beside the program that holds skin/ and languages/.
const std::filesystem::path& DataFolder();

/// The full path of the PNG file of that name.
std::wstring SkinFile(const std::wstring& name);

/// What SkinFile was asked for in vain. The toolkit itself just leaves out a piece that it cannot load.
const std::set<std::wstring>& MissingSkinFiles();

}  // namespace Gallery
