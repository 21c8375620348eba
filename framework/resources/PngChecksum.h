#pragma once

#include <cstdint>
#include <span>

namespace Tarn::Mirel {

/// The checksum of PNG chunks (that of zlib's crc32), carried on from `checksum` over `bytes`: start from 0.
/// Where the processor multiplies without carries, it takes 64 bytes a step.
std::uint32_t PngChecksum(std::uint32_t checksum, std::span<const std::uint8_t> bytes);

}  // namespace Tarn::Mirel
