/*
 * Checking a radio button first unchecks the others of its group, found through the engine by
 * widget id. Without an engine or a group only the button itself changes.
 */
#include <mirel/RadioWidget.h>

#include <mirel/SkinEngine.h>

namespace Tarn::Mirel {

RadioWidget::RadioWidget() : ToggleWidget(WidgetTypeRadio) {}

RadioWidget::~RadioWidget() = default;

void RadioWidget::SetCheck(int checked)
{
    if (checked)
        ClearRestOfGroup();
    m_checked = checked;
    UpdateDraw(FALSE);
}

void RadioWidget::ClearRestOfGroup()
{
    SkinEngine* engine = GetSkinEngine();
    const RadioGroup* group = engine ? engine->GetRadioGroupByWidgetId(GetWidgetId()) : nullptr;
    if (!group)
        return;
    std::set<std::uint64_t> others;
    group->GetWidgets(others);
    others.erase(GetWidgetId());
    for (const std::uint64_t id : others) {
        // Members that are no radio buttons are passed over. The call does not come back here,
        // since clearing a check skips the group.
        if (auto* radio = dynamic_cast<RadioWidget*>(engine->GetWidget(id)))
            radio->SetCheck(FALSE);
    }
}

ToggleWidget::LookSlots RadioWidget::SlotsOfState() const
{
    return {m_checked ? RadioSkinSlots::Checked : RadioSkinSlots::Unchecked, RadioSkinSlots::TextColor};
}

void RadioWidget::ApplyClick()
{
    // Clicking a checked button leaves it checked.
    SetCheck(TRUE);
}

}  // namespace Tarn::Mirel
