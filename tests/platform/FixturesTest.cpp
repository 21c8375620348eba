// Every other test trusts the fixtures, so they are checked here against a bare Win32 window.

#include "support/GdiLeakCheck.h"
#include "support/Input.h"
#include "support/Pixels.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/Unmapped.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace Tarn::Testing {
namespace {

using ::testing::ElementsAre;

class FixturesTest : public ::testing::Test {
protected:
    static constexpr RECT Patch{10, 20, 30, 50};

    FixturesTest()
    {
        WNDCLASSW windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = Procedure;
        windowClass.lpszClassName = L"FixturesTest";
        RegisterClassW(&windowClass);
        window = CreateWindowW(windowClass.lpszClassName, L"", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 100,
                               202, 102, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(window);
        mouse.Bind(window);
        seen.clear();
    }
    ~FixturesTest() override { DestroyWindow(window); }

    static std::vector<UINT> TakeButtonMessages()
    {
        std::vector<UINT> messages;
        for (const MSG& entry : std::exchange(seen, {})) {
            if (entry.message > WM_MOUSEMOVE && entry.message <= WM_MOUSELAST)
                messages.push_back(entry.message);
        }
        return messages;
    }

    static MSG Last(UINT message)
    {
        const auto found = std::ranges::find(seen.rbegin(), seen.rend(), message, &MSG::message);
        return found == seen.rend() ? MSG{} : *found;
    }

    static inline std::vector<MSG> seen;
    HWND window = nullptr;
    Mouse mouse;
    Keyboard keyboard;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        seen.push_back({window, message, wParam, lParam, 0, {}});
        if (message != WM_PAINT)
            return DefWindowProcW(window, message, wParam, lParam);
        Canvas picture(200, 100, Colors::Blue);
        picture.Fill(Colors::Red, Patch);
        PAINTSTRUCT paint{};
        BitBlt(BeginPaint(window, &paint), 0, 0, 200, 100, picture.Dc(), 0, 0, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
};

TEST_F(FixturesTest, OnlyDoubleClickMakesADoubleClick)
{
    mouse.Click({5, 6});
    mouse.Click({5, 6});
    EXPECT_EQ(Last(WM_LBUTTONUP).lParam, MAKELPARAM(5, 6));
    EXPECT_THAT(TakeButtonMessages(),
                ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP));

    mouse.DoubleClick({5, 6}, MouseButton::Right);
    EXPECT_THAT(TakeButtonMessages(),
                ElementsAre(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP));
}

TEST_F(FixturesTest, AHeldKeyLastsThroughADragAndNoLonger)
{
    {
        const auto control = keyboard.Hold(VK_CONTROL);
        mouse.Drag({5, 5}, {150, 80}, MouseButton::Left, 3);
    }
    EXPECT_EQ(Last(WM_LBUTTONDOWN).wParam, WPARAM{MK_LBUTTON | MK_CONTROL});
    EXPECT_EQ(Last(WM_LBUTTONUP).wParam, WPARAM{MK_CONTROL});
    EXPECT_EQ(Last(WM_LBUTTONUP).lParam, MAKELPARAM(150, 80));

    mouse.Wheel({50, 50}, -2);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Last(WM_MOUSEWHEEL).wParam), -2 * WHEEL_DELTA);
}

TEST_F(FixturesTest, TypingReachesTheFocus)
{
    const HWND edit =
        CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 20, window, nullptr, nullptr, nullptr);
    SetFocus(edit);
    keyboard.Type(L"aB 1:\u0416x");
    keyboard.Press(VK_LEFT, 2);
    keyboard.Press(VK_BACK);

    std::wstring text(GetWindowTextLengthW(edit), L' ');
    GetWindowTextW(edit, text.data(), static_cast<int>(text.size()) + 1);
    EXPECT_EQ(text, L"aB 1\u0416x");
}

TEST_F(FixturesTest, TimersFireOnlyWhileWaiting)
{
    SetTimer(window, 1, USER_TIMER_MINIMUM, nullptr);
    while (!(HIWORD(GetQueueStatus(QS_TIMER)) & QS_TIMER))
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_TIMER);
    mouse.Click({5, 5});
    EXPECT_EQ(Last(WM_TIMER).hwnd, nullptr);
    EXPECT_TRUE(WaitUntil([] { return Last(WM_TIMER).hwnd != nullptr; }));
    EXPECT_FALSE(WaitUntil([] { return false; }, std::chrono::milliseconds(1)));
}

TEST_F(FixturesTest, ModalStepsDriveTheSystemsMoveLoop)
{
    mouse.Press({50, 50});
    ModalSteps user{[&] { mouse.MoveTo({80, 70}); }, [&] { mouse.Release(); }};
    SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(151, 151));

    RECT moved{};
    GetWindowRect(window, &moved);
    EXPECT_TRUE(user.AllDone());
    EXPECT_EQ(std::pair(moved.left, moved.top), std::pair(130L, 120L));
}

