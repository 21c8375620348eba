#include "framework/engine/BackBuffer.h"

#include <utility>

namespace Tarn::Mirel {

void BackBuffer::PaintThrough(CDC& target, CSize size, const std::function<void(CDC&)>& paint)
{
    if (size.cx <= 0 || size.cy <= 0)
        return;

    // The surface lives on the stack while the host's code runs.
    Surface surface = TakeSurface(target, size);
    CDC memory;
    if (!surface.bitmap || !memory.CreateCompatibleDC(&target)) {
        paint(target);
        return;
    }

    const LifeWatch self(*this);
    const SelectScope selected(memory, surface.bitmap.get());
    // What the target clips away need not be drawn.
    if (RECT wanted{}; ::GetClipBox(target, &wanted) != ERROR)
        ::IntersectClipRect(memory, wanted.left, wanted.top, wanted.right, wanted.bottom);
    paint(memory);
    target.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    if (self)
        m_surface = std::move(surface);
}

void BackBuffer::Drop()
{
    EndWatches();
    m_surface = {};
}

BackBuffer::Surface BackBuffer::TakeSurface(CDC& target, CSize size)
{
    Surface surface = std::exchange(m_surface, {});
    if (surface.size.cx >= size.cx && surface.size.cy >= size.cy)
        return surface;
    surface.bitmap.reset();
    return {GdiHandle<HBITMAP>(::CreateCompatibleBitmap(target, size.cx, size.cy)), size};
}

}  // namespace Tarn::Mirel
