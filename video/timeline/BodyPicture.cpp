/*
 * Caches the drawn body in a bitmap and copies the visible part to the screen. The bitmap and
 * drawnChannels belong together: both Drop and Restart clear the set, so that the bars get drawn
 * again.
 */
#include "video/timeline/BodyPicture.h"

namespace Tarn::Mirel::Timeline {
namespace {

constexpr std::int64_t LargestPictureBytes = std::int64_t{128} << 20;
constexpr std::int64_t BytesPerPixel = 4;

bool IsAffordable(CSize size)
{
    // The product is computed in 64 bits and cannot wrap as an int would. A picture of 8192 x 4096
    // just fits.
    return size.cx > 0 && size.cy > 0 && BytesPerPixel * size.cx * size.cy <= LargestPictureBytes;
}

}  // namespace

void BodyPicture::Drop()
{
    m_bitmap.reset();
    drawnChannels.clear();
}

void BodyPicture::Restart(HDC compatibleWith, CSize size)
{
    drawnChannels.clear();
    // Fresh memory costs more than drawing all the bars does.
    if (m_bitmap && size == m_size)
        return;
    m_bitmap.reset();
    m_size = size;
    if (IsAffordable(size))
        m_bitmap.reset(::CreateCompatibleBitmap(compatibleWith, size.cx, size.cy));
}

void BodyPicture::Draw(CDC& compatibleWith, const std::function<void(CDC&, const CRect&)>& draw)
{
    if (!m_bitmap)
        return;
    CDC memory;
    // On failure the picture is given up, so Exists turns false.
    if (!memory.CreateCompatibleDC(&compatibleWith) || !::SelectObject(memory, m_bitmap.get())) {
        Drop();
        return;
    }
    draw(memory, CRect(CPoint(0, 0), m_size));
}

void BodyPicture::CopyTo(CDC& target, const CRect& area, CPoint origin)
{
    Draw(target, [&](CDC& picture, const CRect& whole) {
        const CRect shown = area & (whole + origin);
        target.BitBlt(shown.left, shown.top, shown.Width(), shown.Height(), &picture, shown.left - origin.x,
                      shown.top - origin.y, SRCCOPY);
    });
}

}  // namespace Tarn::Mirel::Timeline
