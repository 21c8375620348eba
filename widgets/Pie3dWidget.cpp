#include <mirel/Pie3dWidget.h>

#include "framework/resources/Clipping.h"
#include "framework/resources/GdiplusRuntime.h"
#include "framework/resources/SkinDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace Tarn::Mirel {
namespace {

using Slots = Pie3dSkinSlots;

constexpr double FullTurn = 360;
constexpr double HalfTurn = 180;
/// A little less than pi, so that an angle of 360 degrees comes out just short of the seam and not beyond it.
constexpr double Pi = 3.14159265;
constexpr BYTE Opaque = 255;

/// A stretch of the rim, in degrees clockwise from three o'clock.
struct Arc {
    double start;
    double sweep;
};

/// The tilted disc: an ellipse at the top left of the chart, with its copy `depth` pixels lower.
struct Disc {
    float width;
    float height;
    float depth;

    /// Where an angle on the circle lands when the circle is flattened to the ellipse: 0 to 360.
    double Flatten(double angle) const
    {
        const double radians = angle * Pi / HalfTurn;
        const double flat = std::atan2(std::sin(radians) * height, std::cos(radians) * width) * HalfTurn / Pi;
        return flat < 0 ? flat + FullTurn : flat;
    }

    /// The other way round, in radians, and in the same turn as the given angle.
    double Unflatten(double angle) const
    {
        const double radians = angle * std::numbers::pi / HalfTurn;
        const double round = std::atan2(std::sin(radians) * width, std::cos(radians) * height);
        return radians + std::remainder(round - radians, 2 * std::numbers::pi);
    }

    /// The point of the top ellipse for an angle that Unflatten gave.
    Gdiplus::GpPointF PointAt(double radians) const
    {
        return {static_cast<float>(width * (1 + std::cos(radians)) / 2),
                static_cast<float>(height * (1 + std::sin(radians)) / 2)};
    }
};

double SweepOf(const Disc& disc, double start, double share, bool clockwise)
{
    if (clockwise) {
        const double end = start + share;
        return end > FullTurn ? disc.Flatten(end - FullTurn) + FullTurn - start : disc.Flatten(end) - start;
    }
    const double end = start - share;
    return end > 0 ? disc.Flatten(end) - start : disc.Flatten(end + FullTurn) - FullTurn - start;
}

/// The slice's rim as a clockwise arc that starts in the first turn. None where the numbers give no angle.
std::optional<Arc> RimOf(const Disc& disc, const Pie3dWidget::PieItem& slice, double total)
{
    const double share = slice.value / total * FullTurn;
    if (slice.value == 0 || !std::isfinite(share) || !std::isfinite(slice.startAngle))
        return std::nullopt;
    if (share - slice.startAngle >= FullTurn)
        return Arc{0, FullTurn};

    const double sweep =
        std::clamp(SweepOf(disc, slice.startAngle, share, slice.direction), -FullTurn, FullTurn);
    if (std::isnan(sweep))
        return std::nullopt;
    const double start = std::fmod(slice.startAngle + std::min(sweep, 0.0), FullTurn);
    return Arc{start < 0 ? start + FullTurn : start, std::abs(sweep)};
}

auto NewGradient(int width, COLORREF left, COLORREF right)
{
    const Gdiplus::GpPoint from(0, 0);
    const Gdiplus::GpPoint to(width, 0);
    return MakeGdiplus(Gdip::GdipCreateLineBrushI, &from, &to, ToArgb(left, Opaque), ToArgb(right, Opaque),
                       Gdiplus::WrapModeTile);
}

using Outline = std::vector<Gdiplus::GpPointF>;

/// A clockwise arc of the top ellipse, as short lines. The arcs of GDI+ will not do: under Wine they are so
/// loose that the rims of two slices miss each other, and flattening them more finely can overflow the stack.
Outline OutlineOf(const Disc& disc, const Arc& arc)
{
    // A chord over the angle a strays from a circle of the diameter d by d * a * a / 16.
    constexpr double TolerancePixels = 0.05;
    const double longestStep = std::sqrt(16 * TolerancePixels / std::max(disc.width, disc.height));
    const double step = std::numbers::pi / std::ceil(std::numbers::pi / longestStep);

    // All arcs take their corners from the same steps, so that a top and its wall leave no gap.
    const double from = disc.Unflatten(arc.start);
    const double to = disc.Unflatten(arc.start + arc.sweep);
    Outline outline{disc.PointAt(from)};
    for (int corner = static_cast<int>(from / step) + 1; corner * step < to; ++corner)
        outline.push_back(disc.PointAt(corner * step));
    outline.push_back(disc.PointAt(to));
    return outline;
}

void Fill(Gdiplus::GpGraphics* graphics, Gdiplus::GpBrush* brush, const Outline& outline)
{
    Gdip::GdipFillPolygon(graphics, brush, outline.data(), static_cast<int>(outline.size()),
                          Gdiplus::FillModeAlternate);
}

void FillWallPiece(Gdiplus::GpGraphics* graphics, Gdiplus::GpBrush* brush, const Disc& disc, const Arc& arc)
{
    Outline wall = OutlineOf(disc, arc);
    for (std::size_t upper = wall.size(); upper-- > 0;)
        wall.push_back({wall[upper].X, wall[upper].Y + disc.depth});
    Fill(graphics, brush, wall);
}

/// The front of the disc is the first half of each turn, and a rim that passes the seam meets it twice.
void FillWall(Gdiplus::GpGraphics* graphics, Gdiplus::GpBrush* brush, const Disc& disc, const Arc& rim)
{
    for (const double turn : {0.0, FullTurn}) {
        const double start = std::max(rim.start - turn, 0.0);
        const double end = std::min(rim.start + rim.sweep - turn, HalfTurn);
        if (start < end)
            FillWallPiece(graphics, brush, disc, {start, end - start});
    }
}

void FillSlice(Gdiplus::GpGraphics* graphics, const Disc& disc, const Arc& rim, COLORREF first,
               COLORREF second)
{
    const int chartWidth = static_cast<int>(disc.width) + 1;
    Outline top = OutlineOf(disc, rim);
    top.emplace_back(disc.width / 2, disc.height / 2);
    Fill(graphics, NewGradient(chartWidth, first, second).get(), top);
    FillWall(graphics, NewGradient(chartWidth, second, first).get(), disc, rim);
}

}  // namespace

