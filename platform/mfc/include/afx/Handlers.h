#pragma once

#include <afx/Wnd.h>

#include <concepts>
#include <type_traits>

/// The shapes that handlers have. Each names a signature and says how a message becomes its arguments.
namespace Afx::Shape {

// Where an argument comes from.
template <class T>
T As(std::integral auto value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(static_cast<UINT_PTR>(value));  // NOLINT(performance-no-int-to-ptr)
    else
        return static_cast<T>(value);
}

template <class T>
T W(Call& call)
{
    return As<T>(call.wParam);
}
template <class T>
T L(Call& call)
{
    return As<T>(call.lParam);
}
template <class T>
T LowW(Call& call)
{
    return static_cast<T>(LOWORD(call.wParam));
}
template <class T>
T HighW(Call& call)
{
    return static_cast<T>(HIWORD(call.wParam));
}
template <class T>
T LowL(Call& call)
{
    return static_cast<T>(LOWORD(call.lParam));
}
template <class T>
T HighL(Call& call)
{
    return static_cast<T>(HIWORD(call.lParam));
}
inline CPoint Point(Call& call)
{
    return {call.lParam};
}
inline UINT ScrollPosition(Call& call)
{
    return static_cast<UINT>(HighW<short>(call));
}
inline CWnd* WindowW(Call& call)
{
    return CWnd::FromHandle(W<HWND>(call));
}
inline CWnd* WindowL(Call& call)
{
    return CWnd::FromHandle(L<HWND>(call));
}
inline CScrollBar* ScrollBar(Call& call)
{
    return CScrollBar::FromHandle(L<HWND>(call));
}
inline CDC* Context(Call& call)
{
    return CDC::FromHandle(W<HDC>(call));
}
inline CMenu* Menu(Call& call)
{
    return CMenu::FromHandle(W<HMENU>(call));
}
inline UINT ColorType(Call& call)
{
    return call.message - WM_CTLCOLORMSGBOX;
}
inline LRESULT* ResultSlot(Call& call)
{
    return &call.result;
}

/// A handler that returns `Result` and takes one argument from each of `sources`.
template <class Result, auto... sources>
struct Of {
    template <class T>
    using Handler = Result (T::*)(std::invoke_result_t<decltype(sources), Call&>...);

    template <class T>
    static void Invoke(T& self, std::type_identity_t<Handler<T>> handler, [[maybe_unused]] Call& call)
    {
        if constexpr (std::is_void_v<Result>)
            (self.*handler)(sources(call)...);
        else if constexpr (std::is_pointer_v<Result>)
            call.result = reinterpret_cast<LRESULT>((self.*handler)(sources(call)...));
        else
            call.result = static_cast<LRESULT>((self.*handler)(sources(call)...));
    }
};

/// The same for a handler whose BOOL result says whether routing stops with it.
template <auto... sources>
struct Deciding {
    template <class T>
    static void Invoke(T& self, typename Of<BOOL, sources...>::template Handler<T> handler, Call& call)
    {
        call.handled = (self.*handler)(sources(call)...) != FALSE;
    }
};

using Plain = Of<void>;
using Raw = Of<LRESULT, W<WPARAM>, L<LPARAM>>;
using WithId = Of<void, W<UINT>>;
using PlainEx = Deciding<>;
using UpdateUI = Of<void, L<CCmdUI*>>;
using Notify = Of<void, L<NMHDR*>, ResultSlot>;
using NotifyEx = Deciding<L<NMHDR*>, ResultSlot>;
using NotifyWithId = Of<void, W<UINT>, L<NMHDR*>, ResultSlot>;
using CtlColor = Of<HBRUSH, Context, WindowL, ColorType>;
using OwnCtlColor = Of<HBRUSH, Context, ColorType>;

using ActivateApp = Of<void, W<BOOL>, L<DWORD>>;
using CaptureChanged = Of<void, WindowL>;
using ContextMenu = Of<void, WindowW, Point>;
using Create = Of<int, L<CREATESTRUCT*>>;
using Enable = Of<void, W<BOOL>>;
using Erase = Of<BOOL, Context>;
using Focus = Of<void, WindowW>;
using InitMenuPopup = Of<void, Menu, LowL<UINT>, HighL<BOOL>>;
using Key = Of<void, W<UINT>, LowL<UINT>, HighL<UINT>>;
using MinMaxInfo = Of<void, L<MINMAXINFO*>>;
using Mouse = Of<void, W<UINT>, Point>;
using MouseQuery = Of<int, WindowW, LowL<UINT>, HighL<UINT>>;
using NcActivate = Of<BOOL, W<BOOL>>;
using Scroll = Of<void, LowW<UINT>, ScrollPosition, ScrollBar>;
using Show = Of<void, W<BOOL>, L<UINT>>;
using Size = Of<void, W<UINT>, LowL<int>, HighL<int>>;
using Timer = Of<void, W<UINT_PTR>>;
using Wheel = Of<BOOL, LowW<UINT>, HighW<short>, Point>;
using WindowPos = Of<void, L<WINDOWPOS*>>;

}  // namespace Afx::Shape

// The lambda is part of the class's own GetThisMessageMap, so it may name protected handlers.
#define AFX_ENTRY(key, code, firstId, lastId, shape, handler)                                                \
    {static_cast<UINT>(key), static_cast<WORD>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
     [](CCmdTarget& afxTarget, ::Afx::Call& afxCall) {                                                       \
         ::Afx::Shape::shape::Invoke<ThisClass>(static_cast<ThisClass&>(afxTarget), handler, afxCall);       \
     }},
