/*
 * Gives a window a taller caption with its own title, logo and buttons, and answers the system's
 * questions about that frame. Build adds the frame widgets, and Layout places them again on every
 * size message. OnMessage sees messages before the window does: it returns a result for the client
 * area and the hit test, and nothing for the messages that must go on. The margins in WindowSize,
 * the client calculation and HitTest all rest on the same constants and must agree.
 */
#include "shell/Chrome.h"

#include <array>

namespace Gallery {
namespace {

constexpr int BorderWidth = 4;
constexpr int CaptionHeight = 44;
constexpr int CaptionInset = 8;
constexpr int TitleIndent = 24;
constexpr int LogoSize = 20;
constexpr SIZE ButtonSize{40, 28};
constexpr std::uint64_t RestoreIconState = 1;

/// 0 within a border's width of the start, 2 as near to the end, else 1.
int Band(int position, int length)
{
    // Each comparison adds 0 or 1. For a length of 100, position 3 gives 0, 4 to 95 give 1, and 96
    // gives 2.
    return (position >= BorderWidth) + (position >= length - BorderWidth);
}

}  // namespace

CSize Chrome::WindowSize(CSize client)
{
    // The reverse of what WM_NCCALCSIZE takes off: a client of 1280 by 760 needs a window of 1288
    // by 808.
    return {client.cx + 2 * BorderWidth, client.cy + CaptionHeight + BorderWidth};
}

void Chrome::Build(const std::wstring& title)
{
    Window().SetWindowText(title.c_str());
    // A popup builds its chrome anew each time it is opened, so the skins of the former window are
    // dropped first.
    m_skins.RemoveAllResources();

    SkinResource* border = Skin(m_skins, Border).Box(PictureSkinSlots::Default, L"shell/border");
    m_engine.AddFrameWidget(MakeWidget<PictureWidget>(Border, {}, border).release());
    m_engine.AddFrameWidget(MakeLabel(Title, {}, title, Palette::Text, Font::Heading).release());
    AddButton(Close, L"shell/close", L"shell/close");
    if (IsSizable()) {
        SkinResource* logo = Skin(m_skins, Logo).Image(PictureSkinSlots::Default, L"shell/logo");
        m_engine.AddFrameWidget(MakeWidget<PictureWidget>(Logo, {}, logo).release());
        AddButton(Maximize, L"shell/maximize", L"shell/caption");
        AddButton(Minimize, L"shell/minimize", L"shell/caption");
    }
    Layout();
}

std::optional<LRESULT> Chrome::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // A minimized window has no room for these margins and keeps the system's own calculation.
    case WM_NCCALCSIZE:
        if (Window().IsIconic())
            break;
        // Both forms of the message begin with the window's rectangle, and want the client's in its place.
        reinterpret_cast<CRect*>(lParam)->DeflateRect(BorderWidth, CaptionHeight, BorderWidth, BorderWidth);
        return 0;
    case WM_NCHITTEST: return HitTest(CPoint(lParam));
    case WM_SIZE: Layout(); break;
    // Only the title's colour changes here; the message still goes on, as the system needs its
    // answer. The cast yields null before Build has added the title.
    case WM_NCACTIVATE:
        if (auto* title = dynamic_cast<LabelWidget*>(m_engine.GetFrameWidget(Title)))
            title->SetTextColor(wParam ? Palette::Text : Palette::TextDim);
        break;
    default: break;
    }
    return std::nullopt;
}

void Chrome::OnButton(std::uint32_t id)
{
    WPARAM command = SC_CLOSE;
    if (id == Minimize)
        command = SC_MINIMIZE;
    else if (id == Maximize)
        command = Window().IsZoomed() ? SC_RESTORE : SC_MAXIMIZE;
    // Goes through the system command, as the window menu does, so the window can handle or refuse
    // it in one place.
    Window().SendMessage(WM_SYSCOMMAND, command);
}

void Chrome::AddButton(std::uint32_t id, const std::wstring& icon, const std::wstring& background)
{
    Skin skin(m_skins, id);
    skin.Image(ButtonSkinSlots::BackgroundHover, background + L"-hover")
        .Image(ButtonSkinSlots::BackgroundPressed, background + L"-pressed");
    AddIcon(skin, icon);
    if (id == Maximize)
        AddIcon(skin, L"shell/restore", RestoreIconState);
    m_engine.AddFrameWidget(MakeButton(id, {}, {}, skin).release());
}

void Chrome::Layout()
{
    const auto move = [this](std::uint32_t id, const CRect& rect) {
        if (Widget* widget = m_engine.GetFrameWidget(id))
            widget->SetWidgetRect(rect);
    };
    CRect window;
    Window().GetWindowRect(&window);
    move(Border, CRect(CPoint(), window.Size()));

    CRect button(CPoint(window.Width() - CaptionInset, CaptionInset), ButtonSize);
    for (const std::uint32_t id : {Close, Maximize, Minimize}) {
        // The rectangle starts one button too far right and steps left before each use. In a
        // window 400 wide, Close lies at 352 to 392, Maximize at 312 to 352 and Minimize at 272 to
        // 312. A missing button takes no step and so leaves no gap.
        if (m_engine.GetFrameWidget(id))
            button.OffsetRect(-ButtonSize.cx, 0);
        move(id, button);
    }

    const CRect logo(CPoint(TitleIndent, (CaptionHeight - LogoSize) / 2), CSize(LogoSize, LogoSize));
    move(Logo, logo);
    // The title starts at 52 beside the logo, or at 24 without one, and ends where the leftmost
    // button begins.
    move(Title, CRect(IsSizable() ? logo.right + CaptionInset : TitleIndent, 0, button.left, CaptionHeight));

    if (auto* maximize = dynamic_cast<ButtonWidget*>(m_engine.GetFrameWidget(Maximize)))
        maximize->SetIconState(Window().IsZoomed() ? RestoreIconState : 0);
}

LRESULT Chrome::HitTest(CPoint point) const
{
    constexpr std::array<std::array<LRESULT, 3>, 3> Edges{{{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                                           {HTLEFT, HTCLIENT, HTRIGHT},
                                                           {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}}};
    CRect window;
    Window().GetWindowRect(&window);
    // The message brings screen coordinates, while the bands and the widgets count from the
    // window's corner.
    WndHelper::ScreenToNonClient(&Window(), &point);

    // The row comes from y and the column from x. Point (2, 2) lies in band 0 both ways and gives
    // HTTOPLEFT.
    const LRESULT edge = Edges[Band(point.y, window.Height())][Band(point.x, window.Width())];
    // A fixed or maximized window answers HTBORDER at its edges, which offers no sizing.
    if (edge != HTCLIENT)
        return IsSizable() && !Window().IsZoomed() ? edge : HTBORDER;
    if (point.y >= CaptionHeight)
        return HTCLIENT;
    // The system does nothing with a press on HTBORDER, and so leaves it to the button.
    const bool onButton = m_engine.HitTestFrameWidget({Close, Maximize, Minimize}, point, TRUE) != NoId;
    return onButton ? HTBORDER : HTCAPTION;
}

}  // namespace Gallery
