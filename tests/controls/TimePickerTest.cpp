/*
 * Drives a TimePicker with keyboard, mouse and timer messages and compares its text with the times
 * it reports to the host. The fixture creates a picker at 07:30:15 and stores the reported times
 * in a list, so a test can tell a change that is merely shown from one that is reported. Later
 * tests cover skinning, absolute times with a time zone, and deletion of the picker from inside
 * its own notification.
 */
#include "DateTesting.h"

#include <mirel/SpinWidget.h>
#include <mirel/TimePicker.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = TimePickerSkinSlots;

const CPoint SpinUp(195, 5);
const CPoint SpinDown(195, 35);

class TimePickerTest : public WindowTest {
protected:
    TimePickerTest()
    {
        skin.Box({Slots::Button, Slots::ButtonHover, Slots::ButtonDisabled}, 8);
        skin.Picture({Slots::UpGlyph, Slots::DownGlyph}, {4, 4});
        Create(0);
        host.onNotify = [this](NMHDR& header) {
            EXPECT_EQ(static_cast<int>(header.code), TimePickerNotifyTimeChange);
            const auto& record = RecordOf<TimePickerTimeNotify>(header);
            reported.push_back({record.hour, record.minute, record.second});
            return 0;
        };
    }

    // The handler writes to a member of this class, and the host in the base class outlives those
    // members.
    ~TimePickerTest() override { host.onNotify = nullptr; }

    void Create(DWORD style)
    {
        picker = std::make_unique<TimePicker>();
        picker->Create(ChildWindowStyle | style, 7, &host, CRect(0, 0, 200, 40), skin, nullptr);
        picker->SetTime(7, 30, 15);
    }

    std::vector<Triple> reported;
    std::unique_ptr<TimePicker> picker;
};

TEST_F(TimePickerTest, ClampsWhatIsSetAndWhatIsTyped)
{
    picker->SetTime(25, -3, 61);
    EXPECT_EQ(TextOf(*picker), L"23:00:59");
    EXPECT_THAT(reported, IsEmpty());

    // Typing is shown unpadded and clamped at once: 7 then 5 makes 75, which becomes 59. Leaving
    // the field pads and reports it, and an emptied field counts as 0.
    SelectField(*picker, 1);
    keyboard.Type(L"7");
    EXPECT_EQ(TextOf(*picker), L"23:7:59");
    keyboard.Type(L"5");
    EXPECT_EQ(TextOf(*picker), L"23:59:59");
    keyboard.Press(VK_BACK);
    EXPECT_EQ(TextOf(*picker), L"23:5:59");

    SelectField(*picker, 0);
    keyboard.Press(VK_DELETE);
    keyboard.Press(VK_TAB);
    EXPECT_EQ(TextOf(*picker), L"00:05:59");
    EXPECT_THAT(reported, ElementsAre(Triple{23, 5, 59}, Triple{0, 5, 59}));
}

TEST_F(TimePickerTest, TheArrowsStopAtTheEndsAndOnlyEnterReports)
{
    picker->SetTime(22, 1, 0);
    picker->SetFocus();
    keyboard.Press(VK_UP, 3);
    EXPECT_THAT(reported, IsEmpty());
    // The second Return and the Tab find a time that is already reported, so one report remains.
    keyboard.Press(VK_RETURN, 2);
    keyboard.Press(VK_TAB);
    keyboard.Press(VK_DOWN, 3);
    EXPECT_EQ(TextOf(*picker), L"23:00:00");
    EXPECT_THAT(reported, ElementsAre(Triple{23, 1, 0}));
}

TEST_F(TimePickerTest, TheSpinStepsTheFocusedFieldWithinItsRange)
{
    picker->SetTime(0, 58, 0);
    // Unlike the arrow keys, the spin wraps: hour 0 steps down to 23. Held on the minutes, it goes
    // from 58 to 59 and then to 0 without carrying into the hour.
    mouse.Click(SpinDown);
    SelectField(*picker, 1);
    mouse.Press(SpinUp);
    for (const UINT_PTR timer : {SpinTimers::UpDelay, SpinTimers::UpSlow})
        picker->SendMessage(WM_TIMER, timer);
    mouse.Release();
    EXPECT_THAT(reported, ElementsAre(Triple{23, 58, 0}, Triple{23, 59, 0}, Triple{23, 0, 0}));
    EXPECT_EQ(FocusedFieldOf(*picker), 1);
}

TEST_F(TimePickerTest, TheSpinIsSkinnedFromThePickersSlots)
{
    const int width = skin->GetImageWidth(Slots::Button);
    EXPECT_EQ(Snap().Bounds(SlotColor(Slots::Button)), CRect(200 - width, 0, 200, 40));
    // The lower half runs from 20 to 40, and a glyph 4 high is centred in it: 20 + (20 - 4) / 2 =
    // 28.
    EXPECT_EQ(Snap().Bounds(SlotColor(Slots::DownGlyph)).top, 28);
    picker->EnableWindow(FALSE);
    EXPECT_EQ(PixelAt(SpinUp), SlotColor(Slots::ButtonDisabled));
}

TEST_F(TimePickerTest, TheStyleDecidesWhatGoesIntoAnAbsoluteTime)
{
    const struct {
        DWORD style;
        const wchar_t* text;
        std::int64_t time;
    } cases[] = {
        {0, L"07:30:15", UtcTime(2024, 5, 20, 5, 30, 15)},
        {TimePickerStyleNoSecond, L"07:30", UtcTime(2024, 5, 20, 5, 30, 0)},
        {TimePickerStyleNoHour, L"07:30", UtcTime(2024, 5, 20, 10, 30, 0)},
    };
    for (const auto& c : cases) {
        Create(c.style);
        picker->SetTimeZone(ZoneAheadOfUtc(2));
        // This is 12:00:45 in the picker's zone. Style 0 replaces the whole time of day: 07:30:15
        // there is 05:30:15 in UTC. TimePickerStyleNoHour keeps the hour that was passed in,
        // giving 10:30:00.
        std::int64_t time = UtcTime(2024, 5, 20, 10, 0, 45);
        picker->GetTime(time);
        EXPECT_EQ(TextOf(*picker), c.text);
        EXPECT_EQ(time, c.time) << c.style;
    }
    // The picker of the last round is still in use with its zone, so 23:05 in UTC shows as 01:05
    // of the next day.
    picker->SetTime(UtcTime(2024, 5, 20, 23, 5, 9));
    EXPECT_EQ(TextOf(*picker), L"01:05");
}

TEST_F(TimePickerTest, TheParentMayDeleteItInAnyNotification)
{
    host.onNotify = [&](NMHDR&) {
        // The pointer is emptied before the picker is destroyed, so a further notification during
        // destruction deletes nothing twice.
        picker.reset();
        return 0;
    };
    const std::function<void()> actions[] = {
        [&] { keyboard.Press(VK_RETURN); },
        [&] { keyboard.Press(VK_TAB); },
        [&] { keyboard.Press(VK_RIGHT, 2); },
        [&] { mouse.Click(SpinUp); },
        [&] { host.SetFocus(); },
        [&] { mouse.Click({130, 20}); },
    };
    for (const auto& action : actions) {
        // The previous round deleted its picker. A new one has reported nothing yet, so even
        // Return without a change notifies.
        Create(0);
        picker->SetFocus();
        action();
        EXPECT_EQ(picker, nullptr) << &action - actions;
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

}  // namespace
}  // namespace Tarn::Testing
