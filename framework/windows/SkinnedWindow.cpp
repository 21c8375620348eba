#include <mirel/SkinnedWindow.h>

#include "framework/windows/WindowTools.h"

#include <mirel/Frame.h>
#include <mirel/WndHelper.h>

#include <afxcmn.h>

namespace Tarn::Mirel {

template <class Window, class Engine>
SkinnedWindow<Window, Engine>::~SkinnedWindow()
{
    // The window is about to be destroyed by the base class, when WM_DESTROY can no longer reach the engine.
    if (this->m_hWnd)
        Engine::OnEngineDestroy();
}

template <class Window, class Engine>
CWnd* SkinnedWindow<Window, Engine>::GetWnd()
{
    return this;
}

template <class Window, class Engine>
LRESULT SkinnedWindow<Window, Engine>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        this->EndWatches();
    return Window::WindowProc(message, wParam, lParam);
}

template <class Window, class Engine>
CRect SkinnedWindow<Window, Engine>::ClientRect() const
{
    CRect client(0, 0, 0, 0);
    if (this->m_hWnd)
        ::GetClientRect(this->m_hWnd, &client);
    return client;
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::Redraw(bool erase)
{
    if (this->m_hWnd)
        ::InvalidateRect(this->m_hWnd, nullptr, erase);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::ThenDefault(const std::function<void()>& action)
{
    const LifeWatch self(*this);
    action();
    if (self)
        this->Default();
}

template <class Window, class Engine>
bool SkinnedWindow<Window, Engine>::SurvivesDefault()
{
    const LifeWatch self(*this);
    this->Default();
    return static_cast<bool>(self);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnStartMouseCapture(std::uint64_t widgetId)
{
    const HWND window = this->m_hWnd;
    const LifeWatch self(*this);
    // An earlier holder in this window answers its loss with a release, which must not undo the new capture.
    if (window && ::GetCapture() == window)
        ::ReleaseCapture();
    if (window && self)
        ::SetCapture(window);
    if (self)
        Engine::OnStartMouseCapture(widgetId);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnStopMouseCapture(std::uint64_t widgetId)
{
    const LifeWatch self(*this);
    // A widget also stops when another window has taken the capture, which that window must keep.
    ReleaseCaptureOf(this->m_hWnd);
    if (self.Exists())
        Engine::OnStopMouseCapture(widgetId);
}

template <class Window, class Engine>
int SkinnedWindow<Window, Engine>::OnStartTimer(std::uint64_t widgetId, std::uint64_t timerId,
                                                std::uint64_t milliseconds)
{
    if (this->m_hWnd)
        ::SetTimer(this->m_hWnd, timerId, static_cast<UINT>(milliseconds), nullptr);
    return Engine::OnStartTimer(widgetId, timerId, milliseconds);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnStopTimer(std::uint64_t widgetId, std::uint64_t timerId)
{
    if (this->m_hWnd)
        ::KillTimer(this->m_hWnd, timerId);
    Engine::OnStopTimer(widgetId, timerId);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnUpdateDraw(std::uint64_t widgetId, int now)
{
    SkinnedWindow::OnUpdateDrawRect(widgetId, nullptr, now);
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnUpdateDrawRect(std::uint64_t, const RECT* rect, int now)
{
    if (!this->m_hWnd)
        return;
    ::InvalidateRect(this->m_hWnd, rect, FALSE);
    if (now)
        ::UpdateWindow(this->m_hWnd);
}

template <class Window, class Engine>
int SkinnedWindow<Window, Engine>::OnCreate(CREATESTRUCT*)
{
    const LifeWatch self(*this);
    // Only -1 is a failure: the system's edit control answers 1.
    if (this->Default() == -1 || !self)
        return -1;
    this->OnEngineCreate();
    return self ? 0 : -1;
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnDestroy()
{
    const LifeWatch self(*this);
    this->OnEngineDestroy();
    if (self)
        Window::OnDestroy();
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        this->DropBackBuffer();
}

template <class Window, class Engine>
BOOL SkinnedWindow<Window, Engine>::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnTimer(UINT_PTR timerId)
{
    ThenDefault([&] { this->OnWidgetTimer(timerId); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnLButtonDown(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseLeftDown(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnLButtonUp(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseLeftUp(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnLButtonDblClk(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseLeftDoubleClick(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnMouseMove(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseMove(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnRButtonDown(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseRightDown(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnRButtonUp(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseRightUp(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnRButtonDblClk(UINT, CPoint point)
{
    ThenDefault([&] { this->OnWidgetMouseRightDoubleClick(WidgetLayerClient, point); });
}

template <class Window, class Engine>
void SkinnedWindow<Window, Engine>::OnCaptureChanged(CWnd*)
{
    ThenDefault([&] { this->OnWidgetMouseCaptureChanged(); });
}

template <class Window>
SkinnedControl<Window>::SkinnedControl(const wchar_t* windowClass)
{
    UseWindowClass(windowClass);
}

template <class Window>
void SkinnedControl<Window>::UseWindowClass(const wchar_t* windowClass)
{
    RegisterSkinnedClass(windowClass);
    m_windowClass = windowClass;
}

template <class Window>
int SkinnedControl<Window>::Create(DWORD style, UINT id, CWnd* parent, const RECT& rect, SkinResource* skin,
                                   FontResource* font)
{
    m_skin = skin;
    this->SetFontResource(font);
    if constexpr (std::is_same_v<Window, CWnd>)
        return this->CreateEx(0, m_windowClass, L"", style, rect, parent, id) != 0;
    else
        return Window::Create(style, rect, parent, id) != 0;
}

template <class Window>
int SkinnedControl<Window>::Create(UINT id, CWnd* parent, const RECT& rect, SkinResource* skin,
                                   FontResource* font)
{
    return Create(ChildWindowStyle, id, parent, rect, skin, font);
}

template <class Window>
LRESULT SkinnedControl<Window>::NotifyParent(int code, NMHDR& header)
{
    header.hwndFrom = this->m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(this->m_hWnd));
    header.code = static_cast<UINT>(code);
    return WndHelper::SendNotifyMessageW(this, &header);
}

template <class Window>
LRESULT SkinnedControl<Window>::NotifyParent(int code)
{
    NMHDR header{};
    return NotifyParent(code, header);
}

template class SkinnedWindow<CWnd, FrameSkinEngine>;
template class SkinnedWindow<CDialog, FrameSkinEngine>;

template class SkinnedWindow<CWnd>;
template class SkinnedWindow<CEdit>;
template class SkinnedWindow<CComboBox>;
template class SkinnedWindow<CComboBoxEx>;
template class SkinnedWindow<CListCtrl>;
template class SkinnedWindow<CTreeCtrl>;

template class SkinnedControl<CWnd>;
template class SkinnedControl<CEdit>;
template class SkinnedControl<CComboBox>;
template class SkinnedControl<CComboBoxEx>;
template class SkinnedControl<CListCtrl>;
template class SkinnedControl<CTreeCtrl>;

}  // namespace Tarn::Mirel
