// One step of a drag over a fully selected motion zone, against drawing such a zone in plain GDI.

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
            for (int x = 1 - y % 2; x < HatchSide; x += 2)
                ::SetPixel(m_hatch.Dc(), x, y, SlotColor(Slots::SelectedColor));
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

    void Draw() const
    {
        const HDC dc = m_buffer.Dc();
        ::StretchBlt(dc, 0, 0, Client.right, Client.bottom, m_picture.Dc(), 0, 0, PictureSize.cx,
                     PictureSize.cy, SRCCOPY);
        for (int row = 0; row < Blocks; ++row) {
            for (int column = 0; column < Blocks; ++column) {
                const CPoint at = Corner(column, row);
                const CSize size = Corner(column + 1, row + 1) - at;
                ::TransparentBlt(dc, at.x, at.y, size.cx, size.cy, m_hatch.Dc(), 0, 0, size.cx, size.cy,
                                 Colors::White);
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

    Snapshot Snap() const { return m_buffer.Snap(); }

private:
    static constexpr int HatchSide = 32;

    Canvas m_picture{PictureSize.cx, PictureSize.cy};
    Canvas m_hatch{HatchSide, HatchSide, Colors::White};
    Canvas m_buffer{Client.right, Client.bottom};
};

const Benchmark repaint("motion-repaint", [] {
    const BareZone bare;
    TestSkin skin;
    skin.FillRange(Slots::GridColor, Slots::TestColor);
    HostWindow host(Client);
    MotionSetCtrl control;
    control.Create(1, &host, Client, skin, nullptr);
    control.SetBackgroundImage(bare.CopyPicture());
    control.SetBlockCount(0, Blocks);
    control.SetAll(0);

    bare.Draw();
    if (Snapshot::OfClient(control) != bare.Snap())
        throw std::runtime_error("the two sides drew different pictures");

    // The pointer goes to and fro between two blocks, so that every step changes the preview.
    control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    int step = 0;
    const auto dragStep = [&] {
        const CPoint to = Corner(40 + ++step % 2, 40);
        control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        if (!::GetUpdateRect(control, nullptr, FALSE))
            throw std::runtime_error("the drag step changed nothing");
        control.UpdateWindow();
    };
    return Compare({dragStep}, {[&] { bare.Draw(); }});
});

}  // namespace
}  // namespace Tarn::Bench
