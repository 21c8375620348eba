/*
 * Checks who owns a header button of the timeline once the host has taken it out of the control.
 * Each row combines a layout, a holder (the first channel or the corner), what the host does with
 * the button and how the control then ends it. The test notes the button's id and starts watching
 * its life, lets Keep play the host and End play the control, and then checks whether the button
 * still exists, in which window and at what place. Keep has to run before End, since several
 * endings destroy the holder or the whole control.
 */
#include "TimelineFixture.h"

#include <mirel/LifeWatch.h>

namespace Tarn::Testing {
namespace {

// The enumerators of this and the next two enums index the name arrays below, so both have to keep
// the same order.
enum class Subject { Channel, Corner };

/// What the host does with the button first.
enum class Keeping {
    LeftInPlace,
    KeptOutsideAnyWindow,
    PutInTheHostsWindow,
    PutBackUnderItsId,
    DeletedAtOnce
};

/// What the control does with it then.
enum class Ending { RemoveIt, RemoveAllChannels, SwitchLayout, DestroyWindow, DeleteControl };

using Row = std::tuple<bool, Subject, Keeping, Ending>;

constexpr const char* SubjectNames[] = {"Channel", "Corner"};
constexpr const char* KeepingNames[] = {"LeftInPlace", "KeptOutsideAnyWindow", "PutInTheHostsWindow",
                                        "PutBackUnderItsId", "DeletedAtOnce"};
constexpr const char* EndingNames[] = {"RemoveIt", "RemoveAllChannels", "SwitchLayout", "DestroyWindow",
                                       "DeleteControl"};

void PrintTo(Subject subject, std::ostream* out)
{
    *out << SubjectNames[static_cast<int>(subject)];
}

void PrintTo(Keeping keeping, std::ostream* out)
{
    *out << KeepingNames[static_cast<int>(keeping)];
}

void PrintTo(Ending ending, std::ostream* out)
{
    *out << EndingNames[static_cast<int>(ending)];
}

// Test names may hold only letters, digits and underscores and must be unique, so all four parts
// of the row go in, as in Vertical_Corner_LeftInPlace_RemoveIt.
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    const auto& [vertical, subject, keeping, ending] = info.param;
    return std::string(vertical ? "Vertical_" : "Horizontal_") + SubjectNames[static_cast<int>(subject)] +
           '_' + KeepingNames[static_cast<int>(keeping)] + '_' + EndingNames[static_cast<int>(ending)];
}

/// A timeline with a corner and three channels, the first of which is the one the host meddles with.
class TimelineHostButtonsTest : public WindowTest, public testing::WithParamInterface<Row> {
protected:
    /// Outside the timeline, in both layouts.
    static constexpr CRect HostsPlace{600, 500, 700, 540};

    TimelineHostButtonsTest()
    {
        // The control is created in the horizontal layout's shape for both layouts; nothing here
        // depends on exact pixels except that HostsPlace lies outside it.
        timeline->Create(Id, &host, {0, 0, 540, 330}, skin, nullptr);
        timeline->SetVertTimeline(Vertical());
        timeline->EnableCorner(TRUE);
        timeline->AddChannel(std::set<Guid>{Camera(), {0, 2}, {0, 3}});
        PumpMessages();
    }

    static Guid Camera() { return {0, 1}; }
    bool Vertical() const { return std::get<0>(GetParam()); }
    Subject Of() const { return std::get<1>(GetParam()); }
    bool IsCorner() const { return Of() == Subject::Corner; }

    /// The id of the holder's button, NoId when it has none.
    std::uint64_t HeldId() const
    {
        // The id is read from the holder, not from the button, so it shows what the holder still
        // believes it has. It needs a living holder and is therefore called only before End.
        return IsCorner() ? timeline->GetCorner()->GetWidgetId() : timeline->GetChannel(0)->GetWidgetId();
    }

    // Returns nothing because the ASSERT macros can only be used in a void function.
    void Keep(Keeping keeping, std::uint64_t id)
    {
        if (keeping == Keeping::LeftInPlace)
            return;
        // FALSE hands the button over undeleted, so from here on this code has to delete it or
        // give it to a window.
        Widget* button = timeline->RemoveWidget(id, FALSE);
        ASSERT_TRUE(button);
        if (keeping == Keeping::DeletedAtOnce) {
            delete button;
            return;
        }
        // Moved before it joins any window, so that a later layout by the control would show as a
        // changed rectangle. A button kept outside any window needs nothing more.
        button->SetWidgetRect(HostsPlace);
        if (keeping == Keeping::PutInTheHostsWindow) {
            ASSERT_TRUE(host.AddWidget(button));
        }
        if (keeping == Keeping::PutBackUnderItsId) {
            ASSERT_TRUE(timeline->AddWidget(button));
        }
    }

