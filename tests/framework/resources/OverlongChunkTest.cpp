// Files whose chunks claim more than the file holds. A program of its own, so that the peak of memory is its.

#include "support/PeakMemory.h"
#include "support/PngDamage.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

#include <mirel/SkinImage.h>

#include <gmock/gmock.h>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

/// Through the PNG reader and then GDI+, and through GDI+ alone.
bool EitherLoaderTakes(const std::wstring& path)
{
    return SkinStaticImage(path).IsValid() || SkinScalableImage(path).IsValid();
}

TEST(OverlongChunkTest, IsRefusedBeforeItsSizeIsAllocated)
{
    const TempDir dir;
    const std::wstring sound = WritePng(dir / L"sound.png", 24, 12, [](int x, int y) {
        return Rgba(RGB(x * 10, y * 20, x ^ y), static_cast<BYTE>(x * y));
    });
    const std::string png = dir.Read(L"sound.png");
    // A chunk after the header that claims this length, whatever follows it.
    const auto withChunk = [&](std::uint32_t length, const std::string& type) {
        return std::string(png).insert(PngHeaderEnd, BigEndian(length) + type + "Comment" + '\0' + "Here");
    };
    const std::size_t data = PngChunkStarts(png).at(1);
    ASSERT_EQ(png.substr(data + 4, 4), "IDAT");
    const std::string files[] = {
        withChunk(0x7FFFFFFF, "tEXt"),
        withChunk(0x7FFFFFF0, "rnDm"),
        std::string(png).replace(data, 4, BigEndian(0x7FFFFFFF)),
        withChunk(0xFFFFFFFF, "tEXt"),
    };
    // The first loads start GDI+ and its decoders.
    ASSERT_TRUE(SkinStaticImage(sound).IsValid());
    ASSERT_TRUE(SkinScalableImage(sound).IsValid());

    const SIZE_T before = PeakWorkingSet();
    for (const std::string& file : files)
        EXPECT_FALSE(EitherLoaderTakes(dir.WriteText(L"overlong.png", file))) << &file - files;
    EXPECT_LT(PeakRiseSince(before), PictureLoadGrowth);
    EXPECT_TRUE(SkinStaticImage(sound).IsValid());
}

}  // namespace
}  // namespace Tarn::Mirel
