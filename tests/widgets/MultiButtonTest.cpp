/*
 * Clicks and paints a widget made of polygon buttons, and checks which button answers, what it
 * reports and which look it shows. The fixture places two overlapping buttons; simulated mouse
 * input reaches them, the host records their commands, and the painted pixels tell the looks
 * apart. The order of adding matters, because the first button wins where two overlap.
 */
#include "WidgetTest.h"

#include <mirel/MultiButtonWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = MultiButtonSkinSlots;

constexpr std::uint64_t Upper = 21;
constexpr std::uint64_t Lower = 22;
constexpr POINT UpperTriangle[] = {{0, 0}, {100, 0}, {100, 100}};
constexpr POINT Square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// The widget is 200 by 100 pixels for a design of 100 by 100, so x counts double. (190, 40) is
// (90, 20) in the design, inside the triangle; (30, 100) is (10, 80), which only the square
// covers.
const CPoint OnUpper(190, 40);
const CPoint OnLower(30, 100);

/// A triangle in front of a square. Only the triangle has looks; the square's one image gives its design
/// size.
class MultiButtonTest : public WidgetTest {
protected:
    MultiButtonTest()
    {
        // The pressed picture is the one with a size here, so it sets the triangle's design size.
        skin.Fill({Slots::Background, Slots::Button, Slots::ButtonHover, Slots::ButtonDisabled})
            .Picture({Slots::ButtonPressed}, {100, 100})
            .FillRange(Slots::TextColor, Slots::TextColorDisabled);
        squareSkin.Picture({Slots::ButtonDisabled}, {100, 100});
        pad.AddButton(Upper, UpperTriangle, 3, L"Kept", skin, nullptr);
        pad.AddButton(Lower, Square, 4, nullptr, squareSkin, nullptr);
    }

    // squareSkin is destroyed before the base class and its host, so the buttons that use it have
    // to go first.
    ~MultiButtonTest() override { host.RemoveAllWidgets(); }

    /// The id under which a click at the point is reported, or NoId.
    std::uint64_t ButtonAt(CPoint point)
    {
        // Earlier commands are dropped so that only this click can answer. A click's first command
        // is its press.
        host.ForgetEvents();
        mouse.Click(point);
        return host.commands.empty() ? NoId : host.commands.front().id;
    }

    TestSkin squareSkin;
    MultiButtonWidget& pad = Place<MultiButtonWidget>({10, 20, 210, 120});
};

TEST_F(MultiButtonTest, PolygonsScaleWithTheWidgetAndTheFirstWins)
{
    EXPECT_EQ(ButtonAt(OnUpper), Upper);
    EXPECT_EQ(ButtonAt(OnLower), Lower);
    EXPECT_EQ(ButtonAt({209, 110}), Upper);
    EXPECT_EQ(ButtonAt({210, 110}), NoId);

    // The design now shrinks to half its width and grows to twice its height: (345, 400) is (90,
    // 50) in the design.
    pad.SetWidgetRect({300, 300, 350, 500});
    EXPECT_EQ(ButtonAt({345, 400}), Upper);
    EXPECT_EQ(ButtonAt(OnUpper), NoId);

    // Without a skin there is no design size, and the polygon counts in plain pixels. It covers
    // 300 to 399 both ways, even past the widget's right edge at 350.
    pad.RemoveAllButtons();
    pad.AddButton(Upper, Square, 4, nullptr, nullptr, nullptr);
    EXPECT_EQ(ButtonAt({399, 399}), Upper);
    EXPECT_EQ(ButtonAt({340, 400}), NoId);
}

TEST_F(MultiButtonTest, ARegionTakesItsFirstAndLastPixelButNotTheNext)
{
    // Two halves of the design, stretched to twice its width.
    constexpr POINT LeftHalf[] = {{0, 0}, {50, 0}, {50, 100}, {0, 100}};
    constexpr POINT RightHalf[] = {{50, 0}, {100, 0}, {100, 100}, {50, 100}};
    pad.RemoveAllButtons();
    pad.AddButton(Upper, LeftHalf, 4, nullptr, squareSkin, nullptr);
    pad.AddButton(Lower, RightHalf, 4, nullptr, squareSkin, nullptr);
    // The halves meet at x = 10 + 50 * 2 = 110. That column belongs to the right half, so 109 is
    // the last of the left.
    const struct {
        CPoint point;
        std::uint64_t id;
    } cases[] = {
        {{10, 20}, Upper}, {{109, 119}, Upper}, {{110, 20}, Lower}, {{209, 119}, Lower},
        {{210, 20}, NoId}, {{209, 120}, NoId},  {{9, 20}, NoId},    {{10, 19}, NoId},
    };
    for (const auto& [point, id] : cases)
        EXPECT_EQ(ButtonAt(point), id) << testing::PrintToString(point);
}

