#include <mirel/Frame.h>

#include "framework/windows/MapEntries.h"
#include "framework/windows/WindowTools.h"

namespace Tarn::Mirel {
namespace {

constexpr wchar_t WindowClass[] = L"Mirel - Frame";
constexpr DWORD AddDocumentToTitle = 0x8000;  // The framework's bit for frame windows.
constexpr DWORD FrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | AddDocumentToTitle;

}  // namespace

BEGIN_MESSAGE_MAP(Frame, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATEAPP()
    ON_WM_WIDGET_WINDOW()
    ON_WM_SKINNED_FRAME()
END_MESSAGE_MAP()

Frame::Frame()
{
    RegisterSkinnedClass(WindowClass);
}

Frame::~Frame() = default;

int Frame::Create()
{
    return CreateEx(0, WindowClass, L"", FrameStyle, CRect(0, 0, 0, 0), nullptr, 0) != 0;
}

int Frame::GetSizeType() const
{
    if (::IsIconic(m_hWnd))
        return SIZE_MINIMIZED;
    return ::IsZoomed(m_hWnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

void Frame::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    delete this;
}

void Frame::OnPaint()
{
    CPaintDC dc(this);
    ExcludeChildren(dc, m_hWnd);
    OnWidgetDraw(WidgetLayerClient, dc, ClientRect(), FALSE);
}

void Frame::OnActivateApp(BOOL active, DWORD)
{
    m_appActivated = active;
    Default();
}

}  // namespace Tarn::Mirel
