/*
 * Plays a user who moves, clicks, types and sometimes disturbs the windows of the current thread,
 * with all choices drawn from the shared dice. Act takes one step and then pumps messages. Should
 * that enter a modal loop, the steps in m_modalSteps call ActInModalLoop, which can bring the loop
 * to an end. PickWindow chooses among visible windows, and PickPoint aims by them, remembering the
 * last point in m_cursor.
 */
#include "soak/RandomUser.h"

#include <mirel/SkinEngine.h>

#include <utility>

namespace Tarn::Testing {
namespace {

constexpr int HighestTimerId = 8;
constexpr int Overshoot = 60;
constexpr WORD Keys[] = {VK_TAB, VK_RETURN, VK_BACK, VK_DELETE, VK_SPACE, VK_LEFT, VK_RIGHT,
                         VK_UP,  VK_DOWN,   VK_HOME, VK_END,    VK_PRIOR, VK_NEXT, '0',
                         '1',    '2',       '3',     '9',       'A'};

BOOL CALLBACK CollectVisible(HWND window, LPARAM list)
{
    if (!::IsWindowVisible(window))
        return TRUE;
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // EnumChildWindows already visits descendants at every depth, so only top-level windows start
    // it; starting from children too would list windows twice.
    if (!(::GetWindowLongW(window, GWL_STYLE) & WS_CHILD))
        ::EnumChildWindows(window, CollectVisible, list);
    return TRUE;
}

/// The system follows these presses in loops that take nothing but mouse messages, so no modal step would
/// run.
LRESULT CALLBACK ReleaseOnCaption(int code, WPARAM removal, LPARAM messagePointer)
{
    const MSG& message = *reinterpret_cast<const MSG*>(messagePointer);
    const bool onButton =
        message.wParam == HTCLOSE || message.wParam == HTMINBUTTON || message.wParam == HTMAXBUTTON;
    if (message.message == WM_NCRBUTTONDOWN)
        ::mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    else if (message.message == WM_NCLBUTTONDOWN && onButton)
        ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    return ::CallNextHookEx(nullptr, code, removal, messagePointer);
}

}  // namespace

// The first modal step is queued at once, as the very first click may open a menu or dialog. The
// hook covers this thread only.
RandomUser::RandomUser(Dice& dice, std::function<CRect()> target)
    : m_dice(dice), m_target(std::move(target)), m_modalSteps{[this] { ActInModalLoop(); }},
      m_hook(::SetWindowsHookExW(WH_GETMESSAGE, ReleaseOnCaption, nullptr, ::GetCurrentThreadId()))
{}

RandomUser::~RandomUser()
{
    // While the modal steps can still answer a menu that this opens.
    m_mouse.Release(MouseButton::Left);
    m_mouse.Release(MouseButton::Right);
    ::UnhookWindowsHookEx(m_hook);
}

void RandomUser::Act()
{
    // Out of 100 rolls, 72 go to the mouse, 12 to the keyboard and 16 to disturbances.
    const int roll = m_dice.Between(1, 100);
    if (roll <= 72)
        UseMouse();
    else if (roll <= 84)
        PressKey();
    else
        Disturb();
    PumpMessages();
}

void RandomUser::ActInModalLoop()
{
    // Queues its own successor before acting, so a loop that outlasts this step finds another one
    // waiting.
    m_modalSteps.Append([this] { ActInModalLoop(); });
    if (m_dice.OneIn(2)) {
        m_mouse.MoveTo(PickPoint());
        // Leaves the button down on purpose; a later step releases it and presses Escape.
        if (m_dice.OneIn(3))
            m_mouse.Press();
        return;
    }
    m_mouse.Release();
    Keyboard::Press(VK_ESCAPE);
    if (const HWND dialog = ::FindWindowW(WC_DIALOG, nullptr); dialog && m_dice.OneIn(4))
        ::PostMessageW(dialog, WM_CLOSE, 0, 0);
}

void RandomUser::UseMouse()
{
    switch (m_dice.Between(0, 11)) {
    case 0:
    case 1: m_mouse.Click(PickPoint(), PickButton()); break;
    case 2: m_mouse.DoubleClick(PickPoint(), PickButton()); break;
    case 3: m_mouse.Press(PickPoint(), PickButton()); break;
    case 4: m_mouse.Release(PickButton()); break;
    case 5: m_mouse.Wheel(m_dice.Between(-3, 3)); break;
    case 6: {
        // Two locals fix which point is drawn first. As arguments they could be evaluated in
        // either order, and a seed might not repeat.
        const CPoint from = PickPoint();
        const CPoint to = PickPoint();
        m_mouse.Drag(from, to, PickButton(), 2);
        break;
    }
    case 7: {
        // Held in a local so that the key stays down during the click.
        const auto modifier = Keyboard::Hold(m_dice.Pick<WORD>({VK_CONTROL, VK_SHIFT}));
        m_mouse.Click(PickPoint(), PickButton());
        break;
    }
    default: m_mouse.MoveTo(PickPoint());
    }
}

void RandomUser::PressKey()
{
    Keyboard::Press(m_dice.Pick(Keys));
}

void RandomUser::Disturb()
{
    const HWND holder = ::GetCapture();
    const HWND window = PickWindow();
    switch (m_dice.Between(0, 9)) {
    case 0: ::ReleaseCapture(); break;
    case 1: {
        const CSize size = m_dice.Size({900, 600});
        // The inner windows of system controls are the system's business.
        if (CWnd::FromHandlePermanent(window))
            ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    default:
        // Sends a timer message without waiting for the timer, to the window that holds the
        // capture if there is one. Only windows with a permanent MFC object get it, which leaves
        // out the inner windows of system controls.
        if (const HWND target = holder ? holder : window; CWnd::FromHandlePermanent(target))
            ::SendMessageW(target, WM_TIMER, m_dice.Between(1, HighestTimerId), 0);
    }
}

HWND RandomUser::PickWindow()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows.empty() ? nullptr : m_dice.Pick(windows);
}

/// At the target, or near the last point, or in a widget, or in or just outside a window: blind aim would
/// miss everything small.
CPoint RandomUser::PickPoint()
{
    // One pixel at the last point. If GetWindowRect is skipped or fails, as it does for a null
    // window, the area grows by 60 / 4 = 15 pixels on each side of it.
    CRect area(m_cursor, CSize(1, 1));
    const HWND window = PickWindow();
    if (const CRect target = m_target(); !target.IsRectEmpty() && m_dice.OneIn(4)) {
        area = target;
    } else if (m_dice.OneIn(3) || !::GetWindowRect(window, &area)) {
        area.InflateRect(Overshoot / 4, Overshoot / 4);
    } else if (auto* engine = dynamic_cast<Mirel::SkinEngine*>(CWnd::FromHandlePermanent(window));
               engine && engine->GetWidgetCount() > 0 && !m_dice.OneIn(3)) {
        // The widget's rectangle is relative to the engine's window, so it has to be converted to
        // the screen before aiming.
        engine->GetWidgetFromIndex(m_dice.Between(0, engine->GetWidgetCount() - 1))->GetWidgetRect(&area);
        engine->GetWnd()->ClientToScreen(&area);
    } else if (m_dice.OneIn(6)) {
        area.InflateRect(Overshoot, Overshoot);
    }
    m_cursor = m_dice.In(area);
    return m_cursor;
}

MouseButton RandomUser::PickButton()
{
    return m_dice.OneIn(4) ? MouseButton::Right : MouseButton::Left;
}

}  // namespace Tarn::Testing
