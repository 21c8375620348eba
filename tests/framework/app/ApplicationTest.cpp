/*
 * Takes Application and ApplicationEx through one whole life: start-up, a main frame, a shared
 * font, the message loop, and the state left after destruction.
 */
#include <mirel/Application.h>
#include <mirel/ButtonWidget.h>
#include <mirel/Frame.h>

#include <gmock/gmock.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

template <class App>
class ApplicationTest : public testing::Test {};

using ApplicationClasses = testing::Types<Application, ApplicationEx>;
TYPED_TEST_SUITE(ApplicationTest, ApplicationClasses);

TYPED_TEST(ApplicationTest, ItServesItsFrameAndFontsWhileItLives)
{
    // Declared outside the block so that it outlives app; its font lookup must then give null.
    ButtonWidget button;
    {
        TypeParam app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_STREQ(app.m_pszRegistryKey, L"Tarn Platform Applications");
        EXPECT_STREQ(GetApp()->GetExeName(), L"framework_tests");
        EXPECT_EQ(GetFrame(), nullptr);

        auto* frame = new Frame;
        frame->Create();
        app.m_pMainWnd = frame;
        EXPECT_EQ(GetFrame(), frame);

        auto* font = new CFont;
        app.GetFontResourcePool()->AddFont(1, font, TRUE);
        EXPECT_EQ(frame->GetFont(0), font);
        EXPECT_EQ(button.GetFont(0), font);

        // Posted, not sent, so the close waits in the queue until Run handles it.
        frame->PostMessage(WM_CLOSE);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(GetFrame(), nullptr);
    }
    EXPECT_EQ(GetApp(), nullptr);
    EXPECT_EQ(button.GetFont(0), nullptr);
}

}  // namespace
}  // namespace Tarn::Testing
