/*
 * Prints real jobs through FilePrinter and compares the PostScript that arrives with the callbacks
 * the observer received. Report writes the callbacks down as a short string and steers the job
 * through its fields. The tests of single images need no printer and compare pixels on an
 * off-screen canvas instead. FencedBytes makes any read beyond the image data crash there.
 */
#include <mirel/Print.h>

#include "FilePrinter.h"
#include "framework/resources/Gdi.h"
#include "support/WindowTest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Tarn::Mirel {
namespace {

using namespace Testing;
using ::testing::HasSubstr;

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    // Moving on by one character also counts matches that overlap.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// Writes down a job of two pages as "[(0)(1)]".
class Report : public Print::Observer {
public:
    int OnPrintBegin(Print*, CDC*, PrintJobInfo* info) override
    {
        calls = "[";
        // Copied before pageEnd is changed, so it shows what the job set up by itself.
        atBegin = *info;
        info->pageEnd = pageEnd;
        // Zero declines the job: no page follows, but OnPrintEnd is still called.
        return agrees;
    }
    void OnPageBegin(Print*, CDC*, PrintJobInfo*) override { calls += '('; }
    int OnPagePrint(Print*, CDC* dc, PrintJobInfo* info) override
    {
        calls += std::to_string(info->currentPage);
        return drawPage(*dc, *info);
    }
    void OnPageEnd(Print*, CDC*, PrintJobInfo*) override { calls += ')'; }
    void OnPrintEnd(Print*, CDC*, PrintJobInfo*) override { calls += ']'; }

    int pageEnd = 3;
    int agrees = 1;
    std::function<int(CDC&, PrintJobInfo&)> drawPage = [](CDC&, PrintJobInfo&) { return 1; };

    std::string calls;
    PrintJobInfo atBegin;
};

// Frees the device context and the two memory blocks that the dialog leaves to its caller. Dialogs
// that merely borrow these handles have to be plain CPrintDialogs, or the handles would be freed
// twice.
class OwningPrintDialog : public CPrintDialog {
public:
    OwningPrintDialog() : CPrintDialog(FALSE) {}
    ~OwningPrintDialog() override
    {
        DeleteDC(m_pd.hDC);
        GlobalFree(m_pd.hDevMode);
        GlobalFree(m_pd.hDevNames);
    }
};

class PrintTest : public testing::Test {
protected:
    PrintTest()
    {
        EXPECT_TRUE(dialog.GetDefaults());
        print->SetObserver(&report);
    }

    CDC* PrinterDC() const { return CDC::FromHandle(dialog.GetPrinterDC()); }
    // The line break in front limits the count to lines that start with the operator, so other
    // mentions of the word are left out.
    int PagesPrinted() const { return Occurrences(printer.Output(), "\nshowpage"); }

