#pragma once

#include <windows.h>

namespace Afx {

/// Revokes the COleDropTarget of a window that is about to go, if it has one.
void RevokeDropTargetOf(HWND window);

}  // namespace Afx
