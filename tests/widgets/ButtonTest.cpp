/*
 * Drives a button with a simulated mouse and checks two things: the commands that reach the host
 * window, in order, and the skin image that shows in each state. Each slot has its own colour, so
 * one pixel tells which image was drawn. Most tests call AddButton first, then move, press and
 * release, and read host.commands or a pixel. The last group ends the button or its window from
 * inside a command handler, where the button's own code is still running.
 */
#include "support/WindowTest.h"

#include <mirel/ButtonWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = ButtonSkinSlots;

constexpr std::uint64_t Id = 7;
// Five pixels inside the button's corner, clear of the icon and text in the middle.
const CPoint OnMain(15, 15);
// Lies in the last 20 pixels of the button, which become the arrow when the style is split.
const CPoint OnArrow(105, 15);
const CPoint Outside(300, 300);

class ButtonTest : public WindowTest {
protected:
    ButtonTest() { skin.FillRange(Slots::Background, Slots::TextColorDisabled); }

    ButtonWidget& AddButton(std::uint32_t style = 0)
    {
        return host.Add<ButtonWidget>(Id, {10, 10, 110, 70}, skin, style);
    }

    // The bounds of all pixels in the slot's colour, in window coordinates.
    CRect Drawn(std::uint64_t slot) const { return Snap().Bounds(SlotColor(slot)); }
};

TEST_F(ButtonTest, ReturningBeforeTheReleaseStillClicks)
{
    AddButton();
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::Background));
    mouse.MoveTo(OnMain);
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundHover));
    mouse.Press();
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundPressed));
    mouse.MoveTo(Outside);
    // Outside, a held button looks at rest, yet the press is not forgotten: coming back shows it
    // pressed again, and the release then counts as a click.
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::Background));
    mouse.MoveTo(OnMain);
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundPressed));
    mouse.Release();
    // The click is sent before the release, so a handler for the click runs while the release is
    // still to come.
    EXPECT_THAT(host.commands, ElementsAre(Event{Id, WidgetCmdPress}, Event{Id, WidgetCmdClick},
                                           Event{Id, WidgetCmdRelease}));

    mouse.MoveTo(Outside);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, AReleaseWithoutAPressOverThePartSendsNoClick)
{
    AddButton();
    mouse.Drag(OnMain, Outside);
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress, WidgetCmdRelease));

    host.ForgetEvents();
    // A press that began elsewhere gives no press command and no click, but the release over the
    // button is still reported.
    mouse.Drag(Outside, OnMain);
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdRelease));
}

TEST_F(ButtonTest, ADoubleClickEndsWithASecondClick)
{
    AddButton();
    mouse.DoubleClick(OnMain);
    // The second press arrives as a double click, so that command stands where a second press
    // would.
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress, WidgetCmdClick, WidgetCmdRelease,
                                             WidgetCmdDoubleClick, WidgetCmdClick, WidgetCmdRelease));
}

TEST_F(ButtonTest, OneMoveFromItsNeighbourIsEnoughToClickIt)
{
    AddButton();
    host.Add<ButtonWidget>(Id + 1, {110, 10, 210, 70}, skin);
    // The pointer rests on the neighbour first. A single step to the button must end the
    // neighbour's hover and let the press through, with nothing sent by the neighbour.
    mouse.MoveTo({150, 15});
    mouse.Press(OnMain);
    EXPECT_THAT(host.commands, ElementsAre(Event{Id, WidgetCmdPress}));
}

TEST_F(ButtonTest, OneMoveFromAButtonOfAnotherWindowIsEnoughToo)
{
    AddButton();
    HostWindow other({1000, 100, 1200, 300});
    other.Add<ButtonWidget>(Id, {10, 10, 110, 70}, skin);
    Mouse otherMouse(other);
    otherMouse.MoveTo(OnMain);
    mouse.Click(OnMain);
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress, WidgetCmdClick, WidgetCmdRelease));
}

