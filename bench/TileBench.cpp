// Tiling a translucent PNG picture, against one AlphaBlend for each tile.

#include "Benchmark.h"
#include "BlendTile.h"
#include "support/TempDir.h"

#include <mirel/SkinImage.h>

#include <stdexcept>

namespace Tarn::Bench {
namespace {

using namespace Mirel;
using namespace Testing;

Rgba Translucent(int x, int y)
{
    return {RGB(40 + x * 3, 90 + y * 2, 200), static_cast<std::uint8_t>(60 + x + y * 2)};
}

Result CompareTiling(SIZE tile, SIZE area)
{
    const TempDir dir;
    SkinRectResizableImage image;
    image.LoadImageW(SkinImage::PosCenter, WritePng(dir / L"tile.png", tile.cx, tile.cy, Translucent));
    const BlendTile blendTile(tile, Translucent);

    const Canvas ours(area.cx, area.cy, Colors::Gray);
    const Canvas reference(area.cx, area.cy, Colors::Gray);
    CDC& dc = *CDC::FromHandle(ours.Dc());
    Result result = Compare({[&] { image.DrawImage(dc, ours.Rect(), NoAlpha); }},
                            {[&] { blendTile.Fill(reference.Dc(), reference.Rect()); }});

    // The two round differently, and repeated drawing adds that up.
    constexpr int Tolerance = 8;
    if (ours.Snap().Distance(reference.Snap()) > Tolerance)
        throw std::runtime_error("the two sides drew different pictures");
    return result;
}

const Benchmark fillerTiles("tile-filler", [] { return CompareTiling({1, 24}, {800, 24}); });
const Benchmark smallTiles("tile-small", [] { return CompareTiling({8, 8}, {640, 360}); });
const Benchmark largeTiles("tile-large", [] { return CompareTiling({64, 64}, {1280, 720}); });

}  // namespace
}  // namespace Tarn::Bench
