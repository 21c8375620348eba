/*
 * Checks the window helpers on a captioned popup at a known position and the drawing helpers on an
 * off-screen canvas. The window tests compare results with what the system itself reports or with
 * the window's fixed corner. The drawing tests look at the pixels drawn, the GDI objects left over
 * and the handles that are refused.
 */
#include <mirel/DrawHelper.h>
#include <mirel/WndHelper.h>

#include "framework/resources/Gdi.h"
#include "support/WindowTest.h"

namespace Tarn::Mirel {
namespace {

using namespace Testing;

/// Answers a notification with the id that came in wParam.
class EchoWindow : public CWnd {
protected:
    // The id comes back in full width, so a test can see whether the helper cuts off the upper
    // half of the answer.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return message == WM_NOTIFY ? static_cast<LRESULT>(wParam)
                                    : CWnd::WindowProc(message, wParam, lParam);
    }
};

class WndHelperTest : public testing::Test {
protected:
    WndHelperTest() { window.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_CAPTION, 100, 200, 300, 150, {}, {}); }
    ~WndHelperTest() override { window.DestroyWindow(); }

    EchoWindow window;
    CWnd uncreated;
};

TEST_F(WndHelperTest, AClassIsRegisteredOnceAndAFailureThrows)
{
    const HCURSOR cursor = LoadCursorW(nullptr, IDC_ARROW);
    const HBRUSH brush = GetSysColorBrush(COLOR_WINDOW);
    const wchar_t* const name = L"Mirel - WndHelperTest";
    EXPECT_NE(WndHelper::RegWndClass(name, brush, cursor, CS_DBLCLKS), 0);
    // The second call differs in brush, cursor and style. It must return 0 and leave the first
    // registration unchanged, as the lookup below confirms.
    EXPECT_EQ(WndHelper::RegWndClass(name, nullptr, nullptr, CS_HREDRAW), 0);

    WNDCLASSW found{};
    ASSERT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), name, &found));
    EXPECT_EQ(found.style, UINT{CS_DBLCLKS});
    EXPECT_EQ(found.hbrBackground, brush);
    EXPECT_EQ(found.hCursor, cursor);
    // Frees the name again, so that the test can be repeated in the same process.
    UnregisterClassW(name, AfxGetInstanceHandle());

    // Windows refuses an empty class name. MFC throws its exceptions as pointers, hence the type.
    EXPECT_THROW(WndHelper::RegWndClass(L"", brush, cursor, 0), CResourceException*);
}

TEST_F(WndHelperTest, IsStyleNeedsEveryBit)
{
    EXPECT_EQ(WndHelper::IsStyle(&window, WS_POPUP | WS_CAPTION), 1);
    // The window has WS_POPUP but is not visible, so one matching bit out of two is not enough.
    EXPECT_EQ(WndHelper::IsStyle(&window, WS_POPUP | WS_VISIBLE), 0);
    EXPECT_EQ(WndHelper::IsStyle(nullptr, WS_POPUP), 0);
}

TEST_F(WndHelperTest, ANotificationBringsBackTheParentsWholeAnswer)
{
    CWnd child;
    child.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 5, 5), &window, 1);
    // This id needs more than 32 bits. An answer squeezed through an int would come back as 5.
    NMHDR header{child.m_hWnd, 0x1'0000'0005, 0};
    EXPECT_EQ(WndHelper::SendNotifyMessageW(&child, &header), 0x1'0000'0005);
    // No window, a window without a handle and a window without a parent: there is nobody to ask,
    // so the answer is 0.
    for (CWnd* orphan : std::initializer_list<CWnd*>{nullptr, &uncreated, &window})
        EXPECT_EQ(WndHelper::SendNotifyMessageW(orphan, &header), 0);
    child.DestroyWindow();
}

// The window's corner is at (100, 200), caption included, so the screen point (110, 205) becomes
// (10, 5). The way back has to restore the original values.
TEST_F(WndHelperTest, FrameCoordinatesCountFromTheWindowsCorner)
{
    CPoint point(110, 205);
    CRect rect(100, 200, 130, 240);
    EXPECT_EQ(WndHelper::ScreenToNonClient(&window, &point), 1);
    EXPECT_EQ(WndHelper::ScreenToNonClient(window.m_hWnd, &rect), 1);
    EXPECT_EQ(WndHelper::ScreenToNonClient(&uncreated, &point), 0);
    // The cast chooses the overload for rectangles, since a bare nullptr would fit the one for
    // points as well.
    EXPECT_EQ(WndHelper::NonClientToScreen(&window, static_cast<RECT*>(nullptr)), 0);
    EXPECT_EQ(point, CPoint(10, 5));
    EXPECT_EQ(rect, CRect(0, 0, 30, 40));

    WndHelper::NonClientToScreen(window.m_hWnd, &point);
    WndHelper::NonClientToScreen(&window, &rect);
    EXPECT_EQ(point, CPoint(110, 205));
    EXPECT_EQ(rect, CRect(100, 200, 130, 240));
}

