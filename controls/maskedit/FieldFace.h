#pragma once

// What the controls that look like an input field share: the masked edit, its pickers, the custom drop-down.

#include <mirel/LifeWatch.h>
#include <mirel/SkinResource.h>
#include <mirel/WidgetHandler.h>

#include <optional>

namespace Tarn::Mirel {

/// The id of the widget at a field's right edge, and of its skin in the control's private pool.
inline constexpr std::uint32_t EdgeWidgetId = 1;

/// White, under the skin's background.
void DrawFieldFace(CDC& dc, SkinResource* skin, const CRect& client);
COLORREF FieldTextColor(SkinResource* skin, bool enabled);

/// The widget that a control made at its right edge, for as long as it is where the control put it. One that
/// the host took out is the host's from then on, also when it puts it back: the control forgets it.
class InnerWidget {
public:
    /// Gives the control the widget, with an empty rectangle. A widget that has the id already stays in its
    /// place, and the control then has none of its own.
    void Add(WidgetHandler& control, std::unique_ptr<Widget> widget, SkinResource* skin);
    /// Null when the control has none.
    Widget* Get() const { return m_inPlace && *m_inPlace ? m_widget : nullptr; }

private:
    Widget* m_widget = nullptr;
    std::optional<LifeWatch> m_inPlace;
};

/// Enables or disables all client widgets.
void EnableWidgets(WidgetHandler& control, int enable);

}  // namespace Tarn::Mirel
