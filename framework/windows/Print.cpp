#include <mirel/Print.h>

#include "framework/resources/Dib24.h"
#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/DrawHelper.h>
#include <tarn/common/VideoProcessor.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace Tarn::Mirel {
namespace {

static_assert(UINT{Print::PixelFormat24} == VideoProcessor::FormatRgb24);

constexpr int PointsPerInch = 72;

bool HasPrinter(CPrintDialog& dialog)
{
    if (!dialog.GetDevMode())
        return false;
    ::GlobalUnlock(dialog.m_pd.hDevMode);  // GetDevMode leaves the settings locked.
    return dialog.m_pd.hDC != nullptr;
}

PrintJobInfo DescribeJob(CPrintDialog& dialog)
{
    const CWindowDC screen(nullptr);
    const auto ratio = [&](int extent) {
        return static_cast<double>(::GetDeviceCaps(dialog.m_pd.hDC, extent)) / screen.GetDeviceCaps(extent);
    };
    PrintJobInfo info{.dialog = &dialog, .userFlag = 1, .scaleX = ratio(HORZRES), .scaleY = ratio(VERTRES)};
    info.scale = std::min(info.scaleX, info.scaleY);
    return info;
}

int ScreenFontPointSize()
{
    const CWindowDC screen(nullptr);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen.m_hDC, &metrics);
    return ::MulDiv(metrics.tmHeight - metrics.tmInternalLeading, PointsPerInch,
                    screen.GetDeviceCaps(LOGPIXELSY));
}

bool CanStretch(const CDC* dc, const CRect& rect, int width, int height)
{
    return dc && dc->m_hDC && width > 0 && height > 0 && !rect.IsRectEmpty();
}

/// Tightly packed rows in either order, as a DIB wants them: padded, and the bottom one first.
std::vector<BYTE> ToDibRows(const BYTE* pixels, int width, int height, bool bottomUp)
{
    const std::size_t rowSize = width * Dib24::BytesPerPixel;
    const std::size_t stride = Dib24::Stride(width);
    std::vector<BYTE> rows(stride * height);
    std::copy_n(pixels, rowSize * height, rows.data());
    if (!bottomUp)
        VideoProcessor::FlipImage(rows.data(), Print::PixelFormat24, width, height);
    // From the last row back, so that none is overwritten before it has moved.
    for (std::size_t row = height - 1; row > 0 && stride > rowSize; --row) {
        BYTE* const packed = rows.data() + row * rowSize;
        std::copy_backward(packed, packed + rowSize, rows.data() + row * stride + rowSize);
    }
    return rows;
}

}  // namespace

/// One run of DoPrint. It lives on the stack, so it can end the document whatever becomes of the Print.
class Print::Job {
public:
    Job(Print& print, HDC printer) : m_print(print), m_printLives(print.m_life), m_name(print.m_docName)
    {
        m_dc.Attach(printer);
    }
    ~Job() { m_dc.Detach(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool Run()
    {
        const bool succeeded = !Call(&Observer::OnPrintBegin) || PrintDocument();
        Call(&Observer::OnPrintEnd);
        return succeeded;
    }

private:
    bool Abandoned() const { return !m_printLives || !m_print.m_observer; }

    template <class Result>
    Result Call(Result (Observer::*step)(Print*, CDC*, PrintJobInfo*))
    {
        return Abandoned() ? Result() : (m_print.m_observer->*step)(&m_print, &m_dc, &m_print.m_info);
    }

    bool PrintDocument()
    {
        if (Abandoned())
            return false;
        m_print.m_info.currentPage = 0;
        const DOCINFOW document{sizeof document, m_name.c_str(), nullptr, nullptr, 0};
        const bool printed = ::StartDocW(m_dc.m_hDC, &document) > 0 && PrintPages();
        if (Abandoned()) {
            ::AbortDoc(m_dc.m_hDC);
            return false;
        }
        return ::EndDoc(m_dc.m_hDC) > 0 && printed;
    }

    bool PrintPages()
    {
        bool allEnded = true;
        for (bool more = !Abandoned() && m_print.m_info.pageEnd != 0; more;) {
            if (::StartPage(m_dc.m_hDC) <= 0)
                return false;
            Call(&Observer::OnPageBegin);
            const int goOn = Call(&Observer::OnPagePrint);
            Call(&Observer::OnPageEnd);
            allEnded &= ::EndPage(m_dc.m_hDC) > 0;
            more = goOn && !Abandoned() && TurnPage(m_print.m_info);
        }
        return allEnded;
    }

    /// An observer that moves the end behind the current page ends the job too.
    static bool TurnPage(PrintJobInfo& info)
    {
        return info.pageEnd < 0 ? --info.currentPage > info.pageEnd : ++info.currentPage < info.pageEnd;
    }

    Print& m_print;
    LifeWatch m_printLives;
    std::wstring m_name;
    CDC m_dc;
};

Print::~Print() = default;

void Print::SetDocName(const wchar_t* name)
{
    if (name)
        m_docName = name;
}

int Print::DoPrint(CPrintDialog* dialog)
{
    if (!m_observer || !dialog || !HasPrinter(*dialog))
        return 0;
    m_info = DescribeJob(*dialog);
    return Job(*this, dialog->m_pd.hDC).Run();
}

HFONT Print::CreateFontW(CDC* printerDC, const wchar_t* face, int pointSize, int bold, int italic)
{
    if (!printerDC || pointSize < 0)
        return nullptr;
    const int points = pointSize == 0 ? ScreenFontPointSize() : pointSize;
    const int height = -::MulDiv(points, printerDC->GetDeviceCaps(LOGPIXELSY), PointsPerInch);
    return DrawHelper::CreateFontW(face, height, bold, italic, FALSE, FALSE, DrawHelper::DefaultFontWidth);
}

int Print::GetCharHeight(CDC* dc)
{
    return dc ? MeasureLine(dc->m_hDC, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cy : 0;
}

int Print::GetCharWidthW(CDC* dc, const wchar_t* text)
{
    return dc && text ? MeasureLine(dc->m_hDC, text).cx : 0;
}

int Print::DrawBitmap(CDC* dc, const RECT& rect, HBITMAP bitmap, int width, int height)
{
    const CRect target(rect);
    if (!bitmap || !CanStretch(dc, target, width, height))
        return 0;
    const MemoryDC source(dc->m_hDC);
    const SelectScope selected(source, bitmap);
    if (::GetCurrentObject(source, OBJ_BITMAP) != bitmap)
        return 0;
    return ::StretchBlt(dc->m_hDC, target.left, target.top, target.Width(), target.Height(), source, 0, 0,
                        width, height, SRCCOPY);
}

int Print::DrawDibImage(CDC* dc, const RECT& rect, const BYTE* pixels, UINT format, int width, int height,
                        int bottomUp)
{
    const CRect target(rect);
    if (!pixels || format != PixelFormat24 || !CanStretch(dc, target, width, height))
        return 0;
    if (Dib24::Stride(width) * height > INT_MAX)
        return 0;

    std::vector<BYTE> repacked;
    if (!bottomUp || Dib24::Stride(width) != width * Dib24::BytesPerPixel) {
        repacked = ToDibRows(pixels, width, height, bottomUp);
        pixels = repacked.data();
    }
    const BITMAPINFO dib = Dib24::Describe(width, height);
    const int lines = ::StretchDIBits(dc->m_hDC, target.left, target.top, target.Width(), target.Height(), 0,
                                      0, width, height, pixels, &dib, DIB_RGB_COLORS, SRCCOPY);
    return static_cast<DWORD>(lines) != GDI_ERROR;
}

}  // namespace Tarn::Mirel
