#pragma once

#include <cstdint>

namespace Tarn::Mirel {

class Widget;

/// Internal: how the toolkit's widgets follow the pointer over their numbered parts. It holds the mouse
/// capture while a part is hovered or pressed, and redraws when a look changes. Its operations can run the
/// host's code.
class PressTracker {
public:
    static constexpr int NoPart = -1;

    enum class Look { Normal, Pressed, Hover };
    enum class RedrawScope { Window, WidgetRect };

    explicit PressTracker(Widget& widget, RedrawScope scope = RedrawScope::Window)
        : m_widget(widget), m_scope(scope)
    {}

    bool IsTracking() const { return m_tracking; }
    int Hovered() const { return m_hovered; }
    int Pressed() const { return m_pressed; }
    /// Whether a release over this part is a click.
    bool IsClick(int part) const { return part != NoPart && part == m_pressed; }
    /// A pressed part looks normal while the pointer is off it, and no other part looks hovered meanwhile.
    Look LookOf(int part) const;

    /// The part, or NoPart when another window lies over the widget at the cursor.
    int IfUncovered(int part) const;

    /// The pointer is now over this part, or NoPart.
    void Move(int part);
    /// Marks a part as pressed, without a redraw. False, and ignored, for NoPart or when not tracking.
    bool Press(int part);
    /// Paints the pressed look, then sends WidgetCmdPress. The look holds while the host handles the command,
    /// even if the capture is lost meanwhile.
    void AnnouncePress(std::uint64_t senderId);
    /// Forgets hover and press and gives the capture back. Does nothing when not tracking.
    void End();

    /// A part was removed, and those after it moved down by one.
    void OnPartRemoved(int part);

private:
    void Redraw();

    Widget& m_widget;
    RedrawScope m_scope;
    bool m_tracking = false;
    int m_hovered = NoPart;
    int m_pressed = NoPart;
    int m_announced = NoPart;
};

}  // namespace Tarn::Mirel
