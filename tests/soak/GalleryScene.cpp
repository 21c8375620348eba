/*
 * Shows one gallery page per variant, with Tend bringing back the frame or the page whenever input
 * has closed it.
 */
#include "soak/Scene.h"

#include "shell/GalleryFrame.h"

namespace Tarn::Testing {
namespace {

class GalleryScene : public Scene {
public:
    GalleryScene()
    {
        m_app.InitInstance();
        Gallery::LoadTheme();
    }

    std::size_t VariantCount() const override { return Gallery::Pages().size(); }

    std::string Open(std::size_t variant, Dice&) override
    {
        m_pageName = Gallery::Pages()[variant].name;
        return {m_pageName.begin(), m_pageName.end()};
    }

    void Tend() override
    {
        // MFC clears this pointer when the main window is destroyed, so null means that the frame
        // must be opened again.
        if (!m_app.m_pMainWnd)
            m_app.m_pMainWnd = Gallery::GalleryFrame::Open();
        auto* frame = static_cast<Gallery::GalleryFrame*>(m_app.m_pMainWnd);
        if (frame->IsIconic())
            frame->ShowWindow(SW_RESTORE);
        // Keeps a handle instead of a pointer, because the page may be destroyed between calls;
        // IsWindow also fails for the initial null.
        if (!::IsWindow(m_page))
            m_page = frame->ShowPage(m_pageName)->GetSafeHwnd();
    }

    void Close() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
    }

private:
    Mirel::Application m_app;
    std::wstring m_pageName;
    HWND m_page = nullptr;
};

}  // namespace

std::unique_ptr<Scene> MakeGalleryScene()
{
    return std::make_unique<GalleryScene>();
}

}  // namespace Tarn::Testing
