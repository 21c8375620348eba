// The soak leaves out of its count of the system's heap the records that Wine's static control never frees.
// These tests show the records with the system's calls alone, and that exactly those are left out.

#include "support/StaticControlRecords.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace Tarn::Testing {
namespace {

constexpr int Rounds = 10;
constexpr std::size_t RecordBytes = 24;

/// What a dialog of the system does with each of its texts, with a font of its own.
class StaticText {
public:
    StaticText()
        : m_font(CreateFontW(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial")),
          m_window(CreateWindowW(L"Static", L"Text", WS_POPUP | SS_LEFT, 10, 10, 100, 30, nullptr, nullptr,
                                 nullptr, nullptr))
    {
        SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
    }
    StaticText(const StaticText&) = delete;
    StaticText& operator=(const StaticText&) = delete;
    ~StaticText()
    {
        DestroyWindow(m_window);
        DeleteObject(m_font);
    }

    HFONT Font() const { return m_font; }
    /// The window's first extra value.
    const void* Record() const { return reinterpret_cast<const void*>(GetWindowLongPtrW(m_window, 0)); }

private:
    HFONT m_font;
    HWND m_window;
};

/// A window of another class that keeps its font in a record of its own, made as the static control makes
/// its, and left behind.
HWND MakeLookalike()
{
    static const ATOM windowClass = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_SETFONT)
                return DefWindowProcW(window, message, wParam, lParam);
            void* record = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, RecordBytes);
            std::memcpy(record, &wParam, sizeof wParam);
            SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(record));
            return 0;
        };
        description.cbWndExtra = sizeof(LONG_PTR);
        description.lpszClassName = L"StaticLookalike";
        return RegisterClassW(&description);
    }();
    return CreateWindowW(MAKEINTATOM(windowClass), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                         nullptr);
}

TEST(StaticControlRecordsTest, TheSystemKeepsARecordOfAStaticControlsFontForGood)
{
    StaticText{};  // The first window of a class may fill caches.
    const HeapUse before = MeasureHeap(GetProcessHeap());
    std::vector<const void*> records;
    std::vector<HFONT> fonts;
    for (int round = 0; round < Rounds; ++round) {
        const StaticText text;
        records.push_back(text.Record());
        fonts.push_back(text.Font());
    }
    const HeapUse after = MeasureHeap(GetProcessHeap());
    EXPECT_EQ(after.blocks - before.blocks, Rounds);
    EXPECT_EQ(after.bytes - before.bytes, Rounds * RecordBytes);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(HeapValidate(GetProcessHeap(), 0, records[round])) << "The window's record was freed";
        EXPECT_EQ(HeapSize(GetProcessHeap(), 0, records[round]), RecordBytes);
        HFONT held = nullptr;
        std::memcpy(&held, records[round], sizeof held);
        EXPECT_EQ(held, fonts[round]);
        EXPECT_EQ(GetObjectType(held), 0U) << "The font is deleted";
    }
}

TEST(StaticControlRecordsTest, LeavesOutExactlyTheRecords)
{
    // Blocks that the same path could keep beside the records: one of the same size, one that is a copy, and
    // the record of a window of another class.
    enum class Beside { Nothing, SameSize, Copy, Lookalike };
    for (const Beside beside : {Beside::Nothing, Beside::SameSize, Beside::Copy, Beside::Lookalike}) {
        SCOPED_TRACE(beside == Beside::Nothing    ? "the records alone"
                     : beside == Beside::SameSize ? "a block of the same size beside each"
                     : beside == Beside::Copy     ? "a copy of each beside it"
                                                  : "a window of another class that keeps its font alike");
        const StaticControlRecords records;
        std::vector<void*> kept;
        kept.reserve(Rounds);
        StaticText{};
        const auto measure = [&] {
            const HeapUse all = MeasureHeap(GetProcessHeap());
            return all.bytes - records.Kept().bytes;
        };
        const std::size_t before = measure();
        for (int round = 0; round < Rounds; ++round) {
            const StaticText text;
            if (beside == Beside::Nothing)
                continue;
            if (beside == Beside::Lookalike) {
                const HWND lookalike = MakeLookalike();
                SendMessageW(lookalike, WM_SETFONT, reinterpret_cast<WPARAM>(text.Font()), FALSE);
                kept.push_back(reinterpret_cast<void*>(GetWindowLongPtrW(lookalike, 0)));
                DestroyWindow(lookalike);
                continue;
            }
            kept.push_back(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, RecordBytes));
            if (beside == Beside::Copy)
                std::memcpy(kept.back(), text.Record(), RecordBytes);
        }
        EXPECT_EQ(measure() - before, kept.size() * RecordBytes);
        for (void* block : kept)
            HeapFree(GetProcessHeap(), 0, block);
    }
}

TEST(StaticControlRecordsTest, ARecordThatIsFreedIsNoLongerLeftOut)
{
    const StaticControlRecords records;
    const void* record = StaticText().Record();
    ASSERT_EQ(records.Kept().bytes, RecordBytes);
    // As a system that did free it would.
    HeapFree(GetProcessHeap(), 0, const_cast<void*>(record));
    EXPECT_EQ(records.Kept().bytes, 0U);
}

}  // namespace
}  // namespace Tarn::Testing
