/*
 * Gives tests a timeline control of known pixel geometry in a host window, so that they can state
 * points and times as plain numbers. The constructor fills the skin and calls Open, which fixes
 * sizes, zone, date and record types and adds three cameras; a test may call Open again for a
 * fresh control. Point and Rect turn coordinates along and across the time axis into window ones,
 * while Time and At map the same hour to a timestamp and to a pixel. The macro at the end runs a
 * suite once per layout.
 */
#pragma once

#include "Zones.h"
#include "support/WindowTest.h"
#include "video/timeline/Orientation.h"

#include <mirel/TimelineButtons.h>

namespace Tarn::Testing {

using namespace Mirel;
using Timeline::Span;

/// What a derived class can reach.
class OpenTimeline : public TimelineCtrl {
public:
    using TimelineCtrl::CalcAddHours, TimelineCtrl::CalcDelHours, TimelineCtrl::GetHours,
        TimelineCtrl::HourToIndex;
    using TimelineCtrl::GetBodyRect, TimelineCtrl::GetChannelRect, TimelineCtrl::GetTimeRect;
    using TimelineCtrl::GetChannel, TimelineCtrl::GetViewChannel, TimelineCtrl::RecalcLayout;
    using TimelineCtrl::GetClientBodyRect, TimelineCtrl::GetThumbRangeRectWithText;
    using TimelineCtrl::GetCurScale, TimelineCtrl::OnMouseTimeScale, TimelineCtrl::SetCurScale;
    using TimelineCtrl::PointToTime, TimelineCtrl::TimeToPos, TimelineCtrl::TimeToRect;
};

/// Runs a test in both layouts; points and rectangles are given along the time axis and across it. The header
/// is 60 thick and the time strip 30. An hour is 20 long, and three cameras are 100 apart.
class TimelineFixture : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    using Slots = TimelineSkinSlots;

    static constexpr UINT Id = 12;
    static constexpr int Header = 60;
    static constexpr int Strip = 30;
    static constexpr int Hour = 20;
    // 60 + 24 * 20 + 1 = 541: the header, the whole day at scale 1 and one pixel more, so an
    // unzoomed day fits without scrolling.
    static constexpr int Length = Header + 24 * Hour + 1;
    static constexpr int Breadth = Strip + 301;
    static constexpr std::uint32_t Motion = 1;
    static constexpr std::uint32_t Audio = 7;

    TimelineFixture()
    {
        skin.Fill({Slots::Background}).FillRange(Slots::LineColor, Slots::CornerButtonDisabled);
        skin.FillRange(Slots::ChannelHeader, Slots::RangeTextColor)
            .FillRange(Slots::RecordColor, Slots::RecordColor + 2);
        skin.Picture({Slots::Bookmark, Slots::BookmarkHover, Slots::BookmarkSelected}, {10, 10});
        Open();
    }

    // Destroying a timeline that holds bookmarks notifies the host. The derived class's members
    // are already gone here and the timeline goes after this body, so a handler left in place
    // could run on dead captures.
    ~TimelineFixture() override { host.onNotify = nullptr; }

    /// Replaces the timeline with a new one.
    void Open(DWORD style = TimelineStyleThumbBar | TimelineStyleThumbRange)
    {
        // The new control is built before the assignment destroys the old one, so a handler still
        // set in the host may hear the old one go.
        timeline = std::make_unique<OpenTimeline>();
        timeline->SetChannelSize(Header);
        timeline->SetTimeSize(Strip);
        timeline->SetTimeZone(zone);
        // Time(0) is midnight in the fixture's zone, so the control is given that same zone first.
        timeline->SetDate(Time(0));
        timeline->Create(ChildWindowStyle | style, Id, &host, Rect({0, Length}, {0, Breadth}), skin, nullptr);
        timeline->SetVertTimeline(GetParam());
        timeline->SetAudioType(Audio);
        timeline->SetRecTypeColor(0, Motion);
        timeline->SetRecTypeColor(1, Audio);
        AddCameras(3);
        PumpMessages();
    }

    // Adding 1 keeps camera 0 off the all-zero id: it becomes {0, 1}.
    static Guid Camera(int number) { return {0, static_cast<std::uint64_t>(number) + 1}; }

    /// Makes it that many.
    void AddCameras(int count)
    {
        std::set<Guid> ids;
        for (int number = 0; number < count; ++number)
            ids.insert(Camera(number));
        timeline->AddChannel(ids);
    }

    /// That many hours into a date.
    std::int64_t Time(double hours, const SysTime& date = OrdinaryDay) const
    {
        std::int64_t midnight = 0;
        SysTimeToTime(date, midnight, zone);
        // Hours are elapsed time since midnight, not clock readings, so the two differ after a
        // clock change. 4.5 becomes 16,200 seconds.
        return midnight + std::llround(hours * 3600) * TicksPerSecond;
    }

    /// Where that time lies at scale 1.
    static int At(double hours) { return Header + static_cast<int>(hours * Hour); }

    CPoint Point(int along, int across) const { return axes.Point(along, across); }
    CRect Rect(Span along, Span across) const { return axes.Rect(along, across); }

    // The slot is found by its colour in a snapshot, which is why the constructor fills the slots
    // that tests look for.
    CRect Drawn(std::uint64_t slot) const { return Snap().Bounds(SlotColor(slot)); }

    int TimeScroll() const { return timeline->GetScrollPos(axes.TimeScrollBar()); }
    int ChannelScroll() const { return timeline->GetScrollPos(axes.ChannelScrollBar()); }

    void Scroll(int bar, int code, int position = 0)
    {
        // The position travels in the upper 16 bits of the parameter, so it has to stay below
        // 65,536.
        timeline->SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, position));
    }

    Guid AddBookmark(int number, double hours)
    {
        // The leading 1 keeps bookmark ids apart from camera ids, which begin with 0.
        const Guid id{1, static_cast<std::uint64_t>(number)};
        TimelineCtrl::Bookmark bookmark;
        bookmark.id = id;
        bookmark.time = Time(hours);
        timeline->SetBookmark(bookmark, TRUE);
        PumpMessages();
        return id;
    }

    /// A point inside the image of a bookmark at that time.
    CPoint OnBookmark(double hours) const { return Point(At(hours) - 2, Strip - 5); }

    std::uint32_t StateOf(const Guid& id) const
    {
        TimelineCtrl::Bookmark bookmark;
        EXPECT_TRUE(timeline->GetBookmark(id, bookmark));
        return bookmark.state;
    }

    const Timeline::Orientation axes{GetParam()};
    const TimeZone zone = ZoneChangingAt(120, 120);
    std::unique_ptr<OpenTimeline> timeline;
};

}  // namespace Tarn::Testing

#define INSTANTIATE_IN_BOTH_LAYOUTS(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(),                                                       \
                             [](const auto& layout) { return layout.param ? "Vertical" : "Horizontal"; })