TEST_F(ButtonTest, ADisabledButtonIsSilentAndDropsItsCapture)
{
    ButtonWidget& button = AddButton();
    // The button is also set pressed by code, and the disabled image must still win over that in
    // the end.
    button.SetPressed(TRUE);
    mouse.Press(OnMain);
    button.EnableWidget(FALSE);
    mouse.Release();
    mouse.Click(OnMain);
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundDisabled));
}

TEST_F(ButtonTest, AChildWindowCoversIt)
{
    AddButton();
    Panel cover;
    // The cover hides the button from x = 60 on. The point (80, 15) is inside the button's
    // rectangle but belongs to the cover, so the button must drop its hover and its capture.
    cover.Create(1, &host, CRect(60, 0, 200, 100));
    mouse.MoveTo(OnMain);
    mouse.MoveTo({80, 15});
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::Background));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, ItLooksPressedDuringThePressCommandEvenWithoutTheCapture)
{
    AddButton();
    COLORREF during = 0;
    // The handler takes the capture away and paints while the press command is being sent. The
    // button must look pressed at that moment, and no longer once the press has returned.
    host.onCommand = [&](Event) {
        ::ReleaseCapture();
        during = PixelAt(OnMain);
    };
    mouse.Press(OnMain);
    EXPECT_EQ(during, SlotColor(Slots::BackgroundPressed));
    EXPECT_NE(PixelAt(OnMain), during);
}

TEST_F(ButtonTest, StickyImagesAndIconsFallBack)
{
    skin.Picture({Slots::Icon + 3, Slots::IconPressed + 49}, {8, 8});
    ButtonWidget& button = AddButton();
    const CPoint middle(60, 40);
    button.SetPressed(TRUE);
    button.SetIconState(3);
    // Held down by SetPressed, the button uses the sticky background. Icon state 3 has its picture
    // in the plain set, and that one shows.
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundSticky));
    EXPECT_EQ(PixelAt(middle), SlotColor(Slots::Icon + 3));

    skin->RemoveImage(Slots::BackgroundSticky, TRUE);
    EXPECT_TRUE(button.SetIconState(49));
    // States end at 49. The refused 50 changes nothing, as the picture of state 49 still shows
    // below.
    EXPECT_FALSE(button.SetIconState(50));
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundPressed));
    EXPECT_EQ(PixelAt(middle), SlotColor(Slots::IconPressed + 49));
}

TEST_F(ButtonTest, TheArrowOfASplitButtonIsAPartOfItsOwn)
{
    skin.Picture({Slots::ArrowBackground, Slots::ArrowBackgroundPressed}, {20, 60});
    skin.Picture({Slots::ArrowGlyphPressed}, {6, 4});
    AddButton(ButtonStyleSplit);
    // The arrow is as wide as its image, 20 pixels, which leaves 10 to 90 for the main part.
    EXPECT_EQ(Drawn(Slots::Background), CRect(10, 10, 90, 70));

    mouse.Press(OnArrow);
    EXPECT_EQ(PixelAt(OnMain), SlotColor(Slots::BackgroundHover));
    EXPECT_EQ(PixelAt(OnArrow), SlotColor(Slots::ArrowBackgroundPressed));
    // The 6 by 4 glyph is centred in the arrow, whose middle is (100, 40).
    EXPECT_EQ(Drawn(Slots::ArrowGlyphPressed), CRect(97, 38, 103, 42));

    // The press was on the arrow and the release on the main part. They are different parts, so
    // there is no click.
    mouse.Release(OnMain);
    EXPECT_THAT(host.Commands(), ElementsAre(WidgetCmdPress, WidgetCmdRelease));
}

