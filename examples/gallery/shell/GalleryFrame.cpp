/*
 * Runs the main window: a side bar with one button per page, a header, a viewport for the page and
 * a line with the page's last event. Open creates the frame, and OnEngineCreate builds the widgets
 * that Layout then places on each size change. A click in the side bar leads to ShowPage, which
 * marks the button, sets the header and puts the page into the viewport. The page reports back
 * through a callback that writes to the event line, from which LastEvent reads.
 */
#include "shell/GalleryFrame.h"

#include "shell/Resource.h"

#include <algorithm>

namespace Gallery {
namespace {

// A page's button has the id 100 plus its index, which leaves room for 100 pages. All ids here
// must stay clear of those of the Chrome, which start at 4000.
enum : std::uint32_t {
    Backdrop = 1,
    PageTitle,
    PageSummary,
    EventMark,
    EventText,
    ViewportId,
    FirstPageButton = 100,
    LastPageButton = 199,
};

constexpr SIZE ClientSize{1280, 760};
constexpr int SmallestClientWidth = 720;
constexpr int SideBarWidth = 212;
constexpr int SideBarItemHeight = 36;
constexpr int Margin = 4;
constexpr int EventLineHeight = 32;
constexpr int EventMarkSize = 8;
constexpr int TitleTop = 14;
constexpr int TitleHeight = 26;
constexpr int SummaryHeight = 20;
constexpr int HeaderHeight = 72;
constexpr int PixelsPerWheelNotch = 60;

/// In the middle of the work area, and no larger than it.
CRect CenteredOnDesktop(const CWnd& window, CSize size)
{
    CRect area;
    WndHelper::GetDesktopRect(window.GetSafeHwnd(), area);
    // Limited before it is centred, or a large window would begin outside the area. A window of
    // 1288 by 808 in an area of 1920 by 1040 starts at 316, 116.
    size = CSize(std::min<int>(size.cx, area.Width()), std::min<int>(size.cy, area.Height()));
    return {area.CenterPoint() - CSize(size.cx / 2, size.cy / 2), size};
}

}  // namespace

BEGIN_MESSAGE_MAP(GalleryFrame, Frame)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(GalleryFrame, Frame)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstPageButton, LastPageButton, OnPageButton)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, Chrome::Close, Chrome::Minimize, OnCaptionButton)
END_WIDGET_MAP()

GalleryFrame* GalleryFrame::Open()
{
    auto* frame = new GalleryFrame;
    if (!frame->Create())
        return nullptr;
    frame->SetIcon(LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDI_GALLERY)), TRUE);
    frame->MoveWindow(CenteredOnDesktop(*frame, Chrome::WindowSize(ClientSize)));
    frame->ShowWindow(SW_SHOW);
    return frame;
}

Page* GalleryFrame::ShowPage(const std::wstring& name)
{
    // An unknown name changes nothing: the current page stays and the caller gets null.
    const PageInfo* info = FindPage(name);
    if (!info)
        return nullptr;

    // Pages are compared by address, so FindPage has to return an element of Pages() itself. The
    // loop also releases the button of the former page.
    for (std::size_t index = 0; index < Pages().size(); ++index)
        static_cast<ButtonWidget*>(GetWidget(FirstPageButton + index))->SetPressed(&Pages()[index] == info);
    SetLabel(PageTitle, info->title);
    SetLabel(PageSummary, info->summary);
    // Has to come before the hint is written, or a last report from the old page would replace it.
    // What the new page reports while it is being shown does replace the hint.
    m_viewport.Clear();  // The page may still report as it goes.
    SetLabel(EventText, L"The last event that the page receives is shown here.");
    return m_viewport.Show(*info, [this](const std::wstring& event) { SetLabel(EventText, event); });
}

std::wstring GalleryFrame::LastEvent() const
{
    std::wstring text;
    static_cast<const LabelWidget*>(GetWidget(EventText))->GetText(text);
    return text;
}

void GalleryFrame::OnEngineCreate()
{
    SetColorTone(Palette::Chrome, Palette::Chrome);
    m_chrome.Build(L"Mirel Gallery");
    AddSideBar();

    SkinResource* backdrop = Skin(m_skins, Backdrop).Box(PictureSkinSlots::Default, L"shell/backdrop");
    AddWidget(MakeWidget<PictureWidget>(Backdrop, {}, backdrop).release());
    AddWidget(MakeLabel(PageTitle, {}, {}, Palette::TextBright, Font::Title).release());
    AddWidget(MakeLabel(PageSummary, {}, {}, Palette::TextDim).release());

    SkinResource* mark = Skin(m_skins, EventMark).Image(PictureSkinSlots::Default, L"shell/event");
    AddWidget(MakeWidget<PictureWidget>(EventMark, {}, mark).release());
    AddWidget(MakeLabel(EventText, {}, {}, Palette::TextDim).release());
    // The viewport is a real child window and not a widget, so Layout moves it with MoveWindow.
    m_viewport.Create(ChildWindowStyle | WS_CLIPCHILDREN, ViewportId, this, CRect());
}

