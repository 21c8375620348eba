/*
 * Defines the constructor and destructor of SkinBitmap, both defaulted here.
 */
#include <mirel/SkinBitmap.h>

namespace Tarn::Mirel {

SkinBitmap::SkinBitmap() = default;

SkinBitmap::~SkinBitmap() = default;

}  // namespace Tarn::Mirel
