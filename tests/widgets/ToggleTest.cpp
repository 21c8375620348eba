#include "WidgetTest.h"

#include <mirel/CheckWidget.h>
#include <mirel/RadioWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

const CRect Area(10, 10, 150, 41);
const CPoint OnText(100, 20);

class ToggleTest : public WidgetTest {
protected:
    std::vector<std::uint64_t> StatesOfClicks(const CheckWidget& check, int clicks)
    {
        std::vector<std::uint64_t> states;
        host.onCommand = [&](Event) { states.push_back(check.GetCheck()); };
        for (int click = 0; click < clicks; ++click)
            mouse.Click(OnText);
        host.onCommand = nullptr;
        return states;
    }
};

TEST_F(ToggleTest, ACheckBoxAdvancesBeforeItTellsTheHost)
{
    auto& check = Place<CheckWidget>(Area);
    EXPECT_THAT(StatesOfClicks(check, 3), ElementsAre(1, 0, 1));
    check.SetStyle(WidgetStyleVisible | CheckStyleThreeState, FALSE);
    EXPECT_THAT(StatesOfClicks(check, 3), ElementsAre(2, 0, 1));
    check.SetCheck(5);
    EXPECT_TRUE(check.IsChecked());
    EXPECT_THAT(StatesOfClicks(check, 1), ElementsAre(0));
}

TEST_F(ToggleTest, OnlyAWholeClickOnAnEnabledWidgetCounts)
{
    auto& check = Place<CheckWidget>(Area);
    mouse.Drag(OnText, Outside);
    mouse.Drag(Outside, OnText);
    mouse.Press(OnText);
    check.EnableWidget(FALSE);
    mouse.Release();
    mouse.Click(OnText);
    EXPECT_THAT(host.commands, IsEmpty());
    EXPECT_EQ(::GetCapture(), nullptr);

    check.EnableWidget(TRUE);
    mouse.DoubleClick(OnText);
    EXPECT_THAT(host.commands, ElementsAre(Event{Id, WidgetCmdClick}));
}

TEST_F(ToggleTest, StateAndLookPickTheBoxAndTheTextColour)
{
    using Slots = CheckSkinSlots;
    for (std::uint64_t slot = Slots::Unchecked; slot <= Slots::ThirdDisabled; ++slot)
        skin.Picture({slot}, {12, 12});
    skin.FillRange(Slots::TextColor, Slots::TextColorDisabled);
    auto& check = Place<CheckWidget>(Area);
    EXPECT_FALSE(Redraws([&] { check.SetText(L"HHH"); }));
    check.SetCheck(5);
    EXPECT_EQ(Drawn(Slots::Unchecked), CRect(10, 19, 22, 31));
    EXPECT_NEAR(Drawn(Slots::TextColor).left, 28, 1);

    check.SetCheck(CheckStateChecked);
    mouse.MoveTo(OnText);
    EXPECT_TRUE(Shows(Slots::CheckedHover) && Shows(Slots::TextColorHover));
    mouse.Press();
    EXPECT_TRUE(Shows(Slots::CheckedPressed) && Shows(Slots::TextColorPressed));
    mouse.MoveTo(Outside);
    EXPECT_TRUE(Shows(Slots::Checked));
    check.SetCheck(CheckStateThird);
    check.SetStyle(WidgetStyleVisible | WidgetStyleDisabled | CheckStyleRight | CheckStyleBottom, TRUE);
    EXPECT_TRUE(Shows(Slots::ThirdDisabled));
    EXPECT_NEAR(Drawn(Slots::TextColorDisabled).right, Area.right, 3);
    EXPECT_NEAR(Drawn(Slots::TextColorDisabled).bottom, Area.bottom, 5);
}

TEST_F(ToggleTest, ARadioButtonClearsOnlyTheRadioButtonsOfItsGroup)
{
    skin.Picture({RadioSkinSlots::Unchecked, RadioSkinSlots::Checked}, {12, 12});
    auto& first = host.Add<RadioWidget>(1, Area, skin);
    auto& second = host.Add<RadioWidget>(2, Area + CPoint(0, 40), skin);
    auto& check = host.Add<CheckWidget>(3, Area + CPoint(0, 80), nullptr);
    auto& loner = host.Add<RadioWidget>(4, Area + CPoint(0, 120), nullptr);
    auto* group = new RadioGroup;
    for (const int id : {1, 2, 3, 99})
        group->AddWidget(id);
    host.AddRadioGroup(group);
    second.SetCheck(2);
    check.SetCheck(CheckStateChecked);
    loner.SetCheck(TRUE);
    first.SetCheck(FALSE);
    EXPECT_EQ(second.IsChecked(), 2);
    EXPECT_EQ(Drawn(RadioSkinSlots::Checked).top, 59);

    mouse.Click(OnText);
    mouse.Click(OnText);
    mouse.Park();
    EXPECT_THAT(host.commands, ElementsAre(Event{1, WidgetCmdClick}, Event{1, WidgetCmdClick}));
    EXPECT_EQ(Drawn(RadioSkinSlots::Checked), CRect(10, 19, 22, 31));
    EXPECT_FALSE(second.IsChecked());
    EXPECT_TRUE(check.IsChecked() && loner.IsChecked());
}

}  // namespace
}  // namespace Tarn::Testing
