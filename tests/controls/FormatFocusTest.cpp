#include "FieldControls.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

/// Where the focus is when the host makes the format again: in a field, or else here.
enum Holder : int { TheControl = -1, TheHost = -2 };

struct Remake {
    const char* name;
    FieldControl kind;
    int focusedBefore;  ///< A field, or a Holder.
    int focusedAfter;   ///< A field, or -1 for none.
};

/// Each control starts with three fields; the new format of the masked edit and the time picker has two.
const Remake Remakes[] = {
    {"MaskEditSameField", FieldControl::MaskEdit, 1, 1},
    {"MaskEditFieldGone", FieldControl::MaskEdit, 2, 0},
    {"MaskEditItself", FieldControl::MaskEdit, TheControl, 0},
    {"MaskEditElsewhere", FieldControl::MaskEdit, TheHost, -1},
    {"DatePickerSameField", FieldControl::DatePicker, 1, 1},
    {"DatePickerItself", FieldControl::DatePicker, TheControl, 0},
    {"DatePickerElsewhere", FieldControl::DatePicker, TheHost, -1},
    {"TimePickerSameField", FieldControl::TimePicker, 1, 1},
    {"TimePickerFieldGone", FieldControl::TimePicker, 2, 0},
    {"TimePickerItself", FieldControl::TimePicker, TheControl, 0},
    {"TimePickerElsewhere", FieldControl::TimePicker, TheHost, -1},
};

void PrintTo(const Remake& remake, std::ostream* out)
{
    *out << remake.name;
}

void MakeFormatAgain(FieldControl kind, MaskEdit& control)
{
    if (kind != FieldControl::DatePicker) {
        control.SetFormat(L"##:##", L'#', MaskEditFormatDigit);
        return;
    }
    auto& picker = static_cast<DatePicker&>(control);
    picker.SetDateFormat(L"DD.MM.YYYY");
    picker.SetDate(2024, 1, 1);
}

class FormatFocusTest : public WindowTest, public testing::WithParamInterface<Remake> {
protected:
    void GiveFocus(int holder)
    {
        if (holder == TheHost) {
            host.SetFocus();
        } else if (holder == TheControl) {
            // Without fields the control keeps the focus itself.
            control->ResetFormat();
            control->SetFocus();
        } else {
            SelectField(*control, holder);
            keyboard.Type(L"1");
        }
    }

    std::unique_ptr<MaskEdit> control;
};

TEST_P(FormatFocusTest, AFieldHasTheFocusAfterTheFormatIsMadeAgainAndTakesTheNextKey)
{
    const Remake& remake = GetParam();
    control = NewFieldControl(remake.kind, host, CRect(0, 0, 310, 40), skin, nullptr);
    GiveFocus(remake.focusedBefore);
    MakeFormatAgain(remake.kind, *control);

    const int field = remake.focusedAfter;
    ASSERT_EQ(FocusedFieldOf(*control), field);
    const std::wstring before = TextOf(*control);
    const std::wstring fieldBefore = FieldTextOf(*control, field);
    keyboard.Type(L"2");
    if (field < 0) {
        EXPECT_EQ(::GetFocus(), host.m_hWnd);
        EXPECT_EQ(TextOf(*control), before);
    } else {
        EXPECT_EQ(FieldTextOf(*control, field), fieldBefore + L"2");
    }
}

INSTANTIATE_TEST_SUITE_P(, FormatFocusTest, testing::ValuesIn(Remakes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarn::Testing
