#include "Immortal.h"
#include "Lock.h"

#include <afxdllx.h>

#include <algorithm>
#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {

/// The registered libraries, the newest first.
class LibraryChain {
public:
    void Add(CDynLinkLibrary* library)
    {
        const std::scoped_lock guard(m_lock);
        m_libraries.insert(m_libraries.begin(), library);
    }

    void Remove(CDynLinkLibrary* library)
    {
        const std::scoped_lock guard(m_lock);
        std::erase(m_libraries, library);
    }

    CDynLinkLibrary* Find(auto matches)
    {
        const std::scoped_lock guard(m_lock);
        const auto found = std::ranges::find_if(m_libraries, matches);
        return found == m_libraries.end() ? nullptr : *found;
    }

private:
    Afx::Lock m_lock;
    std::vector<CDynLinkLibrary*> m_libraries;
};

LibraryChain& Chain()
{
    return Afx::Immortal<LibraryChain>();
}

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL)
    : m_hModule(state.hModule), m_hResource(state.hResource)
{
    Chain().Add(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    Chain().Remove(this);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state = {TRUE, module, module};
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL)
{
    const auto isOfModule = [&](const CDynLinkLibrary* library) {
        return library->m_hModule == state.hModule;
    };
    while (const CDynLinkLibrary* const library = Chain().Find(isOfModule))
        delete library;
    state = {};
}

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type)
{
    const HINSTANCE program = AfxGetResourceHandle();
    if (::FindResource(program, name, type))
        return program;
    const CDynLinkLibrary* const holder = Chain().Find([&](const CDynLinkLibrary* library) {
        return ::FindResource(library->m_hResource, name, type) != nullptr;
    });
    return holder ? holder->m_hResource : program;
}
