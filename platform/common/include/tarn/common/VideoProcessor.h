#pragma once

#include <tarn/common/Export.h>

namespace Tarn {

/// Operations on raw pictures, whose rows follow each other without padding.
class TARN_COMMON_API VideoProcessor {
public:
    /// Three bytes for each pixel, in the order of a 24-bit DIB: blue, green, red.
    enum : unsigned { FormatRgb24 = 0x200004 };

    /// Reverses the order of the rows in place. Refuses null, an unknown format and an empty size.
    static int FlipImage(void* pixels, unsigned format, int width, int height);
};

}  // namespace Tarn
