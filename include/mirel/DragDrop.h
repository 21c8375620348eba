#pragma once

#include <mirel/Export.h>
#include <mirel/LifeWatch.h>

#include <afxole.h>

#include <cstdint>
#include <memory>

namespace Tarn::Mirel {

/// Offers blocks of bytes, one for each clipboard format, and drags them to any window of any program.
/// OLE must be initialised on the thread; the application object does that.
class MIREL_API DragSource {
public:
    DragSource();
    virtual ~DragSource();
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    /// The format of that name, the same number in every process; 0 on failure.
    static UINT RegisterClipFormat(const wchar_t* name);

    /// Copies the bytes, in place of any that the format had. They stay for all later drags.
    int SetData(WORD format, const void* data, std::uint64_t length);

    /// Call it while a mouse button is down. Returns when the drag is over, with the DROPEFFECT that the
    /// target chose: 0 when it was cancelled or refused, and at once when no data was set.
    int StartDrag(DWORD allowedEffects);

private:
    std::unique_ptr<COleDataSource> m_source;
};

class DropTarget;

/// Decides what a drag over a window does. Points are in the window's client coordinates. Any of the calls
/// may unregister or delete the target, or destroy the window.
class MIREL_API DropTargetObserver {
public:
    virtual DROPEFFECT OnDragEnter(DropTarget* target, CWnd* window, DWORD keyState, CPoint point) = 0;
    /// The drag left the window, was cancelled, or ended where OnDragOver refused it.
    virtual void OnDragLeave(DropTarget* target, CWnd* window) = 0;
    /// Also asked once more right before a drop; its answer is the effect of the drop.
    virtual DROPEFFECT OnDragOver(DropTarget* target, CWnd* window, DWORD keyState, CPoint point) = 0;
    /// Asked before OnDragEnter and OnDragOver; an answer with DROPEFFECT_SCROLL takes their place.
    virtual DROPEFFECT OnDragScroll(DropTarget* target, CWnd* window, DWORD keyState, CPoint point) = 0;
    virtual BOOL OnDrop(DropTarget* target, CWnd* window, DROPEFFECT effect, CPoint point) = 0;

protected:
    ~DropTargetObserver() = default;
};

/// Makes a window take drops and hands each event to an observer. Without one, every drop is refused.
/// The dragged data can be read only inside the observer's OnDragEnter, OnDragOver and OnDrop.
class MIREL_API DropTarget : public COleDropTarget, public Watchable {
public:
    /// Not owned; may be null.
    void SetObserver(DropTargetObserver* observer) { m_observer = observer; }

    /// Lasts until Unregister, the end of this object or the end of the window.
    int Register(CWnd* window);
    void Unregister();

    int IsCompatibleClipFormat(WORD format);
    /// Gives a copy of the bytes, which the caller frees with delete[]. Returns 0 and leaves both outputs
    /// alone when there are none. They may come from any program: trust nothing in them, only `length`.
    int GetDragData(WORD format, BYTE*& data, std::uint64_t& length);

    /// Whether the drag under way is made with the right button. It still holds inside OnDrop.
    int IsRightDrag() const { return m_rightDrag; }
    /// The MK_ flags of the latest OnDragEnter or OnDragOver.
    DWORD GetKeyState() const { return m_keyState; }

private:
    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point) override;

    class DataScope;

    DropTargetObserver* m_observer = nullptr;
    COleDataObject* m_currentData = nullptr;
    bool m_rightDrag = false;
    DWORD m_keyState = 0;
};

}  // namespace Tarn::Mirel
