#pragma once

#include <windows.h>

#include <climits>
#include <cstddef>

/// The layout of a device-independent bitmap with blue, green and red bytes and no alpha.
namespace Tarn::Mirel::Dib24 {

constexpr std::size_t BytesPerPixel = 3;

/// Rows start on multiples of four bytes.
constexpr std::size_t Stride(int width)
{
    return (width * BytesPerPixel + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD);
}

/// The bottom row comes first.
inline BITMAPINFO Describe(int width, int height)
{
    BITMAPINFO dib{};
    dib.bmiHeader.biSize = sizeof dib.bmiHeader;
    dib.bmiHeader.biWidth = width;
    dib.bmiHeader.biHeight = height;
    dib.bmiHeader.biPlanes = 1;
    dib.bmiHeader.biBitCount = BytesPerPixel * CHAR_BIT;
    return dib;
}

}  // namespace Tarn::Mirel::Dib24
