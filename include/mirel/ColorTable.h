#pragma once

#include <mirel/Export.h>
#include <tarn/bases/Cs.h>

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

namespace Tarn::Mirel {

/// The host's numbered colours: the built-in ones, or a user's own from a user-colour file. The library
/// itself reads none of them. Any thread may use the table.
///
///     <Mirel-UserColor>
///         <AppColor Counter="29">
///             <Color Index="0"><RGB R="255" G="255" B="255"/></Color>
///             ...
class MIREL_API ColorTable {
public:
    /// The built-in colours are numbered from 0.
    enum : int { BuiltInColorCount = 29 };

    /// Starts with the built-in colours.
    ColorTable();
    ~ColorTable();
    ColorTable(const ColorTable&) = delete;
    ColorTable& operator=(const ColorTable&) = delete;

    /// Replaces the whole table with the built-in colours.
    void SetDefault();

    /// Replaces the whole table: numbers that the file does not mention are gone afterwards, all of them if
    /// it has no colours. A missing component is 255, and any other keeps its low 8 bits.
    /// Gives 0 and changes nothing for an unreadable file, another root, or a root without a child element.
    int LoadColorTable(const std::wstring& path);

    /// Writes the present colours 0 to 28, black for one that the table lacks, and no others.
    /// Gives 0 when the file cannot be written; an earlier file then stays whole.
    int SaveColorTable(const std::wstring& path) const;

    std::uint64_t GetColorCount() const;

    /// 0 when there is no such colour. The number is taken as signed: all bits set find a file's index -1.
    COLORREF GetColor(unsigned int number) const;

private:
    using Colors = std::map<int, COLORREF>;

    void Replace(Colors colors);
    Colors Snapshot() const;

    Colors m_colors;
    Cs m_lock;
};

}  // namespace Tarn::Mirel
