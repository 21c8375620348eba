#pragma once

#include <windows.h>

#include <chrono>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace Tarn::Testing {

/// Handles all waiting input, posted messages and paints, as a host's message loop does. Timers are left
/// waiting, so that a slow machine cannot turn a click into a long press: send WM_TIMER yourself, or let real
/// time pass with WaitUntil. Returns false when it took a WM_QUIT from the queue.
bool PumpMessages();

/// Runs the message loop, timers included, until the condition holds. False when the deadline came first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds deadline = std::chrono::seconds(20));

/// What the user does inside somebody else's message loop: a modal dialog, a caption drag, an OLE drag. One
/// step runs each time that loop has nothing left to do, so each sees the effects of the one before it.
///
///     ModalSteps user{[&] { mouse.MoveTo({90, 40}); }, [&] { mouse.Release(); }};
///     source.StartDrag(DROPEFFECT_COPY);
class ModalSteps {
public:
    ModalSteps(std::initializer_list<std::function<void()>> steps);
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;
    ~ModalSteps();

    /// A step may call this to go on.
    void Append(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    bool AllDone() const { return m_steps.empty(); }

private:
    static void CALLBACK RunNext(HWND, UINT, UINT_PTR timer, DWORD);

    std::deque<std::function<void()>> m_steps;
    UINT_PTR m_timer;
};

enum class MouseButton { Left, Right };

/// The real mouse. Points are in the client coordinates of one window and may lie outside it. Every action
/// returns once its messages are handled. Separate presses never merge into a double-click.
class Mouse {
public:
    /// Without a window, points are screen coordinates.
    explicit Mouse(HWND window = nullptr);
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;
    /// Releases what is still held, and parks the cursor.
    ~Mouse();

    void Bind(HWND window);

    void MoveTo(POINT point);
    /// Moves the cursor out of the way, to the far corner of the screen.
    void Park();

    void Press(MouseButton button = MouseButton::Left);
    void Press(POINT point, MouseButton button = MouseButton::Left);
    void Release(MouseButton button = MouseButton::Left);
    void Release(POINT point, MouseButton button = MouseButton::Left);
    void Click(POINT point, MouseButton button = MouseButton::Left);
    void DoubleClick(POINT point, MouseButton button = MouseButton::Left);
    /// A double-click whose second press is held.
    void DoublePress(POINT point, MouseButton button = MouseButton::Left);
    /// Presses at `from`, moves to `to` in that many equal steps, and releases.
    void Drag(POINT from, POINT to, MouseButton button = MouseButton::Left, int steps = 1);
    /// Turns the wheel by whole notches; positive is away from the user.
    void Wheel(int notches);
    void Wheel(POINT point, int notches);

private:
    void SendButton(MouseButton button, bool down, DWORD time);

    HWND m_window;
    bool m_leftHeld = false;
    bool m_rightHeld = false;
};

/// The real keyboard, which types into the window that has the focus. Keys are virtual-key codes.
class Keyboard {
public:
    /// Keeps a key down, for the mouse too, until the end of its scope.
    class [[nodiscard]] HeldKey {
    public:
        explicit HeldKey(WORD key);
        HeldKey(const HeldKey&) = delete;
        HeldKey& operator=(const HeldKey&) = delete;
        ~HeldKey();

    private:
        WORD m_key;
    };

    /// Presses and releases a key.
    static void Press(WORD key, int times = 1);
    /// Types each character with its key on the current layout, or as a Unicode packet where it has none.
    static void Type(std::wstring_view text);
    /// `const auto shift = keyboard.Hold(VK_SHIFT);`
    static HeldKey Hold(WORD key) { return HeldKey(key); }
};

}  // namespace Tarn::Testing
