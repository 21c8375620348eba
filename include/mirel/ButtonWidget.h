#pragma once

#include <mirel/PressTracker.h>
#include <mirel/Widget.h>

#include <string>

namespace Tarn::Mirel {

// Without an alignment bit the text is centred. Left wins over right, and top over bottom.
inline constexpr std::uint32_t ButtonStyleLeft = 0x1;
inline constexpr std::uint32_t ButtonStyleRight = 0x2;
inline constexpr std::uint32_t ButtonStyleTop = 0x4;
/// Also moves the left edge of the text to 8 pixels before the middle.
inline constexpr std::uint32_t ButtonStyleBottom = 0x8;
/// The same as ButtonStyleLeft.
inline constexpr std::uint32_t ButtonStyleTextLeft = 0x10;
/// The same as ButtonStyleTop.
inline constexpr std::uint32_t ButtonStyleTextTop = 0x20;
inline constexpr std::uint32_t ButtonStyleMultiLine = 0x40;
/// The icon stands above the text, not left of it.
inline constexpr std::uint32_t ButtonStyleIconTop = 0x80;
/// The icon fills the button inside the icon margin. Wins over ButtonStyleFitIcon.
inline constexpr std::uint32_t ButtonStyleStretchIcon = 0x100;
/// The same, keeping the icon's shape.
inline constexpr std::uint32_t ButtonStyleFitIcon = 0x200;
/// A strip with a drop arrow at the right. Takes effect at Create or the next change of size.
inline constexpr std::uint32_t ButtonStyleSplit = 0x400;

/// A missing sticky image falls back to the pressed one, and a missing icon to the normal icon of its state.
struct ButtonSkinSlots {
    enum : std::uint64_t {
        Background,
        BackgroundPressed,
        BackgroundSticky,
        BackgroundHover,
        BackgroundDisabled,

        TextColor,
        TextColorPressed,
        TextColorSticky,
        TextColorHover,
        TextColorDisabled,

        // Add the icon state to these.
        Icon = 10,
        IconPressed = 61,
        IconSticky = 112,
        IconHover = 163,
        IconDisabled = 214,

        ArrowBackground = 265,
        ArrowBackgroundPressed,  ///< Its width is the width of the arrow strip.
        ArrowBackgroundSticky,
        ArrowBackgroundHover,
        ArrowBackgroundDisabled,

        ArrowGlyph,
        ArrowGlyphPressed,
        ArrowGlyphSticky,
        ArrowGlyphHover,
        ArrowGlyphDisabled
    };
};

/// A push button with an optional text, icon and drop arrow.
/// Sends WidgetCmdPress, WidgetCmdDoubleClick, WidgetCmdClick for a release over the pressed part, and then
/// WidgetCmdRelease for every release that it sees. The commands do not tell the arrow from the main part.
class MIREL_API ButtonWidget : public Widget,
                               public WidgetDrawEvent,
                               public WidgetMouseEvent,
                               public WidgetSizeEvent {
public:
    enum : std::uint64_t { IconStateCount = 50 };

    ButtonWidget();
    ~ButtonWidget() override;

    void GetText(std::wstring& text) const { text = m_text; }
    void SetText(const std::wstring& text);

    /// Latches the button in its sticky look. The mouse never changes this.
    void SetPressed(int pressed);
    int IsPressed() const { return m_sticky; }

    /// Picks one of the skin's icons. 0 for a state that is not below IconStateCount.
    int SetIconState(std::uint64_t state);
    std::uint64_t GetIconState() const { return m_iconState; }

    /// The size of the text on one line together with the first icon. The arrow strip is not counted.
    void GetTightSize(int& cx, int& cy);
    /// The insets of a stretched or fitted icon. Does not redraw.
    void SetMarginStretchIcon(CRect margin) { m_iconMargin = margin; }

protected:
    int OnCreate() override;
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDoubleClick(CPoint point) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    void OnMouseCaptureChanged() override;
    void OnSize(const RECT& rect) override;

    void RecalcLayout();
    /// The largest rectangle of the source's shape in the middle of the target.
    static void GetAspectRatioRect(RECT& fitted, const RECT& source, const RECT& target);

private:
    int PartAt(CPoint point) const;
    CRect PlaceIcon(CSize size, CRect& textRect) const;
    void DrawCaption(CDC& dc, COLORREF color, CRect rect);
    void Redraw();

    PressTracker m_tracker{*this, PressTracker::RedrawScope::WidgetRect};
    CRect m_mainRect{0, 0, 0, 0};
    CRect m_arrowRect{0, 0, 0, 0};
    CRect m_iconMargin{0, 0, 0, 0};
    std::wstring m_text;
    int m_sticky = 0;
    std::uint64_t m_iconState = 0;
};

}  // namespace Tarn::Mirel
