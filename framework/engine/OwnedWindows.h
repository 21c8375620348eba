#pragma once

#include <mirel/IdList.h>

#include <afxwin.h>

#include <memory>

namespace Tarn::Mirel {

/// The key of a child window: its dialog control id, widened with its sign.
inline std::uint64_t ControlIdOf(const CWnd& window)
{
    return static_cast<std::uint64_t>(std::int64_t{::GetDlgCtrlID(window.GetSafeHwnd())});
}

/// Destroys the window while the whole object can still hear of it, then deletes the object. Null is fine.
inline void DestroyAndDelete(CWnd* window)
{
    const std::unique_ptr<CWnd> owned(window);
    if (owned && owned->GetSafeHwnd())
        owned->DestroyWindow();
}

/// In ascending order of the ids. A window that is being destroyed may change or delete the list.
template <class Window>
void DestroyAndDeleteAll(IdList<Window>& windows)
{
    const LifeWatch list(windows);
    while (list && windows.Count() > 0)
        DestroyAndDelete(windows.Take(windows.LowestId()));
}

}  // namespace Tarn::Mirel
