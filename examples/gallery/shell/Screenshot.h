#pragma once

#include <afxwin.h>

#include <filesystem>

namespace Gallery {

/// Writes what the screen shows of the window, its frame and any pop-up above it included, as a PNG file.
bool SaveScreenshot(const CWnd& window, const std::filesystem::path& file);

}  // namespace Gallery
