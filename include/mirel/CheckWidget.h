#pragma once

#include <mirel/ToggleWidget.h>

namespace Tarn::Mirel {

inline constexpr std::uint32_t CheckStyleCenter = ToggleStyleCenter;
inline constexpr std::uint32_t CheckStyleRight = ToggleStyleRight;
inline constexpr std::uint32_t CheckStyleTop = ToggleStyleTop;
inline constexpr std::uint32_t CheckStyleBottom = ToggleStyleBottom;
inline constexpr std::uint32_t CheckStyleMultiLine = ToggleStyleMultiLine;
/// Clicks also pass through CheckStateThird.
inline constexpr std::uint32_t CheckStyleThreeState = 0x20;

inline constexpr std::uint64_t CheckStateUnchecked = 0;
inline constexpr std::uint64_t CheckStateChecked = 1;
inline constexpr std::uint64_t CheckStateThird = 2;

struct CheckSkinSlots {
    enum : std::uint64_t {
        Unchecked,
        UncheckedPressed,
        UncheckedHover,
        UncheckedDisabled,

        Checked,
        CheckedPressed,
        CheckedHover,
        CheckedDisabled,

        Third,
        ThirdPressed,
        ThirdHover,
        ThirdDisabled,

        TextColor,
        TextColorPressed,
        TextColorHover,
        TextColorDisabled
    };
};

/// A check box. A click moves it on to its next state.
class MIREL_API CheckWidget : public ToggleWidget {
public:
    CheckWidget();
    ~CheckWidget() override;

    std::uint64_t GetCheck() const { return m_state; }
    /// Redraws, and sends no command. Any value is kept; one that is no CheckState is drawn unchecked.
    void SetCheck(std::uint64_t state);
    int IsChecked() const { return m_state != CheckStateUnchecked; }

private:
    LookSlots SlotsOfState() const override;
    void ApplyClick() override;

    std::uint64_t m_state = CheckStateUnchecked;
};

}  // namespace Tarn::Mirel
