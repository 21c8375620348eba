#pragma once

#include "video/timeline/Orientation.h"

#include <cstdint>

namespace Tarn::Mirel::Timeline {

/// The sizes of the channel header and the time strip, and the areas that follow from them.
class Headers {
public:
    enum class Stretch { Never, AboveMinimum, Always };

    Orientation orientation;
    /// Along time this is the thickness of the header, across it the pitch of the channels.
    Extent<double> channel{29.0, 29.0};
    Extent<std::uint64_t> channelMinimum{29, 29};
    Extent<std::uint64_t> time{55, 29};

    /// Where the body begins along the time axis, and across it.
    int HeaderThickness() const { return ToPixels(orientation.Along(channel)); }
    int StripThickness() const { return ToPixels(orientation.Across(time)); }
    void SetHeaderThickness(double size)
    {
        (orientation.IsVertical() ? channel.height : channel.width) = size;
    }
    void SetStripThickness(std::uint64_t size)
    {
        (orientation.IsVertical() ? time.width : time.height) = size;
    }

    double Pitch() const { return orientation.Across(channel); }
    /// Chooses the pitch for that many channels in the room that the body has across.
    void FitChannels(int room, std::uint64_t count, Stretch stretch);
    /// Counted from the start of the header. The pixel before it is left for the separator.
    Span ChannelSpan(std::uint64_t index) const;
    /// With the line that closes the last channel.
    int ChannelsLength(std::uint64_t count) const
    {
        return ToPixels(static_cast<double>(count) * Pitch() + 1);
    }

    CRect Corner() const { return orientation.Rect({0, HeaderThickness()}, {0, StripThickness()}); }
    CRect ChannelStrip(std::uint64_t count) const;
    CRect TimeStrip(double length) const;
    /// Empty, and never inverted, where the headers leave no room.
    CRect BodyIn(const CRect& client) const;

private:
    void SetPitch(double pitch) { (orientation.IsVertical() ? channel.width : channel.height) = pitch; }
};

}  // namespace Tarn::Mirel::Timeline
