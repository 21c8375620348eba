#pragma once

#include <mirel/SkinnedWindow.h>

// clang-format off

/// What every window that paints only its widgets handles.
#define ON_WM_WIDGET_WINDOW()                                                                                \
    ON_WM_DESTROY() ON_WM_TIMER() ON_WM_WIDGET_MOUSE() ON_WM_PAINT() ON_WM_SIZE() ON_WM_INITMENUPOPUP()

/// What gives a FramedWindow a skinned frame in place of the standard one.
#define ON_WM_SKINNED_FRAME()                                                                                \
    ON_WM_NCPAINT() ON_WM_NCACTIVATE() ON_WM_NCMOUSEMOVE()                                                   \
    ON_WM_NCLBUTTONDOWN() ON_WM_NCLBUTTONUP() ON_WM_NCLBUTTONDBLCLK()                                        \
    ON_WM_NCRBUTTONDOWN() ON_WM_NCRBUTTONUP() ON_WM_NCRBUTTONDBLCLK()                                        \
    ON_MESSAGE(WM_SETTEXT, &ThisClass::OnCaptionChanged) ON_MESSAGE(WM_SETICON, &ThisClass::OnCaptionChanged)

// clang-format on
