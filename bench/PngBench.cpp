// Loading small PNG files that hold much that decides no pixel, or image data that goes on past the rows,
// against loading the same picture saved plainly: one IDAT and no ancillary chunk. Each loader meets the file
// that costs it most; the line shows the loader that fares worse, the remark both.

#include "Benchmark.h"
#include "support/HostilePng.h"
#include "support/TempDir.h"

#include <mirel/SkinImage.h>

#include <algorithm>
#include <utility>

namespace Tarn::Bench {
namespace {

using namespace Mirel;
using namespace Testing;

/// How often each file is timed to find the worst.
constexpr int Trials = 3;

struct Written {
    std::string name;
    std::wstring hostile;
    std::wstring plain;
};

/// Each kind of file, with an alpha channel and without, so that the PNG reader's fallback to GDI+ runs too.
std::vector<Written> WriteAll(const TempDir& dir)
{
    std::vector<Written> written;
    for (const PngAlpha alpha : {PngAlpha::With, PngAlpha::Without}) {
        std::vector<HostilePng> files = HostilePngs(alpha);
        std::ranges::move(LargeChunkPngs(alpha), std::back_inserter(files));
        for (const HostilePng& file : files) {
            const std::wstring number = std::to_wstring(written.size());
            written.push_back({file.name, dir.WriteText(L"hostile" + number + L".png", file.bytes),
                               dir.WriteText(L"plain" + number + L".png", file.plain)});
        }
    }
    return written;
}

template <class Kind>
Work Loading(const std::wstring& path)
{
    return {[path] { Kind image(path); }};
}

double FastestOf(const Work& work)
{
    double fastest = TimeOnce(work);
    for (int trial = 1; trial < Trials; ++trial)
        fastest = std::min(fastest, TimeOnce(work));
    return fastest;
}

/// The file that costs the loader most against its plain picture, compared at length.
template <class Kind>
std::pair<Result, std::string> Worst(const std::vector<Written>& files)
{
    const Written* worst = nullptr;
    double worstRatio = 0;
    for (const Written& file : files) {
        const double ratio = FastestOf(Loading<Kind>(file.hostile)) / FastestOf(Loading<Kind>(file.plain));
        if (ratio > worstRatio)
            std::tie(worst, worstRatio) = std::pair(&file, ratio);
    }
    return {Compare(Loading<Kind>(worst->hostile), Loading<Kind>(worst->plain)), worst->name};
}

/// The one of the loaders' results that fares worse, with the remark that tells of both.
Result Worse(Result reader, Result gdiplus, std::string remark)
{
    const auto ratio = [](const Result& result) { return result.oursSeconds / result.referenceSeconds; };
    Result& worse = ratio(reader) > ratio(gdiplus) ? reader : gdiplus;
    worse.remark = std::move(remark);
    return worse;
}

const Benchmark hostile("png-hostile", [] {
    const TempDir dir;
    const std::vector<Written> files = WriteAll(dir);
    auto [reader, readerFile] = Worst<SkinStaticImage>(files);
    auto [gdiplus, gdiplusFile] = Worst<SkinScalableImage>(files);
    const std::string remark = "PNG reader " + RatioText(reader) + " for \"" + readerFile + "\", GDI+ " +
                               RatioText(gdiplus) + " for \"" + gdiplusFile + '"';
    return Worse(reader, gdiplus, remark);
});

/// Loading a file with a transparency chunk twice as long as another's, through each loader.
std::pair<Result, Result> TwiceAsLong(const TempDir& dir, std::uint64_t size)
{
    const std::wstring twice =
        dir.WriteText(L"twice.png", LongTransparencyPng(PngAlpha::With, 2 * size).bytes);
    const std::wstring once = dir.WriteText(L"once.png", LongTransparencyPng(PngAlpha::With, size).bytes);
    return {Compare(Loading<SkinStaticImage>(twice), Loading<SkinStaticImage>(once)),
            Compare(Loading<SkinScalableImage>(twice), Loading<SkinScalableImage>(once))};
}

/// A transparency chunk twice as long costs a reading at most twice as much: 32 MB against 16 MB, which
/// libpng does not hold, and in the remark 8,000,000 bytes against half as many, which it does.
const Benchmark largeChunk("png-large-chunk", [] {
    const TempDir dir;
    const auto [reader, gdiplus] = TwiceAsLong(dir, 16'000'000);
    const auto [heldReader, heldGdiplus] = TwiceAsLong(dir, 4'000'000);
    return Worse(reader, gdiplus,
                 "32 MB against 16 MB: PNG reader " + RatioText(reader) + ", GDI+ " + RatioText(gdiplus) +
                     "; 8 MB against 4 MB: PNG reader " + RatioText(heldReader) + ", GDI+ " +
                     RatioText(heldGdiplus));
});

}  // namespace
}  // namespace Tarn::Bench
