#pragma once

#include <mirel/Export.h>
#include <mirel/LifeWatch.h>

#include <afxdlgs.h>

#include <string>

namespace Tarn::Mirel {

/// The state of a print job, which every call of the observer gets.
struct PrintJobInfo {
    CPrintDialog* dialog = nullptr;
    /// Set it in OnPrintBegin. Pages count from 0 up to it, or down to it, and leave it out.
    int pageEnd = 0;
    /// For the observer's own use; 1 at the start of each job.
    int userFlag = 0;
    int currentPage = 0;
    /// The page's width and height in printer pixels, over the screen's in screen pixels.
    double scaleX = 0;
    double scaleY = 0;
    /// The smaller of the two: at this scale the whole screen fits on the page.
    double scale = 0;
};

/// Runs a print job whose pages the host draws, and helps with drawing on a printer.
class MIREL_API Print {
public:
    /// Draws the job. If a call deletes the Print or takes the observer off it, the job is aborted.
    class Observer {
    public:
        /// Prepares the job and sets info->pageEnd. Return 0 to cancel.
        virtual int OnPrintBegin(Print* print, CDC* printerDC, PrintJobInfo* info) = 0;
        virtual void OnPageBegin(Print* print, CDC* printerDC, PrintJobInfo* info) = 0;
        /// Draws page info->currentPage. Return 0 to make it the last one.
        virtual int OnPagePrint(Print* print, CDC* printerDC, PrintJobInfo* info) = 0;
        virtual void OnPageEnd(Print* print, CDC* printerDC, PrintJobInfo* info) = 0;
        /// Follows every OnPrintBegin, also when the job was cancelled or has failed.
        virtual void OnPrintEnd(Print* print, CDC* printerDC, PrintJobInfo* info) = 0;

    protected:
        ~Observer() = default;
    };

    /// The one format of DrawDibImage: three bytes for each pixel, blue first.
    enum : UINT { PixelFormat24 = 0x200004 };

    Print() = default;
    Print(const Print&) = default;
    Print& operator=(const Print&) = default;
    virtual ~Print();

    /// Not owned.
    void SetObserver(Observer* observer) { m_observer = observer; }
    /// The job's name in the printer's queue. Null is ignored.
    void SetDocName(const wchar_t* name);
    /// Valid until the name changes.
    const wchar_t* GetDocName() const { return m_docName.c_str(); }

    /// Prints on the device context that the dialog returned, which the caller still has to delete. Returns 0
    /// without an observer, printer settings or that context, and when the printer refuses the document or a
    /// page. A job that the observer cancels or ends early gives 1.
    virtual int DoPrint(CPrintDialog* dialog);

    /// A font that is `pointSize` points high on the printer; 0 takes the size of the screen's font. The
    /// caller deletes it. Null for a negative size, or a face name of 32 characters or more.
    static HFONT CreateFontW(CDC* printerDC, const wchar_t* face, int pointSize, int bold, int italic);
    /// Measure one line in the selected font, as DrawText does: an ampersand takes no room.
    static int GetCharHeight(CDC* dc);
    static int GetCharWidthW(CDC* dc, const wchar_t* text);

    /// Stretches the top-left `width` by `height` pixels of a bitmap, which must not be selected into a
    /// device context, onto the rectangle.
    static int DrawBitmap(CDC* dc, const RECT& rect, HBITMAP bitmap, int width, int height);
    /// Stretches an image in PixelFormat24 onto the rectangle. Its rows follow each other without padding,
    /// the bottom one first if `bottomUp`. Returns 0 for another format and for an image of 2 GB or more.
    static int DrawDibImage(CDC* dc, const RECT& rect, const BYTE* pixels, UINT format, int width, int height,
                            int bottomUp);

private:
    class Job;

    /// Lets a job watch its Print. A copy has a life of its own.
    struct Life : Watchable {
        Life() = default;
        Life(const Life&) : Life() {}
        Life& operator=(const Life&) { return *this; }
    };

    Observer* m_observer = nullptr;
    std::wstring m_docName;
    PrintJobInfo m_info;
    Life m_life;
};

}  // namespace Tarn::Mirel
