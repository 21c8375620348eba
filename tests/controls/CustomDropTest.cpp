#include "DropDownFixture.h"

#include <mirel/CustomDropCtrl.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = CustomDropSkinSlots;

constexpr UINT Id = 7;

struct ChoicePanel : SizedPanel<CustomDropCtrl::DropPanel> {
    void GetDropText(std::wstring& text) override { text = choice; }

    std::wstring choice;
};

class CustomDropTest : public DropDownTest {
protected:
    CustomDropTest()
    {
        skin.FillRange(Slots::Background, Slots::ButtonDisabled);
        skin.Picture({Slots::Glyph, Slots::GlyphPressed, Slots::GlyphHover, Slots::GlyphDisabled}, {6, 6});
        host.onNotify = [this](NMHDR& header) {
            const int code = static_cast<int>(header.code);
            if (code == CustomDropNotifyGetPanel)
                RecordOf<CustomDropGetPanelNotify>(header).panel = new ChoicePanel;
            if (code == fatalCode)
                control.reset();
            return 0;
        };
    }

    void Create()
    {
        control = std::make_unique<CustomDropCtrl>();
        if (control->Create(Id, &host, place, skin, NewCrispFont()))
            control->SetDropDownButtonSize({30, 20});
    }

    void Open()
    {
        mouse.Click(onButton);
        ASSERT_TRUE(ChoicePanel::IsOpen());
    }

    static ChoicePanel& Panel() { return static_cast<ChoicePanel&>(*ChoicePanel::Current()); }
    CRect Drawn(std::uint64_t slot) const { return Snap().Bounds(SlotColor(slot)); }

    int fatalCode = 0;
    std::unique_ptr<CustomDropCtrl> control;
};

TEST_F(CustomDropTest, OpensUnderTheButtonOrAboveItAndDoesNotToggle)
{
    Create();
    EXPECT_FALSE(ChoicePanel::IsOpen());
    Open();
    EXPECT_EQ(ScreenRectOf(Panel()).TopLeft(), ScreenRectOf(*control).TopLeft() + CPoint(0, 30));
    EXPECT_EQ(::GetActiveWindow(), Panel().m_hWnd);
    Open();
    EXPECT_EQ(Panel().hides, 0);
    EXPECT_EQ(::GetActiveWindow(), Panel().m_hWnd);
    EXPECT_THAT(host.Notifications(), ElementsAre(CustomDropNotifyGetPanel, CustomDropNotifyPanelCreated,
                                                  CustomDropNotifyDropDown, CustomDropNotifyDropDown));

    MoveHostToBottom(100);
    Open();
    EXPECT_EQ(ScreenRectOf(Panel()).bottom, ScreenRectOf(*control).top + 10);
}

TEST_F(CustomDropTest, ClosesWhenTheUserTurnsToSomethingElse)
{
    Create();
    const auto fromControl = reinterpret_cast<LPARAM>(control->m_hWnd);
    Open();
    host.SendMessage(WM_COMMAND, Id, fromControl);
    mouse.MoveTo(elsewhere);
    mouse.Click({place.left + 50, place.bottom + 50});
    EXPECT_TRUE(ChoicePanel::IsOpen());

    const std::function<void()> closers[] = {
        [&] { mouse.Click(elsewhere); },
        [&] { mouse.Click(elsewhere, MouseButton::Right); },
        [&] { host.SendMessage(WM_COMMAND, Id); },
        [&] { host.SendMessage(WM_COMMAND, Id + 1, fromControl); },
        [&] { host.SendMessage(WM_NCMBUTTONDOWN, HTCAPTION); },
        [&] { host.SendMessage(WM_SYSKEYDOWN, 'A'); },
        [&] { host.MoveWindow(110, 110, 800, 600); },
        [&] { Panel().SendMessage(WM_ACTIVATEAPP, FALSE); },
        [&] { Panel().SendMessage(WM_SYSCOMMAND, SC_CLOSE); },
        [&] { Panel().CloseDrop(); },
        [&] { control->CloseDropDown(); },
    };
    for (const auto& close : closers) {
        Open();
        EXPECT_TRUE(MainWindowIsHooked());
        close();
        EXPECT_FALSE(ChoicePanel::IsOpen() || MainWindowIsHooked()) << &close - closers;
    }
}

