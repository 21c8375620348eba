// Image files that are damaged, hostile or unusual.

#include "BitmapFixtures.h"
#include "support/Pixels.h"
#include "support/PngChunks.h"
#include "support/PngDamage.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

constexpr std::size_t WidthOffset = 16;

std::size_t CountHeapBlocks()
{
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    std::size_t blocks = 0;
    for (HANDLE heap : heaps) {
        ::HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; ::HeapWalk(heap, &entry);)
            blocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        ::HeapUnlock(heap);
    }
    return blocks;
}

class ImageFileTest : public testing::Test {
protected:
    std::string SmallPng(const PngFormat& format = {}) const
    {
        const auto pixelAt = [](int x, int y) {
            return Rgba(RGB(x * 30, y * 40, 90), static_cast<BYTE>(255 - x * y));
        };
        WritePng(dir / L"seed.png", 8, 6, pixelAt, format);
        return dir.Read(L"seed.png");
    }

    /// Loads the bytes as a file, draws what comes of it and checks that the file is closed afterwards.
    template <class Kind = SkinStaticImage>
    bool Loads(const std::string& bytes)
    {
        const std::wstring path = dir.WriteText(L"image.png", bytes);
        const bool loaded = Kind(path).DrawImage(*CDC::FromHandle(canvas.Dc()), canvas.Rect(), NoAlpha);
        HANDLE alone = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(alone, INVALID_HANDLE_VALUE) << "The file was left open.";
        ::CloseHandle(alone);
        return loaded;
    }

    TempDir dir;
    Canvas canvas{20, 20};
};

TEST_F(ImageFileTest, MissingTruncatedAndCorruptFilesAreRefused)
{
    EXPECT_FALSE(BitmapOf((dir / L"missing.png").wstring()));
    EXPECT_FALSE(BitmapOf(std::wstring()));
    EXPECT_FALSE(BitmapOf(dir.Path().wstring()));
    EXPECT_FALSE(Loads("This is no picture."));

    for (const PngFormat& format : {PngFormat{}, PngFormat{PngColorType::Rgb}}) {
        std::string png = SmallPng(format);
        EXPECT_TRUE(Loads(png));
        for (std::size_t size = 0; size < png.size(); ++size) {
            EXPECT_FALSE(Loads(png.substr(0, size))) << size;
            EXPECT_FALSE(Loads<SkinScalableImage>(png.substr(0, size))) << size;
        }
        png[png.size() / 2] ^= 0x10;
        EXPECT_FALSE(Loads(png));
    }
}

TEST_F(ImageFileTest, ImageDataThatEndsBeforeTheLastRowIsRefused)
{
    const std::string header =
        PngChunk("IHDR", BigEndian(8) + BigEndian(6) + "\x08\x06" + std::string(3, '\0'));
    const auto withRows = [&](int rows) {
        const std::string data = ZlibStream(UnfilteredRows(8, rows, 4, '\x7F'));
        return JoinPng({header, PngChunk("IDAT", data), PngChunk("IEND", "")});
    };
    EXPECT_TRUE(Loads(withRows(6)));
    EXPECT_TRUE(Loads<SkinScalableImage>(withRows(6)));
    for (const int rows : {0, 5}) {
        EXPECT_FALSE(Loads(withRows(rows))) << rows;
        EXPECT_FALSE(Loads<SkinScalableImage>(withRows(rows))) << rows;
    }
}

TEST_F(ImageFileTest, AnAbsurdSizeIsRefused)
{
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    for (const auto& [width, height] :
         {Size{0, 6}, Size{30'000, 20'000}, Size{0x10000, 0x4000}, Size{0x10000, 0x10000},
          Size{1'000'000, 1'000'000}, Size{0x7FFFFFFF, 1}, Size{0xFFFFFFFF, 0xFFFFFFFF}}) {
        const std::string png =
            WithValidChecksums(SmallPng().replace(WidthOffset, 8, BigEndian(width) + BigEndian(height)));
        EXPECT_FALSE(Loads(png)) << width << " x " << height;
        EXPECT_FALSE(Loads<SkinScalableImage>(png)) << width << " x " << height;
    }
}

TEST_F(ImageFileTest, OtherFormatsLoadUnlessTheyAreTruncatedOrAbsurd)
{
    const auto bmp = [](LONG width, LONG height, std::size_t pixelBytes) {
        const BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), 0, 0, 0, sizeof file + sizeof info};
        return std::string(reinterpret_cast<const char*>(&file), sizeof file) +
               std::string(reinterpret_cast<const char*>(&info), sizeof info) +
               std::string(pixelBytes, '\xFF');
    };
    EXPECT_TRUE(Loads(bmp(4, 2, 24)));
    EXPECT_EQ(canvas.Snap().Count(Colors::White), 8);
    EXPECT_FALSE(Loads(bmp(4, 2, 13)));
    EXPECT_FALSE(Loads(bmp(100'000, 100'000, 24)));
    EXPECT_FALSE(Loads(bmp(0x10000, 0x10000, 24)));
}

TEST_F(ImageFileTest, MutatedFilesNeitherCrashNorLeakNorPrint)
{
    const std::string seeds[] = {SmallPng(), SmallPng({.interlaced = true}),
                                 SmallPng({PngColorType::Palette}),
                                 SmallPng({.type = PngColorType::Rgb, .colorKey = Colors::Red})};
    std::uint32_t seed = 7;
    const auto loadMutants = [&](int count) {
        int loaded = 0;
        for (int i = 0; i < count; ++i)
            loaded += Loads(MutatePng(seeds[i % std::size(seeds)], seed++));
        return loaded;
    };

    testing::internal::CaptureStderr();
    // A poisoned heap holds on to the last thousand freed blocks, so fill the heaps of both decoders first.
    loadMutants(500);
    for (int i = 0; i < 1100; ++i)
        Loads<SkinScalableImage>(seeds[0]);
    const std::size_t blocksBefore = CountHeapBlocks();
    const int loaded = loadMutants(3000);
    EXPECT_LT(CountHeapBlocks(), blocksBefore + 50);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(loaded, testing::AllOf(testing::Gt(100), testing::Lt(2000)));
}

TEST_F(ImageFileTest, TheResolutionStoredInAFileDoesNotScaleIt)
{
    constexpr std::uint32_t DotsPerMetre = 2835;  // 72 to the inch.
    const std::string resolution =
        BigEndian(9) + "pHYs" + BigEndian(DotsPerMetre) + BigEndian(DotsPerMetre) + '\1' + BigEndian(0);
    ASSERT_TRUE(Loads(WithValidChecksums(SmallPng({PngColorType::Rgb}).insert(PngHeaderEnd, resolution))));
    EXPECT_EQ(CRect(canvas.Snap().BoundsOfAllBut(Colors::Black)), CRect(0, 0, 8, 6));
}

}  // namespace
}  // namespace Tarn::Mirel
