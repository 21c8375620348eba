// Tiling a translucent PNG picture, against one AlphaBlend for each tile, and against a hand-written loop
// that composes the tiles over the target's pixels.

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
    ComposingTile composingTile(tile, Translucent);

    const Canvas ours(area.cx, area.cy, Colors::Gray);
    const Canvas reference(area.cx, area.cy, Colors::Gray);
    const Canvas strongest(area.cx, area.cy, Colors::Gray);
    CDC& dc = *CDC::FromHandle(ours.Dc());
    const Work drawOurs{[&] { image.DrawImage(dc, ours.Rect(), NoAlpha); }};
    const Work blend{[&] { blendTile.Fill(reference.Dc(), reference.Rect()); }};
    const Work compose{[&] { composingTile.Fill(strongest.Dc(), strongest.Rect()); }};

    // Once over the plain background: repeated blends would all end in the colours of the tile.
    for (const Work* work : {&drawOurs, &blend, &compose})
        work->run();
    RequireSamePicture(ours.Snap(), reference.Snap(), "one AlphaBlend for each tile");
    RequireSamePicture(ours.Snap(), strongest.Snap(), "the composing loop");
    return Compare(drawOurs, blend, compose);
}

const Benchmark fillerTiles("tile-filler", [] { return CompareTiling({1, 24}, {800, 24}); });
const Benchmark smallTiles("tile-small", [] { return CompareTiling({8, 8}, {640, 360}); });
const Benchmark largeTiles("tile-large", [] { return CompareTiling({64, 64}, {1280, 720}); });

}  // namespace
}  // namespace Tarn::Bench
