#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::Testing {

/// One chunk, with its length and checksum.
std::string PngChunk(std::string_view type, std::string_view data);

/// Writes one chunk whose data is `head` and then `zeros` zero bytes, a slice at a time, so that a long one
/// costs no memory to make.
void WritePngChunk(std::ostream& out, std::string_view type, std::string_view head, std::uint64_t zeros);

/// A zlib stream that inflates to `head` and then `zeros` zero bytes. It is made in a moment and takes about
/// a thousandth of what it inflates to, however much that is.
std::string ZlibStream(std::string_view head, std::uint64_t zeros = 0);

/// A zlib stream that holds `data` as it is, in stored blocks, so that a changed byte of it still inflates.
std::string StoredZlibStream(std::string_view data);

/// The signature followed by the chunks.
std::string JoinPng(const std::vector<std::string>& chunks);

/// The raw rows of a picture as its image data holds them: a filter byte 0 before each row.
std::string UnfilteredRows(int width, int height, int bytesPerPixel, char fill);

}  // namespace Tarn::Testing
