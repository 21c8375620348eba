#include "ComObject.h"

#include <afxole.h>

#include <shlobj.h>

#include <cstring>
#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

FORMATETC Describe(CLIPFORMAT format, DWORD media = TYMED_HGLOBAL)
{
    constexpr LONG WholeData = -1;
    return {format, nullptr, DVASPECT_CONTENT, WholeData, media};
}

HGLOBAL CopyBlock(HGLOBAL original)
{
    const SIZE_T size = ::GlobalSize(original);
    const HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy || size == 0)
        return copy;
    const void* const bytes = ::GlobalLock(original);
    if (!bytes) {
        ::GlobalFree(copy);
        return nullptr;
    }
    std::memcpy(::GlobalLock(copy), bytes, size);
    ::GlobalUnlock(copy);
    ::GlobalUnlock(original);
    return copy;
}

CPoint CursorPosition()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return cursor;
}

CRect DragDistanceAroundCursor()
{
    CRect area(CursorPosition(), CSize(1, 1));
    area.InflateRect(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    return area;
}

class DropSource final : public Afx::ComObject<IDropSource> {
public:
    explicit DropSource(const CRect& startRect) : m_startRect(startRect) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override
    {
        m_moved = m_moved || !m_startRect.PtInRect(CursorPosition());
        const DWORD otherButton = (MK_LBUTTON | MK_RBUTTON) & ~m_button;
        if (escapePressed || (keyState & otherButton))
            return DRAGDROP_S_CANCEL;
        if (keyState & m_button)
            return S_OK;
        return m_moved ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
    }

    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    CRect m_startRect;
    DWORD m_button = ::GetKeyState(VK_RBUTTON) < 0 ? MK_RBUTTON : MK_LBUTTON;
    bool m_moved = false;
};

}  // namespace

/// Blocks of global memory by format. Each reader gets a copy of its own.
class Afx::DataCache final : public ComObject<IDataObject> {
public:
    void Put(CLIPFORMAT format, HGLOBAL block)
    {
        if (Block& cached = m_blocks[format]; cached.get() != block)
            cached.reset(block);
    }

    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* request) override
    {
        if (!request)
            return E_INVALIDARG;
        if (!m_blocks.contains(request->cfFormat))
            return DV_E_FORMATETC;
        if (request->dwAspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        return request->tymed & TYMED_HGLOBAL ? S_OK : DV_E_TYMED;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* request, STGMEDIUM* medium) override
    {
        if (const HRESULT offered = medium ? QueryGetData(request) : E_INVALIDARG; offered != S_OK)
            return offered;
        *medium = {};
        medium->hGlobal = CopyBlock(m_blocks.at(request->cfFormat).get());
        if (!medium->hGlobal)
            return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> offered;
        offered.reserve(m_blocks.size());
        for (const auto& [format, block] : m_blocks)
            offered.push_back(Describe(format));
        return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), formats);
    }

    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return NoAdvice; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return NoAdvice; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return NoAdvice; }

private:
    static constexpr HRESULT NoAdvice = OLE_E_ADVISENOTSUPPORTED;

    struct BlockDeleter {
        void operator()(HGLOBAL block) const { ::GlobalFree(block); }
    };
    using Block = std::unique_ptr<void, BlockDeleter>;

    std::map<CLIPFORMAT, Block> m_blocks;
};

COleDataSource::COleDataSource() : m_cache(new Afx::DataCache) {}

COleDataSource::~COleDataSource()
{
    m_cache->Release();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL block)
{
    m_cache->Put(format, block);
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD effects, const RECT* startRect)
{
    const auto data = Afx::Share(m_cache);
    const Afx::ComRef<DropSource> source(new DropSource(startRect ? *startRect : DragDistanceAroundCursor()));
    DROPEFFECT effect = DROPEFFECT_NONE;
    const bool dropped = ::DoDragDrop(data.get(), source.get(), effects, &effect) == DRAGDROP_S_DROP;
    return dropped ? effect : DROPEFFECT_NONE;
}

void COleDataObject::Attach(IDataObject* data, BOOL autoRelease)
{
    Release();
    m_lpDataObject = data;
    m_autoRelease = autoRelease;
}

void COleDataObject::Release()
{
    if (IDataObject* const data = std::exchange(m_lpDataObject, nullptr); data && m_autoRelease)
        data->Release();
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format)
{
    constexpr DWORD AnyMedium =
        TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF;
    FORMATETC request = Describe(format, AnyMedium);
    return m_lpDataObject && m_lpDataObject->QueryGetData(&request) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format)
{
    FORMATETC request = Describe(format);
    STGMEDIUM medium{};
    if (!m_lpDataObject || FAILED(m_lpDataObject->GetData(&request, &medium)))
        return nullptr;
    const bool isMemory = medium.tymed == TYMED_HGLOBAL;
    if (isMemory && !medium.pUnkForRelease)
        return medium.hGlobal;
    // The source has only lent its block, or has answered with a medium that was not asked for.
    const HGLOBAL copy = isMemory ? CopyBlock(medium.hGlobal) : nullptr;
    ::ReleaseStgMedium(&medium);
    return copy;
}
