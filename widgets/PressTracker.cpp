/*
 * Follows the pointer over the numbered parts of one widget and derives which part looks hovered
 * or pressed. Move has to come first, since it starts the mouse capture without which Press
 * refuses; End drops the capture and forgets both parts. Calls into the widget can lead to its
 * destruction, so a LifeWatch is asked before it is used again.
 */
#include <mirel/PressTracker.h>

#include "framework/windows/WindowTools.h"

#include <mirel/SkinEngine.h>

namespace Tarn::Mirel {

PressTracker::Look PressTracker::LookOf(int part) const
{
    if (part == NoPart)
        return Look::Normal;
    // A held part loses its pressed look while the pointer is off it, but stays the pressed part.
    if (part == m_pressed)
        return part == m_hovered ? Look::Pressed : Look::Normal;
    if (part == m_announced)
        return Look::Pressed;
    return part == m_hovered ? Look::Hover : Look::Normal;
}

int PressTracker::IfUncovered(int part) const
{
    SkinEngine* engine = m_widget.GetSkinEngine();
    if (part == NoPart || !engine || !engine->GetWnd())
        return NoPart;
    const HWND underCursor = ::WindowFromPoint(CursorPosition());
    return underCursor && underCursor == engine->GetWnd()->GetSafeHwnd() ? part : NoPart;
}

void PressTracker::Move(int part)
{
    // While a part is held, every other part counts as none.
    if (m_pressed != NoPart && part != m_pressed)
        part = NoPart;
    if (part == NoPart && m_pressed == NoPart) {
        End();
        return;
    }

    if (!m_tracking) {
        const LifeWatch widget(m_widget);
        m_widget.StartMouseCapture();
        if (!widget)
            return;
        m_tracking = true;
    }
    if (part != m_hovered) {
        m_hovered = part;
        Redraw();
    }
}

bool PressTracker::Press(int part)
{
    if (!m_tracking || part == NoPart)
        return false;
    m_pressed = m_hovered = part;
    return true;
}

void PressTracker::AnnouncePress(std::uint64_t senderId)
{
    const LifeWatch widget(m_widget);
    // Keeps the pressed look while the command runs, even if tracking ends meanwhile.
    m_announced = m_pressed;
    m_widget.UpdateDraw(TRUE);
    if (widget)
        m_widget.SendCommand(senderId, WidgetCmdPress);
    if (widget.Exists())
        m_announced = NoPart;
    if (widget)
        m_widget.UpdateDraw(TRUE);
}

void PressTracker::End()
{
    if (!m_tracking)
        return;
    // Cleared before the capture is released, so that a nested call of End returns at once.
    m_tracking = false;
    m_hovered = m_pressed = NoPart;

    const LifeWatch widget(m_widget);
    m_widget.StopMouseCapture();
    if (widget)
        Redraw();
}

void PressTracker::OnPartRemoved(int part)
{
    // With part 1 removed, an index of 3 becomes 2 and an index of 1 becomes NoPart.
    for (int* index : {&m_hovered, &m_pressed, &m_announced}) {
        if (*index == part)
            *index = NoPart;
        else if (*index > part)
            --*index;
    }
}

void PressTracker::Redraw()
{
    if (m_scope == RedrawScope::WidgetRect)
        m_widget.UpdateDrawRect(&m_widget.Bounds(), FALSE);
    else
        m_widget.UpdateDraw(FALSE);
}

}  // namespace Tarn::Mirel
