#pragma once

#include <mirel/Widget.h>

#include <string>

namespace Tarn::Mirel {

/// Only the caption and the title line.
inline constexpr std::uint32_t GroupStyleNoFrame = 0x1;

struct GroupSkinSlots {
    enum : std::uint64_t {
        Frame,      ///< Caption and title line stay between its two top corners.
        TitleLine,  ///< Runs on from the caption. The two are centred on each other by its PosWhole height.
        CaptionColor
    };
};

/// A frame around related widgets, with a caption at its top left. It holds none of them.
class MIREL_API GroupWidget : public Widget, public WidgetDrawEvent {
public:
    GroupWidget();
    ~GroupWidget() override;

    /// Valid until the caption changes.
    const wchar_t* GetText() const { return m_caption.c_str(); }
    /// Redraws.
    void SetText(const std::wstring& caption);

protected:
    void OnDraw(CDC& dc, const CRect& update) override;

private:
    std::wstring m_caption;
};

}  // namespace Tarn::Mirel
