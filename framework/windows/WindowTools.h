#pragma once

#include <mirel/LifeWatch.h>

#include <afxwin.h>

namespace Tarn::Mirel {

/// Registers one of the toolkit's window classes, unless it exists. Throws when that fails.
void RegisterSkinnedClass(const wchar_t* name);

/// Keeps painting off the visible child windows.
void ExcludeChildren(CDC& dc, HWND parent);

/// In screen coordinates.
CPoint CursorPosition();

/// Releases the capture if this window holds it, and then posts a mouse move to the window of this thread
/// that is under the pointer. Widgets rely on that move to learn that they are hovered; Windows sends it, but
/// Wine waits for a real one.
void ReleaseCaptureOf(HWND window);

/// The position that a WM_HSCROLL or WM_VSCROLL asks for, which may lie outside the bar's range.
int ScrollTarget(const SCROLLINFO& bar, UINT code, UINT thumbPosition, int line);

/// Lets the window's command-UI handlers update the items of a menu that is about to open.
void UpdateMenuItems(CWnd& window, const LifeWatch& windowLife, CMenu* menu);

/// Switches a window's redrawing off for a scope. A hidden window is left alone, because switching redrawing
/// on again would show it.
class RedrawPause {
public:
    explicit RedrawPause(HWND window);
    ~RedrawPause();
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    HWND m_paused = nullptr;
};

}  // namespace Tarn::Mirel