TEST_F(WndHelperTest, DesktopRectanglesAndMetricsComeFromTheSystem)
{
    CRect workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    CRect found;
    EXPECT_EQ(WndHelper::GetDesktopRect(window.m_hWnd, found), 1);
    EXPECT_EQ(found, workArea);
    // A point on the primary screen gives the full screen, whereas a window or a point left of the
    // screen gives the work area.
    WndHelper::GetDesktopRect(5, 5, found);
    EXPECT_EQ(found, CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    WndHelper::GetDesktopRect(CPoint(-1, 5), found);
    EXPECT_EQ(found, workArea);

    NONCLIENTMETRICSW metrics{};
    EXPECT_TRUE(WndHelper::GetNonClientMetrics(&metrics));
    // The helper fills in the size itself, as the structure comes in zeroed. 504 bytes is the full
    // structure, including its last field iPaddedBorderWidth.
    EXPECT_EQ(metrics.cbSize, 504U);
    EXPECT_NE(metrics.lfMessageFont.lfHeight, 0);
    EXPECT_EQ(WndHelper::GetNonClientMetrics(nullptr), 0);
}

TEST(DrawHelperTest, DrawsWithoutLeakingOrChangingTheSelection)
{
    const Canvas canvas(40, 40);
    const HGDIOBJ pen = GetCurrentObject(canvas.Dc(), OBJ_PEN);
    const CRect filled(2, 10, 12, 20);
    const CRect withOwnBrush(20, 10, 30, 20);
    // Kept as a function so that the GDI objects can be counted around it.
    const auto draw = [&] {
        DrawHelper::DrawLine(canvas.Dc(), {1, 3}, {9, 3}, Colors::Red, 1);
        DrawHelper::DrawRect(canvas.Dc(), &filled, Colors::Green);
        DrawHelper::DrawRect(canvas.Dc(), &withOwnBrush);
    };
    EXPECT_EQ(GdiObjectsLeakedBy(draw), 0);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);

    const Snapshot drawn = canvas.Snap();
    // A line leaves out its end point, so it covers the columns 1 to 8 in a single row.
    EXPECT_EQ(drawn.Bounds(Colors::Red), CRect(1, 3, 9, 4));
    EXPECT_EQ(drawn.Bounds(Colors::Green), filled);
    // Without a colour the rectangle is filled with the brush of the device context. It stops one
    // pixel short at the right and bottom: 29 and 19 instead of 30 and 20.
    EXPECT_EQ(drawn.Bounds(Colors::White), CRect(20, 10, 29, 19));
}

TEST(DrawHelperTest, FontsCarryWhatWasAskedForAndBadOnesAreRefused)
{
    // LOGFONTW has room for 32 characters including the closing zero, so 31 is the longest name
    // that fits. One more is refused below rather than cut off.
    const std::wstring longestFace(31, L'f');
    // The flag 256 has a low byte of zero. Stored unchanged in a BYTE field it would be lost, so
    // it has to be turned into 1.
    const GdiHandle<HFONT> font(DrawHelper::CreateFontW(longestFace.c_str(), -20, 1, 256, 0, 1, -1));
    const GdiHandle<HFONT> copy(DrawHelper::DuplicateFont(font.get()));
    LOGFONTW found{};
    ASSERT_TRUE(GetObjectW(copy.get(), sizeof found, &found));
    EXPECT_NE(copy, font);
    EXPECT_EQ(found.lfFaceName, longestFace);
    EXPECT_EQ(std::tuple(found.lfHeight, found.lfWidth, found.lfWeight), std::tuple(-20, 0, FW_BOLD));
    EXPECT_EQ(std::tuple(found.lfItalic, found.lfUnderline, found.lfStrikeOut), std::tuple(1, 0, 1));

    EXPECT_EQ(DrawHelper::CreateFontW((longestFace + L'f').c_str(), -20, 0, 0, 0, 0, -1), nullptr);
    EXPECT_EQ(DrawHelper::CreateFontW(nullptr, -20, 0, 0, 0, 0, -1), nullptr);
    // A valid GDI handle that is not a font must be refused too.
    EXPECT_EQ(DrawHelper::DuplicateFont(static_cast<HFONT>(GetStockObject(WHITE_BRUSH))), nullptr);
}

}  // namespace
}  // namespace Tarn::Mirel
