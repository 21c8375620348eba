#include "shell/GalleryFrame.h"
#include "support/GdiLeakCheck.h"
#include "support/Input.h"

#include <gmock/gmock.h>

namespace Gallery {
namespace {

using namespace Tarn::Testing;

class GalleryTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadTheme();
        frame = GalleryFrame::Open();
        ASSERT_NE(frame, nullptr);
        window = frame->GetSafeHwnd();
        PumpMessages();
    }

    void TearDown() override { ::DestroyWindow(window); }

    void ClickCaptionButton(std::uint64_t id)
    {
        CRect rect;
        frame->GetFrameWidget(id)->GetWidgetRect(&rect);
        WndHelper::NonClientToScreen(window, &rect);
        Mouse().Click(rect.CenterPoint());
    }

    Application app;
    GalleryFrame* frame = nullptr;
    HWND window = nullptr;
};

TEST_F(GalleryTest, TheCaptionButtonsWork)
{
    ASSERT_NE(frame->ShowPage(L"buttons"), nullptr);
    ClickCaptionButton(Chrome::Maximize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_MAXIMIZED);
    ClickCaptionButton(Chrome::Maximize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_RESTORED);
    ClickCaptionButton(Chrome::Minimize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_MINIMIZED);

    frame->ShowWindow(SW_RESTORE);
    PumpMessages();
    ClickCaptionButton(Chrome::Close);
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(GalleryTest, ASmallWindowScrollsToTheFarCornerOfThePage)
{
    const Page* page = frame->ShowPage(Pages().front().name);
    frame->MoveWindow(0, 0, 800, 600);
    PumpMessages();
    CRect view;
    page->GetParent()->GetWindowRect(&view);

    Mouse mouse;
    mouse.Wheel(view.CenterPoint(), -10);
    mouse.Drag({view.left + 20, view.bottom + 6}, {view.right, view.bottom + 6});
    CRect shown;
    page->GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), PageSize);
    EXPECT_EQ(shown.BottomRight(), view.BottomRight());
}

TEST_F(GalleryTest, EveryPageSurvivesAnySizeAndLeavesNothingBehind)
{
    const auto visit = [&](const std::wstring& name) {
        Page* page = frame->ShowPage(name);
        ASSERT_NE(page, nullptr);
        PumpMessages();
        page->Pose();
        for (const CSize size : {CSize(1600, 1000), CSize(300, 200), CSize(0, 0)}) {
            page->MoveWindow(CRect(CPoint(), size));
            PumpMessages();
        }
        frame->ShowPage(Pages().front().name);
        PumpMessages();
    };
    for (const PageInfo& page : Pages())
        EXPECT_EQ(GdiObjectsLeakedBy([&] { visit(page.name); }, 2), 0) << page.name;
    EXPECT_THAT(MissingSkinFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace Gallery
