/*
 * Plays real mouse input to the program while its own message loop keeps running. Each step
 * injects input and then calls Wait, so that the windows can react before the next one. Drag
 * differs: a timer moves and releases the pointer, because the press may not return control until
 * the button is up.
 */
#include "shell/Pose.h"

namespace Gallery::Posing {
namespace {

constexpr std::chrono::milliseconds InputDelay{60};
constexpr DWORD PollMilliseconds = 10;

void InjectButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof input);
}

void SendButton(DWORD flag)
{
    InjectButton(flag);
    Wait(InputDelay);
}

// Shared through a global, since a timer callback gets no argument of the caller's.
CPoint dragEnd;

/// Timers are served by whichever loop runs: the first tick moves, the second releases.
void CALLBACK ContinueDrag(HWND, UINT, UINT_PTR timer, DWORD)
{
    static bool arrived = false;
    arrived = !arrived;
    if (arrived) {
        SetCursorPos(dragEnd.x, dragEnd.y);
        return;
    }
    // The second tick has also set `arrived` back to false, ready for the next drag.
    KillTimer(nullptr, timer);
    InjectButton(MOUSEEVENTF_LEFTUP);
}

}  // namespace

void Wait(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        // PumpMessage blocks on an empty queue, so it is called only when a message is waiting;
        // otherwise the sleep is cut into short pieces to notice the end in time.
        if (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            AfxGetApp()->PumpMessage();
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, PollMilliseconds, QS_ALLINPUT);
    }
}

void Hover(const CWnd& window, CPoint point)
{
    window.ClientToScreen(&point);
    // The first move may only make the widget that was hovered before let go of the mouse.
    for (const int offset : {1, 0}) {
        SetCursorPos(point.x + offset, point.y);
        Wait(InputDelay);
    }
}

void Click(const CWnd& window, CPoint point)
{
    Hover(window, point);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
}

void Drag(const CWnd& window, CPoint from, CPoint to)
{
    Hover(window, from);
    dragEnd = to;
    window.ClientToScreen(&dragEnd);
    InjectButton(MOUSEEVENTF_LEFTDOWN);
    // Must be set before any message is handled: a modal loop begun by the press would keep the
    // Wait below from returning, and only the timer could end it.
    SetTimer(nullptr, 0, static_cast<UINT>(InputDelay.count()), ContinueDrag);
    while (GetAsyncKeyState(VK_LBUTTON) < 0)
        Wait(InputDelay);
    // Gives the windows time to handle the release.
    Wait(InputDelay);
}

}  // namespace Gallery::Posing
