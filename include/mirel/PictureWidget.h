#pragma once

#include <mirel/Widget.h>

namespace Tarn::Mirel {

/// The image keeps its shape, in the middle of the widget. One without a size, such as a colour, fills it.
inline constexpr std::uint32_t PictureStyleFit = 0x1;
inline constexpr std::uint32_t PictureStyleBorder = 0x2;

/// Each state shows the image in the slot of its own number.
struct PictureSkinSlots {
    enum : std::uint64_t { Default };  ///< State 0, and every state that has no image.
};

/// One image of its skin, drawn over the whole widget. Every setter redraws.
class MIREL_API PictureWidget : public Widget, public WidgetDrawEvent {
public:
    PictureWidget();
    ~PictureWidget() override;

    std::uint64_t GetState() const { return m_state; }
    void SetState(std::uint64_t state);

    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(COLORREF color);
    std::uint64_t GetBorderWidth() const { return m_borderWidth; }
    /// The pen is centred on the widget's outermost pixels, so a wide one reaches outside.
    void SetBorderWidth(std::uint64_t width);

protected:
    void OnDraw(CDC& dc, const CRect& update) override;

    /// The largest rectangle of the source's shape in the middle of the target.
    static void GetAspectRatioRect(RECT& fitted, const RECT& source, const RECT& target);

private:
    void DrawBorder(CDC& dc) const;

    std::uint64_t m_state = 0;
    COLORREF m_borderColor = 0;
    std::uint64_t m_borderWidth = 1;
};

}  // namespace Tarn::Mirel
