#pragma once

#include <afxdisp.h>

using DROPEFFECT = DWORD;

namespace Afx {
class DataCache;
class DropSink;
}  // namespace Afx

/// Reads the data of a drag.
class AFX_API COleDataObject {
public:
    COleDataObject() = default;
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
    ~COleDataObject() { Release(); }

    /// With `autoRelease` the object takes the caller's reference over.
    void Attach(IDataObject* data, BOOL autoRelease = TRUE);
    void Release();

    /// Whether the format is offered, on any medium.
    BOOL IsDataAvailable(CLIPFORMAT format);
    /// A block that the caller frees; null when the format is not to be had as global memory.
    HGLOBAL GetGlobalData(CLIPFORMAT format);

    IDataObject* m_lpDataObject = nullptr;

private:
    bool m_autoRelease = false;
};

/// Offers data for a drag. It may be deleted during the drag: the data lives while a target refers to it.
class AFX_API COleDataSource : public CCmdTarget {
    DECLARE_DYNAMIC(COleDataSource)

    COleDataSource();
    ~COleDataSource() override;

    /// Takes the block over, and frees the one that the format had.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL block);

    /// Drags with the mouse button that is down, until it is released. Escape and the other button cancel.
    /// So does a release while the cursor has never left `startRect` (screen coordinates; by default the
    /// system's drag distance around the cursor): that was a click.
    DROPEFFECT DoDragDrop(DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          const RECT* startRect = nullptr);

private:
    Afx::DataCache* m_cache;
};

/// Takes drops for one window. Points are in its client coordinates; an effect that the source does not allow
/// counts as none. An override may revoke or delete the target, or destroy the window.
class AFX_API COleDropTarget : public CCmdTarget {
    DECLARE_DYNAMIC(COleDropTarget)

    COleDropTarget() = default;
    ~COleDropTarget() override;

    /// Refused while this object is registered, when the window has a target already, and without OLE.
    BOOL Register(CWnd* window);
    /// Also happens when the window is destroyed.
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    /// Also asked right before a drop: OnDrop follows with its answer, or OnDragLeave when that is none.
    virtual DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
    virtual void OnDragLeave(CWnd*) {}
    /// Asked before OnDragEnter and OnDragOver; an answer with DROPEFFECT_SCROLL takes their place.
    virtual DROPEFFECT OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }

private:
    Afx::DropSink* m_sink = nullptr;
};
