#pragma once

#include <atltypes.h>

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Tarn::Testing {

/// Flat colours for telling images apart.
namespace Colors {
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Gray = RGB(128, 128, 128);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Cyan = RGB(0, 255, 255);
constexpr COLORREF Magenta = RGB(255, 0, 255);
}  // namespace Colors

/// The largest difference in any one channel; for blends, whose rounding is not fixed.
int ColorDistance(COLORREF a, COLORREF b);

/// A copy of some pixels. Snapshots compare with ==.
class Snapshot {
public:
    Snapshot(HDC source, const RECT& area);

    /// The client area with its child windows. Paints that are due happen first.
    static Snapshot OfClient(HWND window);
    /// The whole window, frame included, counted from its top-left corner. Paints that are due happen first.
    static Snapshot OfWindow(HWND window);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Throws for a point outside.
    COLORREF At(POINT point) const;
    Snapshot Crop(const RECT& area) const;

    int Count(COLORREF color) const;
    int Count(COLORREF color, const RECT& area) const { return Crop(area).Count(color); }
    /// The smallest rectangle around the pixels of a colour; all zero when there are none.
    CRect Bounds(COLORREF color) const;
    /// The same for the pixels of every other colour: where something was drawn on a flat background.
    CRect BoundsOfAllBut(COLORREF background) const;
    /// The largest ColorDistance between the pixels of two snapshots of equal size.
    int Distance(const Snapshot& other) const;
    /// How many pixels differ from those of the other snapshot by more than `tolerance` in some channel.
    int CountDifferent(const Snapshot& other, int tolerance) const;

    bool operator==(const Snapshot&) const = default;

private:
    Snapshot(int width, int height);
    void RequireSizeOf(const Snapshot& other) const;

    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot);

/// One pixel of Snapshot::OfClient.
COLORREF ClientPixel(HWND window, POINT point);
/// One pixel of Snapshot::OfWindow.
COLORREF WindowPixel(HWND window, POINT point);

/// Something to draw on without a window: a top-down 32-bit DIB, selected into a memory DC.
class Canvas {
public:
    Canvas(int width, int height, COLORREF background = Colors::Black);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HDC Dc() const { return m_dc; }
    CRect Rect() const { return {0, 0, m_width, m_height}; }

    void Fill(COLORREF color) { Fill(color, Rect()); }
    void Fill(COLORREF color, const RECT& area);

    /// Throws for a point outside.
    COLORREF At(POINT point) const;
    Snapshot Snap() const { return {m_dc, Rect()}; }

private:
    friend class Snapshot;

    int m_width;
    int m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    const std::uint32_t* m_bits = nullptr;
};

}  // namespace Tarn::Testing