TEST_F(ButtonTest, TheStylePlacesTheIcon)
{
    const struct {
        std::uint32_t style;
        const wchar_t* text;
        CRect icon;
    } cases[] = {
        {0, L"", {54, 34, 66, 46}},
        {0, L"Play", {15, 34, 27, 46}},
        {ButtonStyleIconTop, L"Play", {54, 15, 66, 27}},
        {ButtonStyleStretchIcon | ButtonStyleFitIcon, L"", {11, 12, 107, 66}},
        {ButtonStyleFitIcon, L"", {32, 12, 86, 66}},
    };
    skin.Box({Slots::Icon}, 4);
    ButtonWidget& button = AddButton();
    button.SetMarginStretchIcon({1, 2, 3, 4});
    for (const auto& [style, text, icon] : cases) {
        button.SetStyle(WidgetStyleVisible | style, FALSE);
        button.SetText(text);
        EXPECT_EQ(Drawn(Slots::Icon), icon) << "style " << style;
    }
}

TEST_F(ButtonTest, TheStylePlacesTheText)
{
    const struct {
        std::uint32_t style;
        CPoint onText;
    } cases[] = {
        {0, {60, 40}},
        {ButtonStyleTextLeft | ButtonStyleRight | ButtonStyleTextTop | ButtonStyleBottom, {15, 18}},
        {ButtonStyleRight, {105, 40}},
        {ButtonStyleLeft | ButtonStyleBottom, {57, 62}},
    };
    ButtonWidget& button = AddButton();
    // One narrow letter keeps the bounds small, so a point cannot be hit by text in the wrong
    // place.
    button.SetText(L"H");
    for (const auto& [style, onText] : cases) {
        button.SetStyle(WidgetStyleVisible | style, TRUE);
        EXPECT_TRUE(Drawn(Slots::TextColor).PtInRect(onText)) << "style " << style;
    }
}

TEST_F(ButtonTest, TheTightSizeNeedsNoWindow)
{
    const auto tightSize = [](ButtonWidget& button) {
        button.SetText(L"Record");
        int cx = 0, cy = 0;
        button.GetTightSize(cx, cy);
        return CSize(cx, cy);
    };
    // Never created and in no window, yet it must be able to measure its text.
    ButtonWidget loose;
    const CSize text = tightSize(loose);
    EXPECT_GT(text.cx, 0);

    skin.Picture({Slots::Icon}, {16, 12});
    ButtonWidget& button = AddButton();
    // Beside the text the icon adds its width of 16 and a gap of 5. Above the text it adds its
    // height of 12 and the same gap.
    EXPECT_EQ(tightSize(button), text + CSize(21, 0));
    button.SetStyle(ButtonStyleIconTop, FALSE);
    EXPECT_EQ(tightSize(button), text + CSize(0, 17));
}

// The parameter is the command whose handler ends the button. A double click sends all four, so
// each value gets its turn.
class ButtonEndedByItsHandlerTest : public ButtonTest, public testing::WithParamInterface<int> {};

TEST_P(ButtonEndedByItsHandlerTest, RemovalEndsTheCommandsAndFreesTheMouse)
{
    AddButton();
    host.onCommand = [&](Event event) {
        if (event.code == GetParam())
            host.RemoveWidget(Id, TRUE);
    };
    mouse.DoubleClick(OnMain);
    // Nothing may be sent after the command that removed the button.
    EXPECT_EQ(host.Commands().back(), GetParam());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(host.IsMouseCapturedWidget());
}

TEST_P(ButtonEndedByItsHandlerTest, TheWindowMayGoWithIt)
{
    AddButton();
    host.Add<ButtonWidget>(Id + 1, {200, 10, 300, 70}, skin);
    // Taken beforehand, since host is gone once the handler has run.
    const HWND window = host;
    host.onCommand = [&](Event event) {
        if (event.code == GetParam())
            DeleteHost();
    };
    mouse.DoubleClick(OnMain);
    EXPECT_FALSE(::IsWindow(window));
}

INSTANTIATE_TEST_SUITE_P(InEachCommand, ButtonEndedByItsHandlerTest,
                         testing::Values(WidgetCmdPress, WidgetCmdClick, WidgetCmdRelease,
                                         WidgetCmdDoubleClick));

}  // namespace
}  // namespace Tarn::Testing
