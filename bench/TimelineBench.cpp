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

    /// The control's own picture of the body, as far as it can show it: its whole day, all channels, less the
    /// first row and column, which always lie under the lines along the headers. (The picture is longer than
    /// the day when the scale factor is above 1.) It is read from the screen part by part, with the draw
    /// memory locked, so that scrolling adds no bars to it, and without the thumb.
    Snapshot PictureOnScreen()
    {
        const std::uint64_t thumbWidth = GetThumbBarWidth();
        SetThumbBarWidth(0);
        SCROLLINFO along{};
        along.cbSize = sizeof along;
        along.fMask = SIF_RANGE;
        GetScrollInfo(SB_HORZ, &along);
        const CSize size(std::min<LONG>(PictureSize().cx, along.nMax + 1), PictureSize().cy);
        CRect view;
        GetClientBodyRect(view);
        view.DeflateRect(1, 1, 0, 0);
        const Canvas picture(size.cx, size.cy);
        LockDrawMemory();
        for (int top = 0; top < size.cy; top += view.Height()) {
            for (int left = 0; left < size.cx; left += view.Width()) {
                SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, left));
                SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, top));
                UpdateWindow();
                const CClientDC screen(this);
                ::BitBlt(picture.Dc(), GetScrollPos(SB_HORZ) + 1, GetScrollPos(SB_VERT) + 1, view.Width(),
                         view.Height(), screen, view.left, view.top, SRCCOPY);
            }
        }
        SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
        UnlockDrawMemory();
        SetThumbBarWidth(thumbWidth);
        return picture.Snap().Crop({1, 1, size.cx, size.cy});
    }

    /// The one-pixel lines of the grid in the picture of the body: between the channels, after the last one,
    /// and at the start of each hour.
    std::vector<CRect> GridLines() const
    {
        const CSize size = PictureSize();
        std::vector<CRect> lines;
        for (std::uint64_t index = 0; const Channel* channel = GetChannel(index); ++index)
            lines.emplace_back(0, channel->GetChannelOriginRect().top - 1, size.cx,
                               channel->GetChannelOriginRect().top);
        const int end = GetChannel(GetChannelCount() - 1)->GetChannelOriginRect().bottom;
        lines.emplace_back(0, end, size.cx, end + 1);
        for (int hour = 0; hour < static_cast<int>(GetHours()); ++hour) {
            const int x = static_cast<int>(hour * GetHourUnit());
            lines.emplace_back(x, 0, x + 1, size.cy);
        }
        return lines;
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

/// What the timeline draws into the picture of its body, ready for the hand-written references: their bars
/// are worked out beforehand, so they convert no times while they are timed.
struct BodyScene {
    explicit BodyScene(const BusyTimeline& timeline)
        : size(timeline.PictureSize()), lines(timeline.GridLines()), bars(timeline.VisibleBars())
    {}

    CSize size;
    std::vector<CRect> lines;
    std::vector<Bar> bars;
};

/// The plain way: a new bitmap each time, and FillRect with a brush for each colour, the grid lines too.
class FillRectBody {
public:
    FillRectBody(CWnd& window, const BodyScene& scene) : m_window(window), m_scene(scene)
    {
        for (std::uint32_t type = 0; type < RecordTypes; ++type)
            m_brushes[type].CreateSolidBrush(SlotColor(Slots::RecordColor + type));
    }

    void Draw()
    {
        CClientDC window(&m_window);
        m_dc.DeleteDC();
        m_bitmap.DeleteObject();
        if (!m_bitmap.CreateCompatibleBitmap(&window, m_scene.size.cx, m_scene.size.cy) ||
            !m_dc.CreateCompatibleDC(&window))
            throw std::runtime_error("the reference has no bitmap");
        ::SelectObject(m_dc, m_bitmap);
        ::FillRect(m_dc, CRect(CPoint(0, 0), m_scene.size), m_background);
        for (const CRect& line : m_scene.lines)
            ::FillRect(m_dc, line, m_line);
        for (const Bar& bar : m_scene.bars)
            ::FillRect(m_dc, &bar.rect, m_brushes[bar.type]);
    }

    Snapshot Snap() const { return {m_dc, CRect(CPoint(0, 0), m_scene.size)}; }

private:
    CWnd& m_window;
    const BodyScene& m_scene;
    CBrush m_background{SlotColor(Slots::Body)};
    CBrush m_line{SlotColor(Slots::LineColor)};
    CBrush m_brushes[RecordTypes];
    CBitmap m_bitmap;
    CDC m_dc;
};

/// The strongest: the bitmap and its DC are kept while the size stays, as the control keeps its bitmap, and
/// everything is laid with PatBlt and the DC brush, whose colour changes only where it must.
class PatBltBody {
public:
    PatBltBody(CWnd& window, const BodyScene& scene) : m_scene(scene)
    {
        CClientDC screen(&window);
        if (!m_bitmap.CreateCompatibleBitmap(&screen, scene.size.cx, scene.size.cy) ||
            !m_dc.CreateCompatibleDC(&screen))
            throw std::runtime_error("the reference has no bitmap");
        ::SelectObject(m_dc, m_bitmap);
        ::SelectObject(m_dc, ::GetStockObject(DC_BRUSH));
    }

    void Draw() const
    {
        ::SetDCBrushColor(m_dc, SlotColor(Slots::Body));
        ::PatBlt(m_dc, 0, 0, m_scene.size.cx, m_scene.size.cy, PATCOPY);
        ::SetDCBrushColor(m_dc, SlotColor(Slots::LineColor));
        for (const CRect& line : m_scene.lines)
            ::PatBlt(m_dc, line.left, line.top, line.Width(), line.Height(), PATCOPY);
        std::uint32_t type = RecordTypes;
        for (const Bar& bar : m_scene.bars) {
            if (bar.type != type) {
                type = bar.type;
                ::SetDCBrushColor(m_dc, SlotColor(Slots::RecordColor + type));
            }
            ::PatBlt(m_dc, bar.rect.left, bar.rect.top, bar.rect.right - bar.rect.left,
                     bar.rect.bottom - bar.rect.top, PATCOPY);
        }
    }

    Snapshot Snap() const { return {m_dc, CRect(CPoint(0, 0), m_scene.size)}; }

private:
    const BodyScene& m_scene;
    CBitmap m_bitmap;
    CDC m_dc;
};

Result CompareRebuilding()
{
    Stage stage;
    BusyTimeline timeline(stage.host, stage.skin, Channels, RecordsPerChannel);
    timeline.ShowWindow(SW_SHOW);
    const BodyScene scene(timeline);
    FillRectBody fillRect(timeline, scene);
    const PatBltBody patBlt(timeline, scene);

    const auto rebuild = [&] { timeline.UpdateRecData(); };
    rebuild();
    fillRect.Draw();
    patBlt.Draw();
    const Snapshot ours = timeline.PictureOnScreen();
    const CRect shown(1, 1, ours.Width() + 1, ours.Height() + 1);
    RequireSamePicture(ours, fillRect.Snap().Crop(shown), "the FillRect loop");
    RequireSamePicture(ours, patBlt.Snap().Crop(shown), "the PatBlt loop");

    const Work drawByHand{[&] { fillRect.Draw(); }};
    const Work drawStrongly{[&] { patBlt.Draw(); }};
    Result result = Compare({rebuild}, drawByHand, drawStrongly);

    // The control reuses its bitmap while the size stays. After a resize or a zoom it cannot.
    const Result resized = Compare({rebuild, [&] { timeline.VaryPictureSize(); }}, drawByHand);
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

/// Sets that many bookmarks one at a time and removes them all, each offered to the parent first. They come
/// from ten cameras, one camera after the other and each in the order of time, so that every camera after the
/// first puts its bookmarks between those of the others.
double TimeBookmarks(int count)
{
    constexpr int Cameras = 10;
    Stage stage;
    BusyTimeline timeline(stage.host, stage.skin, 1, 0);
    std::int64_t midnight = 0;
    timeline.GetDate(midnight);
    const std::int64_t spacing = TicksPerDay / count;
    std::vector<TimelineCtrl::Bookmark> bookmarks(count);
    for (int index = 0; index < count; ++index) {
        const int camera = index / (count / Cameras);
        const int turn = index % (count / Cameras);
        bookmarks[index].id = {2, static_cast<std::uint64_t>(index)};
        bookmarks[index].time = midnight + (std::int64_t{turn} * Cameras + camera) * spacing;
    }
    const double seconds = TimeOnce({[&] {
        for (const TimelineCtrl::Bookmark& bookmark : bookmarks) {
            if (!timeline.SetBookmark(bookmark, FALSE))
                throw std::runtime_error("a bookmark was refused");
        }
        timeline.RemoveAllBookmarks(FALSE);
    }});
    if (timeline.GetBookmarkCount() != 0 || stage.host.notifications.size() != bookmarks.size())
        throw std::runtime_error("the bookmarks were not all offered and removed");
    return seconds;
}

const FreshWork manyBookmarks("many-bookmarks", [] { return TimeBookmarks(1'000'000); });
const FreshWork fewerBookmarks("fewer-bookmarks", [] { return TimeBookmarks(100'000); });

Result CompareZoomedScrolling()
{
    const int peakBefore = PeakMemoryMegabytes();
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
    result.remark = "takes " + std::to_string(PeakMemoryMegabytes() - peakBefore) + " MB, repaint alone " +
                    RatioText(painting);
    return result;
}

const Benchmark repaint("timeline-repaint", CompareRepainting);
const Benchmark rebuild("timeline-rebuild", CompareRebuilding);
const Benchmark load("timeline-load", [] { return Compare(largeLoad, smallLoad); });
const Benchmark bookmarks("timeline-bookmarks", [] { return Compare(manyBookmarks, fewerBookmarks); });
const Benchmark zoomed("timeline-zoomed", CompareZoomedScrolling, Benchmark::Process::OwnProcess);

}  // namespace
}  // namespace Tarn::Bench
