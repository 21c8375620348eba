#include "support/Resources.h"
#include "support/WindowTest.h"
#include "tests/framework/Probe.h"

#include <mirel/ButtonWidget.h>
#include <mirel/Dialogs.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::uint32_t CloseId = 1;
constexpr UINT CheckedCommand = 101;
constexpr UINT VanishingCommand = 102;
constexpr UINT UnhandledCommand = 103;

class TestFrame : public Frame {
    DECLARE_WIDGET_MAP()
    DECLARE_MESSAGE_MAP()

public:
    explicit TestFrame(TestFrame*& pointer) : m_pointer(pointer) {}
    ~TestFrame() override { m_pointer = nullptr; }

private:
    void OnCloseButton() { DestroyWindow(); }
    void OnUpdateChecked(CCmdUI* item) { item->SetCheck(); }
    void OnUpdateVanishing(CCmdUI* item)
    {
        ::DeleteMenu(item->m_pMenu->m_hMenu, item->m_nIndex, MF_BYPOSITION);
    }

    TestFrame*& m_pointer;
};

BEGIN_WIDGET_MAP(TestFrame, Frame)
    ON_WIDGET_COMMAND(WidgetCmdClick, CloseId, OnCloseButton)
END_WIDGET_MAP()

BEGIN_MESSAGE_MAP(TestFrame, Frame)
    ON_UPDATE_COMMAND_UI(CheckedCommand, &TestFrame::OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(VanishingCommand, &TestFrame::OnUpdateVanishing)
END_MESSAGE_MAP()

void Show(CWnd& window)
{
    window.MoveWindow(200, 200, 400, 300);
    window.ShowWindow(SW_SHOW);
    window.SetForegroundWindow();
    PumpMessages();
}

/// The screen position of a point that is counted from the window's corner.
CPoint OnScreen(CPoint inWindow)
{
    return inWindow + CSize(200, 200);
}

class SkinnedWindowsTest : public testing::Test {
protected:
    SkinnedWindowsTest()
    {
        frame->Create();
        Show(*frame);
    }

    ~SkinnedWindowsTest() override
    {
        if (frame)
            frame->DestroyWindow();
    }

    Log log;
    TestFrame* frame = new TestFrame(frame);
    Mouse mouse;
};

TEST_F(SkinnedWindowsTest, AFrameHasItsClassAndStyleAndReportsItsState)
{
    wchar_t name[32] = {};
    ::GetClassNameW(*frame, name, 32);
    EXPECT_STREQ(name, L"Mirel - Frame");
    EXPECT_EQ(frame->GetStyle() & 0x02CF8000u, 0x02CF8000u);
    EXPECT_TRUE(frame->IsActivatedApp());

    for (const auto& [show, type] : {std::pair{SW_MAXIMIZE, SIZE_MAXIMIZED},
                                     {SW_RESTORE, SIZE_RESTORED},
                                     {SW_MINIMIZE, SIZE_MINIMIZED}}) {
        frame->ShowWindow(show);
        EXPECT_EQ(frame->GetSizeType(), type);
    }
}

TEST_F(SkinnedWindowsTest, FrameWidgetsPaintTheFrameAndFollowTheActivation)
{
    auto* caption = new Probe(log, "caption", 2, {0, 0, 100, 100});
    caption->onEvent = [&](const std::string&) {
        caption->color = frame && frame->IsActivated() ? Colors::Red : Colors::Yellow;
    };
    frame->SetColorTone(Colors::Green, 0, Colors::Blue, 0);
    frame->AddFrameWidget(caption);
    EXPECT_EQ(WindowPixel(*frame, {10, 10}), Colors::Red);
    EXPECT_EQ(WindowPixel(*frame, {390, 10}), Colors::Blue);
    EXPECT_EQ(WindowPixel(*frame, {90, 90}), Colors::Green);

    const HostWindow other({700, 200, 800, 300});
    EXPECT_FALSE(frame->IsActivated());
    EXPECT_EQ(WindowPixel(*frame, {390, 10}), Colors::Blue);
}

TEST_F(SkinnedWindowsTest, TheSystemLeavesNothingOfTheStandardFrameOnTheSkin)
{
    constexpr CPoint Title{200, 12};
    constexpr CPoint CloseButton{390, 8};
    frame->SetColorTone(Colors::Green, 0, Colors::Blue, 0);
    frame->UpdateDraw(TRUE);

    frame->SetWindowText(L"Title");
    EXPECT_EQ(frame->GetWindowTextLength(), 5);
    EXPECT_EQ(WindowPixel(*frame, Title), Colors::Blue);
    frame->SetIcon(::LoadIconW(nullptr, IDI_WARNING), FALSE);
    EXPECT_EQ(WindowPixel(*frame, Title), Colors::Blue);

    // The close button is pressed, and released elsewhere. The system's loop for it serves no timer, so its
    // input has to be waiting.
    mouse.MoveTo(OnScreen(Title));
    frame->PostMessage(WM_MOUSEMOVE);
    frame->PostMessage(WM_LBUTTONUP);
    frame->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowPixel(*frame, CloseButton), Colors::Blue);
}

