// One step of a drag over a fully selected motion zone, against drawing such a zone in plain GDI.
//
// Under Wine a TransparentBlt costs over a hundred times as much as a small BitBlt, whatever its size, and
// that is nearly all of the reference's time. The control stamps its hatches through a mask instead. So that
// the small ratio cannot hide a slower control, it is also compared with the strongest hand-written code:
// bare masked blits into a kept buffer, and one blit of it to the window.

#include "Benchmark.h"
#include "support/HostWindow.h"
#include "support/Pixels.h"
#include "support/TestSkin.h"

#include <mirel/MotionSetCtrl.h>

#include <stdexcept>

namespace Tarn::Bench {
namespace {

using namespace Mirel;
using namespace Testing;
using Slots = MotionSetSkinSlots;

const CRect Client(0, 0, 1280, 720);
const CSize PictureSize(640, 360);
constexpr int Blocks = 64;

CPoint Corner(int column, int row)
{
    return {column * (Client.Width() - 1) / Blocks, row * (Client.Height() - 1) / Blocks};
}

class BareZone {
public:
    BareZone()
    {
        for (int y = 0; y < PictureSize.cy; ++y)
            m_picture.Fill(RGB(30, y / 2, 160), {0, y, PictureSize.cx, y + 1});
        for (int y = 0; y < HatchSide; ++y) {
            for (int x = 1 - y % 2; x < HatchSide; x += 2) {
                ::SetPixel(m_hatch.Dc(), x, y, SlotColor(Slots::SelectedColor));
                ::SetPixel(m_lines.Dc(), x, y, SlotColor(Slots::SelectedColor));
                ::SetPixel(m_mask.Dc(), x, y, Colors::Black);
            }
        }
        ::SetStretchBltMode(m_buffer.Dc(), COLORONCOLOR);
        ::SelectObject(m_buffer.Dc(), ::GetStockObject(DC_PEN));
        ::SetDCPenColor(m_buffer.Dc(), SlotColor(Slots::GridColor));
    }

    HBITMAP CopyPicture() const
    {
        return static_cast<HBITMAP>(
            ::CopyImage(::GetCurrentObject(m_picture.Dc(), OBJ_BITMAP), IMAGE_BITMAP, 0, 0, 0));
    }

    void DrawTransparent() const
    {
        Draw([&](HDC dc, CPoint at, CSize size) {
            ::TransparentBlt(dc, at.x, at.y, size.cx, size.cy, m_hatch.Dc(), 0, 0, size.cx, size.cy,
                             Colors::White);
        });
    }

    void DrawMasked() const
    {
        Draw([&](HDC dc, CPoint at, CSize size) {
            ::BitBlt(dc, at.x, at.y, size.cx, size.cy, m_mask.Dc(), 0, 0, SRCAND);
            ::BitBlt(dc, at.x, at.y, size.cx, size.cy, m_lines.Dc(), 0, 0, SRCPAINT);
        });
    }

    /// And shows the result in the window.
    void DrawMaskedOnScreen(HWND window) const
    {
        DrawMasked();
        const HDC screen = ::GetDC(window);
        ::BitBlt(screen, 0, 0, Client.right, Client.bottom, m_buffer.Dc(), 0, 0, SRCCOPY);
        ::ReleaseDC(window, screen);
    }

    Snapshot Picture() const { return m_buffer.Snap(); }
    void Clear() { m_buffer.Fill(Colors::Black); }

private:
    static constexpr int HatchSide = 32;

    template <class Hatch>
    void Draw(Hatch hatch) const
    {
        const HDC dc = m_buffer.Dc();
        ::StretchBlt(dc, 0, 0, Client.right, Client.bottom, m_picture.Dc(), 0, 0, PictureSize.cx,
                     PictureSize.cy, SRCCOPY);
        for (int row = 0; row < Blocks; ++row) {
            for (int column = 0; column < Blocks; ++column) {
                const CPoint at = Corner(column, row);
                hatch(dc, at, Corner(column + 1, row + 1) - at);
            }
        }
        for (int line = 0; line <= Blocks; ++line) {
            const CPoint at = Corner(line, line);
            ::MoveToEx(dc, at.x, 0, nullptr);
            ::LineTo(dc, at.x, Client.bottom);
            ::MoveToEx(dc, 0, at.y, nullptr);
            ::LineTo(dc, Client.right, at.y);
        }
    }

    Canvas m_picture{PictureSize.cx, PictureSize.cy};
    Canvas m_hatch{HatchSide, HatchSide, Colors::White};
    Canvas m_mask{HatchSide, HatchSide, Colors::White};
    Canvas m_lines{HatchSide, HatchSide, Colors::Black};
    Canvas m_buffer{Client.right, Client.bottom};
};

const Benchmark repaint("motion-repaint", [] {
    BareZone bare;
    TestSkin skin;
    skin.FillRange(Slots::GridColor, Slots::TestColor);
    // With the preview in the selection's colour, a drag shows the very picture of the bare loops.
    skin.Set(Slots::SelectPreviewColor, new SkinColorImage(SlotColor(Slots::SelectedColor)));
    HostWindow host(Client);
    MotionSetCtrl control;
    control.Create(1, &host, Client, skin, nullptr);
    control.SetBackgroundImage(bare.CopyPicture());
    control.SetBlockCount(0, Blocks);
    control.SetAll(0);

    // The pointer goes to and fro between two blocks, so that every step changes the preview.
    control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    control.UpdateWindow();
    int step = 0;
    const auto dragStep = [&] {
        const CPoint to = Corner(40 + ++step % 2, 40);
        control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        if (!::GetUpdateRect(control, nullptr, FALSE))
            throw std::runtime_error("the drag step changed nothing");
        control.UpdateWindow();
    };

    // Each side draws its picture once, over a black one.
    CClientDC(&control).FillSolidRect(Client, Colors::Black);
    dragStep();
    const Snapshot ours = Snapshot::OfClient(control);
    bare.DrawTransparent();
    RequireSamePicture(ours, bare.Picture(), "the TransparentBlt loop");
    bare.Clear();
    bare.DrawMasked();
    RequireSamePicture(ours, bare.Picture(), "the masked blits");
    CClientDC(&control).FillSolidRect(Client, Colors::Black);
    bare.DrawMaskedOnScreen(control);
    RequireSamePicture(ours, Snapshot::OfClient(control), "the masked blits on the screen");

    // Each step of ours must paint the whole window anew.
    return Compare({dragStep}, {[&] { bare.DrawTransparent(); }},
                   {[&] { bare.DrawMaskedOnScreen(control); }});
});

}  // namespace
}  // namespace Tarn::Bench
