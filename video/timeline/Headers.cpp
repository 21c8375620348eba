/*
 * Works out the channel pitch and the rectangles of the strips and the body. FitChannels sets the
 * pitch, from which the channel spans and the strip length follow, so it comes before them
 * whenever the room or the channel count changes.
 */
#include "video/timeline/Headers.h"

namespace Tarn::Mirel::Timeline {

// One pixel of the room is kept for the closing line: 301 pixels for 3 channels give a pitch of
// 100, and ChannelsLength is 301 again. Always may go below the minimum.
void Headers::FitChannels(int room, std::uint64_t count, Stretch stretch)
{
    const auto minimum = static_cast<double>(orientation.Across(channelMinimum));
    const auto channels = static_cast<double>(count);
    const bool roomToSpare = room > minimum * channels;
    if (stretch == Stretch::Always || (stretch == Stretch::AboveMinimum && roomToSpare))
        SetPitch(count == 0 ? 0.0 : std::max(room - 1, 0) / channels);
    else
        SetPitch(minimum);
}

Span Headers::ChannelSpan(std::uint64_t index) const
{
    const auto before = static_cast<double>(index);
    return {ToPixels(before * Pitch()) + 1, ToPixels((before + 1) * Pitch())};
}

CRect Headers::ChannelStrip(std::uint64_t count) const
{
    return orientation.Rect({0, HeaderThickness()}, Span{0, ChannelsLength(count)}.Moved(StripThickness()));
}

CRect Headers::TimeStrip(double length) const
{
    return orientation.Rect({HeaderThickness(), ToPixels(length + HeaderThickness())}, {0, StripThickness()});
}

CRect Headers::BodyIn(const CRect& client) const
{
    const CPoint start = orientation.Point(HeaderThickness(), StripThickness());
    return {start, CPoint(std::max(start.x, client.right), std::max(start.y, client.bottom))};
}

}  // namespace Tarn::Mirel::Timeline
