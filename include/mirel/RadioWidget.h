#pragma once

#include <mirel/ToggleWidget.h>

namespace Tarn::Mirel {

inline constexpr std::uint32_t RadioStyleCenter = ToggleStyleCenter;
inline constexpr std::uint32_t RadioStyleRight = ToggleStyleRight;
inline constexpr std::uint32_t RadioStyleTop = ToggleStyleTop;
inline constexpr std::uint32_t RadioStyleBottom = ToggleStyleBottom;
inline constexpr std::uint32_t RadioStyleMultiLine = ToggleStyleMultiLine;

struct RadioSkinSlots {
    enum : std::uint64_t {
        Unchecked,
        UncheckedPressed,
        UncheckedHover,
        UncheckedDisabled,

        Checked,
        CheckedPressed,
        CheckedHover,
        CheckedDisabled,

        TextColor,
        TextColorPressed,
        TextColorHover,
        TextColorDisabled
    };
};

/// A radio button. A click checks it, and sends WidgetCmdClick even when it was checked already.
class MIREL_API RadioWidget : public ToggleWidget {
public:
    RadioWidget();
    ~RadioWidget() override;

    /// Redraws, and sends no command. Checking the button clears the other radio buttons of the first
    /// RadioGroup of its window that holds its id, except those that are frame widgets.
    void SetCheck(int checked);
    /// The value as SetCheck got it.
    int IsChecked() const { return m_checked; }

private:
    LookSlots SlotsOfState() const override;
    void ApplyClick() override;
    void ClearRestOfGroup();

    int m_checked = 0;
};

}  // namespace Tarn::Mirel
