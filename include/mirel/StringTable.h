#pragma once

#include <mirel/Export.h>
#include <mirel/TableFile.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarn::Mirel {

/// The texts of one language by id. Read from "English.xml" unless another file is named:
///
///     <StringTable Language="English">
///         <String Id="Ok" Value="OK"/>
///         ...
class MIREL_API StringTable : public TableFile {
public:
    /// Reads nothing.
    StringTable();
    virtual ~StringTable();
    StringTable(const StringTable&) = default;
    StringTable& operator=(const StringTable&) = default;

    /// Adds the file's strings to those held, replacing the ones of the same id. Gives 0 and changes nothing
    /// for an unreadable file, another root, or another language than the one held: call RemoveAll first.
    int Load();

    /// Forgets the strings and the language name.
    void RemoveAll();

    /// Empty until a file that names its language is loaded.
    const std::wstring& GetLanguageName() const { return m_languageName; }

    /// The text, valid until it is replaced or removed. An unknown id gives the very pointer passed in, and
    /// null gives an empty text.
    const wchar_t* LoadStringW(const wchar_t* id) const;
    void LoadStringW(const wchar_t* id, std::wstring& text) const;

private:
    /// Lets a look-up go without a copy of the id.
    struct IdHash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };

    std::wstring m_languageName;
    std::unordered_map<std::wstring, std::wstring, IdHash, std::equal_to<>> m_strings;
};

}  // namespace Tarn::Mirel
