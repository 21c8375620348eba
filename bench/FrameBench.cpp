// Repainting a frame full of skinned buttons, against hand-written Win32 code that draws the same scene: once
// tile by tile, and once with each button's face composed beforehand.

#include "Benchmark.h"
#include "BlendTile.h"
#include "support/GdiLeakCheck.h"
#include "support/Input.h"
#include "support/TempDir.h"

#include <mirel/ButtonWidget.h>
#include <mirel/DrawHelper.h>
#include <mirel/Frame.h>
#include <mirel/SkinImage.h>
#include <mirel/SkinResource.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarn::Bench {
namespace {

using namespace Mirel;
using namespace Testing;

constexpr SIZE ClientSize{1280, 720};
constexpr int Columns = 10;
constexpr int Rows = 20;
constexpr SIZE ButtonSize{120, 28};
constexpr SIZE CapSize{6, ButtonSize.cy};
constexpr SIZE FillerSize{1, ButtonSize.cy};
constexpr COLORREF Background = RGB(30, 38, 43);

Rgba Face(int x, int y)
{
    return {RGB(x * 8, 160 - y * 2, 190), static_cast<std::uint8_t>(220 - y * 3)};
}

struct Button {
    CRect rect;
    std::wstring text;
};

std::vector<Button> MakeScene()
{
    std::vector<Button> scene;
    for (int index = 0; index < Columns * Rows; ++index) {
        const CPoint corner(index % Columns * ClientSize.cx / Columns,
                            index / Columns * ClientSize.cy / Rows);
        scene.push_back({CRect(corner, ButtonSize), L"Camera " + std::to_wstring(index + 1)});
    }
    return scene;
}

/// The face of a whole button, as the caps and the filler make it.
Rgba WholeFace(int x, int y)
{
    if (x < CapSize.cx)
        return Face(x, y);
    if (x >= ButtonSize.cx - CapSize.cx)
        return Face(x - (ButtonSize.cx - CapSize.cx), y);
    return Face(0, y);
}

/// Keeps its back buffer, its pictures and its brush from one paint to the next.
class HandPainter {
public:
    HandPainter(HFONT font, std::function<void(HDC, const CRect&)> drawFace) : m_drawFace(std::move(drawFace))
    {
        ::SelectObject(m_buffer.Dc(), font);
        ::SetBkMode(m_buffer.Dc(), TRANSPARENT);
        ::SetTextColor(m_buffer.Dc(), Colors::White);
    }

    void Paint(HWND window) const
    {
        PAINTSTRUCT paint;
        const HDC target = ::BeginPaint(window, &paint);
        const HDC dc = m_buffer.Dc();
        ::FillRect(dc, &paint.rcPaint, m_background);
        for (const auto& [rect, text] : m_scene) {
            m_drawFace(dc, rect);
            RECT textRect = rect;
            ::DrawTextW(dc, text.c_str(), -1, &textRect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        }
        ::BitBlt(target, 0, 0, ClientSize.cx, ClientSize.cy, dc, 0, 0, SRCCOPY);
        ::EndPaint(window, &paint);
    }

private:
    std::function<void(HDC, const CRect&)> m_drawFace;
    std::vector<Button> m_scene = MakeScene();
    Canvas m_buffer{ClientSize.cx, ClientSize.cy};
    CBrush m_background{Background};
};

/// Lays the caps and the filler tile by tile, each with an AlphaBlend of its own.
class TiledFace {
public:
    void operator()(HDC dc, const CRect& rect) const
    {
        m_cap->Fill(dc, {rect.left, rect.top, rect.left + CapSize.cx, rect.bottom});
        m_filler->Fill(dc, {rect.left + CapSize.cx, rect.top, rect.right - CapSize.cx, rect.bottom});
        m_cap->Fill(dc, {rect.right - CapSize.cx, rect.top, rect.right, rect.bottom});
    }

private:
    std::shared_ptr<const BlendTile> m_cap = std::make_shared<BlendTile>(CapSize, Face);
    std::shared_ptr<const BlendTile> m_filler = std::make_shared<BlendTile>(FillerSize, Face);
};

/// Lays the face of the whole button, composed once, with one AlphaBlend.
class ComposedFace {
public:
    void operator()(HDC dc, const CRect& rect) const { m_face->Fill(dc, rect); }

private:
    std::shared_ptr<const BlendTile> m_face = std::make_shared<BlendTile>(ButtonSize, WholeFace);
};

/// Both sides paint this one window, so that the screen treats them alike.
class SceneFrame : public Frame {
public:
    void Open(SkinResource* skin, CFont& font)
    {
        if (!Create())
            throw std::runtime_error("the frame did not open");
        SetColorTone(Background, Background);
        SetDefaultFont(&font);
        for (const auto& [rect, text] : MakeScene()) {
            auto button = std::make_unique<ButtonWidget>();
            button->Create(GenerateWidgetId(), rect, skin, nullptr);
            button->SetText(text);
            AddWidget(button.release());
        }
        CRect window(CPoint(50, 50), ClientSize);
        ::AdjustWindowRect(&window, GetStyle(), FALSE);
        MoveWindow(window);
        ShowWindow(SW_SHOW);
        PumpMessages();
    }

