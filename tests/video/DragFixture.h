#pragma once

#include "support/WindowTest.h"

#include <mirel/DragControl.h>

namespace Tarn::Testing {

/// One control in the host's top-left corner, so that the two share their coordinates.
template <class Control>
class DragFixture : public WindowTest {
protected:
    static constexpr UINT Id = 7;

    void Create(CSize size, DWORD style = 0)
    {
        ASSERT_TRUE(
            control.Create(Mirel::ChildWindowStyle | style, Id, &host, CRect({0, 0}, size), skin, nullptr));
        PumpMessages();
    }

    void Resize(CSize size) { control.MoveWindow(0, 0, size.cx, size.cy); }
    CRect Drawn(std::uint64_t slot) const { return Snap().Bounds(SlotColor(slot)); }

    /// Whether the action makes the control paint again.
    bool Redraws(const std::function<void()>& action)
    {
        PumpMessages();
        action();
        return ::GetUpdateRect(control, nullptr, FALSE);
    }

    std::unique_ptr<Control> owner = std::make_unique<Control>();
    Control& control = *owner;
};

}  // namespace Tarn::Testing
