#include <mirel/ToolTipCtrl.h>

#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"
#include "framework/windows/WindowTools.h"

#include <mirel/FontResource.h>
#include <mirel/WndHelper.h>

#include <algorithm>

namespace Tarn::Mirel {
namespace {

constexpr const wchar_t* WindowClass = L"Mirel - ToolTipCtrl";

constexpr UINT ShowDelayMs = 500;
constexpr UINT LeaveCheckMs = 500;

constexpr SIZE TextMargin{5, 2};
constexpr int TailSize = 5;
constexpr int CornerSize = 3;
/// The arrow does not reach the bottom of the cursor's square.
constexpr int BlankBelowArrow = 12;

bool IsString(const wchar_t* text)
{
    return text && text != LPSTR_TEXTCALLBACK;
}

bool IsButtonMessage(UINT message)
{
    static constexpr UINT messages[] = {WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_RBUTTONDOWN,   WM_RBUTTONUP,
                                        WM_MBUTTONDOWN,   WM_MBUTTONUP,   WM_NCLBUTTONDOWN, WM_NCLBUTTONUP,
                                        WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCMBUTTONDOWN, WM_NCMBUTTONUP};
    return std::ranges::find(messages, message) != std::end(messages);
}

CRect DesktopAt(CPoint point)
{
    CRect desktop;
    WndHelper::GetDesktopRect(point, desktop);
    return desktop;
}

HRGN NewBalloonRegion(CSize size, CPoint pointer)
{
    // Near the left edge the balloon cannot move with the pointer, so its tail does.
    const int roomOnLeft = pointer.x - DesktopAt(pointer).left;
    const int tip = roomOnLeft < size.cx ? roomOnLeft : size.cx - TailSize;
    const int bodyBottom = size.cy - TailSize;
    const POINT corners[] = {{tip, bodyBottom}, {tip, size.cy}, {tip - TailSize, bodyBottom}};

    const GdiHandle<HRGN> tail(::CreatePolygonRgn(corners, std::size(corners), ALTERNATE));
    const HRGN balloon = ::CreateRoundRectRgn(0, 0, size.cx, bodyBottom + 1, CornerSize, CornerSize);
    ::CombineRgn(balloon, balloon, tail.get(), RGN_OR);
    return balloon;
}

/// Where the tip does not fit, the right and the bottom edge win.
CPoint KeptOnDesktop(CPoint corner, CSize size)
{
    const CRect desktop = DesktopAt(corner);
    return {std::min(std::max(corner.x, desktop.left), desktop.right - size.cx),
            std::min(std::max(corner.y, desktop.top), desktop.bottom - size.cy)};
}

}  // namespace

BEGIN_MESSAGE_MAP(ToolTipCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_WIDGET_MOUSE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(ToolTipCtrl, SkinEngine)
END_WIDGET_MAP()

ToolTipCtrl::ToolTipCtrl()
{
    RegisterSkinnedClass(WindowClass);
}

ToolTipCtrl::~ToolTipCtrl() = default;

int ToolTipCtrl::Create(CWnd* parent, SkinResource* skin, FontResource* font, DWORD style)
{
    m_skin = skin;
    SetFontResource(font);
    return CreateEx(0, WindowClass, nullptr, style | WS_POPUP, CRect(0, 0, 0, 0), parent, 0) != 0;
}

void ToolTipCtrl::SetOwnerWnd(CWnd* owner)
{
    if (owner)
        SetOwnerWnd(owner->GetSafeHwnd());
}

int ToolTipCtrl::Add(const Tool& tool)
{
    return m_tools.try_emplace(tool.id, tool).second;
}

int ToolTipCtrl::AddTool(std::uint64_t id, UINT controlId, const wchar_t* text)
{
    if (controlId == 0 || !text)
        return 0;
    if (text == LPSTR_TEXTCALLBACK)
        return Add({.flags = ToolFlagCtrlId | ToolFlagAskWindow, .id = id, .controlId = controlId});
    return Add({.flags = ToolFlagCtrlId, .id = id, .controlId = controlId, .text = text});
}

int ToolTipCtrl::AddTool(std::uint64_t id, HWND window, const wchar_t* text)
{
    return window && AddTool(id, static_cast<UINT>(::GetDlgCtrlID(window)), text);
}

int ToolTipCtrl::AddTool(std::uint64_t id, CWnd* window, const wchar_t* text)
{
    return window && AddTool(id, window->GetSafeHwnd(), text);
}

int ToolTipCtrl::AddTool(std::uint64_t id, const wchar_t* text, const RECT* rect)
{
    return IsString(text) && rect && Add({.flags = ToolFlagRect, .id = id, .text = text, .rect = *rect});
}

int ToolTipCtrl::AddTool(std::uint64_t id)
{
    return Add({.flags = ToolFlagAskOwner, .id = id});
}

int ToolTipCtrl::GetToolText(std::uint64_t id, wchar_t* buffer, int count) const
{
    const auto tool = m_tools.find(id);
    if (tool == m_tools.end() || !buffer || count <= std::ssize(tool->second.text))
        return 0;
    std::copy_n(tool->second.text.c_str(), tool->second.text.size() + 1, buffer);
    return 1;
}

int ToolTipCtrl::SetToolText(std::uint64_t id, const wchar_t* text)
{
    if (!m_tools.contains(id) || !IsString(text))
        return 0;
    m_tools.at(id).text = text;
    return 1;
}

int ToolTipCtrl::GetToolWndId(std::uint64_t id, UINT& controlId) const
{
    if (!m_tools.contains(id))
        return 0;
    controlId = m_tools.at(id).controlId;
    return 1;
}

int ToolTipCtrl::SetToolWndId(std::uint64_t id, UINT controlId)
{
    if (!m_tools.contains(id))
        return 0;
    m_tools.at(id).controlId = controlId;
    return 1;
}

int ToolTipCtrl::SetToolWnd(std::uint64_t id, HWND window)
{
    return window && SetToolWndId(id, static_cast<UINT>(::GetDlgCtrlID(window)));
}

int ToolTipCtrl::SetToolWnd(std::uint64_t id, CWnd* window)
{
    return window && SetToolWnd(id, window->GetSafeHwnd());
}

int ToolTipCtrl::RemoveTool(std::uint64_t id)
{
    return m_tools.erase(id) != 0;
}

HWND ToolTipCtrl::GetWindowFromPoint(const POINT& screenPoint) const
{
    const HWND top = ::WindowFromPoint(screenPoint);
    if (!top || (top != m_owner && ::GetAncestor(top, GA_PARENT) != m_owner))
        return nullptr;
    POINT point = screenPoint;
    ::ScreenToClient(m_owner, &point);
    return ::ChildWindowFromPointEx(m_owner, point, CWP_SKIPINVISIBLE);
}

UINT ToolTipCtrl::HitTest(const POINT& screenPoint, UINT* flags) const
{
    if (flags)
        *flags = 0;
    if (!m_owner)
        return NoTool;

    const HWND window = GetWindowFromPoint(screenPoint);
    POINT point = screenPoint;
    ::ScreenToClient(m_owner, &point);
    const auto matches = [&](const Tool& tool) -> bool {
        if (tool.flags & ToolFlagCtrlId)
            return window && static_cast<UINT>(::GetDlgCtrlID(window)) == tool.controlId;
        return (tool.flags & ToolFlagRect) ? ::PtInRect(&tool.rect, point) : tool.flags & ToolFlagAskOwner;
    };

    for (const auto& [id, tool] : m_tools) {
        if (!matches(tool))
            continue;
        if (flags)
            *flags = tool.flags;
        return static_cast<UINT>(id);
    }
    return NoTool;
}

bool ToolTipCtrl::IsOnCurrentTool(CPoint pointer) const
{
    return m_currentTool != 0 && m_currentTool != NoTool && HitTest(pointer, nullptr) == m_currentTool;
}

bool ToolTipCtrl::HasLeftTool(CPoint pointer) const
{
    if (!IsOnCurrentTool(pointer))
        return true;
    // The whole owner as a tool matches everywhere, and the owner relays no move that takes the pointer out.
    UINT flags = 0;
    HitTest(pointer, &flags);
    CRect owner(0, 0, 0, 0);
    ::GetWindowRect(m_owner, &owner);
    return (flags & ToolFlagAskOwner) && pointer != m_point && !owner.PtInRect(pointer);
}

void ToolTipCtrl::RelayEvent(MSG* message)
{
    if (!message || !m_hWnd)
        return;
    if (IsButtonMessage(message->message))
        Hide();
    else if (message->message == WM_MOUSEMOVE || message->message == WM_NCMOUSEMOVE)
        FollowPointer();
}

void ToolTipCtrl::FollowPointer()
{
    CPoint pointer = CursorPosition();
    const UINT id = HitTest(pointer, nullptr);
    if (!m_tools.contains(id)) {
        if (id != m_currentTool)
            Hide();
        return;
    }

    const LifeWatch self(*this);
    const std::optional<std::wstring> text = TextOf(m_tools.at(id), pointer);
    if (!self || (text == m_text && id == m_currentTool && pointer == m_point))
        return;
    if (!text)
        Hide();
    if (!self)
        return;
    m_currentTool = id;
    if (text)
        Show(text->c_str(), &pointer);
}

/// May call the host, which may remove the tool or delete the tip.
std::optional<std::wstring> ToolTipCtrl::TextOf(const Tool& tool, CPoint pointer) const
{
    if (!(tool.flags & (ToolFlagAskWindow | ToolFlagAskOwner)))
        return tool.text;

    const HWND receiver = (tool.flags & ToolFlagAskWindow) ? GetWindowFromPoint(pointer) : m_owner;
    const NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()),
                       static_cast<UINT>(ToolTipNotifyGetText)};
    ToolTipGetTextNotify request{header, tool.id, nullptr, pointer};
    if (!::SendMessage(receiver, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&request)) ||
        !IsString(request.text))
        return std::nullopt;
    return request.text;
}

