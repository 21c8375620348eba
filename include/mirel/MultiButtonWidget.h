#pragma once

#include <mirel/FontResource.h>
#include <mirel/PressTracker.h>
#include <mirel/Widget.h>

#include <string>
#include <vector>

namespace Tarn::Mirel {

// Where a region button's text stands in the whole widget: without a bit, in its middle.
inline constexpr std::uint32_t MultiButtonTextLeft = 0x1;
inline constexpr std::uint32_t MultiButtonTextRight = 0x2;
inline constexpr std::uint32_t MultiButtonTextTop = 0x4;
inline constexpr std::uint32_t MultiButtonTextBottom = 0x8;
inline constexpr std::uint32_t MultiButtonTextMultiLine = 0x10;

struct MultiButtonSkinSlots {
    enum : std::uint64_t {
        Background,  ///< In the widget's skin. The others are in each region button's own.

        Button,  ///< These four are drawn over the whole widget.
        ButtonPressed,
        ButtonHover,
        ButtonDisabled,

        TextColor,
        TextColorPressed,
        TextColorHover,
        TextColorDisabled
    };
};

/// Several buttons of any polygon shape on one background, such as a direction pad. Where they overlap, the
/// first takes the mouse and the last is drawn on top.
/// Sends WidgetCmdPress, and for a release over the same button WidgetCmdClick and WidgetCmdRelease, all
/// under that button's id. Neither WidgetStyleDisabled nor EnableButton stops the commands.
/// The operations that take an id answer 0 for one that is not in use.
class MIREL_API MultiButtonWidget : public Widget,
                                    public WidgetSizeEvent,
                                    public WidgetDrawEvent,
                                    public WidgetMouseEvent {
public:
    MultiButtonWidget();
    ~MultiButtonWidget() override;

    /// The points are in pixels of the first of the button's four images that has a size, and scale with the
    /// widget; without such an image they count, unscaled, from the widget's corner. The text is only kept:
    /// SetButtonText gives the one that is drawn. The skin stays the caller's and the font is taken over.
    /// 0 for null points or an id in use; the font then stays the caller's. Does not redraw.
    int AddButton(std::uint64_t id, const POINT* points, std::uint64_t count, const wchar_t* text,
                  SkinResource* skin, FontResource* font);
    int IsExistButton(std::uint64_t id) const { return GetRegionButton(id) != nullptr; }
    std::uint64_t GetButtonCount() const { return m_buttons.size(); }

    int GetButtonText(std::uint64_t id, std::wstring& text) const;
    /// The format is made of the MultiButtonText bits.
    int SetButtonText(std::uint64_t id, const std::wstring& text, std::uint32_t format);

    /// Changes only the look: a disabled button still sends its commands.
    int EnableButton(std::uint64_t id, int enable);
    int IsEnableButton(std::uint64_t id) const;
    /// Latches a button in its pressed look. The mouse never changes this.
    int SetPressedButton(std::uint64_t id, int pressed);
    int IsPressedButton(std::uint64_t id) const;

    int RemoveButton(std::uint64_t id);
    void RemoveAllButtons();

protected:
    struct RegionButton {
        std::uint64_t id = NoId;
        std::vector<POINT> scaledPoints;
        std::vector<POINT> designPoints;
        CRgn region;
        int enabled = 1;
        CSize designSize{0, 0};
        std::uint32_t textFormat = 0;
        std::wstring text;
        std::wstring addedText;
        int sticky = 0;
        SkinResource* skin = nullptr;
        std::unique_ptr<FontResource> font;

        void SetShape(std::vector<POINT> points);
    };

    void OnDestroy() override;
    void OnSize(const RECT& rect) override;
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    void OnMouseCaptureChanged() override;

    /// Null for an id that is not in use.
    RegionButton* GetRegionButton(std::uint64_t id) const;
    void RecalcLayout();

private:
    int IndexOf(std::uint64_t id) const;
    int IndexAt(CPoint point) const;
    int SetFlag(std::uint64_t id, int RegionButton::*flag, int value);
    void DrawButton(CDC& dc, int index);

    PressTracker m_tracker{*this};
    std::vector<std::unique_ptr<RegionButton>> m_buttons;
};

}  // namespace Tarn::Mirel
