/*
 * Checks the channel list of a timeline control, its channel and corner buttons, and who releases
 * the holders and widgets behind them. The tests run in both layouts, and most places are given
 * along the hours and across the channels so that one expectation serves both. Clicks go in
 * through the mouse helper and come out as notifications to the host, while CountingFactory
 * supplies holders that can be counted.
 */
#include "TimelineFixture.h"

#include <mirel/ButtonWidget.h>

namespace Tarn::Testing {
namespace {

using TimelineChannelsTest = TimelineFixture;
INSTANTIATE_IN_BOTH_LAYOUTS(TimelineChannelsTest);

// Asks for one index after another until GetChannel refuses; the size of the result is the next
// index. A camera's Guid holds its number plus one in low, hence the subtraction.
std::vector<std::uint64_t> OrderOf(const TimelineCtrl& timeline)
{
    std::vector<std::uint64_t> numbers;
    for (Guid id; timeline.GetChannel(numbers.size(), id);)
        numbers.push_back(id.low - 1);
    return numbers;
}

/// A host's own holders, which count what is alive.
class CountingFactory : public TimelineCtrl::TimelineWidgetFactory {
public:
    // The control takes over the holder. Inside this class Channel means the nested type below, so
    // the return type has to name the one of TimelineCtrl.
    TimelineCtrl::Channel* NewChannel() override { return new Channel(*this); }
    TimelineCtrl::Corner* NewCorner() override { return new Corner(*this); }

    // Each holder and each button keeps a copy of this pointer, so the use count less the
    // factory's own copy is the number alive.
    std::shared_ptr<int> alive = std::make_shared<int>();
    bool failing = false;
    // When false, the corner gives up its button instead of deleting it and leaves that to the
    // control.
    bool cornerDeletesWidget = true;
    std::uint32_t lastFlags = 0;

    int Alive() const { return static_cast<int>(alive.use_count()) - 1; }

private:
    struct Button : ButtonWidget {
        std::shared_ptr<int> alive;
    };

    /// The built-in holder has no button here, so its other operations do nothing.
    template <class Base>
    struct Holder : Base {
        explicit Holder(CountingFactory& owner) : factory(owner) {}
        std::uint64_t GetWidgetId() override { return button ? button->GetWidgetId() : NoId; }

        Widget* Make(std::uint64_t id)
        {
            if (factory.failing)
                return nullptr;
            button = std::make_unique<Button>();
            button->alive = alive;
            button->Create(id, CRect(), nullptr, nullptr);
            return button.get();
        }

        // Must stay declared before alive, whose initializer reads it. As a reference it also
        // requires the factory to outlive its holders.
        CountingFactory& factory;
        std::shared_ptr<int> alive = factory.alive;
        std::unique_ptr<Button> button;
    };

    struct Channel : Holder<ButtonChannel> {
        using Holder::Holder;
        Widget* CreateWidget(std::uint64_t id, std::uint32_t flags, const RECT&, SkinResource*,
                             std::uint64_t) override
        {
            factory.lastFlags = flags;
            return Make(id);
        }
    };