    // Declared first, so it is already the default printer when the dialog asks for the defaults,
    // and it is removed after the dialog has let go of its handles.
    FilePrinter printer;
    OwningPrintDialog dialog;
    Report report;
    std::unique_ptr<Print> print = std::make_unique<Print>();
};

TEST_F(PrintTest, AJobOfSeveralPagesArrivesAtThePrinter)
{
    report.drawPage = [](CDC& dc, PrintJobInfo& info) {
        // The bytes of a pixel are in the order blue, green, red, so the page number ends up in
        // the red part and makes each page different.
        const BYTE pixel[] = {0x56, 0x34, static_cast<BYTE>(info.currentPage)};
        return Print::DrawDibImage(&dc, {0, 0, 600, 600}, pixel, Print::PixelFormat24, 1, 1, FALSE);
    };
    print->SetDocName(L"Night shift");
    const wchar_t* name = print->GetDocName();
    // Null is ignored: the name stays, and so does the pointer handed out before.
    print->SetDocName(nullptr);
    EXPECT_EQ(print->DoPrint(&dialog), 1);
    EXPECT_STREQ(name, L"Night shift");

    // Pages count from 0, and pageEnd is the first page that is not printed, so 3 gives the pages
    // 0, 1 and 2.
    EXPECT_EQ(report.calls, "[(0)(1)(2)]");
    EXPECT_EQ(PagesPrinted(), 3);
    EXPECT_THAT(printer.Output(), HasSubstr("%%Title: Night shift"));
    EXPECT_EQ(Occurrences(printer.Output(), "/ImageType 1"), 3);
    // The job leaves the device context alive and the settings unlocked, because both belong to
    // the dialog.
    EXPECT_EQ(GetObjectType(dialog.GetPrinterDC()), DWORD{OBJ_DC});
    EXPECT_EQ(GlobalFlags(dialog.m_pd.hDevMode) & GMEM_LOCKCOUNT, 0U);
}

TEST_F(PrintTest, EachJobStartsAfreshWithThePagesScaleToTheScreen)
{
    EXPECT_EQ(GdiObjectsLeakedBy([&] { print->DoPrint(&dialog); }), 0);
    const double x = 1.0 * PrinterDC()->GetDeviceCaps(HORZRES) / GetSystemMetrics(SM_CXSCREEN);
    const double y = 1.0 * PrinterDC()->GetDeviceCaps(VERTRES) / GetSystemMetrics(SM_CYSCREEN);
    // The scale is printer pixels per screen pixel in each direction, followed by the smaller of
    // the two. A printable width of 4800 on a screen 1600 wide would give 3.
    EXPECT_THAT(report.atBegin, testing::FieldsAre(&dialog, 0, 1, 0, x, y, std::min(x, y)));
}

TEST_F(PrintTest, TheObserverDecidesWhichPagesArePrinted)
{
    const auto calls = [&](int pageEnd) {
        report.pageEnd = pageEnd;
        EXPECT_EQ(print->DoPrint(&dialog), 1);
        return report.calls;
    };
    report.agrees = 0;
    // A declined job counts as a success, but nothing reaches the printer.
    EXPECT_EQ(calls(3), "[]");
    EXPECT_EQ(printer.Output(), "");
    report.agrees = 1;
    EXPECT_EQ(calls(0), "[]");
    // With an end below the start the pages count down: 0, then -1, stopping before -2.
    EXPECT_EQ(calls(-2), "[(0)(-1)]");

    // Page 1 returns 0, which ends the job after that page. The page itself is still finished and
    // printed, hence two pages in the output.
    report.drawPage = [](CDC&, PrintJobInfo& info) { return info.currentPage < 1; };
    EXPECT_EQ(calls(5), "[(0)(1)]");
    EXPECT_EQ(PagesPrinted(), 2);

    // On page 2 the end moves back to 1, behind the current page, and the job has to stop there.
    // If it missed that, the limit of 9 would keep it from running on forever.
    report.drawPage = [](CDC&, PrintJobInfo& info) {
        if (info.currentPage == 2)
            info.pageEnd = 1;
        return info.currentPage < 9;
    };
    EXPECT_EQ(calls(5), "[(0)(1)(2)]");
}

TEST_F(PrintTest, NothingIsCalledWithoutObserverDialogSettingsOrDeviceContext)
{
    // Each of these dialogs lacks one of the two handles and borrows the other, so neither may
    // free anything.
    CPrintDialog withoutSettings(FALSE);
    withoutSettings.m_pd.hDC = dialog.m_pd.hDC;
    CPrintDialog withoutDC(FALSE);
    withoutDC.m_pd.hDevMode = dialog.m_pd.hDevMode;
    for (CPrintDialog* incomplete :
         std::initializer_list<CPrintDialog*>{nullptr, &withoutSettings, &withoutDC})
        EXPECT_EQ(print->DoPrint(incomplete), 0);
    EXPECT_EQ(Print().DoPrint(&dialog), 0);
    // Not even OnPrintBegin may be called when the job cannot start.
    EXPECT_EQ(report.calls, "");
}

TEST_F(PrintTest, ADocumentOrPageThatThePrinterRefusesIsAFailure)
{
    // A memory device context cannot start a document. The observer still gets its begin and end,
    // but no page.
    const MemoryDC noPrinter(nullptr);
    CPrintDialog refusing(FALSE);
    refusing.m_pd.hDevMode = dialog.m_pd.hDevMode;
    refusing.m_pd.hDC = noPrinter;
    EXPECT_EQ(print->DoPrint(&refusing), 0);
    EXPECT_EQ(report.calls, "[]");

    // The callback itself reports success, so the failure has to be noticed when the page is
    // ended. The exchange clears the handle, which keeps the dialog from deleting it a second
    // time.
    report.drawPage = [&](CDC&, PrintJobInfo&) { return DeleteDC(std::exchange(dialog.m_pd.hDC, nullptr)); };
    EXPECT_EQ(print->DoPrint(&dialog), 0);
    EXPECT_EQ(report.calls, "[(0)]");
}

TEST_F(PrintTest, DeletingThePrintAbortsItsJobButDeletingACopyDoesNot)
{
    report.drawPage = [&](CDC&, PrintJobInfo& info) {
        // This copy is destroyed at the end of every callback. Page 1 still follows page 0, so
        // destroying it did not stop the job.
        const Print copy(*print);
        if (info.currentPage == 1)
            print.reset();
        return 1;
    };
    EXPECT_EQ(print->DoPrint(&dialog), 0);
    // After the Print is gone the observer hears nothing more, not even the end of the page.
    // DoPrint still has to return properly from the deleted object.
    EXPECT_EQ(report.calls, "[(0)(1");
}

TEST_F(PrintTest, ThePrintDialogGivesThePrinterThatTheUserConfirms)
{
    const auto answer = [](CPrintDialog& shown, WORD key) {
        // DoModal blocks, so the key press has to be arranged before the dialog is shown.
        const ModalSteps user{[key] { Keyboard::Press(key); }};
        return shown.DoModal();
    };
    OwningPrintDialog cancelled;
    EXPECT_EQ(answer(cancelled, VK_ESCAPE), IDCANCEL);
    EXPECT_EQ(print->DoPrint(&cancelled), 0);

    OwningPrintDialog confirmed;
    EXPECT_EQ(answer(confirmed, VK_RETURN), IDOK);
    EXPECT_STREQ(confirmed.GetDeviceName(), FilePrinter::Name);
    EXPECT_EQ(print->DoPrint(&confirmed), 1);
    EXPECT_EQ(PagesPrinted(), 3);
}

TEST_F(PrintTest, FontsAreSizedAndMeasuredInPrinterPixels)
{
    const auto heightFor = [&](int points) {
        const GdiHandle<HFONT> font(Print::CreateFontW(PrinterDC(), L"Arial", points, FALSE, FALSE));
        LOGFONTW description{};
        GetObjectW(font.get(), sizeof description, &description);
        return description.lfHeight;
    };
    // 10 points at 600 dpi are 10 * 600 / 72 = 83.3 pixels. The negative sign asks for the height
    // of the characters rather than of the line.
    EXPECT_EQ(heightFor(10), -83);
    // Zero points stands for a default size, which need only lie between 8 and 14 points, roughly
    // 67 to 117 pixels.
    EXPECT_THAT(-heightFor(0), testing::AllOf(testing::Ge(-heightFor(8)), testing::Le(-heightFor(14))));
    EXPECT_EQ(Print::CreateFontW(PrinterDC(), L"Arial", -1, FALSE, FALSE), nullptr);
    EXPECT_EQ(Print::CreateFontW(PrinterDC(), nullptr, 10, FALSE, FALSE), nullptr);
    EXPECT_EQ(Print::CreateFontW(nullptr, L"Arial", 10, FALSE, FALSE), nullptr);

    const GdiHandle<HFONT> font(Print::CreateFontW(PrinterDC(), L"Arial", 72, FALSE, FALSE));
    // Text is measured in the font that is currently selected, so this has to stay in place for
    // the checks below.
    const SelectScope selected(dialog.GetPrinterDC(), font.get());
    const CSize extent = PrinterDC()->GetTextExtent(L"Wider than the box", 18);
    // The width is that of the whole text, not of a single character.
    EXPECT_EQ(Print::GetCharWidthW(PrinterDC(), L"Wider than the box"), extent.cx);
    EXPECT_EQ(Print::GetCharHeight(PrinterDC()), extent.cy);
    EXPECT_EQ(Print::GetCharWidthW(PrinterDC(), L""), 0);
}

/// A buffer that ends where readable memory ends, so that reading past it is a crash.
class FencedBytes {
public:
    explicit FencedBytes(std::size_t size) : m_size(size)
    {
        // Two pages are reserved but only the first is made usable, so the second one is the
        // fence. The size may be at most one page.
        VirtualAlloc(m_pages, Page, MEM_COMMIT, PAGE_READWRITE);
    }
    FencedBytes(const FencedBytes&) = delete;
    FencedBytes& operator=(const FencedBytes&) = delete;
    ~FencedBytes() { VirtualFree(m_pages, 0, MEM_RELEASE); }

