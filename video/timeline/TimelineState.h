#pragma once

#include "framework/resources/SkinDrawing.h"
#include "video/timeline/BodyPicture.h"
#include "video/timeline/BookmarkList.h"
#include "video/timeline/ChannelList.h"
#include "video/timeline/DayAxis.h"
#include "video/timeline/Headers.h"
#include "video/timeline/LinePen.h"
#include "video/timeline/PlacedWidgets.h"

#include <mirel/SkinResource.h>
#include <mirel/TimelineButtons.h>

namespace Tarn::Mirel {

enum class TimelineCtrl::Drag { None, Thumb, Range };

/// Counts who has asked that the picture of the body be left alone.
class TimelineCtrl::DrawLock {
public:
    void Lock() { ++m_count; }
    void Unlock() { m_count = std::max(m_count - 1, 0); }
    bool IsLocked() const { return m_count > 0; }

private:
    int m_count = 0;
};

/// Everything that the timeline knows. Its operations are spread over the Timeline*.cpp files by subject.
struct TimelineCtrl::State {
    explicit State(Timeline::Day today) : axis(std::move(today)) {}

    Timeline::Orientation Orientation() const { return headers.orientation; }

    /// The pen of all grid lines, borders and separators.
    Timeline::LinePen GridPen(HDC dc, SkinResource* skin) const
    {
        constexpr COLORREF Gray = RGB(160, 160, 160);
        return {dc, Orientation(), ColorOr(skin, TimelineSkinSlots::LineColor, Gray)};
    }

    // The window
    bool windowCreated = false;
    bool destroying = false;
    std::uint32_t disableFlags = 0;

    // Layout
    int vertical = 0;
    int vertEscapement = 1;
    Timeline::Headers headers;
    double channelSize = headers.channel.width;
    std::uint64_t timeSize = headers.time.height;
    ScaleMode channelScaleMode = ScaleAuto;
    Timeline::DayAxis axis;
    bool layingOut = false;
    bool layoutOutdated = false;  ///< Somebody asked for a layout while one was running.

    // Widgets. Their skins come first, so as to go last.
    SkinResourcePool buttonSkins;
    TimelineWidgetFactory* hostFactory = nullptr;
    Timeline::ChannelList channels;
    std::unique_ptr<Corner> corner;
    Timeline::PlacedWidgets placed;
    std::wstring cornerText;

    // Recordings
    std::map<std::uint32_t, std::uint64_t> colorNumberOfType;
    std::uint32_t audioType = 0xFFFFFFFF;
    int showAudio = TRUE;
    Timeline::BodyPicture picture;
    DrawLock drawLock;

    // Bookmarks
    Timeline::BookmarkList bookmarks;
    /// The notifications that the parent is handling: code, bookmark and new state.
    std::set<std::tuple<int, Guid, std::uint32_t>> openQuestions;

    // Thumb and range
    std::int64_t thumb = 0;
    Timeline::Extent<std::uint64_t> thumbThickness{3, 3};
    std::int64_t rangeStart = 0;  ///< Where a drag began, so it may be the later edge.
    std::int64_t rangeEnd = 0;
    Drag drag = Drag::None;    ///< The control holds the mouse capture exactly while one runs.
    bool dragOutside = false;  ///< The pointer left the body, and the timers do the dragging.
};

/// Visits the channels in display order. They may be a host's, whose code may change the list meanwhile.
template <class Visitor>
bool TimelineCtrl::ForEachChannel(Visitor visit)
{
    const LifeWatch self(*this);
    for (std::uint64_t index = 0; self && index < GetChannelCount(); ++index)
        visit(*GetChannel(index));
    return static_cast<bool>(self);
}

}  // namespace Tarn::Mirel
