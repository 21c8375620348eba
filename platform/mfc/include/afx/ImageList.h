#pragma once

#include <afx/Gdi.h>

#include <commctrl.h>

/// Owns a system image list.
class AFX_API CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)

    CImageList() = default;
    ~CImageList() override;

    operator HIMAGELIST() const { return m_hImageList; }
    /// May be called on a null pointer.
    HIMAGELIST GetSafeHandle() const;

    /// Refused while the object holds a list. `initial` reserves room: a new list is empty.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL Attach(HIMAGELIST handle);
    HIMAGELIST Detach() { return std::exchange(m_hImageList, nullptr); }
    BOOL DeleteImageList() { return m_hImageList && ::ImageList_Destroy(Detach()); }

    int GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);

    HIMAGELIST m_hImageList = nullptr;
};