#define AFX_ON(message, shape, name) AFX_ENTRY(message, 0, 0, 0, shape, &ThisClass::name)

// A handler is given as &Class::Name. One with another signature than the comment's does not compile.

/// LRESULT (WPARAM, LPARAM)
#define ON_MESSAGE(message, handler) AFX_ENTRY(message, 0, 0, 0, Raw, handler)

/// void ()
#define ON_CONTROL(code, id, handler) AFX_ENTRY(::Afx::RouteCommand, code, id, id, Plain, handler)
#define ON_COMMAND(id, handler) ON_CONTROL(CN_COMMAND, id, handler)
#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
/// BOOL (); FALSE lets the parent see the command too.
#define ON_CONTROL_REFLECT_EX(code, handler) AFX_ENTRY(::Afx::ReflectCommand, code, 0, 0, PlainEx, handler)
/// void (UINT id)
#define ON_CONTROL_RANGE(code, first, last, handler)                                                         \
    AFX_ENTRY(::Afx::RouteCommand, code, first, last, WithId, handler)
#define ON_COMMAND_RANGE(first, last, handler) ON_CONTROL_RANGE(CN_COMMAND, first, last, handler)

/// void (CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, handler) AFX_ENTRY(::Afx::RouteUpdateUI, 0, id, id, UpdateUI, handler)

/// void (NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, handler) AFX_ENTRY(::Afx::RouteNotify, code, id, id, Notify, handler)
/// BOOL (NMHDR*, LRESULT*); FALSE hands the notification on to the parent, whose result then counts.
#define ON_NOTIFY_REFLECT_EX(code, handler) AFX_ENTRY(::Afx::ReflectNotify, code, 0, 0, NotifyEx, handler)
/// void (UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, first, last, handler)                                                          \
    AFX_ENTRY(::Afx::RouteNotify, code, first, last, NotifyWithId, handler)

/// HBRUSH CtlColor(CDC*, UINT type); null leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT() AFX_ON(::Afx::ReflectCtlColor, OwnCtlColor, CtlColor)

// These call the handler of the usual name, with the signature of its shape above. Any other message takes
// ON_MESSAGE.
#define ON_WM_CTLCOLOR() AFX_ON(::Afx::RouteCtlColor, CtlColor, OnCtlColor)
#define ON_WM_ACTIVATEAPP() AFX_ON(WM_ACTIVATEAPP, ActivateApp, OnActivateApp)
#define ON_WM_CAPTURECHANGED() AFX_ON(WM_CAPTURECHANGED, CaptureChanged, OnCaptureChanged)
#define ON_WM_CLOSE() AFX_ON(WM_CLOSE, Plain, OnClose)
#define ON_WM_CONTEXTMENU() AFX_ON(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_CREATE() AFX_ON(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() AFX_ON(WM_DESTROY, Plain, OnDestroy)
#define ON_WM_ENABLE() AFX_ON(WM_ENABLE, Enable, OnEnable)
#define ON_WM_ERASEBKGND() AFX_ON(WM_ERASEBKGND, Erase, OnEraseBkgnd)
#define ON_WM_GETMINMAXINFO() AFX_ON(WM_GETMINMAXINFO, MinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_HSCROLL() AFX_ON(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_INITMENUPOPUP() AFX_ON(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_KEYDOWN() AFX_ON(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_LBUTTONDBLCLK() AFX_ON(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_LBUTTONDOWN() AFX_ON(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ON(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_MOUSEWHEEL() AFX_ON(WM_MOUSEWHEEL, Wheel, OnMouseWheel)
#define ON_WM_NCACTIVATE() AFX_ON(WM_NCACTIVATE, NcActivate, OnNcActivate)
#define ON_WM_NCLBUTTONDBLCLK() AFX_ON(WM_NCLBUTTONDBLCLK, Mouse, OnNcLButtonDblClk)
#define ON_WM_NCLBUTTONDOWN() AFX_ON(WM_NCLBUTTONDOWN, Mouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_ON(WM_NCLBUTTONUP, Mouse, OnNcLButtonUp)
#define ON_WM_NCMOUSEMOVE() AFX_ON(WM_NCMOUSEMOVE, Mouse, OnNcMouseMove)
#define ON_WM_NCPAINT() AFX_ON(WM_NCPAINT, Plain, OnNcPaint)
#define ON_WM_NCRBUTTONDBLCLK() AFX_ON(WM_NCRBUTTONDBLCLK, Mouse, OnNcRButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() AFX_ON(WM_NCRBUTTONDOWN, Mouse, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() AFX_ON(WM_NCRBUTTONUP, Mouse, OnNcRButtonUp)
#define ON_WM_PAINT() AFX_ON(WM_PAINT, Plain, OnPaint)
#define ON_WM_RBUTTONDBLCLK() AFX_ON(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_SETCURSOR() AFX_ON(WM_SETCURSOR, MouseQuery, OnSetCursor)
#define ON_WM_SETFOCUS() AFX_ON(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_SHOWWINDOW() AFX_ON(WM_SHOWWINDOW, Show, OnShowWindow)
#define ON_WM_SIZE() AFX_ON(WM_SIZE, Size, OnSize)
#define ON_WM_TIMER() AFX_ON(WM_TIMER, Timer, OnTimer)
#define ON_WM_VSCROLL() AFX_ON(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_WINDOWPOSCHANGED() AFX_ON(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
