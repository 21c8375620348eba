/*
 * Paints a picture, a pie and a label once as a whole and once in small pieces, and expects the
 * same pixels, so no widget may skip something that a clip box still touches.
 */
#include "WidgetTest.h"

#include <mirel/LabelWidget.h>
#include <mirel/PictureWidget.h>
#include <mirel/Pie3dWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

/// Drawing that the clip box hides is skipped. Nothing else may be.
class ClippedDrawingTest : public WidgetTest {};

TEST_F(ClippedDrawingTest, RepaintingInPiecesGivesTheSamePicture)
{
    constexpr std::uint64_t Stretched = 30;
    // Matches no widget's edges, so the seams cut through them.
    constexpr int Piece = 13;
    const CRect scene(0, 0, 170, 70);
    CClientDC dc(&host);
    CBitmap black;
    black.CreateCompatibleBitmap(&dc, 4, 4);
    skin.Set(Stretched, new SkinScalableImage(static_cast<HBITMAP>(black)));

    host.Add<PictureWidget>(1, {12, 12, 40, 53}, skin).SetState(Stretched);
    host.Add<Pie3dWidget>(2, {51, 12, 105, 66}, skin).AddPie(0, 1, TRUE, 0);
    host.Add<LabelWidget>(3, {116, 12, 157, 40}, skin, LabelStyleEdgeLeft).SetText(L"WWWWWW");
    const Snapshot whole = Snap().Crop(scene);
    // Proves that there is something to compare.
    for (const CPoint inked : {CPoint(25, 30), CPoint(80, 30)})
        ASSERT_NE(whole.At(inked), Colors::White);

    // Any pixel that no piece repaints stays magenta.
    dc.FillSolidRect(&scene, Colors::Magenta);
    for (int y = 0; y < scene.bottom; y += Piece) {
        for (int x = 0; x < scene.right; x += Piece)
            host.RedrawWindow(CRect(x, y, x + Piece, y + Piece));
    }
    EXPECT_EQ(Snap().Crop(scene), whole);
}

}  // namespace
}  // namespace Tarn::Testing