TEST_F(SkinnedWindowsTest, TheCaptionReachesFrameWidgetsAndStillDragsTheWindow)
{
    auto* caption = new Probe(log, "caption", 2);
    frame->AddFrameWidget(caption);
    frame->AddWidget(new Probe(log, "client", 3));
    mouse.MoveTo(OnScreen({150, 12}));
    {
        // The press returns only when the system's drag loop has ended.
        const ModalSteps user{[&] { mouse.MoveTo(OnScreen({170, 42})); }, [&] { mouse.Release(); }};
        mouse.Press();
    }
    EXPECT_EQ(log.front(), "caption:down");
    EXPECT_THAT(log, testing::Not(testing::Contains("client:down")));
    CRect moved;
    frame->GetWindowRect(&moved);
    EXPECT_EQ(moved.TopLeft(), OnScreen({20, 30}));

    mouse.MoveTo(OnScreen({120, 40}));
    EXPECT_EQ(caption->lastPoint, CPoint(100, 10));
}

/// The engine hands a click to the client widget that holds the capture before the frame widget of its id.
class CloseButtonTest : public SkinnedWindowsTest, public testing::WithParamInterface<bool> {};

TEST_P(CloseButtonTest, EndsTheFrameAndAllItOwns)
{
    const bool inCaption = GetParam();
    auto* close = new ButtonWidget;
    close->Create(CloseId, CRect(100, 5, 140, 20), nullptr, nullptr);
    inCaption ? frame->AddFrameWidget(close) : frame->AddWidget(close);
    frame->AddFrameWidget(new Probe(log, "frame", 2));
    frame->AddWidget(new Probe(log, "client", 2));
    for (const char* name : {"panel", "control"}) {
        auto* child = new Panel;
        child->Create(7, frame, CRect(0, 0, 10, 10));
        child->AddWidget(new Probe(log, name, 1));
        EXPECT_TRUE(name[0] == 'p' ? frame->AddPanel(child) : frame->AddControl(child));
    }

    if (!inCaption)
        mouse.Bind(*frame);
    mouse.Click(inCaption ? OnScreen({120, 12}) : CPoint(120, 12));
    EXPECT_EQ(frame, nullptr);
    std::erase_if(log, [](const std::string& entry) { return !entry.ends_with("deleted"); });
    EXPECT_THAT(log, ElementsAre("frame:deleted", "client:deleted", "control:deleted", "panel:deleted"));
}

INSTANTIATE_TEST_SUITE_P(InTheCaptionOrTheClientArea, CloseButtonTest, testing::Bool());

TEST_F(SkinnedWindowsTest, APanelDoesNotPaintOverItsVisibleChildren)
{
    Panel parent, child;
    parent.Create(7, frame, CRect(0, 0, 200, 200));
    child.Create(8, &parent, CRect(10, 10, 50, 50));
    child.SetColorTone(Colors::Red, 0);
    parent.SetColorTone(Colors::Blue, 0);
    PumpMessages();

    parent.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(ClientPixel(parent, {20, 20}), Colors::Red);
    child.ShowWindow(SW_HIDE);
    EXPECT_EQ(ClientPixel(parent, {20, 20}), Colors::Blue);
}

TEST_F(SkinnedWindowsTest, PanelsAreKeptByTheirIdAndDeletingAWindowObjectLeaksNothing)
{
    auto outer = std::make_unique<Panel>();
    outer->Create(1, frame, CRect(0, 0, 100, 100));
    auto* inner = new Panel;
    inner->Create(static_cast<UINT>(-2), outer.get(), CRect(0, 0, 10, 10));
    inner->AddWidget(new Probe(log, "inner", 1));
    outer->AddWidget(new Probe(log, "outer", 1));
    EXPECT_TRUE(outer->AddPanel(inner));
    EXPECT_FALSE(outer->AddPanel(inner));
    EXPECT_EQ(outer->GetPanel(NoId - 1), inner);

    outer.reset();
    EXPECT_THAT(log, ElementsAre("inner:destroy", "inner:deleted", "outer:destroy", "outer:deleted"));
}

