#pragma once

#include "DateTesting.h"

#include <mirel/Application.h>
#include <mirel/DropPanelBase.h>
#include <mirel/Widget.h>

#include <functional>
#include <vector>

namespace Tarn::Testing {

/// A host's drop panel of a fixed size. `Current` is the one that exists.
template <class Base>
class SizedPanel : public Base {
public:
    static constexpr int Side = 140;

    SizedPanel() { Current() = this; }
    ~SizedPanel() override
    {
        if (Current() == this)
            Current() = nullptr;
    }

    static SizedPanel*& Current()
    {
        static SizedPanel* current = nullptr;
        return current;
    }
    static bool IsOpen() { return Current() && Current()->IsWindowVisible(); }

    using Base::SendOwnerNotify;

    /// How often the panel has been hidden.
    int hides = 0;

protected:
    void OnEngineCreate() override { this->MoveWindow(0, 0, Side, Side); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGED &&
            (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW))
            ++hides;
        return Base::WindowProc(message, wParam, lParam);
    }
};

/// The host is the application's main window.
class DropDownTest : public WindowTest {
protected:
    DropDownTest() { app.m_pMainWnd = &host; }

    bool MainWindowIsHooked() const { return ::GetWindowLongPtr(host, GWLP_WNDPROC) != m_hostProcedure; }

    /// Moves the host so that only this many pixels of it lie on the screen.
    void MoveHostToBottom(int visible)
    {
        host.SetWindowPos(nullptr, 100, ::GetSystemMetrics(SM_CYSCREEN) - visible, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER);
        PumpMessages();
    }

    using Steps = std::vector<std::function<void()>>;

    /// Opens the panel with a click on the drop button before each step, and expects the step to close it
    /// and to leave neither the main window nor the control hooked. A button still held is then let go
    /// where nothing is.
    template <class PanelClass>
    void ExpectEachCloses(HWND control, const Steps& steps)
    {
        const LONG_PTR procedure = ::GetWindowLongPtr(control, GWLP_WNDPROC);
        for (std::size_t row = 0; row < steps.size(); ++row) {
            mouse.Click(onButton);
            ASSERT_TRUE(PanelClass::IsOpen()) << row;
            steps[row]();
            EXPECT_FALSE(PanelClass::IsOpen()) << row;
            EXPECT_FALSE(MainWindowIsHooked()) << row;
            EXPECT_EQ(::GetWindowLongPtr(control, GWLP_WNDPROC), procedure) << row;
            if (::GetKeyState(VK_LBUTTON) < 0)
                mouse.Release(elsewhere);
        }
    }

    /// The pointer rests on the drop button while the main window becomes active by other means than a
    /// press there.
    Steps ActivationsWithoutAPress()
    {
        return {[this] { ::SetActiveWindow(host); }, [this] { ::SetForegroundWindow(host); },
                // A message box that closes gives the activation back to its owner.
                [this] {
                    CWnd box;
                    box.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, CRect(400, 300, 500, 350), &host,
                                 0);
                    box.SetActiveWindow();
                    PumpMessages();
                    box.DestroyWindow();
                    PumpMessages();
                }};
    }

    /// A press on the drop button loses the capture before it is let go elsewhere.
    Steps CaptureLosses(HWND control)
    {
        const auto pressAndLose = [this](std::function<void()> lose) {
            return [this, lose] {
                mouse.Press(onButton);
                lose();
                PumpMessages();
                mouse.Release(elsewhere);
                // What took the capture is done with it.
                ::ReleaseCapture();
            };
        };
        return {pressAndLose([] { ::ReleaseCapture(); }),
                pressAndLose([control] { ::SendMessage(control, WM_CANCELMODE, 0, 0); }),
                // As a menu does.
                pressAndLose([this] { host.SetCapture(); })};
    }

    /// A press on a drop button that cannot be clicked closes the panel before it is let go.
    Steps PressesOnADeadButton(Mirel::Widget& button)
    {
        const auto press = [this, &button](std::function<void()> kill) {
            return [this, &button, kill] {
                kill();
                mouse.Press(onButton);
                button.EnableWidget(TRUE);
                button.ShowWidget(TRUE);
            };
        };
        return {press([&button] { button.EnableWidget(FALSE); }),
                press([&button] { button.ShowWidget(FALSE); })};
    }

    /// The drop button is the control's first widget.
    static constexpr std::uint64_t DropButtonId = 1;

    Mirel::Application app;
    const CRect place{10, 10, 310, 50};
    const CPoint onButton{305, 30};
    const CPoint elsewhere{500, 20};

private:
    LONG_PTR m_hostProcedure = ::GetWindowLongPtr(host, GWLP_WNDPROC);
};

}  // namespace Tarn::Testing
