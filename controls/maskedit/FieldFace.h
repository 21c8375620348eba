#pragma once

// What the controls that look like an input field share: the masked edit, its pickers, the custom drop-down.

#include <mirel/SkinResource.h>
#include <mirel/WidgetHandler.h>

namespace Tarn::Mirel {

/// The id of the widget at a field's right edge, and of its skin in the control's private pool.
inline constexpr std::uint32_t EdgeWidgetId = 1;

/// White, under the skin's background.
void DrawFieldFace(CDC& dc, SkinResource* skin, const CRect& client);
COLORREF FieldTextColor(SkinResource* skin, bool enabled);

/// Gives the control the widget, with an empty rectangle. A widget that has the id already stays in its
/// place.
void AddEdgeWidget(WidgetHandler& control, std::unique_ptr<Widget> widget, SkinResource* skin);
/// Enables or disables all client widgets.
void EnableWidgets(WidgetHandler& control, int enable);

}  // namespace Tarn::Mirel
