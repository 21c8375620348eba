#pragma once

#include <mirel/FontResource.h>
#include <mirel/WinApp.h>

namespace Tarn::Mirel {

/// The last resort of every font lookup; null without an application object.
inline CFont* ApplicationDefaultFont()
{
    WinApp* app = GetApp();
    return app ? app->GetFontResourcePool()->GetDefaultFont(FALSE) : nullptr;
}

/// The font in a slot of a widget's or an engine's font resource, or else that owner's default font.
template <class Owner>
CFont* FontOrDefault(Owner& owner, std::uint64_t slot)
{
    FontResource* fonts = owner.GetFontResource();
    CFont* font = fonts ? fonts->GetFont(slot) : nullptr;
    return font ? font : owner.GetDefaultFont();
}

/// Stores a new font resource. The earlier one goes back to the host, who may still be using it.
inline void ReplaceWithoutDeleting(std::unique_ptr<FontResource>& held, FontResource* font)
{
    [[maybe_unused]] const FontResource* earlier = held.release();
    held.reset(font);
}

}  // namespace Tarn::Mirel