TEST_F(FixturesTest, SnapshotsShowWhatWasPainted)
{
    const Snapshot client = Snapshot::OfClient(window);
    EXPECT_EQ(client.Bounds(Colors::Red), Patch);
    EXPECT_EQ(client.Count(Colors::Red), 20 * 30);
    EXPECT_EQ(Snapshot::OfWindow(window).Crop({1, 1, 201, 101}), client);
    EXPECT_EQ(client.Distance(Canvas(200, 100, Colors::Blue).Snap()), 255);
    EXPECT_THROW(client.At({200, 0}), std::out_of_range);
}

TEST(GdiLeakCheckTest, SeesALeakAndOnlyALeak)
{
    std::vector<HBRUSH> forgotten;
    EXPECT_EQ(GdiObjectsLeakedBy([&] { forgotten.push_back(CreateSolidBrush(Colors::Red)); }, 3), 3);
    std::ranges::for_each(forgotten, DeleteObject);

    EXPECT_EQ(GdiObjectsLeakedBy([] { const Canvas canvas(4, 4); }), 0);
}

TEST(FileFixturesTest, PngFilesHaveTheFormatAskedForAndGoWithTheirFolder)
{
    constexpr std::size_t BitDepthOffset = 24;
    constexpr std::size_t ColorTypeOffset = 25;
    std::filesystem::path folder;
    {
        const TempDir dir;
        folder = dir.Path();
        for (const PngFormat& format :
             {PngFormat{}, PngFormat{PngColorType::Palette, 2}, PngFormat{PngColorType::GrayAlpha, 16},
              PngFormat{PngColorType::Rgb, 8, true, Colors::Red}, PngFormat{PngColorType::Gray, 1}}) {
            WritePng(dir / L"\u753B.png", 3, 1, {Colors::Red, {Colors::Blue, 128}, Colors::White}, format);
            const std::string bytes = dir.Read(L"\u753B.png");
            EXPECT_EQ(bytes.at(BitDepthOffset), format.bitDepth);
            EXPECT_EQ(bytes.at(ColorTypeOffset), static_cast<int>(format.type));
        }
        EXPECT_THROW(WriteFlatPng(dir / L"bad.png", 1, 1, Colors::Red, {PngColorType::Rgb, 4}),
                     std::runtime_error);
        EXPECT_TRUE(exists(dir.WriteText(L"inner/notes.txt", "text")));
    }
    EXPECT_FALSE(exists(folder));
}

/// The pages that hold an address: committed, or reserved and unreadable, or free for anyone.
MEMORY_BASIC_INFORMATION PagesOf(const void* address)
{
    MEMORY_BASIC_INFORMATION pages{};
    VirtualQuery(address, &pages, sizeof(pages));
    return pages;
}

struct Plain {
    virtual ~Plain() = default;
    char text[3] = {};
};

struct alignas(256) Wide : Plain {};

template <class Kind>
void ExpectAligned(const Kind* objects, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&objects[index]) % alignof(Kind), 0U) << index;
}

TEST(UnmappedTest, ObjectsAndArraysKeepTheirAlignment)
{
    const std::unique_ptr<Plain> plain = std::make_unique<Unmapped<Plain>>();
    ExpectAligned(static_cast<Unmapped<Plain>*>(plain.get()), 1);
    const std::unique_ptr<Plain> wide = std::make_unique<Unmapped<Wide>>();
    ExpectAligned(static_cast<Unmapped<Wide>*>(wide.get()), 1);
    const auto plains = std::make_unique<Unmapped<Plain>[]>(5);
    ExpectAligned(plains.get(), 5);
    const auto wides = std::make_unique<Unmapped<Wide>[]>(3);
    ExpectAligned(wides.get(), 3);
}

TEST(UnmappedTest, AFreedBlockFaultsUntilTheQuarantineLetsItGo)
{
    auto* array = new Unmapped<Wide>[2];
    delete[] array;
    EXPECT_EQ(PagesOf(array).State, static_cast<DWORD>(MEM_RESERVE));

    Plain* object = new Unmapped<Plain>;
    delete object;
    for (std::size_t later = 1; later < PageBlocks::QuarantineLength; ++later) {
        delete new Unmapped<Plain>;
        ASSERT_EQ(PagesOf(object).State, static_cast<DWORD>(MEM_RESERVE)) << later;
    }
    delete new Unmapped<Plain>;
    EXPECT_EQ(PagesOf(object).State, static_cast<DWORD>(MEM_FREE));
}

}  // namespace
}  // namespace Tarn::Testing
