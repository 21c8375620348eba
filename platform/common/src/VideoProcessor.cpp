/*
 * Flips a 24-bit picture upside down by swapping rows from the outside in.
 */
#include <tarn/common/VideoProcessor.h>

#include <algorithm>
#include <cstddef>

namespace Tarn {

int VideoProcessor::FlipImage(void* pixels, unsigned format, int width, int height)
{
    if (!pixels || format != FormatRgb24 || width <= 0 || height <= 0)
        return 0;

    constexpr std::ptrdiff_t bytesPerPixel = 3;
    const std::ptrdiff_t rowSize = width * bytesPerPixel;
    auto* top = static_cast<std::byte*>(pixels);
    // The pointers meet at the middle: with five rows, two pairs are swapped and the third stays.
    for (std::byte* bottom = top + (height - 1) * rowSize; top < bottom; top += rowSize, bottom -= rowSize)
        std::swap_ranges(top, top + rowSize, bottom);
    return 1;
}

}  // namespace Tarn
