#pragma once

#include "support/GdiLeakCheck.h"
#include "support/HostWindow.h"
#include "support/Input.h"
#include "support/Pixels.h"
#include "support/TestSkin.h"
#include "support/Unmapped.h"

#include <gmock/gmock.h>

#include <memory>

// GoogleTest finds these by their argument's namespace.

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

inline void PrintTo(const CPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.cx << " by " << size.cy;
}

namespace Tarn::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// A real window of 800 by 600 white pixels, with the real mouse bound to its client area, and an empty skin.
class WindowTest : public testing::Test {
protected:
    ~WindowTest() override
    {
        // The handlers may refer to members of the derived fixture, which are gone by now.
        if (m_host) {
            host.onCommand = nullptr;
            host.onWidgetNotify = nullptr;
            host.onNotify = nullptr;
        }
    }

    COLORREF PixelAt(CPoint point) const { return ClientPixel(host, point); }
    Snapshot Snap() const { return Snapshot::OfClient(host); }
    void Tick(UINT_PTR timerId) { host.SendMessage(WM_TIMER, timerId); }

    /// Ends the host as a Frame ends: the window is destroyed and the object deleted.
    void DeleteHost()
    {
        host.DestroyWindow();
        m_host.reset();
    }

    TestSkin skin;

private:
    /// Whatever touches the window after DeleteHost faults.
    std::unique_ptr<HostWindow> m_host = std::make_unique<Unmapped<HostWindow>>();

protected:
    HostWindow& host = *m_host;
    Mouse mouse{host};
    Keyboard keyboard;
};

}  // namespace Tarn::Testing