    // Counts back from the fence, so the last byte of the buffer is the last readable one. With
    // size 0 the very first byte is out of reach.
    BYTE* Data() const { return static_cast<BYTE*>(m_pages) + Page - m_size; }

private:
    static constexpr std::size_t Page = 4096;

    std::size_t m_size;
    // Reserved by the initializer, because the constructor's body already needs the address.
    void* m_pages = VirtualAlloc(nullptr, 2 * Page, MEM_RESERVE, PAGE_NOACCESS);
};

TEST(PrintImagesTest, PackedRowsOfAnyWidthAndOrderAreDrawnUpright)
{
    constexpr int Height = 3;
    // Gives each position its own colour, so a swapped row or column shows. The largest values,
    // 161 and 162, still fit into a byte.
    const auto colorAt = [](int x, int y) { return RGB(40 * x + 1, 80 * y + 2, 3); };
    // The rows are packed, whereas GDI expects each row padded to a multiple of 4 bytes. At width
    // 1 the image has 3 * 3 = 9 bytes, and reading padded rows would want 12 and hit the fence.
    // Width 4 needs no padding.
    for (int width = 1; width <= 5; ++width) {
        for (const int bottomUp : {FALSE, TRUE}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", bottomUp " << bottomUp);
            const FencedBytes image(3 * width * Height);
            Canvas expected(2 * width + 1, 2 * Height);
            for (int i = 0; i < width * Height; ++i) {
                // In a bottom-up image the first row in memory is the lowest one: at width 2, i =
                // 0 belongs to y = 2 and i = 5 to y = 0.
                const CPoint at(i % width, bottomUp ? Height - 1 - i / width : i / width);
                const COLORREF color = colorAt(at.x, at.y);
                std::ranges::copy(std::array{GetBValue(color), GetGValue(color), GetRValue(color)},
                                  image.Data() + 3 * i);
                // Each pixel becomes a block of 2 by 2, moved right by one column, which must stay
                // untouched on the page.
                expected.Fill(color, CRect(CPoint(2 * at.x + 1, 2 * at.y), CSize(2, 2)));
            }
            const Canvas page(2 * width + 1, 2 * Height);
            EXPECT_EQ(Print::DrawDibImage(CDC::FromHandle(page.Dc()), {1, 0, 2 * width + 1, 2 * Height},
                                          image.Data(), Print::PixelFormat24, width, Height, bottomUp),
                      1);
            EXPECT_EQ(page.Snap(), expected.Snap());
        }
    }
}

