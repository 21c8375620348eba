/*
 * Draws an up and a down button that ask the host to change a number the widget does not keep
 * itself. A PressTracker handles hover and press; a click steps once on release, and a held button
 * steps by timer through three stages. m_repeatTimer names the current stage, even while the
 * pointer is off the held button. Each step asks the host for the present value and sends back the
 * next.
 */
#include <mirel/SpinWidget.h>

#include "framework/resources/SkinDrawing.h"
#include "widgets/Looks.h"
#include "widgets/Ranges.h"

#include <utility>

namespace Tarn::Mirel {
namespace {

using Slots = SpinSkinSlots;

enum Half { UpHalf, DownHalf };

/// The timers of one half are consecutive, one for each stage.
enum Stage { DelayStage, SlowStage, FastStage, StageCount };

// A held button first steps after 800 milliseconds, then every 90 and later every 40.
constexpr std::uint64_t StageMilliseconds[StageCount] = {800, 90, 40};
constexpr int SlowStageTicks = 20;

Stage StageOf(std::uint64_t timerId)
{
    // Relies on consecutive timer ids: an id 4 above UpDelay gives 4 % 3 = 1, the slow stage.
    return static_cast<Stage>((timerId - SpinTimers::UpDelay) % StageCount);
}

int Wrap(std::int64_t value, int minimum, int maximum)
{
    if (value > maximum)
        return minimum;
    return value < minimum ? maximum : static_cast<int>(value);
}

}  // namespace

SpinWidget::SpinWidget() : Widget(WidgetTypeSpin) {}

SpinWidget::~SpinWidget() = default;

void SpinWidget::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void SpinWidget::OnSize(const RECT& rect)
{
    m_upRect = m_downRect = rect;
    // The shared edge belongs to the lower half, as PtInRect leaves out the bottom: a height of 21
    // is split into 10 and 11.
    m_upRect.bottom = m_downRect.top = rect.top + m_upRect.Height() / 2;
    UpdateDraw(FALSE);
}

void SpinWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    const bool disabled = IsStyle(WidgetStyleDisabled);
    const LookOffset up = LookOffsetOf(m_tracker, UpHalf, disabled);
    const LookOffset down = LookOffsetOf(m_tracker, DownHalf, disabled);

    DrawSlot(dc, skin, Slots::Background, Bounds());
    DrawSlot(dc, skin, SlotOf(Slots::Button, up), m_upRect);
    DrawSlot(dc, skin, SlotOf(Slots::Button, down), m_downRect);
    DrawGlyph(dc, skin, Slots::UpGlyph, up, m_upRect);
    DrawGlyph(dc, skin, Slots::DownGlyph, down, m_downRect);
}

int SpinWidget::HalfAt(CPoint point) const
{
    if (IsStyle(WidgetStyleDisabled))
        return PressTracker::NoPart;
    if (m_upRect.PtInRect(point))
        return UpHalf;
    return m_downRect.PtInRect(point) ? DownHalf : PressTracker::NoPart;
}

int SpinWidget::OnMouseMove(CPoint point)
{
    if (IsStyle(WidgetStyleDisabled)) {
        EndTracking();
        return 1;
    }
    const int half = m_tracker.IfUncovered(HalfAt(point));
    // Leaving the held half only stops the timer; the id stays, so that coming back resumes the
    // same stage.
    if (m_repeatTimer != NoId) {
        if (half == m_tracker.Pressed())
            StartRepeat(m_repeatTimer);
        else
            StopTimer(m_repeatTimer);
    }
    m_tracker.Move(half);
    return 1;
}

int SpinWidget::OnMouseLeftDown(CPoint point)
{
    const int half = HalfAt(point);
    if (!m_tracker.Press(half))
        return 1;
    if (!IsStyle(SpinStyleNoRepeat))
        StartRepeat(half == UpHalf ? SpinTimers::UpDelay : SpinTimers::DownDelay);
    UpdateDraw(FALSE);
    return 1;
}

int SpinWidget::OnMouseLeftDoubleClick(CPoint point)
{
    // The second press of two quick clicks arrives as a double click and has to count as a press
    // too.
    return OnMouseLeftDown(point);
}

int SpinWidget::OnMouseLeftUp(CPoint point)
{
    const LifeWatch self(*this);
    if (const int half = m_tracker.IfUncovered(HalfAt(point)); m_tracker.IsClick(half))
        Step(half, AtEnd::Wrap);
    if (self.Exists())
        EndTracking();
    return 1;
}

void SpinWidget::OnMouseCaptureChanged()
{
    EndTracking();
}

void SpinWidget::EndTracking()
{
    // The id is forgotten before the timer stops, so that OnTimer ignores a late tick.
    if (m_repeatTimer != NoId)
        StopTimer(std::exchange(m_repeatTimer, NoId));
    m_tracker.End();
}

/// Replaces the running stage, or starts its interval afresh.
void SpinWidget::StartRepeat(std::uint64_t timerId)
{
    if (m_repeatTimer != NoId && m_repeatTimer != timerId)
        StopTimer(m_repeatTimer);
    m_repeatTimer = timerId;
    StartTimer(timerId, StageMilliseconds[StageOf(timerId)]);
}

void SpinWidget::OnTimer(std::uint64_t timerId)
{
    // The host's own timers come here too, and may bear one of our ids.
    if (m_repeatTimer == NoId || timerId != m_repeatTimer)
        return;
    const Stage stage = StageOf(timerId);
    if (stage == SlowStage)
        m_slowTicks = (m_slowTicks + 1) % SlowStageTicks;
    // The next id is the next stage. Slow gives way to fast when the count comes round to 0.
    if (stage == DelayStage || (stage == SlowStage && m_slowTicks == 0))
        StartRepeat(timerId + 1);
    // Comes last, because the host may destroy the widget during the step.
    Step(m_tracker.Pressed(), AtEnd::Stop);
}

void SpinWidget::Step(int half, AtEnd atEnd)
{
    const int delta = half == UpHalf ? 1 : -1;
    const LifeWatch self(*this);
    WidgetValueNotify direction{{}, delta};
    SendNotify(SpinNotifyUpdateDelta, &direction.hdr);

    WidgetValueNotify present{};
    // The step goes on only if the host answers 1 and the widget has outlived the question.
    if (!self || SendNotify(SpinNotifyQueryPos, &present.hdr) != 1 || !self)
        return;

    // Held in 64 bits, as one more than the largest int would overflow.
    const std::int64_t next = std::int64_t{present.value} + delta;
    // At the top of 0 to 10, a click up goes to 0, while a held button stays at 10.
    const auto limit = atEnd == AtEnd::Wrap ? Wrap : RaiseThenLower;
    WidgetValueNotify update{{}, limit(next, m_minimum, m_maximum)};
    SendNotify(SpinNotifyUpdatePos, &update.hdr);
}

}  // namespace Tarn::Mirel
