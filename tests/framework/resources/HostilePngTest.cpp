// Small PNG files that would cost a careless loader gigabytes, and a large one whose bulk it need not keep. A
// program of its own, for the peak of memory.

#include "support/HostilePng.h"
#include "support/PeakMemory.h"
#include "support/Pixels.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

#include <mirel/SkinImage.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

/// What an image draws over black; nothing when it holds no picture.
template <class Kind>
std::optional<Snapshot> Drawn(const std::wstring& path)
{
    Kind image(path);
    if (!image.IsValid())
        return std::nullopt;
    const Canvas canvas(20, 20);
    image.DrawImage(*CDC::FromHandle(canvas.Dc()), canvas.Rect(), NoAlpha);
    return canvas.Snap();
}

class HostilePngTest : public testing::Test {
protected:
    /// Each file through the PNG reader and its fallback, and through GDI+ alone, smallest first: the peak
    /// only grows, so each load may raise it from where it began by no more than its own file allows.
    void LoadAll(PngAlpha alpha, std::vector<HostilePng> files)
    {
        std::ranges::sort(files, {}, [](const HostilePng& file) { return file.bytes.size(); });
        std::vector<std::size_t> sizes;
        for (std::size_t i = 0; i < files.size(); ++i) {
            sizes.push_back(files[i].bytes.size());
            dir.WriteText(Name(L"hostile", i), std::exchange(files[i].bytes, {}));
            dir.WriteText(Name(L"plain", i), std::exchange(files[i].plain, {}));
        }
        // From here on, only the loads take memory, and each of them raises the peak by what it takes.
        const PeakBallast ballast;
        const SIZE_T peakBefore = PeakWorkingSet();
        for (std::size_t i = 0; i < files.size(); ++i) {
            const HostilePng& file = files[i];
            SCOPED_TRACE(file.name);
            const std::wstring path = dir / Name(L"hostile", i);
            const std::wstring plain = dir / Name(L"plain", i);
            // Image data that goes on past the rows is kept from GDI+; only the PNG reader stops in time.
            const bool pngReaderTakesIt = file.complete && alpha == PngAlpha::With;
            const bool gdiplusTakesIt = file.complete && !file.overlongData;
            ExpectDrawn(Drawn<SkinStaticImage>(path), Drawn<SkinStaticImage>(plain),
                        pngReaderTakesIt || gdiplusTakesIt);
            ExpectDrawn(Drawn<SkinScalableImage>(path), Drawn<SkinScalableImage>(plain), gdiplusTakesIt);
            EXPECT_LE(PeakRiseSince(peakBefore), PictureLoadGrowth + 2 * sizes[i]);
        }
    }

    static std::wstring Name(const wchar_t* kind, std::size_t index)
    {
        return kind + std::to_wstring(index) + L".png";
    }

    static void ExpectDrawn(const std::optional<Snapshot>& drawn, const std::optional<Snapshot>& plain,
                            bool loads)
    {
        ASSERT_TRUE(plain);
        ASSERT_EQ(drawn.has_value(), loads);
        if (drawn) {
            EXPECT_EQ(drawn->CountDifferent(*plain, 0), 0);
        }
    }

    void SetUp() override
    {
        // The first loads start GDI+ and its decoders.
        const std::wstring first = WriteFlatPng(dir / L"first.png", 16, 16, Rgba(Colors::Red, 128));
        ASSERT_TRUE(Drawn<SkinStaticImage>(first));
        ASSERT_TRUE(Drawn<SkinScalableImage>(first));
    }

    TempDir dir;
};

TEST_F(HostilePngTest, CostsNoMoreThanReadingPastWhatDecidesNoPixel)
{
    for (const PngAlpha alpha : {PngAlpha::With, PngAlpha::Without})
        LoadAll(alpha, HostilePngs(alpha));
}

TEST_F(HostilePngTest, ALargeChunkThatTheFileHoldsWholeIsNoHarm)
{
    for (const PngAlpha alpha : {PngAlpha::With, PngAlpha::Without})
        LoadAll(alpha, LargeChunkPngs(alpha));
}

TEST_F(HostilePngTest, AChunkLongerThanTheDecoderHoldsIsRefusedInTime)
{
    for (const PngAlpha alpha : {PngAlpha::With, PngAlpha::Without})
        LoadAll(alpha, OverlongChunkPngs(alpha));
}

TEST_F(HostilePngTest, ImageDataStoredPastTheRowsIsNotKept)
{
    // Zeros after the stream, in the one image data chunk: each is read for the chunk's checksum, though none
    // decides a pixel.
    constexpr std::uint64_t Zeros = 64 << 20;
    // Far more than reading a file through a window and decoding 16 x 16 pixels take, and far less than the
    // zeros.
    constexpr SIZE_T ReadingGrowth = 16 << 20;
    for (const PngAlpha alpha : {PngAlpha::With, PngAlpha::Without}) {
        SCOPED_TRACE(alpha == PngAlpha::With ? "with alpha" : "without alpha");
        const std::wstring padded = dir / L"padded.png";
        const std::wstring plain = dir.WriteText(L"plain.png", WriteZeroPaddedPng(padded, alpha, Zeros));
        const PeakBallast ballast;
        const SIZE_T peakBefore = PeakWorkingSet();
        // As for other image data that goes on past the rows, only the PNG reader takes the picture.
        ExpectDrawn(Drawn<SkinStaticImage>(padded), Drawn<SkinStaticImage>(plain), alpha == PngAlpha::With);
        ExpectDrawn(Drawn<SkinScalableImage>(padded), Drawn<SkinScalableImage>(plain), false);
        EXPECT_LE(PeakRiseSince(peakBefore), ReadingGrowth);
    }
}

}  // namespace
}  // namespace Tarn::Mirel
