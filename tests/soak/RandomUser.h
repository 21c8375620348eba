#pragma once

#include "soak/Dice.h"
#include "support/Input.h"

#include <functional>
#include <vector>

namespace Tarn::Testing {

/// Somebody who does anything at all to this thread's windows, with the real mouse and keyboard.
class RandomUser {
public:
    /// Now and then it aims at the target, on the screen, if there is one.
    RandomUser(Dice& dice, std::function<CRect()> target);
    /// Lets go of the mouse buttons.
    ~RandomUser();

    /// One move, click, drag, turn of the wheel, key, timer, lost capture or change of size.
    void Act();

private:
    /// Acts a little inside a menu, dialog or drag loop, and then works on leaving it.
    void ActInModalLoop();
    void UseMouse();
    void PressKey();
    void Disturb();

    HWND PickWindow();
    CPoint PickPoint();
    MouseButton PickButton();

    Dice& m_dice;
    std::function<CRect()> m_target;
    Mouse m_mouse;
    CPoint m_cursor;
    ModalSteps m_modalSteps;
    HHOOK m_hook;
};

}  // namespace Tarn::Testing
