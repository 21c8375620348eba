#include <mirel/DragDrop.h>

#include <cstring>
#include <new>

namespace Tarn::Mirel {
namespace {

struct GlobalBlockDeleter {
    void operator()(HGLOBAL block) const { ::GlobalFree(block); }
};
using GlobalBlock = std::unique_ptr<void, GlobalBlockDeleter>;

/// The bytes of a global memory block, for a scope; null when it cannot be locked.
class LockedBytes {
public:
    explicit LockedBytes(HGLOBAL block) : m_block(block), m_bytes(::GlobalLock(block)) {}
    ~LockedBytes() { ::GlobalUnlock(m_block); }
    LockedBytes(const LockedBytes&) = delete;
    LockedBytes& operator=(const LockedBytes&) = delete;

    operator void*() const { return m_bytes; }

private:
    HGLOBAL m_block;
    void* m_bytes;
};

GlobalBlock CopyToBlock(const void* data, std::uint64_t length)
{
    GlobalBlock block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, length));
    if (!block || length == 0)
        return block;  // An empty block cannot be locked.
    const LockedBytes bytes(block.get());
    if (!bytes || !data)
        return nullptr;
    std::memcpy(bytes, data, length);
    return block;
}

}  // namespace

DragSource::DragSource() = default;

DragSource::~DragSource() = default;

UINT DragSource::RegisterClipFormat(const wchar_t* name)
{
    return name ? ::RegisterClipboardFormatW(name) : 0;
}

int DragSource::SetData(WORD format, const void* data, std::uint64_t length)
{
    if (!m_source)
        m_source = std::make_unique<COleDataSource>();
    GlobalBlock block = CopyToBlock(data, length);
    if (!block)
        return 0;
    m_source->CacheGlobalData(format, block.release());
    return 1;
}

int DragSource::StartDrag(DWORD allowedEffects)
{
    return m_source ? static_cast<int>(m_source->DoDragDrop(allowedEffects)) : 0;
}

/// Lends the dragged data to the observer for one call.
class DropTarget::DataScope {
public:
    DataScope(DropTarget& target, COleDataObject* data) : m_target(target), m_targetLives(target)
    {
        target.m_currentData = data;
    }
    ~DataScope()
    {
        if (m_targetLives)
            m_target.m_currentData = nullptr;
    }
    DataScope(const DataScope&) = delete;
    DataScope& operator=(const DataScope&) = delete;

private:
    DropTarget& m_target;
    LifeWatch m_targetLives;
};

int DropTarget::Register(CWnd* window)
{
    return window && COleDropTarget::Register(window);
}

void DropTarget::Unregister()
{
    Revoke();
}

int DropTarget::IsCompatibleClipFormat(WORD format)
{
    return m_currentData && m_currentData->IsDataAvailable(format);
}

int DropTarget::GetDragData(WORD format, BYTE*& data, std::uint64_t& length)
{
    const GlobalBlock block(m_currentData ? m_currentData->GetGlobalData(format) : nullptr);
    if (!block)
        return 0;
    const SIZE_T size = ::GlobalSize(block.get());
    const LockedBytes bytes(block.get());
    // Another program chose the size, so running out of memory is its failure and not an exception.
    BYTE* const copy = bytes && size > 0 ? new (std::nothrow) BYTE[size] : nullptr;
    if (!copy)
        return 0;
    std::memcpy(copy, bytes, size);
    data = copy;
    length = size;
    return 1;
}

DROPEFFECT DropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    m_keyState = keyState;
    m_rightDrag = (keyState & MK_RBUTTON) != 0;
    const DataScope lent(*this, data);
    return m_observer ? m_observer->OnDragEnter(this, window, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT DropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point)
{
    m_keyState = keyState;
    // A drag that came in scrolling had no OnDragEnter. At the drop no button is down any more.
    if (keyState & (MK_LBUTTON | MK_RBUTTON))
        m_rightDrag = (keyState & MK_RBUTTON) != 0;
    const DataScope lent(*this, data);
    return m_observer ? m_observer->OnDragOver(this, window, keyState, point) : DROPEFFECT_NONE;
}

BOOL DropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point)
{
    const DataScope lent(*this, data);
    return m_observer ? m_observer->OnDrop(this, window, effect, point) : FALSE;
}

void DropTarget::OnDragLeave(CWnd* window)
{
    if (m_observer)
        m_observer->OnDragLeave(this, window);
}

DROPEFFECT DropTarget::OnDragScroll(CWnd* window, DWORD keyState, CPoint point)
{
    return m_observer ? m_observer->OnDragScroll(this, window, keyState, point) : DROPEFFECT_NONE;
}

}  // namespace Tarn::Mirel
