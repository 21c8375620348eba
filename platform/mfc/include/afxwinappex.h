#pragma once

#include <afxwin.h>

/// The extended application class. Here it behaves like CWinApp.
class AFX_API CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)

    explicit CWinAppEx(BOOL /*resourceSmartUpdate*/ = FALSE) {}
};
