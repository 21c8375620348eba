#pragma once

#include <afxwin.h>

#include <chrono>

/// What a page can do to show itself in use on its screenshot. Points are in the window's client area.
namespace Gallery::Posing {

/// Handles messages, timers included, for that long.
void Wait(std::chrono::milliseconds duration);

/// Moves the real pointer there.
void Hover(const CWnd& window, CPoint point);

/// Clicks there with the real pointer, and leaves it there. The click must not start a modal loop.
void Click(const CWnd& window, CPoint point);

/// Drags with the real pointer. The press may start a modal loop, as that of drag and drop.
void Drag(const CWnd& window, CPoint from, CPoint to);

}  // namespace Gallery::Posing
