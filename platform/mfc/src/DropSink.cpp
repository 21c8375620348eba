#include "DropSink.h"

#include "ComObject.h"

#include <afxole.h>

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {

constexpr const wchar_t* TargetProperty = L"Tarn-Afx drop target";

}  // namespace

/// What OLE calls. It may outlive its COleDropTarget, and refuses everything once that has been revoked.
class Afx::DropSink final : public ComObject<IDropTarget> {
public:
    DropSink(COleDropTarget& target, HWND window) : m_target(&target), m_window(window) {}

    HWND Window() const { return m_window; }
    void Disconnect() { m_target = nullptr; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        m_dragged = Share(data);
        return Hover(&COleDropTarget::OnDragEnter, keys, point, effect);
    }

    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override
    {
        return Hover(&COleDropTarget::OnDragOver, keys, point, effect);
    }

    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        const auto self = Share(this);
        m_dragged.reset();
        if (m_target)
            m_target->OnDragLeave(CWnd::FromHandle(m_window));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        if (!effect)
            return E_INVALIDARG;
        const auto self = Share(this);
        m_dragged.reset();
        *effect =
            Permitted(Ask(&COleDropTarget::OnDragOver, data, keys, point), *effect) & ~DROPEFFECT_SCROLL;
        if (*effect == DROPEFFECT_NONE)
            return DragLeave();
        if (!Ask(&COleDropTarget::OnDrop, data, *effect, point))
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }

private:
    template <class Result>
    using Handler = Result (COleDropTarget::*)(CWnd*, COleDataObject*, DWORD, CPoint);

    static DROPEFFECT Permitted(DROPEFFECT wanted, DROPEFFECT allowed)
    {
        return wanted & (allowed | DROPEFFECT_SCROLL);
    }

    CPoint ToClient(POINTL screenPoint) const
    {
        CPoint point(screenPoint.x, screenPoint.y);
        ::ScreenToClient(m_window, &point);
        return point;
    }

    template <class Result>
    Result Ask(Handler<Result> handler, IDataObject* data, DWORD keysOrEffect, POINTL point)
    {
        if (!m_target)
            return {};
        COleDataObject reader;
        reader.Attach(Share(data).release());
        return (m_target->*handler)(CWnd::FromHandle(m_window), &reader, keysOrEffect, ToClient(point));
    }

    HRESULT Hover(Handler<DROPEFFECT> handler, DWORD keys, POINTL point, DWORD* effect)
    {
        if (!effect)
            return E_INVALIDARG;
        const auto self = Share(this);
        DROPEFFECT wanted = DROPEFFECT_NONE;
        if (m_target)
            wanted = m_target->OnDragScroll(CWnd::FromHandle(m_window), keys, ToClient(point));
        if (!(wanted & DROPEFFECT_SCROLL))
            wanted = Ask(handler, m_dragged.get(), keys, point);
        *effect = Permitted(wanted, *effect);
        return S_OK;
    }

    COleDropTarget* m_target;
    HWND m_window;
    ComRef<IDataObject> m_dragged;
};

void Afx::RevokeDropTargetOf(HWND window)
{
    if (auto* const target = static_cast<COleDropTarget*>(::GetProp(window, TargetProperty)))
        target->Revoke();
}

COleDropTarget::~COleDropTarget()
{
    COleDropTarget::Revoke();
}

BOOL COleDropTarget::Register(CWnd* window)
{
    // The layer does not hear of the end of a window that it has not subclassed.
    if (m_sink && !::IsWindow(m_sink->Window()))
        Revoke();
    const HWND handle = Afx::HandleOf(window);
    if (m_sink || !handle)
        return FALSE;

    Afx::ComRef<Afx::DropSink> sink(new Afx::DropSink(*this, handle));
    if (FAILED(::RegisterDragDrop(handle, sink.get())))
        return FALSE;
    ::SetProp(handle, TargetProperty, this);
    m_sink = sink.release();
    return TRUE;
}

void COleDropTarget::Revoke()
{
    const Afx::ComRef<Afx::DropSink> sink(std::exchange(m_sink, nullptr));
    if (!sink)
        return;
    sink->Disconnect();
    ::RemoveProp(sink->Window(), TargetProperty);
    ::RevokeDragDrop(sink->Window());
}
