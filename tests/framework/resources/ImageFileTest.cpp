// Image files that are damaged, hostile or unusual.

#include "BitmapFixtures.h"
#include "support/HeapUse.h"
#include "support/Pixels.h"
#include "support/PngChunks.h"
#include "support/PngDamage.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

#include <optional>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

constexpr std::size_t WidthOffset = 16;

/// The chunk with a checksum that no longer fits it.
std::string Stale(std::string chunk)
{
    chunk.back() ^= 0x01;
    return chunk;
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

    /// How many pixels of the colour the file leaves where it draws over the background; nothing when it is
    /// refused.
    template <class Kind>
    std::optional<int> Drawn(const std::string& bytes, COLORREF color, COLORREF background)
    {
        canvas.Fill(background);
        if (!Loads<Kind>(bytes))
            return std::nullopt;
        return canvas.Snap().Count(color);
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

/// The chunks of a small picture, to be put together with others between them.
struct PngParts {
    explicit PngParts(PngColorType type = PngColorType::RgbAlpha)
        : header(PngChunk("IHDR", BigEndian(Width) + BigEndian(Height) + '\x08' + static_cast<char>(type) +
                                      std::string(3, '\0'))),
          rows(UnfilteredRows(Width, Height, type == PngColorType::RgbAlpha ? 4 : 3, '\x7F'))
    {}

    /// The image data in chunks that each hold a part of the stream, cut where `cuts` say.
    std::vector<std::string> Data(std::initializer_list<std::size_t> cuts = {}) const
    {
        const std::string stream = ZlibStream(rows);
        std::vector<std::string> chunks;
        std::size_t at = 0;
        for (const std::size_t cut : cuts) {
            chunks.push_back(PngChunk("IDAT", stream.substr(at, cut - at)));
            at = cut;
        }
        chunks.push_back(PngChunk("IDAT", stream.substr(at)));
        return chunks;
    }

    /// The image data in one chunk whose stream goes on past the rows, by a thousand zero bytes.
    std::string DataPastTheRows() const { return PngChunk("IDAT", ZlibStream(rows, 1000)); }

    static constexpr int Width = 8;
    static constexpr int Height = 6;
    std::string header;
    std::string rows;
    std::string end = PngChunk("IEND", "");
};

/// A file whose chunks come in this order; a string may hold several.
std::string Png(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> chunks;
    for (const std::vector<std::string>& part : parts)
        chunks.insert(chunks.end(), part.begin(), part.end());
    return JoinPng(chunks);
}

struct VerdictCase {
    std::string name;
    std::string png;
    bool loads;
    /// Where GDI+ judges otherwise than the PNG reader.
    std::optional<bool> gdiplusLoads = std::nullopt;
};

/// Cases of where a chunk stands and what it is called, each as libpng judges the whole file.
std::vector<VerdictCase> ChunkOrderCases(PngColorType type)
{
    const PngParts parts(type);
    const std::vector<std::string> data = parts.Data();
    const std::vector<std::string> split = parts.Data({3});
    const std::string gamma = PngChunk("gAMA", BigEndian(45455));
    const std::string palette = PngChunk("PLTE", "\x7F\x7F\x7F");
    const std::string text = PngChunk("tEXt", std::string("Title\0Dot", 9));
    const std::string unknown = PngChunk("unKn", "");
    const auto named = [](std::string type) { return PngChunk(type, ""); };
    std::vector<VerdictCase> cases{
        {"sound", Png({{parts.header}, data, {parts.end}}), true},
        {"text after the end", Png({{parts.header}, data, {parts.end}}) + "Sixteen bytes...", true},
        {"unknown chunks before the header", Png({{unknown, unknown, parts.header}, data, {parts.end}}),
         true},
        {"a text before the header", Png({{text, parts.header}, data, {parts.end}}), false},
        {"an eXIf before the header", Png({{PngChunk("eXIf", "MM"), parts.header}, data, {parts.end}}),
         false},
        {"an sPLT before the header",
         Png({{PngChunk("sPLT", std::string("Suggested\0\x08", 11) + std::string(6, '\x7F')), parts.header},
              data,
              {parts.end}}),
         false},
        // Of an RGB or RGBA picture, the palette only suggests colours; a damaged one still refuses the file.
        {"a suggested palette", Png({{parts.header, palette}, data, {parts.end}}), true},
        {"a suggested palette with a stale checksum",
         Png({{parts.header, Stale(palette)}, data, {parts.end}}), false},
        {"gAMA after the image data", Png({{parts.header}, data, {gamma}, {parts.end}}), true},
        {"pHYs after the image data",
         Png({{parts.header},
              data,
              {PngChunk("pHYs", BigEndian(2835) + BigEndian(2835) + '\1')},
              {parts.end}}),
         true},
        // GDI+ is given no image data past the rows, though the PNG reader takes it.
        {"empty image data after a gAMA after the rows",
         Png({{parts.header}, data, {gamma, PngChunk("IDAT", ""), parts.end}}), true, false},
        // Image data after the chunk where it goes on past the rows is passed over unchecked, as libpng
        // passes over it.
        {"damaged image data after image data past the rows",
         Png({{parts.header, parts.DataPastTheRows(), Stale(PngChunk("IDAT", "abc")), parts.end}}), true,
         false},
        {"image data past the rows and no end", Png({{parts.header, parts.DataPastTheRows()}}), false},
        {"a text inside the image data", Png({{parts.header, split[0], text, split[1]}, {parts.end}}), false},
        // libpng leaves the damaged gAMA out, and the image data stops where it stood.
        {"a gAMA with a stale checksum inside the image data",
         Png({{parts.header, split[0], Stale(gamma), split[1]}, {parts.end}}), false},
        {"type 0 before the header", Png({{named(std::string(4, '\0')), parts.header}, data, {parts.end}}),
         false},
        {"type 0 between image data",
         Png({{parts.header, split[0], named(std::string(4, '\0')), split[1]}, {parts.end}}), false},
        {"tE1t after the image data", Png({{parts.header}, data, {named("tE1t"), parts.end}}), false},
        {"tE1t after dropped chunks after the image data",
         Png({{parts.header}, data, {text, unknown, named("tE1t"), parts.end}}), false},
    };
    // A digit, or the neighbours of the letters, in each place.
    const std::pair<const char*, std::string> badTypes[] = {{"1aaa", "1aaa"},
                                                            {"a1aa", "a1aa"},
                                                            {"aa1a", "aa1a"},
                                                            {"aaa1", "aaa1"},
                                                            {"@aaa", "@aaa"},
                                                            {"a[aa", "a[aa"},
                                                            {"aa`a", "aa`a"},
                                                            {"aaa{", "aaa{"},
                                                            {"a 0xC1 aa", "a\xC1"
                                                                          "aa"},
                                                            {"0", std::string(4, '\0')}};
    for (const auto& [label, bad] : badTypes)
        cases.push_back({std::string("type ") + label + " after the header",
                         Png({{parts.header, named(bad)}, data, {parts.end}}), false});
    return cases;
}

TEST_F(ImageFileTest, EachLoaderJudgesChunksAsAWholeReadingDoes)
{
    for (const PngColorType type : {PngColorType::RgbAlpha, PngColorType::Rgb}) {
        for (const VerdictCase& row : ChunkOrderCases(type)) {
            SCOPED_TRACE(row.name + (type == PngColorType::Rgb ? " (RGB)" : " (RGBA)"));
            const bool gdiplusLoads = row.gdiplusLoads.value_or(row.loads);
            EXPECT_EQ(Loads(row.png), type == PngColorType::RgbAlpha ? row.loads : gdiplusLoads);
            EXPECT_EQ(Loads<SkinScalableImage>(row.png), gdiplusLoads);
        }
    }
}

TEST_F(ImageFileTest, InterlacedDataThatEndsBeforeTheLastPassIsRefused)
{
    // The passes of an 8 x 8 picture: where each begins, how far apart its pixels stand, across and down.
    struct Pass {
        int x, y, dx, dy;
    };
    constexpr Pass Passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const std::string header =
        PngChunk("IHDR", BigEndian(8) + BigEndian(8) + "\x08\x06" + std::string(2, '\0') + '\1');
    std::string rows;
    for (std::size_t passes = 1; passes <= std::size(Passes); ++passes) {
        const Pass& pass = Passes[passes - 1];
        rows += UnfilteredRows((8 - pass.x + pass.dx - 1) / pass.dx, (8 - pass.y + pass.dy - 1) / pass.dy, 4,
                               '\x7F');
        const std::string png = JoinPng({header, PngChunk("IDAT", ZlibStream(rows)), PngChunk("IEND", "")});
        const bool whole = passes == std::size(Passes);
        EXPECT_EQ(Loads(png), whole) << passes << " passes";
        EXPECT_EQ(Loads<SkinScalableImage>(png), whole) << passes << " passes";
    }
}

TEST_F(ImageFileTest, AChangedByteIsFoundThoughImageDataGoesOnPastTheRows)
{
    // Stored, so that a change inflates; far past the rows, so that the reading need inflate no further. The
    // rows end early in a long chunk.
    const PngParts parts;
    const std::string stream = StoredZlibStream(parts.rows + std::string(200'000, '\0'));
    constexpr std::size_t FirstChunk = 150'000;
    const std::vector<std::string> sound{parts.header, PngChunk("IDAT", stream.substr(0, FirstChunk)),
                                         PngChunk("IDAT", stream.substr(FirstChunk)), parts.end};
    // Past the chunk's length and type, the stream's header, the block's header and the first filter byte.
    constexpr std::size_t FirstPixel = 8 + 2 + 5 + 1;
    const auto changed = [&](std::size_t chunk, std::size_t at) {
        std::vector<std::string> chunks = sound;
        chunks[chunk][at] ^= 0x01;
        return JoinPng(chunks);
    };
    ASSERT_TRUE(Loads(JoinPng(sound)));
    for (const auto& [where, png] : {std::pair("a pixel", changed(1, FirstPixel)),
                                     std::pair("the checksum of the end", changed(3, 8))}) {
        EXPECT_FALSE(Loads(png)) << where;
        EXPECT_FALSE(Loads<SkinScalableImage>(png)) << where;
    }
}

TEST_F(ImageFileTest, ADamagedCriticalChunkRefusesTheFileAndADamagedAncillaryOneDoesNot)
{
    // A palette of one grey that its transparency makes invisible. The PNG reader takes the picture only with
    // its transparency, and lowers each channel under an invisible pixel by one; GDI+ leaves it.
    constexpr COLORREF Under = RGB(100, 100, 100);
    constexpr COLORREF Lowered = RGB(99, 99, 99);
    const std::string header =
        PngChunk("IHDR", BigEndian(8) + BigEndian(6) + "\x08\x03" + std::string(3, '\0'));
    const std::string palette = PngChunk("PLTE", "\x7F\x7F\x7F");
    const std::string clear = PngChunk("tRNS", std::string(1, '\0'));
    const std::string data = PngChunk("IDAT", ZlibStream(UnfilteredRows(8, 6, 1, '\0')));
    const std::string end = PngChunk("IEND", "");
    const auto lowered = [&](const std::string& png) {
        return std::pair(Drawn<SkinStaticImage>(png, Lowered, Under),
                         Drawn<SkinScalableImage>(png, Lowered, Under));
    };
    using Drawn = std::pair<std::optional<int>, std::optional<int>>;
    EXPECT_EQ(lowered(JoinPng({header, palette, clear, data, end})), Drawn(48, 0));
    // libpng leaves out an ancillary chunk whose checksum does not fit, so the PNG reader does not take the
    // picture; GDI+ is given the chunk and judges it for itself, as it always was. A critical one refuses it.
    EXPECT_EQ(lowered(JoinPng({header, palette, Stale(clear), data, end})), Drawn(0, 0));
    EXPECT_EQ(lowered(JoinPng({header, Stale(palette), clear, data, end})), Drawn());
    EXPECT_EQ(lowered(JoinPng({Stale(header), palette, clear, data, end})), Drawn());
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
    const std::size_t blocksBefore = MeasureAllHeaps().blocks;
    const int loaded = loadMutants(3000);
    EXPECT_LT(MeasureAllHeaps().blocks, blocksBefore + 50);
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
