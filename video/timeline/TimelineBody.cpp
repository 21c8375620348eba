// The body: its background, grid and bars, drawn into the cached picture or straight into a paint.

#include "video/timeline/BarPainter.h"
#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;
using Slots = TimelineSkinSlots;

// The cached picture holds the unscrolled body, so drawing into it needs the origin rectangle. A
// direct paint needs the rectangle where the channel is now.
CRect RectOf(const TimelineCtrl::Channel& channel, bool inBodyPicture)
{
    return inBodyPicture ? channel.GetChannelOriginRect() : channel.GetChannelRect();
}

}  // namespace

void TimelineCtrl::LockDrawMemory()
{
    m_state->drawLock.Lock();
}

void TimelineCtrl::UnlockDrawMemory()
{
    m_state->drawLock.Unlock();
}

int TimelineCtrl::TryLockDrawMemory() const
{
    // Asks whether the lock is held, and does not take it. OnDrawMemory gives up while it is.
    return m_state->drawLock.IsLocked();
}

void TimelineCtrl::OnDrawMemory(int rebuild)
{
    SkinResource* skin = GetSkinResource();
    if (TryLockDrawMemory() || !skin || !m_hWnd)
        return;

    CClientDC window(this);
    // A rebuild starts the picture over at the size of the body and paints background and grid
    // before the bars. Without one only bars are added, for channels in view that have none in the
    // picture yet.
    if (rebuild) {
        CRect body;
        GetBodyRect(body, TRUE);
        m_state->picture.Restart(window, body.Size());
    }
    m_state->picture.Draw(window, [&](CDC& picture, const CRect& rect) {
        if (rebuild) {
            // The body's image may be translucent or missing; the window's background cannot show through.
            if (COLORREF opaque = 0; !skin->GetColor(Slots::Body, opaque))
                picture.FillSolidRect(rect, ColorOr(skin, Slots::Background, White));
            OnDrawBody(&picture, skin, rect, TRUE);
            OnDrawGridLine(&picture, skin, rect, TRUE);
        }
        // If these stay at NoId, OnDrawRec goes through all the channels.
        std::uint64_t first = NoId;
        std::uint64_t last = NoId;
        GetViewChannel(first, last);
        OnDrawRec(&picture, skin, rect, first, last, TRUE);
    });
}

/// `body` is the whole of it, scrolled.
void TimelineCtrl::PaintBody(CDC& dc, const CRect& body)
{
    // The picture has the origin of the body as its own, so the scrolled corner of `body` is
    // enough to find the part to copy.
    if (m_state->picture.Exists()) {
        m_state->picture.CopyTo(dc, ClientBody(), body.TopLeft());
        return;
    }

    // Puts the clipping back on every way out. The body may reach beyond its part of the window
    // when scrolled, and the clip keeps it off the headers.
    const SaveScope saved(dc);
    if (dc.IntersectClipRect(body & ClientBody()) == NULLREGION)
        return;
    SkinResource* skin = GetSkinResource();
    OnDrawBody(&dc, skin, body, FALSE);
    OnDrawGridLine(&dc, skin, body, FALSE);
    // No range is given, so OnDrawRec walks all the channels and leaves out those that do not
    // touch the view.
    OnDrawRec(&dc, skin, body, NoId, NoId, FALSE);
}

void TimelineCtrl::OnDrawBody(CDC* dc, SkinResource* skin, CRect rect, int)
{
    if (dc)
        DrawSlot(*dc, skin, Slots::Body, rect);
}

void TimelineCtrl::OnDrawGridLine(CDC* dc, SkinResource* skin, CRect rect, int bodyPicture)
{
    const auto& channels = m_state->channels.InOrder();
    // The last line is drawn from channels.back(), which needs at least one channel.
    if (!dc || channels.empty())
        return;

    const Orientation orientation = m_state->Orientation();
    Span along = orientation.Along(rect);
    Span across = orientation.Across(rect);
    if (orientation.IsVertical()) {
        along.end = TimeStrip().bottom;
        across.end += ToPixels(2.0 * static_cast<double>(channels.size()) * ToPixels(GetChannelWidth())) + 1;
    }

    const LinePen pen = m_state->GridPen(*dc, skin);
    // Each line lies one pixel before its channel, and one more closes the last. Channels from 0
    // to 20 and from 20 to 40 give lines at -1, 19 and 40.
    for (const auto& channel : channels)
        pen.Along(along, orientation.Across(RectOf(*channel, bodyPicture)).begin - 1);
    pen.Along(along, orientation.Across(RectOf(*channels.back(), bodyPicture)).end);
    for (int cell = 0; cell < m_state->axis.day.CellCount(); ++cell)
        pen.Across(along.begin + m_state->axis.scale.CellStart(cell), across);
}

void TimelineCtrl::OnDrawRec(CDC* dc, SkinResource*, CRect, std::uint64_t first, std::uint64_t last,
                             int bodyPicture)
{
    if (!dc)
        return;
    // One missing end makes the whole range void, and the walk then starts at 0.
    if (first == NoId || last == NoId) {
        first = 0;
        last = NoId;
    }

    const Orientation orientation = m_state->Orientation();
    const Span view = orientation.Across(ClientBody());
    std::set<Guid>& drawnChannels = m_state->picture.drawnChannels;
    BarPainter bars(*dc, *this, m_state->axis, orientation, bodyPicture ? 0 : m_state->axis.Origin(),
                    m_state->headers.ChannelSpan(0).Length());

    // The first index without a channel ends the loop, and this is what stops a walk without a
    // real `last`.
    for (std::uint64_t index = first; index <= last && IsExistChannel(index); ++index) {
        const Channel& channel = *GetChannel(index);
        const Span band = orientation.Across(RectOf(channel, bodyPicture));
        // The picture keeps its bars, so a channel drawn there once is skipped, wherever the view
        // is. A direct paint keeps nothing and skips by visibility instead.
        if (bodyPicture ? drawnChannels.contains(channel.GetAvId()) : !band.Touches(view))
            continue;
        // Both calls stand before the test below, so the video is drawn even when the audio
        // already was; joined by || in one condition, it would not be.
        const bool audio = IsShowAudioRec() && bars.DrawAudio(channel.m_audio, band);
        const bool video = bars.DrawVideo(channel.m_video, band);
        // A channel without any bar is not noted and gets another try at the next call, when
        // records may have come.
        if (bodyPicture && (audio || video))
            drawnChannels.insert(channel.GetAvId());
    }
}

}  // namespace Tarn::Mirel