LRESULT GalleryFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::optional<LRESULT> result = m_chrome.OnMessage(message, wParam, lParam);
    return result ? *result : Frame::WindowProc(message, wParam, lParam);
}

void GalleryFrame::OnSize(UINT type, int cx, int cy)
{
    Frame::OnSize(type, cx, cy);
    // A minimized window reports a size of zero, for which a layout makes no sense.
    if (type != SIZE_MINIMIZED)
        Layout();
}

void GalleryFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Each button takes 36 + 4 = 40. Seven pages would need a client 280 high, and thus a window
    // of at least 728 by 328, so that no button is cut off.
    const int sideBarHeight = static_cast<int>(Pages().size()) * (SideBarItemHeight + Margin);
    info->ptMinTrackSize = CPoint(Chrome::WindowSize({SmallestClientWidth, sideBarHeight}));
}

BOOL GalleryFrame::OnMouseWheel(UINT, short delta, CPoint)
{
    // A notch forward is a delta of 120 and gives -60, which scrolls up. Multiplying first keeps
    // the small steps of fine wheels: a delta of 30 gives -15, where dividing first would give 0.
    m_viewport.ScrollDown(-delta * PixelsPerWheelNotch / WHEEL_DELTA);
    return TRUE;
}

void GalleryFrame::AddSideBar()
{
    using Slots = ButtonSkinSlots;
    CRect rect(Gap, 0, SideBarWidth - Gap - Margin, SideBarItemHeight);
    // Ids are handed out in the order of Pages(); ShowPage and OnPageButton turn them back into
    // indexes.
    std::uint64_t id = FirstPageButton;
    for (const PageInfo& page : Pages()) {
        Skin skin(m_skins, id);
        skin.Row(Slots::BackgroundHover, L"shell/item-hover")
            .Row(Slots::BackgroundPressed, L"shell/item-pressed")
            .Row(Slots::BackgroundSticky, L"shell/item-latched")
            .Color(Slots::TextColor, Palette::TextDim)
            .Color(Slots::TextColorHover, Palette::Text)
            .Color(Slots::TextColorPressed, Palette::TextBright)
            .Image(Slots::Icon, L"shell/page-" + page.name)
            .Image(Slots::IconSticky, L"shell/page-" + page.name + L"-latched");
        AddWidget(MakeButton(id++, rect, page.title, skin, ButtonStyleLeft).release());
        // The side bar does not depend on the window's size, so the buttons get their final places
        // here and Layout leaves them alone.
        rect.OffsetRect(0, SideBarItemHeight + Margin);
    }
}

void GalleryFrame::Layout()
{
    // Size messages can come before OnEngineCreate has added the widgets.
    if (!GetWidget(Backdrop))
        return;
    CRect client;
    GetClientRect(&client);
    // A client of 1280 by 760 gives a backdrop from 212, 0 to 1276, 728, with the event line below
    // it.
    const CRect backdrop(SideBarWidth, 0, client.right - Margin, client.bottom - EventLineHeight);
    GetWidget(Backdrop)->SetWidgetRect(backdrop);

    // The page is a window with square corners, so it keeps clear of the backdrop's round ones.
    const CRect page(backdrop.left + Gap, HeaderHeight, backdrop.right - Gap, backdrop.bottom - Gap);
    m_viewport.MoveWindow(page);

    const int left = page.left + CardPadding;
    // The title takes 14 to 40 and the summary 40 to 60, which leaves 12 above the page at 72.
    const CRect title(left, TitleTop, page.right, TitleTop + TitleHeight);
    GetWidget(PageTitle)->SetWidgetRect(title);
    GetWidget(PageSummary)
        ->SetWidgetRect(CRect(left, title.bottom, page.right, title.bottom + SummaryHeight));

    const CRect line(left + EventMarkSize + Gap, backdrop.bottom + Margin, page.right, client.bottom);
    // Centred on the text: for a line from 732 to 760 the middle is 746, and the mark of 8 starts
    // at 742.
    const CPoint mark(left, line.CenterPoint().y - EventMarkSize / 2);
    GetWidget(EventMark)->SetWidgetRect(CRect(mark, CSize(EventMarkSize, EventMarkSize)));
    GetWidget(EventText)->SetWidgetRect(line);
}

void GalleryFrame::SetLabel(std::uint64_t id, const std::wstring& text)
{
    // A page may still report while the window is being taken apart.
    if (auto* label = static_cast<LabelWidget*>(GetWidget(id)))
        label->SetText(text);
}

void GalleryFrame::OnPageButton(std::uint32_t id)
{
    // Id 103 opens the page at index 3. The range in the widget map is wider than the list, but
    // only ids given out by AddSideBar have a button to click.
    ShowPage(Pages()[id - FirstPageButton].name);
}

}  // namespace Gallery