void ToolTipCtrl::Show(const wchar_t* text, POINT* point)
{
    if (!m_hWnd || !IsString(text))
        return;
    m_point = point ? CPoint(*point) : CursorPosition();
    m_text = text;
    KillTimer(LeaveTimerId);
    SetTimer(ShowTimerId, ShowDelayMs, nullptr);
    ShowWindow(SW_HIDE);
}

void ToolTipCtrl::Hide()
{
    if (!m_hWnd)
        return;
    m_point = {0, 0};
    m_text.clear();
    m_currentTool = 0;
    StopTimers();
    ShowWindow(SW_HIDE);
}

void ToolTipCtrl::StopTimers()
{
    KillTimer(ShowTimerId);
    KillTimer(LeaveTimerId);
}

void ToolTipCtrl::OnDestroy()
{
    StopTimers();
    SkinnedWindow::OnDestroy();
}

void ToolTipCtrl::OnTimer(UINT_PTR timerId)
{
    const LifeWatch self(*this);
    OnWidgetTimer(timerId);
    if (!self)
        return;
    if (timerId == ShowTimerId)
        OnDelayOver();
    else if (timerId != LeaveTimerId)
        Default();
    else if (HasLeftTool(CursorPosition()))
        Hide();
}

void ToolTipCtrl::OnDelayOver()
{
    KillTimer(ShowTimerId);
    const CPoint pointer = CursorPosition();
    const LifeWatch self(*this);
    bool wanted = IsOnCurrentTool(pointer) && m_tools.contains(m_currentTool);
    // The owner may have changed its mind during the delay. The text stays the one it gave before.
    if (wanted && (m_tools.at(m_currentTool).flags & ToolFlagAskOwner))
        wanted = TextOf(m_tools.at(m_currentTool), pointer).has_value();
    if (!self)
        return;
    if (!wanted)
        m_currentTool = 0;
    else if (::GetActiveWindow())
        PopUp(pointer);
}

