#include "Handles.h"

#include <afxcmn.h>

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    return !m_hImageList && Attach(::ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Attach(HIMAGELIST handle)
{
    return Afx::AttachHandle(m_hImageList, handle);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style)
{
    return ::ImageList_Draw(m_hImageList, index, Afx::HandleOf(dc), point.x, point.y, style);
}
