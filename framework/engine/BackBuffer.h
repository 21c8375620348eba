#pragma once

#include "framework/resources/Gdi.h"

#include <mirel/LifeWatch.h>

#include <afxwin.h>

#include <functional>

namespace Tarn::Mirel {

/// An off-screen bitmap that is kept between paints and replaced only when the area outgrows it.
class BackBuffer : public Watchable {
public:
    /// Lets `paint` draw the area from (0, 0) to `size`, then copies it to the target in one blit. Where no
    /// bitmap can be had, `paint` draws on the target itself. It may drop or delete this buffer, or paint
    /// again.
    void PaintThrough(CDC& target, CSize size, const std::function<void(CDC&)>& paint);

    void Drop();

private:
    struct Surface {
        GdiHandle<HBITMAP> bitmap;
        CSize size{0, 0};
    };

    Surface TakeSurface(CDC& target, CSize size);

    Surface m_surface;
};

}  // namespace Tarn::Mirel
