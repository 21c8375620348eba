// The checksum of PNG chunks against zlib's, which it must equal for every length and start.

#include "framework/resources/PngChecksum.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace Tarn::Mirel {
namespace {

TEST(PngChecksumTest, EqualsZlibsAtEveryLengthAndStart)
{
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(1 << 18);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    const auto zlibs = [](std::uint32_t from, std::span<const std::uint8_t> part) {
        return static_cast<std::uint32_t>(crc32(from, part.data(), static_cast<uInt>(part.size())));
    };
    // The folded steps take 64 bytes, then 16; shorter lengths and what is left go by the table.
    for (std::size_t length = 0; length <= 300; ++length) {
        for (const std::size_t start : {0, 1, 15}) {
            const std::uint32_t from = random();
            const std::span<const std::uint8_t> part = std::span(bytes).subspan(start, length);
            ASSERT_EQ(PngChecksum(from, part), zlibs(from, part)) << length << " from " << start;
        }
    }
    EXPECT_EQ(PngChecksum(0, bytes), zlibs(0, bytes));
    // Carried on over pieces as over the whole.
    EXPECT_EQ(PngChecksum(PngChecksum(0, std::span(bytes).first(1000)), std::span(bytes).subspan(1000)),
              zlibs(0, bytes));
    const std::vector<std::uint8_t> zeros(100'000);
    EXPECT_EQ(PngChecksum(0, zeros), zlibs(0, zeros));
}

}  // namespace
}  // namespace Tarn::Mirel
