#pragma once

#include "DateTesting.h"

#include <mirel/Application.h>
#include <mirel/DropPanelBase.h>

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

    Mirel::Application app;
    const CRect place{10, 10, 310, 50};
    const CPoint onButton{305, 30};
    const CPoint elsewhere{500, 20};

private:
    LONG_PTR m_hostProcedure = ::GetWindowLongPtr(host, GWLP_WNDPROC);
};

}  // namespace Tarn::Testing
