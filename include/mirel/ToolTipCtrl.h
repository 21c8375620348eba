#pragma once

#include <mirel/SkinnedWindow.h>

#include <map>
#include <optional>
#include <string>

namespace Tarn::Mirel {

/// A rounded tip above the pointer, with a tail that points at it.
inline constexpr DWORD ToolTipStyleBalloon = 0x1;

/// Colour images. Without them the tip has the system's tool-tip colours.
struct ToolTipSkinSlots {
    enum : std::uint64_t { BackgroundColor, FrameColor, TextColor };
};

/// WM_NOTIFY with a ToolTipGetTextNotify. Set its text and answer nonzero; anything else means no tip.
inline constexpr int ToolTipNotifyGetText = -98;

struct ToolTipGetTextNotify {
    NMHDR hdr;
    std::uint64_t toolId;
    const wchar_t* text;  ///< Copied as soon as the handler has returned.
    POINT point;          ///< The pointer, in screen coordinates.
};

/// A pop-up that shows a short text once the pointer has rested on a tool for half a second. A tool is a
/// child window of the owner, a rectangle of the owner, or the whole owner.
///
/// Call Create and SetOwnerWnd, add tools, and pass the owner's messages to RelayEvent from its
/// PreTranslateMessage. The tip appears in front of the other windows, and not while the program is inactive.
///
/// Tool ids lie between 1 and 2^32 - 2; a tool with another id is accepted and never shows.
class MIREL_API ToolTipCtrl : public SkinnedWindow<CWnd> {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    enum ToolFlag : UINT {
        ToolFlagRect = 0x1,       ///< The tool is a rectangle of the owner.
        ToolFlagCtrlId = 0x2,     ///< The tool is a direct child of the owner.
        ToolFlagAskWindow = 0x4,  ///< The window under the pointer is asked for the text.
        ToolFlagAskOwner = 0x8    ///< The owner is asked for the text.
    };

    /// What HitTest answers where there is no tool.
    enum : UINT { NoTool = ~UINT{0} };

    enum : UINT_PTR { ShowTimerId = 1, LeaveTimerId };

    struct Tool {
        UINT flags = 0;
        std::uint64_t id = NoId;
        UINT controlId = 0;
        std::wstring text{};
        RECT rect{};
    };

    ToolTipCtrl();
    ~ToolTipCtrl() override;

    /// The skin stays the caller's and the font resource becomes the tip's; either may be null. The text is
    /// drawn in TextFontSlot. The parent does not become the owner of the tools.
    int Create(CWnd* parent, SkinResource* skin, FontResource* font, DWORD style);
    /// Does not redraw.
    void SetSkinResource(SkinResource* skin) { m_skin = skin; }

    /// Ignores null.
    void SetOwnerWnd(CWnd* owner);
    void SetOwnerWnd(HWND owner) { m_owner = owner; }
    HWND GetOwnerWnd() const { return m_owner; }

    // These answer 0 for an id in use, and for an argument that is null or 0.

    /// With the text LPSTR_TEXTCALLBACK the child itself gets ToolTipNotifyGetText.
    int AddTool(std::uint64_t id, UINT controlId, const wchar_t* text);
    /// The window is remembered by its control id.
    int AddTool(std::uint64_t id, HWND window, const wchar_t* text);
    int AddTool(std::uint64_t id, CWnd* window, const wchar_t* text);
    /// The rectangle is in the owner's client coordinates. LPSTR_TEXTCALLBACK is refused.
    int AddTool(std::uint64_t id, const wchar_t* text, const RECT* rect);
    /// The owner gets ToolTipNotifyGetText. This tool matches everywhere, so it hides those with larger ids.
    int AddTool(std::uint64_t id);

    // These answer 0 for a missing tool. None changes a tool's kind or a tip that is showing.

    /// 0 also when `count` characters cannot hold the text and its terminator.
    int GetToolText(std::uint64_t id, wchar_t* buffer, int count) const;
    /// Null and LPSTR_TEXTCALLBACK are refused.
    int SetToolText(std::uint64_t id, const wchar_t* text);
    int GetToolWndId(std::uint64_t id, UINT& controlId) const;
    int SetToolWndId(std::uint64_t id, UINT controlId);
    int SetToolWnd(std::uint64_t id, HWND window);
    int SetToolWnd(std::uint64_t id, CWnd* window);
    int RemoveTool(std::uint64_t id);
    void RemoveAllTools() { m_tools.clear(); }

    /// The smallest id among the tools at the point, or NoTool. `flags` may be null.
    UINT HitTest(const POINT& screenPoint, UINT* flags) const;
    /// A mouse move starts the delay afresh; a press or release hides the tip.
    void RelayEvent(MSG* message);

    /// Hides the tip and starts the delay, after which the text appears if the pointer is still on the tool
    /// that RelayEvent saw last. A null `point` stands for the pointer's position.
    void Show(const wchar_t* text, POINT* point);
    void Hide();

protected:
    SkinResource* GetSkinResource() const { return m_skin; }

    /// The owner's visible child at a screen point, or the owner; null where another window lies on top.
    HWND GetWindowFromPoint(const POINT& screenPoint) const;
    /// The shape of the tip for the current text, which the caller must delete. 0 while there is no text.
    /// `size` may be null.
    int GetWindowRegion(CDC* dc, HRGN* region, SIZE* size);

    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR timerId);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnPaint();

private:
    int Add(const Tool& tool);
    void FollowPointer();
    std::optional<std::wstring> TextOf(const Tool& tool, CPoint pointer) const;
    void OnDelayOver();
    void PopUp(CPoint pointer);
    void StopTimers();
    bool IsBalloon() const { return (GetStyle() & ToolTipStyleBalloon) != 0; }
    bool IsOnCurrentTool(CPoint pointer) const;
    bool HasLeftTool(CPoint pointer) const;
    void OfferToWidgets(int (SkinEngine::*event)(int, CPoint), CPoint point);
    void Paint(CDC& dc, const CRect& client);

    HWND m_owner = nullptr;
    std::map<std::uint64_t, Tool> m_tools;
    CPoint m_point{0, 0};
    std::wstring m_text;
    std::uint64_t m_currentTool = 0;
    SkinResource* m_skin = nullptr;
};

}  // namespace Tarn::Mirel