TEST_F(CustomDropTest, APressOnTheButtonThatClicksNothingClosesIt)
{
    Create();
    const std::function<void()> presses[] = {
        [&] {
            mouse.Drag(onButton, {place.left + 20, place.bottom + 200});
        },
        [&] { mouse.Click(onButton, MouseButton::Right); },
    };
    for (const auto& press : presses) {
        Open();
        press();
        EXPECT_FALSE(ChoicePanel::IsOpen() || MainWindowIsHooked()) << &press - presses;
    }
}

TEST_F(CustomDropTest, OnlyAPressOnTheButtonKeepsItOpen)
{
    Create();
    ExpectEachCloses<ChoicePanel>(*control, ActivationsWithoutAPress());
    ExpectEachCloses<ChoicePanel>(*control, CaptureLosses(*control));
    ExpectEachCloses<ChoicePanel>(*control, PressesOnADeadButton(*control->GetWidget(DropButtonId)));
}

TEST_F(CustomDropTest, TheFaceShowsThePanelsTextBesideTheButton)
{
    Create();
    control->SetTextOffset({20, 0, 40, 0});
    EXPECT_EQ(Drawn(Slots::Button), CRect(280, 20, 310, 40));
    Open();
    Panel().choice = std::wstring(100, L'H');
    Panel().CloseDrop();
    EXPECT_NEAR(Drawn(Slots::TextColor).left, 31, 2);
    EXPECT_NEAR(Drawn(Slots::TextColor).right, 232, 8);

    mouse.MoveTo(onButton + CPoint(1, 1));
    EXPECT_EQ(Drawn(Slots::GlyphHover).Size(), CSize(6, 6));
    mouse.MoveTo(elsewhere);
    control->EnableWindow(FALSE);
    EXPECT_GT(Snap().Count(Colors::Gray), 0);
    EXPECT_EQ(Drawn(Slots::ButtonDisabled), CRect(280, 20, 310, 40));
    EXPECT_EQ(Drawn(Slots::GlyphDisabled).Size(), CSize(6, 6));
    EXPECT_EQ(GdiObjectsLeakedBy([&] { control->RedrawWindow(); }), 0);
}

TEST_F(CustomDropTest, WithoutAPanelTheButtonDoesNothing)
{
    host.onNotify = nullptr;
    Create();
    mouse.Click(onButton);
    control->CloseDropDown();
    EXPECT_THAT(host.Notifications(), ElementsAre(CustomDropNotifyGetPanel));
}

TEST_F(CustomDropTest, TheControlOrTheMainWindowMayEndWhileItIsOpen)
{
    Create();
    Open();
    control->DestroyWindow();
    EXPECT_EQ(ChoicePanel::Current(), nullptr);
    EXPECT_FALSE(MainWindowIsHooked());
    control->CloseDropDown();

    control->Create(Id, &host, place, skin, control->GetFontResource());
    Open();
    DeleteHost();
    EXPECT_EQ(ChoicePanel::Current(), nullptr);
    control->CloseDropDown();
}

TEST_F(CustomDropTest, TheParentMayDeleteItInAnyNotification)
{
    for (const int code :
         {CustomDropNotifyGetPanel, CustomDropNotifyPanelCreated, CustomDropNotifyDropDown}) {
        fatalCode = code;
        Create();
        mouse.Click(onButton);
        EXPECT_EQ(control, nullptr) << code;
        EXPECT_EQ(ChoicePanel::Current(), nullptr) << code;
        EXPECT_FALSE(MainWindowIsHooked()) << code;
    }

    // Also when the button is clicked again while the panel is open.
    fatalCode = 0;
    Create();
    Open();
    fatalCode = CustomDropNotifyDropDown;
    mouse.Click(onButton);
    EXPECT_EQ(control, nullptr);
    EXPECT_FALSE(MainWindowIsHooked());
}

}  // namespace
}  // namespace Tarn::Testing
