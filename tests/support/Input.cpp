#include "support/Input.h"

#include <afxwin.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarn::Testing {
namespace {

constexpr UINT AllButTimers = PM_QS_INPUT | PM_QS_PAINT | PM_QS_SENDMESSAGE | (QS_POSTMESSAGE << 16);
constexpr int EndlessQueueLength = 100'000;
constexpr DWORD ConditionPollMs = 5;
constexpr DWORD SystemTimeStamp = 0;

std::map<UINT_PTR, ModalSteps*> stepsByTimer;
int runningSteps = 0;
std::vector<WORD> heldKeys;

void Dispatch(MSG& message)
{
    AfxGetThreadState()->m_msgCur = message;
    if (AfxPreTranslateMessage(&message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

/// Inside a modal step the input belongs to the loop that runs the step.
void Settle()
{
    if (runningSteps == 0)
        PumpMessages();
}

void Send(INPUT input)
{
    if (SendInput(1, &input, sizeof input) != 1)
        throw std::runtime_error("The system refused the input");
    Settle();
}

void SendMouse(DWORD flags, DWORD time, int data = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = static_cast<DWORD>(data);
    input.mi.time = time;
    Send(input);
}

void SendKeyboard(WORD key, WORD scanCode, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scanCode;
    input.ki.dwFlags = flags;
    Send(input);
}

void SendKey(WORD key, DWORD flags = 0)
{
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    SendKeyboard(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                 extended ? flags | KEYEVENTF_EXTENDEDKEY : flags);
}

/// Double-clicks are told by time stamps alone, so stamping each press ourselves makes them independent of
/// the machine's speed.
DWORD StampSeparatePress()
{
    static ULONGLONG lastPress = 0;
    lastPress = std::max(GetTickCount64(), lastPress + GetDoubleClickTime() + 1);
    return static_cast<DWORD>(lastPress);
}

/// An X server answers a cursor move with events of its own, some time later. Reading the screen is a round
/// trip to it; after two of them it has served whatever was sent before.
void AwaitDisplay()
{
    const HDC screen = GetDC(nullptr);
    GetPixel(screen, 0, 0);
    GetPixel(screen, 0, 0);
    ReleaseDC(nullptr, screen);
}

/// When the cursor enters a window, Wine takes the modifiers over from the X keyboard, where none is down.
void RestoreHeldKeys()
{
    for (const WORD key : std::vector(heldKeys)) {
        if (GetAsyncKeyState(key) >= 0)
            SendKey(key);
    }
}

void MoveCursor(POINT screenPoint)
{
    SetCursorPos(screenPoint.x, screenPoint.y);
    AwaitDisplay();
    Settle();
    RestoreHeldKeys();
}

void TypeCharacter(wchar_t character)
{
    constexpr BYTE WithShift = 1;
    const SHORT keyAndModifiers = VkKeyScanW(character);
    const BYTE modifiers = HIBYTE(keyAndModifiers);
    if (modifiers > WithShift) {
        SendKeyboard(0, character, KEYEVENTF_UNICODE);
        SendKeyboard(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
        return;
    }
    std::optional<Keyboard::HeldKey> shift;
    if (modifiers == WithShift)
        shift.emplace(VK_SHIFT);
    Keyboard::Press(LOBYTE(keyAndModifiers));
}

}  // namespace

bool PumpMessages()
{
    bool quit = false;
    MSG message{};
    for (int handled = 0; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | AllButTimers); ++handled) {
        if (handled == EndlessQueueLength)
            throw std::runtime_error("The message queue never empties. Is a paint left unvalidated?");
        if (message.message == WM_QUIT)
            quit = true;
        else
            Dispatch(message);
    }
    return !quit;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MSG message{};
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            Dispatch(message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, ConditionPollMs, QS_ALLINPUT);
    }
    return true;
}

ModalSteps::ModalSteps(std::initializer_list<std::function<void()>> steps)
    : m_steps(steps), m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunNext))
{
    stepsByTimer[m_timer] = this;
}

ModalSteps::~ModalSteps()
{
    KillTimer(nullptr, m_timer);
    stepsByTimer.erase(m_timer);
}

void CALLBACK ModalSteps::RunNext(HWND, UINT, UINT_PTR timer, DWORD)
{
    const auto found = stepsByTimer.find(timer);
    if (found == stepsByTimer.end() || found->second->AllDone())
        return;
    auto& steps = found->second->m_steps;
    const auto step = std::move(steps.front());
    steps.pop_front();
    ++runningSteps;
    step();
    --runningSteps;
}

Mouse::Mouse(HWND window) : m_window(window) {}

// NOLINTNEXTLINE(bugprone-exception-escape): with input stuck, the tests that follow would be worthless.
Mouse::~Mouse()
{
    if (m_leftHeld)
        Release(MouseButton::Left);
    if (m_rightHeld)
        Release(MouseButton::Right);
    Park();
}

void Mouse::Bind(HWND window)
{
    m_window = window;
}

void Mouse::MoveTo(POINT point)
{
    Settle();
    if (m_window && !ClientToScreen(m_window, &point))
        throw std::logic_error("The mouse is bound to a window that no longer exists");
    MoveCursor(point);
}

void Mouse::Park()
{
    MoveCursor({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

void Mouse::Press(MouseButton button)
{
    SendButton(button, true, StampSeparatePress());
}

void Mouse::Press(POINT point, MouseButton button)
{
    MoveTo(point);
    Press(button);
}

void Mouse::Release(MouseButton button)
{
    SendButton(button, false, SystemTimeStamp);
}

void Mouse::Release(POINT point, MouseButton button)
{
    MoveTo(point);
    Release(button);
}

void Mouse::Click(POINT point, MouseButton button)
{
    Press(point, button);
    Release(button);
}

void Mouse::DoubleClick(POINT point, MouseButton button)
{
    DoublePress(point, button);
    Release(button);
}

void Mouse::DoublePress(POINT point, MouseButton button)
{
    MoveTo(point);
    const DWORD time = StampSeparatePress();
    SendButton(button, true, time);
    Release(button);
    SendButton(button, true, time);
}

void Mouse::Drag(POINT from, POINT to, MouseButton button, int steps)
{
    Press(from, button);
    for (int step = 1; step <= steps; ++step)
        MoveTo({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    Release(button);
}

void Mouse::Wheel(int notches)
{
    SendMouse(MOUSEEVENTF_WHEEL, SystemTimeStamp, notches * WHEEL_DELTA);
}

void Mouse::Wheel(POINT point, int notches)
{
    MoveTo(point);
    Wheel(notches);
}

void Mouse::SendButton(MouseButton button, bool down, DWORD time)
{
    RestoreHeldKeys();
    if (button == MouseButton::Left) {
        m_leftHeld = down;
        SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, time);
    } else {
        m_rightHeld = down;
        SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP, time);
    }
}

Keyboard::HeldKey::HeldKey(WORD key) : m_key(key)
{
    AwaitDisplay();
    Settle();
    heldKeys.push_back(key);
    SendKey(key);
}

// NOLINTNEXTLINE(bugprone-exception-escape): as for the mouse.
Keyboard::HeldKey::~HeldKey()
{
    std::erase(heldKeys, m_key);
    SendKey(m_key, KEYEVENTF_KEYUP);
}

void Keyboard::Press(WORD key, int times)
{
    for (int i = 0; i < times; ++i) {
        RestoreHeldKeys();
        SendKey(key);
        SendKey(key, KEYEVENTF_KEYUP);
    }
}

void Keyboard::Type(std::wstring_view text)
{
    std::ranges::for_each(text, TypeCharacter);
}

}  // namespace Tarn::Testing