void ToolTipCtrl::PopUp(CPoint pointer)
{
    HRGN region = nullptr;
    CSize size;
    if (CClientDC dc(this); !GetWindowRegion(&dc, &region, &size))
        return;

    const LifeWatch self(*this);
    if (!SetWindowRgn(region, TRUE))
        ::DeleteObject(region);
    if (!self)
        return;

    const CSize offset = IsBalloon() ? CSize(TailSize - size.cx, -size.cy)
                                     : CSize(0, ::GetSystemMetrics(SM_CYCURSOR) - BlankBelowArrow);
    const CPoint corner = KeptOnDesktop(pointer + offset, size);
    SetTimer(LeaveTimerId, LeaveCheckMs, nullptr);
    // While it was hidden, other windows may have come in front of it: under Wine, even its owner.
    SetWindowPos(&wndTop, corner.x, corner.y, size.cx, size.cy,
                 SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

int ToolTipCtrl::GetWindowRegion(CDC* dc, HRGN* region, SIZE* size)
{
    if (!dc || !region || m_text.empty())
        return 0;

    const SelectScope font(*dc, GetFont(TextFontSlot));
    CRect bounds(0, 0, 0, 0);
    dc->DrawText(m_text.c_str(), static_cast<int>(m_text.size()), &bounds, DT_CALCRECT);
    CSize extent(bounds.Width() + 2 * TextMargin.cx, bounds.Height() + 2 * TextMargin.cy);
    if (IsBalloon()) {
        extent.cy += TailSize;
        *region = NewBalloonRegion(extent, CursorPosition());
    } else {
        *region = ::CreateRectRgn(0, 0, extent.cx, extent.cy);
    }
    if (size)
        *size = extent;
    return 1;
}

void ToolTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = ClientRect();
    PaintBuffered(dc, client, [&](CDC& buffer) { Paint(buffer, client); });
}

void ToolTipCtrl::Paint(CDC& dc, const CRect& client)
{
    const COLORREF systemText = ::GetSysColor(COLOR_INFOTEXT);
    dc.FillSolidRect(&client,
                     ColorOr(m_skin, ToolTipSkinSlots::BackgroundColor, ::GetSysColor(COLOR_INFOBK)));

    if (HRGN region = nullptr; GetWindowRegion(&dc, &region, nullptr)) {
        const GdiHandle<HRGN> shape(region);
        const GdiHandle<HBRUSH> frame(
            ::CreateSolidBrush(ColorOr(m_skin, ToolTipSkinSlots::FrameColor, systemText)));
        ::FrameRgn(dc, shape.get(), frame.get(), 1, 1);
    }

    const CRect textRect(client.TopLeft() + TextMargin, client.BottomRight());
    DrawLabel(dc, GetFont(TextFontSlot), ColorOr(m_skin, ToolTipSkinSlots::TextColor, systemText), m_text,
              textRect, 0);
}

void ToolTipCtrl::OfferToWidgets(int (SkinEngine::*event)(int, CPoint), CPoint point)
{
    const LifeWatch self(*this);
    (this->*event)(WidgetLayerClient, point);
    if (self && !IsMouseCapturedWidget())
        Default();
}

void ToolTipCtrl::OnLButtonDown(UINT, CPoint point)
{
    const LifeWatch self(*this);
    SetFocus();
    if (self)
        OfferToWidgets(&ToolTipCtrl::OnWidgetMouseLeftDown, point);
}

void ToolTipCtrl::OnLButtonUp(UINT, CPoint point)
{
    OfferToWidgets(&ToolTipCtrl::OnWidgetMouseLeftUp, point);
}

void ToolTipCtrl::OnRButtonDown(UINT, CPoint point)
{
    OfferToWidgets(&ToolTipCtrl::OnWidgetMouseRightDown, point);
}

void ToolTipCtrl::OnRButtonUp(UINT, CPoint point)
{
    OfferToWidgets(&ToolTipCtrl::OnWidgetMouseRightUp, point);
}

void ToolTipCtrl::OnMouseMove(UINT, CPoint point)
{
    OfferToWidgets(&ToolTipCtrl::OnWidgetMouseMove, point);
}

}  // namespace Tarn::Mirel
