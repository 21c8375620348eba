#pragma once

#include <windows.h>

namespace Tarn::Mirel {

/// Whether nothing that is drawn into the area could show. Every widget draws itself whatever the update
/// region, so ask before costly work: GDI+ and DrawText do all of theirs first, and clip afterwards.
bool IsClippedAway(HDC dc, const RECT& area);

}  // namespace Tarn::Mirel