TEST(PrintImagesTest, BadImagesAreRefusedUnread)
{
    const Canvas page(4, 4, Colors::Gray);
    CDC* const dc = CDC::FromHandle(page.Dc());
    // Has no readable byte at all, so an image that is looked at before it is refused crashes the
    // test.
    const FencedBytes unreadable(0);
    const auto draw = [&](const RECT& rect, UINT format, int width, int height) {
        return Print::DrawDibImage(dc, rect, unreadable.Data(), format, width, height, FALSE);
    };
    EXPECT_EQ(draw(page.Rect(), Print::PixelFormat24 + 1, 1, 1), 0);
    // The right edge lies left of the left edge, so there is no area to draw on.
    EXPECT_EQ(draw({4, 0, 0, 4}, Print::PixelFormat24, 1, 1), 0);
    // Empty and negative sizes, then sizes whose product overflows: 0x10000 * 0x10000 is 0 in 32
    // bits and could pass for a small image.
    for (const CSize size : {CSize(0, 1), CSize(1, -1), CSize(0x10000, 0x10000), CSize(INT_MAX, INT_MAX)})
        EXPECT_EQ(draw(page.Rect(), Print::PixelFormat24, size.cx, size.cy), 0);
    EXPECT_EQ(page.Snap().Count(Colors::Gray), 16);
}