TEST_F(MultiButtonTest, OnlyAReleaseOverThePressedButtonClicksEvenWhenItIsDisabled)
{
    mouse.Drag(OnUpper, OnLower);
    EXPECT_THAT(host.commands, ElementsAre(Event{Upper, WidgetCmdPress}));

    host.ForgetEvents();
    pad.EnableButton(Upper, FALSE);
    mouse.Click(OnUpper);
    EXPECT_THAT(host.commands, ElementsAre(Event{Upper, WidgetCmdPress}, Event{Upper, WidgetCmdClick},
                                           Event{Upper, WidgetCmdRelease}));
}

TEST_F(MultiButtonTest, EachLookHasItsImageAndTextColour)
{
    pad.SetButtonText(Upper, L"HHH", MultiButtonTextRight | MultiButtonTextTop);
    EXPECT_EQ(Drawn(Slots::Button), CRect(10, 20, 210, 120));
    EXPECT_GT(Drawn(Slots::TextColor).left, 150);
    EXPECT_LT(Drawn(Slots::TextColor).bottom, 45);
    mouse.MoveTo(OnUpper);
    EXPECT_TRUE(Shows(Slots::ButtonHover) && Shows(Slots::TextColorHover));
    mouse.Press();
    // A held press shows the normal look while the mouse is off its button, and the pressed look
    // again on return.
    mouse.MoveTo(OnLower);
    EXPECT_TRUE(Shows(Slots::Button));
    mouse.MoveTo(OnUpper);
    EXPECT_TRUE(Shows(Slots::ButtonPressed) && Shows(Slots::TextColorPressed) && Shows(Slots::Background));
    mouse.Release(Outside);

    pad.SetPressedButton(Upper, TRUE);
    EXPECT_TRUE(Shows(Slots::ButtonPressed));
    EXPECT_FALSE(Redraws([&] { pad.SetPressedButton(Upper, TRUE); }));
    // The button is still set as pressed here, so the disabled look takes precedence.
    pad.EnableButton(Upper, FALSE);
    EXPECT_TRUE(Shows(Slots::ButtonDisabled) && Shows(Slots::TextColorDisabled));
}

TEST_F(MultiButtonTest, APressFollowsItsButtonThroughRemovals)
{
    mouse.Press(OnLower);
    // Lower becomes the first button while it is held, so the press must stay with the button and
    // not with its position.
    pad.RemoveButton(Upper);
    mouse.Release();
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress, WidgetCmdClick, WidgetCmdRelease));

    host.ForgetEvents();
    pad.AddButton(Upper, Square, 4, nullptr, squareSkin, nullptr);
    // The handler removes the button during its own press command. The new square lies under the
    // same point, yet the rest of the click must not pass to it.
    host.onCommand = [&](Event event) { pad.RemoveButton(event.id); };
    mouse.Click(OnLower);
    EXPECT_THAT(host.commands, ElementsAre(Event{Lower, WidgetCmdPress}));
}

TEST_F(MultiButtonTest, RefusesBadArgumentsAndLeaksNoRegion)
{
    std::wstring text = L"unset";
    EXPECT_FALSE(pad.AddButton(Upper, Square, 4, nullptr, nullptr, nullptr));
    EXPECT_FALSE(pad.AddButton(30, nullptr, 4, nullptr, nullptr, nullptr));
    EXPECT_FALSE(pad.GetButtonText(30, text) || pad.SetButtonText(30, text, 0) ||
                 pad.EnableButton(30, TRUE) || pad.IsEnableButton(30) || pad.IsPressedButton(30) ||
                 pad.RemoveButton(30));
    EXPECT_EQ(pad.GetButtonCount(), 2u);
    EXPECT_TRUE(pad.GetButtonText(Upper, text));
    EXPECT_EQ(text, L"");

    // The font is handed over and not deleted here, so the count covers what removing a button has
    // to free.
    const auto addAndRemove = [&] {
        pad.AddButton(30, Square, 4, nullptr, skin, new FontResource);
        pad.RemoveButton(30);
    };
    EXPECT_EQ(GdiObjectsLeakedBy(addAndRemove), 0);
}

}  // namespace
}  // namespace Tarn::Testing
