#include "framework/resources/PngChecksum.h"

#include <immintrin.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace Tarn::Mirel {
namespace {

/// zlib's own, in pieces that its length type holds.
std::uint32_t TableChecksum(std::uint32_t checksum, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), UINT_MAX);
        checksum = static_cast<std::uint32_t>(crc32(checksum, bytes.data(), static_cast<uInt>(piece)));
        bytes = bytes.subspan(piece);
    }
    return checksum;
}

// The checksum divides the message, read with the first bit of each byte as its highest term, by a polynomial
// P of degree 32. A block of 128 bits that stands d bits before the block B may be replaced by a block of the
// same remainder at B's place: its high half times x^(d+64) mod P plus its low half times x^d mod P, added to
// B. The product of two 64-bit operands of that bit order comes out one term higher, so the factors are
// x^(d+63) and x^(d-1) mod P, each with its bits in the same order: in the upper half of the 64.
struct Factors {
    long long high;  ///< For the low half of a block, which holds its higher terms.
    long long low;
};

constexpr Factors By128{0x65673B4600000000, static_cast<long long>(0x9BA54C6F00000000)};
constexpr Factors By256{static_cast<long long>(0x9570D49500000000), 0x01B5FD1D00000000};
constexpr Factors By384{0x69CCFC0D00000000, 0x2A28386200000000};
constexpr Factors By512{0x653D982200000000, static_cast<long long>(0xCAD38E8F00000000)};

__attribute__((target("pclmul,sse2"))) __m128i Fold(__m128i block, const Factors& by)
{
    const __m128i factors = _mm_set_epi64x(by.low, by.high);
    return _mm_xor_si128(_mm_clmulepi64_si128(block, factors, 0x00),
                         _mm_clmulepi64_si128(block, factors, 0x11));
}

__attribute__((target("pclmul,sse2"))) __m128i Load(const std::uint8_t* bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

/// For at least 64 bytes: four blocks at a time, folded 512 bits on; then the four into one, and the last
/// blocks one by one. What is left, the last block's remainder among it, goes to the table.
__attribute__((target("pclmul,sse2"))) std::uint32_t FoldedChecksum(std::uint32_t checksum,
                                                                    std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t Block = 16;
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* const end = at + bytes.size();
    __m128i blocks[4];
    for (int i = 0; i < 4; ++i)
        blocks[i] = Load(at + i * Block);
    // The register as it stands, with its bits in the order of the bytes, goes into the first of them.
    blocks[0] = _mm_xor_si128(blocks[0], _mm_cvtsi32_si128(static_cast<int>(~checksum)));
    for (at += 4 * Block; end - at >= 4 * static_cast<std::ptrdiff_t>(Block); at += 4 * Block) {
        for (int i = 0; i < 4; ++i)
            blocks[i] = _mm_xor_si128(Fold(blocks[i], By512), Load(at + i * Block));
    }
    __m128i folded = _mm_xor_si128(_mm_xor_si128(Fold(blocks[0], By384), Fold(blocks[1], By256)),
                                   _mm_xor_si128(Fold(blocks[2], By128), blocks[3]));
    for (; end - at >= static_cast<std::ptrdiff_t>(Block); at += Block)
        folded = _mm_xor_si128(Fold(folded, By128), Load(at));
    alignas(Block) std::uint8_t remainder[Block];
    _mm_store_si128(reinterpret_cast<__m128i*>(remainder), folded);
    // The folded block holds the whole register: it is taken from an empty one.
    const std::uint32_t sofar = TableChecksum(0xFFFFFFFF, remainder);
    return TableChecksum(sofar, std::span(at, end));
}

bool MultipliesWithoutCarries()
{
    static const bool supported = __builtin_cpu_supports("pclmul");
    return supported;
}

}  // namespace

std::uint32_t PngChecksum(std::uint32_t checksum, std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t Folded = 64;
    if (bytes.size() < Folded || !MultipliesWithoutCarries())
        return TableChecksum(checksum, bytes);
    return FoldedChecksum(checksum, bytes);
}

}  // namespace Tarn::Mirel