TEST_F(SkinnedWindowsTest, OpeningAMenuUpdatesItsItems)
{
    const HMENU menu = ::CreatePopupMenu();
    for (const UINT id : {VanishingCommand, CheckedCommand, UnhandledCommand})
        ::AppendMenuW(menu, MF_STRING, id, L"Item");
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu));
    EXPECT_EQ(::GetMenuItemCount(menu), 2);
    EXPECT_EQ(::GetMenuState(menu, CheckedCommand, MF_BYCOMMAND), UINT{MF_CHECKED});
    EXPECT_EQ(::GetMenuState(menu, UnhandledCommand, MF_BYCOMMAND), UINT{MF_ENABLED});
    ::DestroyMenu(menu);
}

template <class Dialog>
class WithCloseButton : public Dialog {
public:
    explicit WithCloseButton(CWnd* parent) : Dialog(IDD_TEST_DIALOG, parent) {}

protected:
    void OnEngineCreate() override
    {
        this->SetColorTone(Colors::Green, 0, Colors::Blue, 0);
        auto* close = new ButtonWidget;
        close->Create(CloseId, CRect(0, 0, 50, 50), nullptr, nullptr);
        this->AddWidget(close);
    }

    void OnWidgetCommand(std::uint64_t, std::uint64_t code) override
    {
        if (code == WidgetCmdClick)
            this->EndDialog(IDYES);
    }
};

TEST_F(SkinnedWindowsTest, AModalPopupIsSkinnedAllOverAndEndsWithAClick)
{
    WithCloseButton<Popup> popup(frame);
    const ModalSteps user{
        [&] {
            EXPECT_EQ(WindowPixel(popup, {60, 10}), Colors::Blue);
            EXPECT_EQ(ClientPixel(popup, {60, 60}), Colors::Green);
            mouse.Bind(popup);
            mouse.MoveTo({20, 20});
        },
        [&] { mouse.Press(); },
        [&] { mouse.Release(); },
    };
    EXPECT_EQ(popup.DoModal(), IDYES);
    EXPECT_EQ(popup.GetWidgetCount(), 0u);
}

TEST_F(SkinnedWindowsTest, ADialogPanelKeepsTheStandardFrame)
{
    WithCloseButton<DialogPanel> dialog(frame);
    ASSERT_TRUE(dialog.Create(frame));
    Show(dialog);
    EXPECT_TRUE(dialog.IsActivated());
    EXPECT_NE(WindowPixel(dialog, {200, 10}), Colors::Blue);
    EXPECT_EQ(ClientPixel(dialog, {60, 60}), Colors::Green);

    mouse.Bind(dialog);
    mouse.Click({20, 20});
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(DialogPanel(IDD_TEST_DIALOG + 1, frame).Create(frame));
}

TEST_F(SkinnedWindowsTest, RepaintingAndReopeningWindowsLeaksNoGdiObjects)
{
    TestSkin skin;
    skin.HorzBar({ButtonSkinSlots::Background}, 3, 20);
    const auto exercise = [&](SkinEngine& engine) {
        auto* button = new ButtonWidget;
        button->Create(9, CRect(0, 0, 80, 20), skin, nullptr);
        button->SetText(L"Text");
        engine.AddWidget(button);
        Show(*engine.GetWnd());
        engine.UpdateDraw(TRUE);
        engine.GetWnd()->DestroyWindow();
    };
    EXPECT_EQ(GdiObjectsLeakedBy([&] {
                  auto* second = new Frame;
                  second->Create();
                  exercise(*second);
                  Panel panel;
                  panel.Create(1, frame, CRect(0, 0, 10, 10));
                  exercise(panel);
                  DialogPanel dialog(IDD_TEST_DIALOG, frame);
                  dialog.Create(frame);
                  exercise(dialog);
                  Popup popup(IDD_TEST_DIALOG, frame);
                  popup.Create(IDD_TEST_DIALOG, frame);
                  exercise(popup);
                  frame->UpdateDraw(TRUE);
              }),
              0);
}

}  // namespace
}  // namespace Tarn::Testing
