// The timeline with a busy day: repainting, rebuilding its picture, loading, and scrolling at full zoom.

#include "Benchmark.h"
#include "support/HostWindow.h"
#include "support/Input.h"
#include "support/Pixels.h"
#include "support/TestSkin.h"

#include <mirel/TimelineCtrl.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Tarn::Bench {
namespace {

using namespace Mirel;
using namespace Testing;
using Slots = TimelineSkinSlots;

constexpr SIZE ControlSize{1280, 720};
constexpr int Channels = 64;
constexpr int RecordsPerChannel = 1500;
constexpr std::uint32_t RecordTypes = 3;

Guid ChannelId(int index)
{
    return {1, static_cast<std::uint64_t>(index)};
}

/// Some bar in the picture of the body.
struct Bar {
    RECT rect;
    std::uint32_t type;
};

class BusyTimeline : public TimelineCtrl {
public:
    /// The control opens hidden.
    BusyTimeline(CWnd& parent, SkinResource* skin, int channels, int recordsPerChannel) : m_channels(channels)
    {
        if (!Create(WS_CHILD | TimelineStyleThumbBar, 1, &parent, CRect(CPoint(0, 0), ControlSize), skin,
                    nullptr))
            throw std::runtime_error("the timeline did not open");
        SetDate(2026, 6, 15);
        GetDate(m_midnight);
        for (std::uint32_t type = 0; type < RecordTypes; ++type)
            SetRecTypeColor(type, type);
        LockDrawMemory();
        for (int channel = 0; channel < channels; ++channel) {
            AddChannel(ChannelId(channel));
            SetChannelName(ChannelId(channel), std::to_wstring(channel + 1));
        }
        UnlockDrawMemory();
        Load(channels * recordsPerChannel);
    }

    /// Spreads that many recordings evenly over the channels and the day.
    void Load(int count)
    {
        const std::int64_t spacing = TicksPerDay / (count / m_channels + 1);
        for (int record = 0; record < count; ++record) {
            const int turn = record / m_channels;
            const std::int64_t start = m_midnight + turn * spacing;
            if (!AddRecData(ChannelId(record % m_channels), start, start + spacing * 2 / 3,
                            turn % RecordTypes))
                throw std::runtime_error("a recording was refused");
        }
    }

    /// Makes this the control that is seen, in place of the other.
    void Replace(BusyTimeline& other)
    {
        if (IsWindowVisible())
            return;
        other.ShowWindow(SW_HIDE);
        ShowWindow(SW_SHOW);
        PumpMessages();
    }

    void Repaint()
    {
        Invalidate(FALSE);
        UpdateWindow();
    }

    void MoveThumbAndRepaint()
    {
        SetThumbBar(m_midnight + NextStep() * 10 * TicksPerMinute, FALSE);
        Repaint();
    }

    void ZoomFully()
    {
        SetCurScale(1000);
        if (std::lround(GetHourUnit()) != static_cast<long>(GetHourMaxInterval()))
            throw std::runtime_error("the timeline is not at full zoom");
    }

    /// Makes the next picture of the body a pixel or so longer, and the one after it as short as before.
    void VaryPictureSize() { SetScaleFactor(NextStep() % 2 == 0 ? 3.0 : 3.001); }

    /// Both sides of a comparison stay within the first 64 channels.
    void ScrollAndRepaint()
    {
        const int step = NextStep();
        SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, step * 150));
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, step * 10));
        UpdateWindow();
    }

    CSize PictureSize() const
    {
        CRect body;
        GetBodyRect(body, TRUE);
        return body.Size();
    }

    std::vector<Bar> VisibleBars() const
    {
        std::vector<Bar> bars;
        std::uint64_t index = 0;
        std::uint64_t last = 0;
        for (GetViewChannel(index, last); index <= last; ++index) {
            const Channel& channel = *GetChannel(index);
            CRect bar = channel.GetChannelOriginRect();
            bar.DeflateRect(0, bar.Height() / 3);
            for (std::uint64_t number = 0; const RecData* record = channel.GetVideoRecData(number);
                 ++number) {
                bar.left = std::max(OffsetOf(record->start) - 1, 0);
                bar.right = OffsetOf(record->end);
                bars.push_back({bar, record->type});
            }
        }
        return bars;
    }

private:
    int NextStep() { return m_step = (m_step + 1) % 100; }

    int OffsetOf(std::int64_t time) const
    {
        int offset = 0;
        TimeToPos(time, offset, TRUE);
        return offset;
    }

    int m_channels;
    std::int64_t m_midnight = 0;
    int m_step = 0;
};