    struct Corner : Holder<ButtonCorner> {
        using Holder::Holder;
        // Runs before the base class destroys button, so a button released here escapes the
        // unique_ptr.
        ~Corner() override
        {
            if (!factory.cornerDeletesWidget)
                std::ignore = button.release();
        }
        Widget* CreateWidget(std::uint64_t id, const RECT&, SkinResource*) override { return Make(id); }
    };
};

TEST_P(TimelineChannelsTest, TheListRefusesDuplicatesAndBadIndexes)
{
    EXPECT_FALSE(timeline->AddChannel(Camera(1)));
    // Channels 0, 1 and 2 exist, and inserting at index 3 is refused, not treated as appending.
    // Once 9 is at index 1, ChangeChannel(3, 0) swaps the ends: 0, 9, 1, 2 becomes 2, 9, 1, 0.
    EXPECT_FALSE(timeline->InsertChannel(3, Camera(9)));
    EXPECT_FALSE(timeline->ChangeChannel(0, 3));
    EXPECT_TRUE(timeline->InsertChannel(1, Camera(9)));
    EXPECT_TRUE(timeline->ChangeChannel(3, 0));
    EXPECT_TRUE(timeline->ChangeChannel(2, 2));
    EXPECT_THAT(OrderOf(*timeline), ElementsAre(2, 9, 1, 0));
    EXPECT_EQ(timeline->GetChannel(Point(5, Strip + 100))->GetAvId(), Camera(9));
    EXPECT_EQ(timeline->GetChannel(Point(Header + 5, Strip + 100)), nullptr);

    timeline->RemoveChannel(Camera(9));
    // Removes by index, which is camera 2 now that 9 has gone. Removing 9 a second time changes
    // nothing.
    timeline->RemoveChannel(0);
    timeline->RemoveChannel(Camera(9));
    EXPECT_THAT(OrderOf(*timeline), ElementsAre(1, 0));
    EXPECT_EQ(timeline->FindChannel(Camera(0)), 1u);
    EXPECT_EQ(timeline->FindChannel(Camera(2)), NoId);
    EXPECT_EQ(timeline->GetWidgetCount(), 2u);
}

TEST_P(TimelineChannelsTest, ButtonsReportClicksAndLeaveSelectingToTheParent)
{
    std::vector<std::pair<Guid, int>> clicks;
    host.onNotify = [&](NMHDR& header) {
        if (static_cast<int>(header.code) == TimelineNotifyChannelClick) {
            const auto& record = RecordOf<TimelineChannelNotify>(header);
            clicks.emplace_back(record.channel, record.selected);
        }
        return 0;
    };
    timeline->EnableCorner(TRUE);
    timeline->Invalidate();
    // Enabling the corner and repainting do not place it; that takes RecalcLayout.
    EXPECT_EQ(Drawn(Slots::CornerButton), CRect());
    timeline->RecalcLayout(FALSE);
    EXPECT_EQ(Drawn(Slots::CornerButton), Rect({0, Header}, {0, Strip}));

    mouse.Click(Point(10, Strip + 150));
    // A click reports the selection but does not change it, so the test selects the channel
    // itself, and the second click reports 1.
    timeline->SelectChannel(Camera(1), TRUE);
    mouse.Click(Point(10, Strip + 150));
    mouse.Click(Point(10, 10));
    EXPECT_THAT(clicks, ElementsAre(std::pair(Camera(1), 0), std::pair(Camera(1), 1)));
    EXPECT_EQ(host.notifications.back(), (Event{Id, TimelineNotifyCornerClick}));
    EXPECT_EQ(Drawn(Slots::ChannelButtonPressed), Rect({0, Header}, {Strip + 101, Strip + 200}));
}

TEST_P(TimelineChannelsTest, EachButtonTakesItsFirstAndLastPixelButNotTheLinesBetween)
{
    std::vector<Guid> clicks;
    host.onNotify = [&](NMHDR& header) {
        if (static_cast<int>(header.code) == TimelineNotifyChannelClick)
            clicks.push_back(RecordOf<TimelineChannelNotify>(header).channel);
        return 0;
    };
    // Cameras 100 apart, each with a line before it.
    const struct {
        int along, across, camera;  // -1 for none.
    } cases[] = {
        {0, Strip + 1, 0},   {Header - 1, Strip + 99, 0},  {0, Strip + 100, -1},
        {0, Strip + 101, 1}, {Header - 1, Strip + 299, 2}, {0, Breadth - 1, -1},
        {0, Strip, -1},      {Header, Strip + 50, -1},
    };
    for (const auto& [along, across, camera] : cases) {
        // Without this, a click that hits nothing would be judged by the one before it.
        clicks.clear();
        mouse.Click(Point(along, across));
        EXPECT_EQ(clicks, camera < 0 ? std::vector<Guid>() : std::vector{Camera(camera)})
            << along << " along, " << across << " across";
    }
}

TEST_P(TimelineChannelsTest, DisablingReachesOnlyTheButtonsThatExist)
{
    timeline->EnableCorner(TRUE);
    timeline->SetDisableFlags(TimelineDisableChannels | TimelineDisableCorner);
    // Cameras 0 to 2 exist already, so camera 3 is the new one. It comes after the flags were set
    // and still reports its click.
    AddCameras(4);
    mouse.Click(Point(10, 10));
    mouse.Click(Point(10, Strip + 10));
    EXPECT_THAT(host.notifications, IsEmpty());
    mouse.Click(Point(10, Breadth - 10));
    EXPECT_THAT(host.Notifications(), ElementsAre(TimelineNotifyChannelClick));
}

TEST_P(TimelineChannelsTest, AHostsHoldersAndWidgetsAreReleasedExactlyOnce)
{
    const std::function<void()> endings[] = {[&] {
                                                 timeline->RemoveAllChannels();
                                                 timeline->EnableCorner(FALSE);
                                             },
                                             [&] { timeline->DestroyWindow(); }, [&] { timeline.reset(); }};
    for (const bool cornerDeletesWidget : {true, false}) {
        for (const auto& end : endings) {
            // Declared inside the loop but outside end(), so it is still there when the holders
            // that refer to it are destroyed.
            CountingFactory factory;
            factory.cornerDeletesWidget = cornerDeletesWidget;
            Open();
            timeline->SetTimelineWidgetFactory(&factory);
            timeline->AddChannel(Camera(5));
            timeline->EnableCorner(TRUE);
            // A holder and a button for camera 5, and the same for the corner. Channels made by
            // Open came before this factory was set and are not counted.
            EXPECT_EQ(factory.Alive(), 4);
            EXPECT_EQ(factory.lastFlags, GetParam() ? 0x10008u : 0x10001u);
            end();
            EXPECT_EQ(factory.Alive(), 0);
        }
    }
}

TEST_P(TimelineChannelsTest, AHolderWithoutAWidgetIsRefusedAndReleased)
{
    CountingFactory factory;
    factory.failing = true;
    timeline->SetTimelineWidgetFactory(&factory);
    EXPECT_FALSE(timeline->AddChannel(Camera(5)));
    timeline->EnableCorner(TRUE);
    EXPECT_EQ(timeline->GetCorner(), nullptr);
    // The holders were created before their widgets failed, so 0 shows that the control deleted
    // them.
    EXPECT_EQ(factory.Alive(), 0);
}

TEST_P(TimelineChannelsTest, TheBuiltInHoldersOutliveButtonsThatTheHostDeleted)
{
    timeline->SetCornerText(L"All");
    timeline->EnableCorner(TRUE);
    EXPECT_EQ(timeline->GetCorner()->GetText(), L"All");
    timeline->RemoveAllWidgets();
    EXPECT_FALSE(timeline->SetChannelName(Camera(0), L"Gate"));
    // The corner's holder still answers; only its button is gone.
    EXPECT_EQ(timeline->GetCorner()->GetWidgetId(), NoId);
}

TEST_P(TimelineChannelsTest, SwitchingTheLayoutKeepsOrderNamesAndTheDaysRecords)
{
    timeline->ChangeChannel(0, 2);
    timeline->SetChannelName(Camera(1), L"Gate");
    timeline->SelectAllChannel(TRUE);
    timeline->AddRecData(Camera(1), Time(1), Time(2), Motion);
    timeline->SetDate(Time(24));
    timeline->AddRecData(Camera(1), Time(25), Time(26), Motion);
    timeline->AddRecData(Camera(1), Time(27), Time(28), Audio);
    EXPECT_EQ(timeline->SetVertEscapement(5), GetParam() ? 0 : 127);

    timeline->SetVertTimeline(!GetParam());
    std::wstring name;
    timeline->GetChannelName(Camera(1), name);
    EXPECT_EQ(name, L"Gate");
    EXPECT_THAT(OrderOf(*timeline), ElementsAre(2, 1, 0));
    // Unlike the order and the name, the selection does not survive the switch.
    EXPECT_FALSE(timeline->IsChannelSelected(Camera(1)));
    ASSERT_EQ(timeline->GetVideoRecDataCount(Camera(1)), 1u);
    EXPECT_EQ(timeline->GetVideoRecData(Camera(1), 0)->start, Time(25));
    EXPECT_EQ(timeline->GetAudioRecDataCount(Camera(1)), 1u);
    // Rect still follows the layout that the test began with, so the two ranges have changed
    // places.
    EXPECT_EQ(Drawn(Slots::Corner), Rect({0, Strip}, {0, Header}));
}

}  // namespace
}  // namespace Tarn::Testing
