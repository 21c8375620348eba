/*
 * Draws a track image and over it a bar whose length shows how far the position lies within the
 * range, with an optional percentage. In marquee style the same m_position is instead a pixel
 * offset that OnTimer moves on, and the range plays no part in drawing. Lengths are not stored:
 * Done and ScaledTo work them out whenever OnDraw runs.
 */
#include <mirel/ProgressWidget.h>

#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"
#include "widgets/Ranges.h"

#include <mirel/FontResource.h>

#include <cmath>
#include <string>

namespace Tarn::Mirel {
namespace {

using Slots = ProgressSkinSlots;

constexpr std::int64_t MarqueeStep = 10;

/// Centres a bar that is thinner than the track image on that image, which starts at `start`.
void CenterOnTrack(LONG& start, LONG& end, int barThickness, int trackThickness)
{
    if (barThickness >= trackThickness)
        return;
    // A bar of 12 on a track of 20 that starts at 5 comes to lie from 9 to 21.
    start += (trackThickness - barThickness) / 2;
    end = start + barThickness;
}

}  // namespace

ProgressWidget::ProgressWidget() : Widget(WidgetTypeProgress) {}

ProgressWidget::~ProgressWidget() = default;

void ProgressWidget::SetRange(int minimum, int maximum)
{
    // An empty or reversed range is refused and the old one stays. The position is left as it is,
    // because Done clamps it to the range at each drawing.
    if (minimum >= maximum || (minimum == m_minimum && maximum == m_maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    UpdateDrawRect(&Bounds(), FALSE);
}

void ProgressWidget::GetRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void ProgressWidget::SetPos(int position)
{
    if (position == m_position)
        return;
    m_position = LowerThenRaise(position, m_minimum, m_maximum);
    UpdateDrawRect(&Bounds(), FALSE);
}

void ProgressWidget::StartAnimation(unsigned int milliseconds)
{
    if (IsStyle(ProgressStyleMarquee))
        StartTimer(ProgressTimerMarquee, milliseconds);
}

void ProgressWidget::StopAnimation()
{
    StopTimer(ProgressTimerMarquee);
}

void ProgressWidget::OnTimer(std::uint64_t timerId)
{
    SkinResource* skin = GetSkinResource();
    // A bar that is no marquee keeps its position when the host has a timer of the same id.
    if (timerId != ProgressTimerMarquee || !skin || !IsStyle(ProgressStyleMarquee))
        return;
    // The offset wraps at the width of the bar image: at a width of 64, 60 moves on to 6. A width
    // of 0 leaves it alone, as the remainder would divide by zero.
    if (const int period = skin->GetImageWidth(Slots::Bar); period > 0)
        m_position = static_cast<int>((m_position + MarqueeStep) % period);
    UpdateDrawRect(&Bounds(), FALSE);
}

void ProgressWidget::OnSize(const RECT&)
{
    RecalcLayout(TRUE);
}

void ProgressWidget::RecalcLayout(int redraw)
{
    if (redraw)
        UpdateDraw(FALSE);
}

void ProgressWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    DrawSlot(dc, skin, Slots::Track, Bounds());
    if (IsStyle(ProgressStyleMarquee)) {
        DrawMarquee(dc, *skin);
        return;
    }
    DrawBar(dc, *skin);
    if (IsStyle(ProgressStylePercent))
        DrawPercentage(dc, *skin);
}

/// The units of the range that lie behind the position.
double ProgressWidget::Done() const
{
    return Distance(m_minimum, LowerThenRaise(m_position, m_minimum, m_maximum));
}

/// The length of the bar, where the whole range takes `full` pixels.
int ProgressWidget::ScaledTo(int full) const
{
    // The 0.5 makes the cut in ToPixels round to the nearest pixel: position 33 of 0 to 100 over
    // 250 pixels gives 82.5 + 0.5 = 83. Where the caps need more room than there is, `full` is
    // negative and the result never rises above 0.
    return m_minimum == m_maximum ? 0 : ToPixels(Done() * (full / Distance(m_minimum, m_maximum)) + 0.5);
}

void ProgressWidget::DrawMarquee(CDC& dc, SkinResource& skin) const
{
    const SaveScope saved(dc);
    // The bar's rectangle begins left of the widget by the offset, and the clip hides that part.
    dc.IntersectClipRect(&Bounds());
    CRect bar = Bounds();
    bar.left -= ToPixels(m_position);
    DrawSlot(dc, &skin, Slots::Bar, bar);
}

void ProgressWidget::DrawBar(CDC& dc, SkinResource& skin) const
{
    const CSize barImage = ImageSize(&skin, Slots::Bar);
    const CSize trackImage = ImageSize(&skin, Slots::Track);
    CRect bar = Bounds();
    int length = 0;
    if (IsStyle(ProgressStyleVertical)) {
        const int caps = skin.GetImageHeight(Slots::Bar, SkinImage::PosTop) +
                         skin.GetImageHeight(Slots::Bar, SkinImage::PosBottom);
        length = ScaledTo(bar.Height() - caps);
        bar.top = bar.bottom - caps - length;
        CenterOnTrack(bar.left, bar.right, barImage.cx, trackImage.cx);
    } else {
        const int caps = skin.GetImageWidth(Slots::Bar, SkinImage::PosLeft) +
                         skin.GetImageWidth(Slots::Bar, SkinImage::PosRight);
        length = ScaledTo(bar.Width() - caps);
        // The caps are left out of the scaling: 200 pixels with caps of 4 and 4 at half the range
        // give 8 + 96.
        bar.right = bar.left + caps + length;
        CenterOnTrack(bar.top, bar.bottom, barImage.cy, trackImage.cy);
    }
    // At length 0 the caps are left out too, so an empty bar leaves no stub.
    if (length > 0)
        DrawSlot(dc, &skin, Slots::Bar, bar);
}

void ProgressWidget::DrawPercentage(CDC& dc, SkinResource& skin)
{
    const double share = m_minimum == m_maximum ? 0 : Done() / Distance(m_minimum, m_maximum);
    const std::wstring text = std::to_wstring(std::lround(share * 100)) + L'%';
    DrawLabel(dc, GetFont(TextFontSlot), ColorOr(&skin, Slots::TextColor), text, Bounds(),
              DT_CENTER | DT_VCENTER);
}

}  // namespace Tarn::Mirel
