/*
 * Takes over a host's panel, shows it, notices when it should close and destroys it. While it is
 * open, DropPanelHook watches the main window and asks for the close, which goes to the control
 * and comes back as Hide. A press on the drop button is the exception: ButtonPressWatch then waits
 * on the control, and m_shownAgain tells whether the click has called Show or the panel must go.
 * SetUp must run before Show, which otherwise has no main window to hook.
 */
#include "controls/dropdown/DropDown.h"

#include "controls/maskedit/FieldFace.h"
#include "framework/engine/OwnedWindows.h"
#include "framework/windows/WindowTools.h"
#include "widgets/ButtonLooks.h"

#include <mirel/ButtonWidget.h>
#include <mirel/WinApp.h>

#include <algorithm>
#include <array>

namespace Tarn::Mirel {
namespace {

/// As of the message being handled.
bool IsMouseButtonDown()
{
    return std::ranges::any_of(std::array{VK_LBUTTON, VK_RBUTTON, VK_MBUTTON},
                               [](int button) { return ::GetKeyState(button) < 0; });
}

// Prefers the application object's main window and falls back to that of the current MFC thread.
// Null when neither has one; Show then sets no hook.
HWND FindMainWindow()
{
    const CWnd* window = GetApp() ? GetApp()->GetMainWnd() : nullptr;
    if (!window || !window->m_hWnd)
        window = AfxGetThread() ? AfxGetThread()->GetMainWnd() : nullptr;
    return window ? window->m_hWnd : nullptr;
}

}  // namespace

LRESULT DropPanelHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LifeWatch self(*this);
    const LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
    if (!self || !Closes(message, wParam, lParam))
        return result;
    // The control answers a click on its own button by showing the panel again.
    if (message != WM_ACTIVATE || !m_owner.AwaitsButtonClick())
        m_owner.RequestClose();
    return result;
}

bool DropPanelHook::Closes(UINT message, WPARAM wParam, LPARAM lParam) const
{
    switch (message) {
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: return true;
    // Of a click in a child window only the activation gets here, which Wine sends without
    // WM_WINDOWPOSCHANGING. A click in the main window itself closes the panel after it has been handled.
    case WM_ACTIVATE:
        return LOWORD(wParam) != WA_INACTIVE && ::WindowFromPoint(CursorPosition()) != GetHookedWindow();
    // A zero lParam means a menu or an accelerator. Otherwise a child control sent the command,
    // and only the drop-down's own control may do so without closing the panel.
    case WM_COMMAND: return lParam == 0 || LOWORD(wParam) != ::GetDlgCtrlID(m_owner.ControlWindow());
    default: return false;
    }
}

LRESULT ButtonPressWatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool release = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    // The button gives the capture back as it is let go, before its click.
    const bool lost = message == WM_CAPTURECHANGED && !m_releasing;
    // The capture change arrives while the button-up message is still being handled, in a nested
    // call. The flag therefore stays set for nested calls, and each call puts back the value it
    // found.
    const bool outer = std::exchange(m_releasing, m_releasing || release);
    const LifeWatch self(*this);
    const LRESULT result = CSubclassWnd::WindowProc(message, wParam, lParam);
    if (!self)
        return result;
    m_releasing = outer;
    // A press that has lost the capture never hears where it is let go.
    if (release || lost)
        m_owner.EndButtonPress();
    return result;
}

void DropDown::PanelDeleter::operator()(DropPanelBase* panel) const
{
    // Cuts the panel's link to this object first, so that messages sent during its destruction do
    // not come back as requests to close.
    panel->SetDropPanel(nullptr);
    DestroyAndDelete(panel);
}

DropDown::DropDown(SkinnedControl<>& control, std::function<void()> close)
    : m_control(control), m_close(std::move(close))
{}

DropDown::~DropDown()
{
    DiscardPanel();
}

void DropDown::SetUp(SkinResourcePool& innerSkins, SkinResource* skin)
{
    m_madeButton.Add(m_control, std::make_unique<ButtonWidget>(),
                     InnerSkin(innerSkins, EdgeWidgetId, skin, ButtonLooksFrom(DropDownSkinSlots::Button)));
    m_mainWindow = FindMainWindow();
}

const ButtonWidget* DropDown::Button() const
{
    return dynamic_cast<const ButtonWidget*>(m_control.GetWidget(EdgeWidgetId));
}

std::optional<CRect> DropDown::ButtonRect() const
{
    const ButtonWidget* button = Button();
    if (!button)
        return std::nullopt;
    CRect rect;
    button->GetWidgetRect(&rect);
    m_control.ClientToScreen(&rect);
    return rect;
}

bool DropDown::IsOnButton(CPoint screenPoint) const
{
    const ButtonWidget* button = Button();
    const std::optional<CRect> rect = ButtonRect();
    // The last test rules out a press on another window that covers the button.
    return button && rect && button->IsShowWidget() && button->IsEnableWidget() &&
           rect->PtInRect(screenPoint) && ::WindowFromPoint(screenPoint) == ControlWindow();
}

bool DropDown::AwaitsButtonClick()
{
    if (!IsMouseButtonDown() || !IsOnButton(CursorPosition()))
        return false;
    m_shownAgain = false;
    m_pressWatch.Hook(m_control.m_hWnd);
    return true;
}

void DropDown::EndButtonPress()
{
    m_pressWatch.Unhook();
    // By now the release has been handled. If its click called Show, the panel stays; if the
    // pointer had left the button, nothing did, and the panel closes.
    if (!m_shownAgain)
        RequestClose();
}

bool DropDown::AcquirePanel(const std::function<DropPanelBase*()>& ask)
{
    const LifeWatch control(m_control);
    // Held in a local until its window exists and the control has survived, so that each early
    // return destroys it.
    OwnedPanel panel(ask());
    if (!panel || !control)
        return false;
    panel->Create(WS_POPUP, 0, &m_control, RECT{});
    if (!panel->m_hWnd || !control)
        return false;
    panel->SetDropPanel(this);
    m_panel = std::move(panel);
    return static_cast<bool>(control);
}

void DropDown::DiscardPanel()
{
    // The hooks go first, so that messages set off by the panel's destruction no longer reach
    // them.
    m_hook.Unhook();
    m_pressWatch.Unhook();
    m_panel.reset();
}

void DropDown::Show(CPoint topLeft)
{
    if (!GetPanel())
        return;
    m_shownAgain = true;
    // Copied, since this object may be gone after the calls below; isOpen asks for the control
    // before anything else.
    const HWND panel = m_panel->m_hWnd;
    const LifeWatch control(m_control);
    // Each step moves the focus or the activation, and the host may answer by closing the panel again.
    const auto isOpen = [&] { return control && ::IsWindowVisible(panel); };

    ::SetWindowPos(panel, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    if (isOpen())
        ::SetFocus(panel);
    if (isOpen())
        ::SetActiveWindow(panel);
    if (isOpen())
        ::SetForegroundWindow(panel);
    // Hooked last, or the activation changes made above could count as reasons to close. The hook
    // is still in place when a click on the button shows an open panel again.
    if (isOpen() && !m_hook.GetHookedWindow() && ::IsWindow(m_mainWindow))
        m_hook.Hook(m_mainWindow);
}

bool DropDown::Hide()
{
    // Hiding the panel can activate the main window, which a hook still in place would take for a
    // new reason to close.
    m_hook.Unhook();
    m_pressWatch.Unhook();
    if (!GetPanel() || !m_panel->IsWindowVisible())
        return false;
    m_panel->ShowWindow(SW_HIDE);
    return true;
}

}  // namespace Tarn::Mirel
