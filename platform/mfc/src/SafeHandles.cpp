#include <afx/ImageList.h>
#include <afx/Wnd.h>

namespace {

/// Hosts call the GetSafe operations on null pointers. The compiler takes `this` for never null, so the
/// test goes through a volatile copy.
template <class Wrapper, class Handle>
Handle FieldOrNull(const Wrapper* wrapper, Handle Wrapper::*field)
{
    const Wrapper* const volatile unknown = wrapper;
    const Wrapper* const checked = unknown;
    return checked ? checked->*field : nullptr;
}

}  // namespace

HWND CWnd::GetSafeHwnd() const
{
    return FieldOrNull(this, &CWnd::m_hWnd);
}

HDC CDC::GetSafeHdc() const
{
    return FieldOrNull(this, &CDC::m_hDC);
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return FieldOrNull(this, &CGdiObject::m_hObject);
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    return FieldOrNull(this, &CImageList::m_hImageList);
}
