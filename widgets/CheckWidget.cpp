#include <mirel/CheckWidget.h>

namespace Tarn::Mirel {

CheckWidget::CheckWidget() : ToggleWidget(WidgetTypeCheck) {}

CheckWidget::~CheckWidget() = default;

void CheckWidget::SetCheck(std::uint64_t state)
{
    m_state = state;
    UpdateDraw(FALSE);
}

ToggleWidget::LookSlots CheckWidget::SlotsOfState() const
{
    switch (m_state) {
    case CheckStateChecked: return {CheckSkinSlots::Checked, CheckSkinSlots::TextColor};
    case CheckStateThird: return {CheckSkinSlots::Third, CheckSkinSlots::TextColor};
    default: return {CheckSkinSlots::Unchecked, CheckSkinSlots::TextColor};
    }
}

void CheckWidget::ApplyClick()
{
    const std::uint64_t lastState = IsStyle(CheckStyleThreeState) ? CheckStateThird : CheckStateChecked;
    m_state = (m_state + 1) % (lastState + 1);
}

}  // namespace Tarn::Mirel
