#pragma once

#include "shell/Page.h"

namespace Gallery {

/// Shows one page at PageSize: in its middle when it is larger, and scrolled by sliders when it is smaller.
class Viewport : public Panel {
public:
    /// Destroys the present page.
    void Clear();
    /// Shows a new page in place of the present one. Null if its window cannot be created.
    Page* Show(const PageInfo& info, Page::Reporter reporter);

    void ScrollDown(int pixels);

protected:
    void OnEngineCreate() override;

    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    SliderWidget& Slider(std::uint64_t id) { return static_cast<SliderWidget&>(*GetWidget(id)); }
    void PlaceSlider(std::uint64_t id, const CRect& rect, int hidden);
    void Layout();
    void PlacePage();
    void OnScroll(tagNotifyMsgHdr*, std::int64_t*) { PlacePage(); }

    SkinResourcePool m_skins;
    Panel m_clip;  ///< The page's parent, which keeps it off the sliders.
};

}  // namespace Gallery
