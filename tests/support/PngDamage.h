#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarn::Testing {

/// The frame of a PNG file, for damaging one.
inline constexpr std::size_t PngSignatureSize = 8;
inline constexpr std::size_t PngChunkOverhead = 12;  ///< Length, type and checksum.
inline constexpr std::size_t PngHeaderEnd = 33;      ///< Where the chunk after the header begins.

/// A number as PNG stores it.
std::string BigEndian(std::uint32_t value);

/// Where each chunk begins, up to the first that the file does not hold whole.
std::vector<std::size_t> PngChunkStarts(const std::string& png);

/// Makes the checksums fit the chunks, so that damage gets past them and into the decoder.
std::string WithValidChecksums(std::string png);

/// Damages a file as a careless or hostile writer might, the same way for the same seed: as often as it
/// changes a few bytes, it makes one chunk claim a length that the file does not hold. Three times in four
/// the checksums fit again afterwards.
std::string MutatePng(std::string png, std::uint32_t seed);

}  // namespace Tarn::Testing