Pie3dWidget::Pie3dWidget() : Widget(WidgetTypePie3d) {}

Pie3dWidget::~Pie3dWidget() = default;

std::uint64_t Pie3dWidget::AddPie(double startAngle, double value, int direction, std::uint64_t gradient)
{
    return InsertPie(NoId, startAngle, value, direction, gradient);
}

std::uint64_t Pie3dWidget::InsertPie(std::uint64_t index, double startAngle, double value, int direction,
                                     std::uint64_t gradient)
{
    if (index == NoId)
        index = m_slices.size();
    else if (index >= m_slices.size())
        return NoId;
    m_slices.insert(m_slices.begin() + static_cast<std::ptrdiff_t>(index),
                    {startAngle, value, direction, gradient});
    UpdateDraw(FALSE);
    return index;
}

int Pie3dWidget::RemovePie(std::uint64_t index)
{
    if (index >= m_slices.size())
        return 0;
    m_slices.erase(m_slices.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateDraw(FALSE);
    return 1;
}

void Pie3dWidget::RemoveAllPies()
{
    m_slices.clear();
    UpdateDraw(FALSE);
}

Pie3dWidget::PieItem* Pie3dWidget::GetPieItem(std::uint64_t index)
{
    return index < m_slices.size() ? &m_slices[index] : nullptr;
}

template <class Field>
int Pie3dWidget::Read(std::uint64_t index, Field PieItem::*field, Field& value) const
{
    if (index >= m_slices.size())
        return 0;
    value = m_slices[index].*field;
    return 1;
}

template <class Field>
int Pie3dWidget::Write(std::uint64_t index, Field PieItem::*field, Field value)
{
    PieItem* slice = GetPieItem(index);
    if (!slice)
        return 0;
    slice->*field = value;
    UpdateDraw(FALSE);
    return 1;
}

int Pie3dWidget::GetPieStartAngle(std::uint64_t index, double& startAngle) const
{
    return Read(index, &PieItem::startAngle, startAngle);
}

int Pie3dWidget::GetPieValue(std::uint64_t index, double& value) const
{
    return Read(index, &PieItem::value, value);
}

int Pie3dWidget::GetPieDirection(std::uint64_t index, int& direction) const
{
    return Read(index, &PieItem::direction, direction);
}

int Pie3dWidget::GetPieGradient(std::uint64_t index, std::uint64_t& gradient) const
{
    return Read(index, &PieItem::gradient, gradient);
}

int Pie3dWidget::SetPieStartAngle(std::uint64_t index, double startAngle)
{
    return Write(index, &PieItem::startAngle, startAngle);
}

int Pie3dWidget::SetPieValue(std::uint64_t index, double value)
{
    return Write(index, &PieItem::value, value);
}

int Pie3dWidget::SetPieDirection(std::uint64_t index, int direction)
{
    return Write(index, &PieItem::direction, direction);
}

int Pie3dWidget::SetPieGradient(std::uint64_t index, std::uint64_t gradient)
{
    return Write(index, &PieItem::gradient, gradient);
}

double Pie3dWidget::EffectiveTotal() const
{
    if (m_total > 0)
        return m_total;
    double sum = 0;
    for (const PieItem& slice : m_slices)
        sum += slice.value;
    return sum;
}

void Pie3dWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    const CRect& bounds = Bounds();
    DrawSlot(dc, skin, Slots::Background, bounds);

    const double total = EffectiveTotal();
    if (!skin || bounds.IsRectEmpty() || !(total > 0) || IsClippedAway(dc, bounds))
        return;
    const auto depth = static_cast<float>(std::max(m_depth, -bounds.Height()));
    const Disc disc{static_cast<float>(bounds.Width() - 1), static_cast<float>(bounds.Height() - 1) - depth,
                    depth};
    const GdiplusScope gdiplus;
    if (!gdiplus || disc.width <= 0 || disc.height <= 0)
        return;

    const auto chart = MakeGdiplus(Gdip::GdipCreateBitmapFromScan0, bounds.Width(), bounds.Height(), 0,
                                   PixelFormat32bppARGB, nullptr);
    const auto graphics = MakeGdiplus(Gdip::GdipGetImageGraphicsContext, chart.get());
    if (!graphics)
        return;
    Gdip::GdipSetSmoothingMode(graphics.get(), Gdiplus::SmoothingModeAntiAlias);
    for (const PieItem& slice : m_slices) {
        if (const std::optional<Arc> rim = RimOf(disc, slice, total)) {
            FillSlice(graphics.get(), disc, *rim, ColorOr(skin, Slots::FirstColor + slice.gradient),
                      ColorOr(skin, Slots::SecondColor + slice.gradient));
        }
    }
    const auto target = MakeGdiplus(Gdip::GdipCreateFromHDC, dc.GetSafeHdc());
    Gdip::GdipDrawImageRectI(target.get(), chart.get(), bounds.left, bounds.top, bounds.Width(),
                             bounds.Height());
}

}  // namespace Tarn::Mirel
