#pragma once

#include <tarn/bases/Guid.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace Tarn::Mirel {

// Window styles of TimelineCtrl.

/// There is a play position, which the left button drags.
inline constexpr DWORD TimelineStyleThumbBar = 0x1;
/// There is a selected range, which the right button drags.
inline constexpr DWORD TimelineStyleThumbRange = 0x2;
/// The time is written beside the edges of the range, and beside the thumb while it is dragged.
inline constexpr DWORD TimelineStyleThumbLabels = 0x4;
/// Channel widgets of the horizontal layout are made without TimelineChannelLeft. The built-in button aligns
/// its text left all the same.
inline constexpr DWORD TimelineStyleChannelCentered = 0x8;

// What TimelineCtrl::SetDisableFlags can switch off.

inline constexpr std::uint32_t TimelineDisableThumbBar = 0x1;
inline constexpr std::uint32_t TimelineDisableThumbRange = 0x2;
inline constexpr std::uint32_t TimelineDisableChannels = 0x4;
inline constexpr std::uint32_t TimelineDisableCorner = 0x8;
inline constexpr std::uint32_t TimelineDisableZoom = 0x10;

// The flags of TimelineCtrl::Channel::CreateWidget.

inline constexpr std::uint32_t TimelineChannelLeft = 0x1;
inline constexpr std::uint32_t TimelineChannelRight = 0x2;
inline constexpr std::uint32_t TimelineChannelTop = 0x4;
inline constexpr std::uint32_t TimelineChannelBottom = 0x8;
inline constexpr std::uint32_t TimelineChannelMultiLine = 0x10;
inline constexpr std::uint32_t TimelineChannelVisible = 0x10000;

// The state bits of a bookmark.

inline constexpr std::uint32_t TimelineBookmarkHover = 0x1;
inline constexpr std::uint32_t TimelineBookmarkSelected = 0x2;

inline constexpr std::uint32_t TimelineCornerWidgetId = 999;
/// No channel widget has a lower id.
inline constexpr std::uint32_t TimelineChannelWidgetIdBase = 1000;

/// The window timers that scroll while a drag is held outside the body.
enum TimelineTimer : UINT_PTR {
    TimelineTimerScrollLeft = 1,
    TimelineTimerScrollRight,
    TimelineTimerScrollUp,
    TimelineTimerScrollDown
};

/// Where areas overlap, the highest code wins.
enum TimelineHit : int {
    TimelineHitNone,
    TimelineHitBody,
    TimelineHitThumbBar,
    TimelineHitThumbRange,
    TimelineHitTimeBar,
    TimelineHitChannel,
    TimelineHitCorner,
    TimelineHitBookmark
};

/// A missing image is not drawn. Missing lines are grey, texts and ticks black, and bars blue or green.
/// The corner's and the channels' button slots are copied when the first such button is made.
struct TimelineSkinSlots {
    enum : std::uint64_t {
        Background,

        LineColor = 13,
        Body,
        Corner,

        CornerButton,
        CornerButtonPressed,
        CornerButtonHover,
        CornerButtonDisabled,
        CornerIcon,
        CornerIconPressed,
        CornerIconHover,
        CornerIconDisabled,

        ChannelHeader,
        ChannelButton,
        ChannelButtonPressed,  ///< Also a selected channel.
        ChannelButtonHover,
        ChannelButtonDisabled,
        ChannelTextColor,  ///< Of the normal look; the other looks write in black.

        TimeStrip,
        HourTickColor,
        SubTickColor,
        TimeTextColor,  ///< Falls back to SubTickColor.

        RangeFill,  ///< Drawn translucent.
        RangeStart,
        RangeEnd,
        Thumb,
        ThumbTextColor,
        RangeTextColor,

        Bookmark,  ///< Without it no bookmark is drawn; the next two fall back to it.
        BookmarkHover,
        BookmarkSelected,

        RecordColor  ///< Add the colour number given to SetRecTypeColor.
    };
};

struct TimelineFontSlots {
    enum : std::uint64_t {
        Text,            ///< All times and, if it refers to a pool font, the horizontal layout's channels.
        VerticalChannel  ///< If it refers to a pool font, the vertical layout's channels.
    };
};

// WM_NOTIFY codes. Inside any of them the parent may change the control, destroy it or delete it.

/// TimelineBookmarkNotify. A nonzero reply keeps the old state.
inline constexpr int TimelineNotifyBookmarkStateChanging = -90;
/// TimelineBookmarkNotify, with the present state as the new one. A nonzero reply keeps the bookmark.
inline constexpr int TimelineNotifyBookmarkRemoving = -91;
/// TimelineZoomNotify: a double-click in the time strip changed the scale and kept the time under the
/// pointer. Beyond the end of the day the pointer stands for midnight, which a day whose clocks go forward
/// then lacks.
inline constexpr int TimelineNotifyZoomed = -92;
/// TimelineChannelNotify. A click selects nothing: that is for the parent to do, with SelectChannel.
inline constexpr int TimelineNotifyChannelClick = -93;
/// NMHDR alone.
inline constexpr int TimelineNotifyCornerClick = -94;
/// TimelineRangeNotify: the right button ended a drag. Not sent when the drag ends by losing the capture.
inline constexpr int TimelineNotifyRangeChanged = -95;
/// TimelineRangeNotify: a drag began, or the pointer moved.
inline constexpr int TimelineNotifyRangeChanging = -96;
/// TimelineThumbNotify: the left button ended a drag. Not sent when the drag ends by losing the capture.
inline constexpr int TimelineNotifyThumbChanged = -97;
/// TimelineThumbNotify: a drag began, or the pointer moved.
inline constexpr int TimelineNotifyThumbChanging = -98;

struct TimelineThumbNotify {
    NMHDR hdr;
    std::int64_t time;
};

struct TimelineRangeNotify {
    NMHDR hdr;
    std::int64_t start;  ///< Never after the end, whichever way the user dragged.
    std::int64_t end;
};

struct TimelineZoomNotify {
    NMHDR hdr;
    int zoomIn;
};

struct TimelineChannelNotify {
    NMHDR hdr;
    Guid channel;
    int selected;
};

struct TimelineBookmarkNotify {
    NMHDR hdr;
    std::uint32_t oldState;
    std::uint32_t newState;
    Guid id;
};

static_assert(offsetof(TimelineThumbNotify, time) == 24);
static_assert(offsetof(TimelineRangeNotify, start) == 24 && offsetof(TimelineRangeNotify, end) == 32);
static_assert(offsetof(TimelineZoomNotify, zoomIn) == 24);
static_assert(offsetof(TimelineChannelNotify, channel) == 24 &&
              offsetof(TimelineChannelNotify, selected) == 40);
static_assert(offsetof(TimelineBookmarkNotify, oldState) == 24 &&
              offsetof(TimelineBookmarkNotify, newState) == 28 && offsetof(TimelineBookmarkNotify, id) == 32);

}  // namespace Tarn::Mirel