struct Stage {
    Stage()
    {
        skin.Fill({Slots::Background}).FillRange(Slots::LineColor, Slots::RangeTextColor);
        skin.FillRange(Slots::RecordColor, Slots::RecordColor + RecordTypes - 1);
        Mouse().Park();
    }

    void RequireBarsOnScreen() const
    {
        if (Snapshot::OfClient(host).Count(SlotColor(Slots::RecordColor)) == 0)
            throw std::runtime_error("the timeline shows no recordings");
    }

    /// Compares one action on two controls, which take turns on the screen.
    Result CompareOnScreen(BusyTimeline& ours, BusyTimeline& reference, void (BusyTimeline::*action)()) const
    {
        ours.Replace(reference);
        RequireBarsOnScreen();
        return Compare({[&] { (ours.*action)(); }, [&] { ours.Replace(reference); }},
                       {[&] { (reference.*action)(); }, [&] { reference.Replace(ours); }});
    }

    TestSkin skin;
    HostWindow host{CRect(CPoint(50, 50), ControlSize)};
};

Result CompareRepainting()
{
    Stage stage;
    BusyTimeline busy(stage.host, stage.skin, Channels, RecordsPerChannel);
    BusyTimeline empty(stage.host, stage.skin, Channels, 0);
    busy.UpdateRecData();
    empty.UpdateRecData();
    return stage.CompareOnScreen(busy, empty, &BusyTimeline::MoveThumbAndRepaint);
}

Result CompareRebuilding()
{
    Stage stage;
    BusyTimeline timeline(stage.host, stage.skin, Channels, RecordsPerChannel);
    timeline.ShowWindow(SW_SHOW);
    const CSize size = timeline.PictureSize();
    const std::vector<Bar> bars = timeline.VisibleBars();
    CBrush background(SlotColor(Slots::Body));
    CBrush brushes[RecordTypes];
    for (std::uint32_t type = 0; type < RecordTypes; ++type)
        brushes[type].CreateSolidBrush(SlotColor(Slots::RecordColor + type));

    const auto drawByHand = [&] {
        CClientDC window(&timeline);
        CBitmap bitmap;
        CDC dc;
        if (!bitmap.CreateCompatibleBitmap(&window, size.cx, size.cy) || !dc.CreateCompatibleDC(&window))
            throw std::runtime_error("the reference has no bitmap");
        ::SelectObject(dc, bitmap);
        ::FillRect(dc, CRect(CPoint(0, 0), size), background);
        for (const Bar& bar : bars)
            ::FillRect(dc, &bar.rect, brushes[bar.type]);
    };
    const auto rebuild = [&] { timeline.UpdateRecData(); };
    Result result = Compare({rebuild}, {drawByHand});
    stage.RequireBarsOnScreen();

    // The control reuses its bitmap while the size stays. After a resize or a zoom it cannot.
    const Result resized = Compare({rebuild, [&] { timeline.VaryPictureSize(); }}, {drawByHand});
    result.remark = "with a new bitmap " + RatioText(resized);
    return result;
}

double TimeLoading(int count)
{
    Stage stage;
    BusyTimeline timeline(stage.host, stage.skin, Channels, 0);
    return TimeOnce({[&] { timeline.Load(count); }});
}

// Memory that is new to a process costs several times as much as the loading itself. In a shared process the
// small load would live on what the large one has freed, while the large one may have to take new memory.
const FreshWork largeLoad("large-load", [] { return TimeLoading(1'000'000); });
const FreshWork smallLoad("small-load", [] { return TimeLoading(100'000); });

Result CompareZoomedScrolling()
{
    Stage stage;
    BusyTimeline many(stage.host, stage.skin, 4 * Channels, RecordsPerChannel);
    BusyTimeline few(stage.host, stage.skin, Channels, RecordsPerChannel);
    for (BusyTimeline* timeline : {&many, &few}) {
        timeline->UpdateRecData();
        timeline->ZoomFully();
    }
    Result result = stage.CompareOnScreen(many, few, &BusyTimeline::ScrollAndRepaint);
    // Most of a scroll is the system painting its two bars, which would hide a slow paint of ours.
    const Result painting = stage.CompareOnScreen(many, few, &BusyTimeline::Repaint);
    result.remark =
        "peak " + std::to_string(PeakMemoryMegabytes()) + " MB, repaint alone " + RatioText(painting);
    return result;
}

const Benchmark repaint("timeline-repaint", CompareRepainting);
const Benchmark rebuild("timeline-rebuild", CompareRebuilding);
const Benchmark load("timeline-load", [] { return Compare(largeLoad, smallLoad); });
const Benchmark zoomed("timeline-zoomed", CompareZoomedScrolling);

}  // namespace
}  // namespace Tarn::Bench