    void End(Ending ending)
    {
        switch (ending) {
        case Ending::RemoveIt:
            IsCorner() ? timeline->EnableCorner(FALSE) : timeline->RemoveChannel(Camera());
            break;
        case Ending::RemoveAllChannels: timeline->RemoveAllChannels(); break;
        case Ending::SwitchLayout: timeline->SetVertTimeline(!Vertical()); break;
        case Ending::DestroyWindow: timeline->DestroyWindow(); break;
        // This leaves the pointer null, which the test checks before it asks the control for a
        // widget.
        case Ending::DeleteControl: timeline.reset(); break;
        }
    }

    /// Whether the control is done with the subject's holder.
    bool EndsTheHolder(Ending ending) const
    {
        // A channel's button goes with each of the five endings, a change of layout included. The
        // corner's button outlives RemoveAllChannels and SwitchLayout.
        return !IsCorner() || ending == Ending::RemoveIt || ending == Ending::DestroyWindow ||
               ending == Ending::DeleteControl;
    }

    static constexpr UINT Id = 12;
    std::unique_ptr<OpenTimeline> timeline = std::make_unique<OpenTimeline>();
};

TEST_P(TimelineHostButtonsTest, AButtonTheHostTookOutIsTheHostsWhereverItGoes)
{
    const Keeping keeping = std::get<2>(GetParam());
    const Ending ending = std::get<3>(GetParam());
    const std::uint64_t id = HeldId();
    Widget* const button = timeline->GetWidget(id);
    ASSERT_TRUE(button);
    // The watch tells whether the button is still alive without touching it, as the raw pointer
    // may dangle after Keep or End.
    const LifeWatch watch(*button);
    const auto place = [button] {
        CRect rect;
        button->GetWidgetRect(&rect);
        return rect;
    };

    Keep(keeping, id);
    // NoId is expected even for a button put back under its old id: it is then an ordinary widget
    // of that window and does not return to the holder.
    EXPECT_EQ(HeldId(), keeping == Keeping::LeftInPlace ? id : NoId)
        << "the holder forgets what the host took";
    End(ending);
    const bool windowGone = ending == Ending::DestroyWindow || ending == Ending::DeleteControl;
    // Pumping could paint the host's window, and a button placed there would then draw from images
    // that went with the control.
    if (!windowGone)
        PumpMessages();

    switch (keeping) {
    case Keeping::LeftInPlace:
        EXPECT_EQ(watch.Exists(), !EndsTheHolder(ending)) << "the control deletes what is still its own";
        break;
    case Keeping::KeptOutsideAnyWindow:
    case Keeping::PutInTheHostsWindow:
        ASSERT_TRUE(watch.Exists());
        // Looked up by id in the host's window: found if it was put there, absent if it was kept
        // outside any window.
        EXPECT_EQ(host.GetWidget(id), keeping == Keeping::PutInTheHostsWindow ? button : nullptr);
        if (timeline) {
            EXPECT_EQ(timeline->GetWidget(id), nullptr);
        }
        EXPECT_EQ(place(), HostsPlace);
        // It draws from the control's images, so the host deletes it before it draws once more.
        delete (keeping == Keeping::PutInTheHostsWindow ? host.RemoveWidget(id, FALSE) : button);
        break;
    case Keeping::PutBackUnderItsId:
        // Like any widget of the host's in that window, it ends with the window.
        ASSERT_EQ(watch.Exists(), !windowGone);
        if (windowGone)
            break;
        // The channel or corner may be gone by now, yet the button stays in the window under its
        // id and where the host placed it.
        EXPECT_EQ(timeline->GetWidget(id), button);
        EXPECT_EQ(place(), HostsPlace);
        break;
    case Keeping::DeletedAtOnce:
        // Nothing else to see: under the poisoned heap, whatever reads it afterwards faults.
        EXPECT_FALSE(watch.Exists());
        break;
    }
}

// 2 layouts * 2 subjects * 5 keepings * 5 endings make 100 tests.
INSTANTIATE_TEST_SUITE_P(, TimelineHostButtonsTest,
                         testing::Combine(testing::Bool(), testing::Values(Subject::Channel, Subject::Corner),
                                          testing::Values(Keeping::LeftInPlace, Keeping::KeptOutsideAnyWindow,
                                                          Keeping::PutInTheHostsWindow,
                                                          Keeping::PutBackUnderItsId, Keeping::DeletedAtOnce),
                                          testing::Values(Ending::RemoveIt, Ending::RemoveAllChannels,
                                                          Ending::SwitchLayout, Ending::DestroyWindow,
                                                          Ending::DeleteControl)),
                         RowName);

}  // namespace
}  // namespace Tarn::Testing
