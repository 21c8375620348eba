#include "framework/resources/Clipping.h"

#include <atltypes.h>

namespace Tarn::Mirel {

bool IsClippedAway(HDC dc, const RECT& area)
{
    // A metafile keeps what lies beyond its reference device, and in a turned DC the area is no rectangle.
    const DWORD kind = ::GetObjectType(dc);
    if ((kind != OBJ_MEMDC && kind != OBJ_DC) || ::GetGraphicsMode(dc) != GM_COMPATIBLE)
        return false;

    CRect clip(0, 0, 0, 0);
    if (::IsRectEmpty(&area) || ::GetClipBox(dc, &clip) == ERROR)
        return false;
    clip.NormalizeRect();
    // An area that only touches the clip box counts as visible: a scaled DC may round it into the box.
    return area.right < clip.left || area.left > clip.right || area.bottom < clip.top ||
           area.top > clip.bottom;
}

}  // namespace Tarn::Mirel
