#pragma once

#include <afx.h>

#include <bitset>

class CCmdTarget;
class CMenu;
class CWnd;

/// Marks a message handler; it means nothing to the compiler.
#define afx_msg

namespace Afx {

/// One message on its way to a handler.
struct Call {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool handled = true;
};

/// Map keys for what is routed rather than delivered. They lie above every window message.
enum Route : UINT {
    RouteCommand = 0x10000,
    RouteUpdateUI,
    RouteNotify,
    RouteCtlColor,
    ReflectCommand,
    ReflectNotify,
    ReflectCtlColor,
};

class TargetWatch;

}  // namespace Afx

struct AFX_MSGMAP_ENTRY {
    UINT key;
    WORD code;
    UINT firstId;
    UINT lastId;
    /// Unpacks the arguments and calls the handler. Null in the entry that ends a map.
    void (*invoke)(CCmdTarget&, Afx::Call&);
};

/// The handlers of one class, chained to those of its base.
/// It has no destructor, so that static objects can still receive messages while the process ends.
class AFX_API AFX_MSGMAP {
public:
    AFX_MSGMAP(const AFX_MSGMAP* base, const AFX_MSGMAP_ENTRY* entries);

    /// The first match, searching the most derived class first; null when there is none.
    const AFX_MSGMAP_ENTRY* Find(UINT key, WORD code = 0, UINT id = 0) const;

private:
    const AFX_MSGMAP* m_base;
    const AFX_MSGMAP_ENTRY* m_entries;
    /// The system messages that this map or a base handles: most messages are turned away by one bit.
    std::bitset<WM_USER> m_systemMessages;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY afxEntries[] = {

#define END_MESSAGE_MAP()                                                             \
            {}};                                                                      \
        static const AFX_MSGMAP afxMap(TheBaseClass::GetThisMessageMap(), afxEntries); \
        return &afxMap;                                                               \
    }
// NOLINTEND(bugprone-macro-parentheses)
// clang-format on

/// The codes of OnCmdMsg besides a control's own; a WM_NOTIFY has MAKELONG(code, WM_NOTIFY).
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

/// What `extra` of OnCmdMsg points to for a WM_NOTIFY.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

/// An object with a message map.
class AFX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

    ~CCmdTarget() override;

    /// Offers a command, a notification or an update request to the map; TRUE when it was handled.
    /// With `handlerInfo` it only tells whether there is a handler, and whose.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

private:
    friend class Afx::TargetWatch;
    Afx::TargetWatch* m_watches = nullptr;
};

/// A menu item as an ON_UPDATE_COMMAND_UI handler sees it. Sub-menu items are left as they are.
class AFX_API CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);

    /// Runs the update handler of m_nID. With `disableIfNoHandler`, an item that it did not enable or
    /// disable is enabled exactly when the target has a handler for the command.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CMenu* m_pParentMenu = nullptr;
    BOOL m_bEnableChanged = FALSE;
};
