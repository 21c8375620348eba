#include <mirel/WinApp.h>

#include "framework/resources/GdiplusRuntime.h"

namespace Tarn::Mirel {
namespace {

WinApp* currentApp = nullptr;

}  // namespace

WinApp::WinApp()
    : m_languages(std::make_unique<LanguageTable>()), m_strings(std::make_unique<StringTable>()),
      m_colors(std::make_unique<ColorTable>())
{
    currentApp = this;
}

WinApp::~WinApp()
{
    m_skinResources.RemoveAllResources();
    m_fonts.RemoveAllFonts();
    currentApp = nullptr;
    GdiplusRuntime::Shutdown();
}

const wchar_t* WinApp::LoadStringW(const wchar_t* key)
{
    return m_strings->LoadStringW(key);
}

void WinApp::SetLanguageDir(const std::wstring& dir)
{
    m_languages->SetDir(dir);
    m_languages->Load();
}

int WinApp::LoadStringTable(const std::wstring& language, int keep)
{
    const LanguageTable::Desc* desc = m_languages->GetLanguageDesc(language);
    if (!desc)
        return 0;

    if (!keep)
        m_strings->RemoveAll();
    m_strings->SetDir(m_languages->GetDir());
    m_strings->SetFileName(desc->FileName);
    return m_strings->Load();
}

WinApp* GetApp()
{
    return currentApp;
}

const wchar_t* LoadStringW(const wchar_t* key)
{
    return currentApp ? currentApp->LoadStringW(key) : key;
}

}  // namespace Tarn::Mirel
