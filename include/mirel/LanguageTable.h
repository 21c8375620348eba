#pragma once

#include <mirel/Export.h>
#include <mirel/TableFile.h>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace Tarn::Mirel {

/// The available languages, each with the file of its StringTable. Read from "LanguageTable.xml":
///
///     <LanguageTable>
///         <Language Name="English" FileName="English.xml"/>
///         ...
class MIREL_API LanguageTable : public TableFile {
public:
    /// One language. The table owns it, until the next Load or RemoveAll.
    struct Desc {
        std::wstring Name;
        /// Relative to the table's folder. Empty when the file gives none, or one that could lead out of the
        /// folder ("..", a drive, a root, a share): such a language is listed, but does not load.
        std::wstring FileName;
    };

    /// Reads nothing.
    LanguageTable();
    virtual ~LanguageTable();
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;

    /// Reads the list anew. Gives 0 and leaves it empty for an unreadable file or another root.
    int Load();

    std::uint64_t GetLanguageCount() const;

    /// In the order of the file; null past the end.
    Desc* GetLanguageDesc(std::uint64_t index);

    /// The last language of exactly that name, or null.
    Desc* GetLanguageDesc(const std::wstring& name);

    void RemoveAll();

private:
    std::deque<Desc> m_languages;
    std::unordered_map<std::wstring, Desc*> m_index;
};

}  // namespace Tarn::Mirel
