#pragma once

#include <afxwin.h>

#include <ole2.h>

class COccManager;

/// Starts OLE on this thread, once. FALSE when it cannot be, as in a multithreaded apartment.
AFX_API BOOL AfxOleInit();
/// Undoes AfxOleInit. AfxWinMain calls it when the program ends.
AFX_API void AfxOleTerm(BOOL justRevoke = FALSE);
/// Does nothing: this layer hosts no ActiveX controls.
inline void AfxEnableControlContainer(COccManager* = nullptr) {}