    /// By the toolkit when there is no painter.
    void Repaint(const HandPainter* painter)
    {
        m_painter = painter;
        Invalidate(FALSE);
        UpdateWindow();
        m_painter = nullptr;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT || !m_painter)
            return Frame::WindowProc(message, wParam, lParam);
        m_painter->Paint(m_hWnd);
        return 0;
    }

private:
    const HandPainter* m_painter = nullptr;
};

/// The window is made black first, so that no side can pass with what another left in it.
Snapshot PaintOverBlack(SceneFrame& frame, const HandPainter* painter)
{
    CClientDC(&frame).FillSolidRect(CRect(CPoint(0, 0), ClientSize), Colors::Black);
    frame.Repaint(painter);
    return Snapshot::OfClient(frame.m_hWnd);
}

void CheckScene(SceneFrame& frame, const HandPainter& tiled, const HandPainter& composed)
{
    const Snapshot ours = PaintOverBlack(frame, nullptr);
    RequireSamePicture(ours, PaintOverBlack(frame, &tiled), "the tiles");
    RequireSamePicture(ours, PaintOverBlack(frame, &composed), "the composed faces");
    if (GdiObjectsLeakedBy([&] { frame.Repaint(nullptr); }) != 0)
        throw std::runtime_error("repainting leaks GDI objects");
}

Result CompareRepainting()
{
    const TempDir dir;
    const std::wstring cap = WritePng(dir / L"cap.png", CapSize.cx, CapSize.cy, Face);
    const std::wstring filler = WritePng(dir / L"filler.png", FillerSize.cx, FillerSize.cy, Face);
    SkinResourcePool pool;
    SkinResource* skin = pool.AddResource(1);
    skin->AddImage(ButtonSkinSlots::Background, new SkinHorzResizableImage(cap, filler, cap));
    skin->AddImage(ButtonSkinSlots::TextColor, new SkinColorImage(Colors::White));

    CFont font;
    font.Attach(DrawHelper::CreateFontW(L"Arial", -13, FALSE, FALSE, FALSE, FALSE, 0));
    const HandPainter tiled(font, TiledFace());
    const HandPainter composed(font, ComposedFace());

    Mouse().Park();
    const auto close = [](SceneFrame* frame) { frame->DestroyWindow(); };
    auto* opened = new SceneFrame;
    opened->Open(skin, font);
    const std::unique_ptr<SceneFrame, decltype(close)> frame(opened);
    CheckScene(*frame, tiled, composed);
    return Compare({[&] { frame->Repaint(nullptr); }}, {[&] { frame->Repaint(&tiled); }},
                   {[&] { frame->Repaint(&composed); }});
}

const Benchmark frameRepaint("frame-repaint", CompareRepainting);

}  // namespace
}  // namespace Tarn::Bench
