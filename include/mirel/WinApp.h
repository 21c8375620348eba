#pragma once

#include <mirel/ColorTable.h>
#include <mirel/Export.h>
#include <mirel/FontResource.h>
#include <mirel/LanguageTable.h>
#include <mirel/SkinResource.h>
#include <mirel/StringTable.h>

#include <afxwin.h>

#include <memory>
#include <string>

namespace Tarn::Mirel {

/// The part of the application object that owns the skin material. A host declares one Application or
/// ApplicationEx, which GetApp returns from then on. Constructing it loads nothing.
class MIREL_API WinApp {
public:
    WinApp();
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;
    /// Empties the pools. GetApp is null afterwards, even if another application object exists.
    virtual ~WinApp();

    /// The text of `key` in the current language; see StringTable::LoadStringW.
    virtual const wchar_t* LoadStringW(const wchar_t* key);
    virtual CWnd* GetMainWnd() = 0;
    virtual const wchar_t* GetExeName() = 0;

    SkinResourcePool* GetSkinResourcePool() { return &m_skinResources; }
    FontResourcePool* GetFontResourcePool() { return &m_fonts; }
    LanguageTable* GetLanguageTable() { return m_languages.get(); }
    StringTable* GetStringTable() { return m_strings.get(); }
    ColorTable* GetColorTable() { return m_colors.get(); }

    /// Reads the list of languages in that folder; it is empty if there is none. The strings stay as they
    /// are.
    void SetLanguageDir(const std::wstring& dir);

    /// Replaces the strings with those of a listed language. With `keep` it adds to them instead, which
    /// succeeds only for a file of the same language. An unlisted language gives 0 and changes nothing.
    /// Without `keep`, a listed language whose file is missing or is no string table gives 0 too, but the
    /// strings are gone by then: lookups give their keys, and the texts that LoadStringW gave before have
    /// ended, as they do on every change of language. Keep a copy of a text that must outlive one.
    int LoadStringTable(const std::wstring& language, int keep);

private:
    SkinResourcePool m_skinResources;
    FontResourcePool m_fonts;
    std::unique_ptr<LanguageTable> m_languages;
    std::unique_ptr<StringTable> m_strings;
    std::unique_ptr<ColorTable> m_colors;
};

/// The application object that was constructed last, or null. The library also works without one.
MIREL_API WinApp* GetApp();

/// The application object's text for `key`; without an application object, `key` itself.
MIREL_API const wchar_t* LoadStringW(const wchar_t* key);

}  // namespace Tarn::Mirel
