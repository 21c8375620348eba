// One paint, and the layers around the body: time strip, channel header, corner and bookmarks.

#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;
using Slots = TimelineSkinSlots;

constexpr int TickLabelGap = 3;
constexpr int LongestTickLabel = 5;
constexpr COLORREF BookmarkLineColor = RGB(0xA0, 0x37, 0x37);

/// The positions of the marks whose tick or label may reach into the clip box, with the DC's font.
Span VisibleMarks(CDC& dc, Orientation orientation)
{
    TEXTMETRICW font{};
    dc.GetTextMetrics(&font);
    const int reach = orientation.Along(Extent<int>{LongestTickLabel * font.tmMaxCharWidth, font.tmHeight});
    const Span clip = orientation.Along(ClipBoxOf(dc));
    return {clip.begin - TickLabelGap - reach, clip.end};
}

std::uint64_t BookmarkSlot(SkinResource* skin, std::uint32_t state)
{
    if (state & TimelineBookmarkSelected)
        return SlotOr(skin, Slots::BookmarkSelected, Slots::Bookmark);
    return state & TimelineBookmarkHover ? SlotOr(skin, Slots::BookmarkHover, Slots::Bookmark)
                                         : Slots::Bookmark;
}

/// The image is centred on its position in the horizontal layout, and ends there in the vertical one.
CRect BookmarkRect(Orientation orientation, int position, int across, CSize size)
{
    const int lead = orientation.Along(Extent<int>{size.cx / 2, size.cy});
    return {orientation.Point(position - lead, across), size};
}

}  // namespace

void TimelineCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (!GetSkinResource())
        return;
    const CRect client = ClientRect();
    PaintBuffered(dc, client, [&](CDC& buffer) { PaintContent(buffer, client); });
}

void TimelineCtrl::PaintContent(CDC& dc, const CRect& client)
{
    SkinResource* skin = GetSkinResource();
    const CRect channelStrip = ChannelStrip();
    const CRect timeStrip = TimeStrip();
    CRect body;
    GetBodyRect(body, FALSE);
    body.OffsetRect(-GetScrollPos(SB_HORZ), -GetScrollPos(SB_VERT));

    dc.FillSolidRect(client, White);
    DrawSlot(dc, skin, Slots::Background, client);
    PaintBody(dc, body);
    PaintBodyBorders(dc, body, client);
    OnDrawThumb(&dc, skin, body, channelStrip, timeStrip);
    OnDrawTime(&dc, skin, body, channelStrip, timeStrip);
    OnDrawChannel(&dc, skin, body, channelStrip, timeStrip);
    OnDrawCorner(&dc, skin, body, channelStrip, timeStrip);
    OnDrawBookmark(&dc, skin, body, channelStrip, timeStrip);
}

void TimelineCtrl::PaintBodyBorders(CDC& dc, const CRect& body, const CRect& client)
{
    const Orientation orientation = m_state->Orientation();
    const int header = m_state->headers.HeaderThickness();
    const LinePen pen = m_state->GridPen(dc, GetSkinResource());
    if (orientation.IsVertical())
        pen.Across(header, {0, body.Width()});
    else
        pen.Along({0, client.right}, body.top);
    pen.Across(header, {orientation.Across(body).begin, orientation.Across(client).end});
}

void TimelineCtrl::OnDrawTime(CDC* dc, SkinResource* skin, CRect, CRect, CRect timeStrip)
{
    if (!dc)
        return;
    const Orientation orientation = m_state->Orientation();
    DrawSlot(*dc, skin, Slots::TimeStrip, timeStrip);
    m_state->GridPen(*dc, skin).Across(m_state->headers.HeaderThickness(),
                                       {0, orientation.Across(timeStrip).end});

    const int thickness = m_state->headers.StripThickness();
    const COLORREF subTickColor = ColorOr(skin, Slots::SubTickColor);
    const COLORREF textColor = ColorOr(skin, Slots::TimeTextColor, subTickColor);
    const LinePen hourPen(*dc, orientation, ColorOr(skin, Slots::HourTickColor));
    const LinePen subPen(*dc, orientation, subTickColor);
    const SelectScope font(*dc, GetFont(TimelineFontSlots::Text));
    const Span visible = VisibleMarks(*dc, orientation);

    for (const TimeMark& mark : m_state->axis.Marks()) {
        const auto label = visible.Contains(mark.position) ? m_state->axis.LabelOf(mark) : std::nullopt;
        if (!label)
            continue;
        if (mark.IsSubMark())
            subPen.Across(mark.position, {2 * thickness / 3, thickness});
        else
            hourPen.Across(mark.position, {thickness / 3, thickness});
        const CPoint corner = orientation.Point(mark.position + TickLabelGap, thickness / 3);
        DrawLabel(*dc, nullptr, textColor, *label, CRect(corner, corner), DT_SINGLELINE | DT_NOCLIP);
    }
}

void TimelineCtrl::OnDrawChannel(CDC* dc, SkinResource* skin, CRect body, CRect, CRect timeStrip)
{
    if (!dc)
        return;
    const Orientation orientation = m_state->Orientation();
    const CRect client = ClientRect();
    const Span header{0, m_state->headers.HeaderThickness()};
    DrawSlot(*dc, skin, Slots::ChannelHeader, orientation.WithAlong(ClientBody(), header));

    const LinePen pen = m_state->GridPen(*dc, skin);
    pen.Along({0, orientation.Along(Extent<int>{client.right, body.bottom})},
              orientation.Across(timeStrip).end);
    const auto& channels = m_state->channels.InOrder();
    for (const auto& channel : channels) {
        const CRect rect = channel->GetChannelRect();
        pen.Along(orientation.Along(rect), orientation.Across(rect).begin - 1);
        if (channel == channels.back())
            pen.Along(orientation.Along(rect), orientation.Across(rect).end);
    }
}

void TimelineCtrl::OnDrawCorner(CDC* dc, SkinResource* skin, CRect, CRect, CRect)
{
    if (dc)
        DrawSlot(*dc, skin, Slots::Corner, m_state->headers.Corner());
}

void TimelineCtrl::OnDrawBookmark(CDC* dc, SkinResource* skin, CRect body, CRect, CRect timeStrip)
{
    if (!dc || !skin || !skin->IsExistImage(Slots::Bookmark))
        return;
    const Orientation orientation = m_state->Orientation();
    const int across = orientation.Across(timeStrip.BottomRight() - ImageSize(skin, Slots::Bookmark));
    const LinePen dotted(*dc, orientation, BookmarkLineColor, PS_DOT);
    dc->SetBkMode(TRANSPARENT);

    for (Bookmark& bookmark : m_state->bookmarks.InOrder()) {
        const auto position = m_state->axis.PositionOf(bookmark.time);
        if (!position) {
            bookmark.rect = {};
            continue;
        }
        const std::uint64_t slot = BookmarkSlot(skin, bookmark.state);
        bookmark.rect = BookmarkRect(orientation, *position, across, ImageSize(skin, slot));
        if (skin->DrawImage(slot, *dc, bookmark.rect, NoAlpha) && bookmark.state != 0)
            dotted.Across(*position, {orientation.Across(bookmark.rect).end, orientation.Across(body).end});
    }
}

}  // namespace Tarn::Mirel
