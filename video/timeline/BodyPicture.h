#pragma once

#include "framework/resources/Gdi.h"

#include <tarn/bases/Guid.h>

#include <afxwin.h>

#include <functional>
#include <set>

namespace Tarn::Mirel::Timeline {

/// The cached picture of the whole body, unscrolled. The bars of a channel are added when it comes into view.
class BodyPicture {
public:
    std::set<Guid> drawnChannels;

    bool Exists() const { return m_bitmap != nullptr; }
    void Drop();
    /// Starts a new picture of undefined pixels. There is none afterwards if it would be too large.
    void Restart(HDC compatibleWith, CSize size);

    /// Calls `draw` with the picture and its rectangle, if there is one.
    void Draw(CDC& compatibleWith, const std::function<void(CDC&, const CRect&)>& draw);
    /// Copies what the target area shows of the picture, whose top-left corner lies at `origin`.
    void CopyTo(CDC& target, const CRect& area, CPoint origin);

private:
    GdiHandle<HBITMAP> m_bitmap;
    CSize m_size{0, 0};
};

}  // namespace Tarn::Mirel::Timeline
