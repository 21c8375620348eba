#include "support/Pixels.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Tarn::Testing {
namespace {

/// A DIB keeps blue in the lowest byte, where a COLORREF has red.
COLORREF ToColor(std::uint32_t dibPixel)
{
    return RGB(GetBValue(dibPixel), GetGValue(dibPixel), GetRValue(dibPixel));
}

std::size_t IndexOf(POINT point, int width, int height)
{
    if (point.x < 0 || point.x >= width || point.y < 0 || point.y >= height)
        throw std::out_of_range("No pixel at " + std::to_string(point.x) + ", " + std::to_string(point.y));
    return static_cast<std::size_t>(point.y) * width + point.x;
}

template <typename Predicate>
RECT BoundsWhere(const Snapshot& snapshot, Predicate matches)
{
    RECT bounds{};
    for (int y = 0; y < snapshot.Height(); ++y) {
        for (int x = 0; x < snapshot.Width(); ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (matches(POINT{x, y}))
                UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

Snapshot ReadWindow(HWND window, decltype(&GetDC) getDc, const RECT& area)
{
    if (!IsWindow(window))
        throw std::logic_error("There is no window to read pixels from");
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = getDc(window);
    Snapshot snapshot(dc, area);
    ReleaseDC(window, dc);
    return snapshot;
}

}  // namespace

int ColorDistance(COLORREF a, COLORREF b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

Snapshot::Snapshot(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height)
{}

Snapshot::Snapshot(HDC source, const RECT& area) : Snapshot(area.right - area.left, area.bottom - area.top)
{
    if (m_pixels.empty())
        return;
    const Canvas copy(m_width, m_height);
    BitBlt(copy.Dc(), 0, 0, m_width, m_height, source, area.left, area.top, SRCCOPY);
    GdiFlush();
    std::transform(copy.m_bits, copy.m_bits + m_pixels.size(), m_pixels.begin(), ToColor);
}

Snapshot Snapshot::OfClient(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return ReadWindow(window, GetDC, client);
}

Snapshot Snapshot::OfWindow(HWND window)
{
    RECT whole{};
    GetWindowRect(window, &whole);
    OffsetRect(&whole, -whole.left, -whole.top);
    return ReadWindow(window, GetWindowDC, whole);
}

COLORREF Snapshot::At(POINT point) const
{
    return m_pixels[IndexOf(point, m_width, m_height)];
}

Snapshot Snapshot::Crop(const RECT& area) const
{
    Snapshot part(area.right - area.left, area.bottom - area.top);
    auto pixel = part.m_pixels.begin();
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x)
            *pixel++ = At({x, y});
    }
    return part;
}

int Snapshot::Count(COLORREF color) const
{
    return static_cast<int>(std::ranges::count(m_pixels, color));
}

CRect Snapshot::Bounds(COLORREF color) const
{
    return BoundsWhere(*this, [&](POINT point) { return At(point) == color; });
}

CRect Snapshot::BoundsOfAllBut(COLORREF background) const
{
    return BoundsWhere(*this, [&](POINT point) { return At(point) != background; });
}

int Snapshot::Distance(const Snapshot& other) const
{
    RequireSizeOf(other);
    int distance = 0;
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
        distance = std::max(distance, ColorDistance(m_pixels[i], other.m_pixels[i]));
    return distance;
}

int Snapshot::CountDifferent(const Snapshot& other, int tolerance) const
{
    RequireSizeOf(other);
    int count = 0;
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
        count += ColorDistance(m_pixels[i], other.m_pixels[i]) > tolerance;
    return count;
}

void Snapshot::RequireSizeOf(const Snapshot& other) const
{
    if (m_width != other.m_width || m_height != other.m_height)
        throw std::logic_error("The snapshots differ in size");
}

std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot)
{
    return out << "a snapshot of " << snapshot.Width() << " by " << snapshot.Height() << " pixels";
}

COLORREF ClientPixel(HWND window, POINT point)
{
    return Snapshot::OfClient(window).At(point);
}

COLORREF WindowPixel(HWND window, POINT point)
{
    return Snapshot::OfWindow(window).At(point);
}

Canvas::Canvas(int width, int height, COLORREF background) : m_width(width), m_height(height)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap)
        throw std::runtime_error("Cannot make a canvas of that size");
    m_bits = static_cast<const std::uint32_t*>(bits);
    m_dc = CreateCompatibleDC(nullptr);
    SelectObject(m_dc, m_bitmap);
    Fill(background);
}

Canvas::~Canvas()
{
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

void Canvas::Fill(COLORREF color, const RECT& area)
{
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(m_dc, &area, brush);
    DeleteObject(brush);
}

COLORREF Canvas::At(POINT point) const
{
    GdiFlush();
    return ToColor(m_bits[IndexOf(point, m_width, m_height)]);
}

}  // namespace Tarn::Testing