TEST(PrintImagesTest, ThePartOfABitmapIsStretchedUnlessTheBitmapIsInUse)
{
    // Pixels of 32 bits hold red in the high and blue in the low colour byte, the reverse of a
    // COLORREF.
    const std::uint32_t redThenBlue[] = {0xFF0000, 0x0000FF};
    const GdiHandle<HBITMAP> bitmap(CreateBitmap(2, 1, 1, 32, redThenBlue));
    const Canvas page(10, 10);
    CDC* const dc = CDC::FromHandle(page.Dc());
    const CRect target(1, 2, 7, 9);
    // The part is the left pixel alone, so red has to fill the whole target and no blue may show.
    EXPECT_EQ(GdiObjectsLeakedBy([&] { EXPECT_EQ(Print::DrawBitmap(dc, target, bitmap.get(), 1, 1), 1); }),
              0);
    EXPECT_EQ(page.Snap().Bounds(Colors::Red), target);
    EXPECT_EQ(Print::DrawBitmap(dc, target, bitmap.get(), 0, 1), 0);

    const MemoryDC other(nullptr);
    // A bitmap can be selected into one device context at a time, so drawing it elsewhere has to
    // fail while this scope holds it.
    const SelectScope inUse(other, bitmap.get());
    EXPECT_EQ(Print::DrawBitmap(dc, target, bitmap.get(), 1, 1), 0);
}

TEST(PrintImagesTest, PartsOfAnyShapeAreStretchedOverTheWholeRectangle)
{
    // Three columns by two rows, each pixel of its own colour.
    constexpr COLORREF colors[2][3] = {{Colors::Red, Colors::Green, Colors::Blue},
                                       {Colors::Yellow, Colors::Cyan, Colors::Magenta}};
    std::uint32_t pixels[2][3];
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const COLORREF color = colors[y][x];
            // Swaps red and blue on the way from a COLORREF to a bitmap pixel.
            pixels[y][x] = GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
        }
    }
    const GdiHandle<HBITMAP> bitmap(CreateBitmap(3, 2, 1, 32, pixels));
    // 6 by 4 pixels divide evenly by every part below, so each source pixel becomes a block of
    // whole pixels: 2 by 2 for the part 3 by 2, and 6 by 4 for a single pixel.
    const CRect target(1, 2, 7, 6);
    for (const CSize part : {CSize(1, 1), CSize(2, 1), CSize(1, 2), CSize(3, 1), CSize(3, 2)}) {
        SCOPED_TRACE(testing::Message() << part.cx << " by " << part.cy);
        // The grey border around the target shows whether anything is drawn outside it.
        Canvas expected(8, 7, Colors::Gray);
        const CSize pixel(target.Width() / part.cx, target.Height() / part.cy);
        for (int y = 0; y < part.cy; ++y) {
            for (int x = 0; x < part.cx; ++x)
                expected.Fill(colors[y][x],
                              CRect(target.TopLeft() + CSize(x * pixel.cx, y * pixel.cy), pixel));
        }
        const Canvas page(8, 7, Colors::Gray);
        EXPECT_EQ(Print::DrawBitmap(CDC::FromHandle(page.Dc()), target, bitmap.get(), part.cx, part.cy), 1);
        EXPECT_EQ(page.Snap(), expected.Snap());
    }
}

}  // namespace
}  // namespace Tarn::Mirel
