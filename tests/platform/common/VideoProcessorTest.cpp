#include <tarn/common/VideoProcessor.h>

#include <gtest/gtest.h>

#include <string>

namespace Tarn {
namespace {

std::string Flipped(std::string pixels, int width, int height, unsigned format = VideoProcessor::FormatRgb24)
{
    return VideoProcessor::FlipImage(pixels.data(), format, width, height) ? pixels : "refused " + pixels;
}

TEST(VideoProcessorTest, FlipReversesTheUnpaddedRows)
{
    EXPECT_EQ(Flipped("abcdef", 2, 1), "abcdef");
    EXPECT_EQ(Flipped("abcdefABCDEF", 2, 2), "ABCDEFabcdef");
    EXPECT_EQ(Flipped("abcdefghi.", 1, 3), "ghidefabc.");
}

TEST(VideoProcessorTest, FlipRefusesWhatItCannotMeasure)
{
    EXPECT_EQ(Flipped("abcdef", 1, 2, 0), "refused abcdef");
    EXPECT_EQ(Flipped("abcdef", -1, 2), "refused abcdef");
    EXPECT_EQ(Flipped("abcdef", 1, 0), "refused abcdef");
    EXPECT_FALSE(VideoProcessor::FlipImage(nullptr, VideoProcessor::FormatRgb24, 1, 2));
}

}  // namespace
}  // namespace Tarn
