#include "DateTesting.h"

#include <mirel/CustomDropCtrl.h>
#include <mirel/DatePicker.h>
#include <mirel/SkinImage.h>
#include <mirel/SpinWidget.h>
#include <mirel/TimePicker.h>

#include <optional>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

/// The widget that each of these controls makes at its right edge: the pickers' drop button and spin, and
/// the custom drop-down's button.
constexpr std::uint64_t InnerId = 1;
constexpr UINT ControlId = 7;
const CRect Place(10, 10, 310, 50);
/// Where the host keeps the widget, in the client coordinates of whichever window holds it: beside the
/// control in the host's window.
const CRect HostsPlace(400, 10, 440, 40);

using Control = SkinnedControl<>;

/// A control with an inner widget, and the slot of the control's skin that the widget shows at rest.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<Control>()> make;
    std::uint64_t slot;
    /// What lays the inner widget out again.
    std::function<void(Control&)> layOut;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

void Resize(Control& control)
{
    control.MoveWindow(Place.left, Place.top, Place.Width() + 40, Place.Height() + 10);
}

const Kind Kinds[] = {
    {"DatePicker", [] { return std::make_unique<DatePicker>(); }, DatePickerSkinSlots::Button, Resize},
    {"TimePicker", [] { return std::make_unique<TimePicker>(); }, TimePickerSkinSlots::Button, Resize},
    {"CustomDropCtrl", [] { return std::make_unique<CustomDropCtrl>(); }, CustomDropSkinSlots::Button,
     [](Control& control) {
         dynamic_cast<CustomDropCtrl&>(control).SetDropDownButtonSize({24, 16});
         Resize(control);
     }},
};

/// Where a host keeps the inner widget that it took out with RemoveWidget(id, FALSE).
enum class Keeping { OutsideAnyWindow, InTheHostsWindow, PutBack, DeletedAtOnce };

/// What the control does later, with the widget taken out.
enum class Later { LaidOutAgain, WindowDestroyed, WindowMadeAgain, ControlDeleted };

const char* const Keepings[] = {"OutsideAnyWindow", "InTheHostsWindow", "PutBack", "DeletedAtOnce"};
const char* const Laters[] = {"LaidOutAgain", "WindowDestroyed", "WindowMadeAgain", "ControlDeleted"};

void PrintTo(Keeping keeping, std::ostream* out)
{
    *out << Keepings[static_cast<int>(keeping)];
}

void PrintTo(Later later, std::ostream* out)
{
    *out << Laters[static_cast<int>(later)];
}

using Row = std::tuple<Kind, Keeping, Later>;

std::string RowName(const testing::TestParamInfo<Row>& info)
{
    const auto& [kind, keeping, later] = info.param;
    return std::string(kind.name) + '_' + Keepings[static_cast<int>(keeping)] + '_' +
           Laters[static_cast<int>(later)];
}

class InnerWidgetTest : public WindowTest {
protected:
    InnerWidgetTest() { skin.Fill({DropDownSkinSlots::Button}); }

    void Create(const Kind& kind)
    {
        control = kind.make();
        ASSERT_TRUE(control->Create(ControlId, &host, Place, skin, nullptr));
        if (auto* dropDown = dynamic_cast<CustomDropCtrl*>(control.get()))
            dropDown->SetDropDownButtonSize({30, 20});
    }

    /// Takes the control's inner widget out and gives it the host's place.
    Widget* TakeOut()
    {
        Widget* widget = control->RemoveWidget(InnerId, FALSE);
        if (widget)
            widget->SetWidgetRect(HostsPlace);
        return widget;
    }

    static CRect RectOf(const Widget& widget)
    {
        CRect rect;
        widget.GetWidgetRect(&rect);
        return rect;
    }

    std::unique_ptr<Control> control;
};

class InnerWidgetOwnershipTest : public InnerWidgetTest, public testing::WithParamInterface<Row> {
protected:
    void Do(const Kind& kind, Later later)
    {
        switch (later) {
        case Later::LaidOutAgain: kind.layOut(*control); break;
        case Later::WindowDestroyed: control->DestroyWindow(); break;
        case Later::WindowMadeAgain:
            control->DestroyWindow();
            ASSERT_TRUE(control->Create(ControlId, &host, Place, skin, nullptr));
            break;
        case Later::ControlDeleted: control.reset(); break;
        }
    }
};

TEST_P(InnerWidgetOwnershipTest, TheControlTouchesOnlyTheWidgetStillWhereItPutIt)
{
    const auto& [kind, keeping, later] = GetParam();
    Create(kind);
    Widget* widget = TakeOut();
    ASSERT_TRUE(widget);
    WidgetHandler* holder = nullptr;
    if (keeping == Keeping::InTheHostsWindow)
        holder = &host;
    if (keeping == Keeping::PutBack)
        holder = control.get();
    if (holder) {
        ASSERT_TRUE(holder->AddWidget(widget));
    }
    if (keeping == Keeping::DeletedAtOnce) {
        delete widget;
        widget = nullptr;
    }
    std::optional<LifeWatch> kept;
    if (widget)
        kept.emplace(*widget);

    // The widget keeps the images that it had, also where the control's window is made again.
    if (keeping == Keeping::InTheHostsWindow)
        skin.Set(kind.slot, new SkinColorImage(Colors::Red));
    Do(kind, later);
    if (later == Later::WindowMadeAgain) {
        const Widget* made = control->GetWidget(InnerId);
        // A widget that went with the old window may have left its address to the new one.
        EXPECT_TRUE(made && !(kept && kept->Exists() && made == widget))
            << "the control made no widget of its own";
    }
    if (!widget)
        return;
    if (keeping == Keeping::PutBack && later != Later::LaidOutAgain) {
        EXPECT_FALSE(kept->Exists()) << "the window owns what it holds";
        return;
    }
    ASSERT_TRUE(kept->Exists()) << "the control deleted the host's widget";
    EXPECT_EQ(RectOf(*widget), HostsPlace) << "the control moved the host's widget";
    if (holder) {
        EXPECT_EQ(holder->GetWidget(InnerId), widget);
    }

    if (keeping == Keeping::InTheHostsWindow) {
        mouse.MoveTo({700, 500});
        host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(PixelAt(HostsPlace.TopLeft() + CPoint(5, 5)), SlotColor(kind.slot))
            << "the widget does not draw its own images";
    }
    // It must not outlive the control.
    if (keeping == Keeping::OutsideAnyWindow)
        delete widget;
    if (keeping == Keeping::InTheHostsWindow)
        host.RemoveWidget(InnerId, TRUE);
}

INSTANTIATE_TEST_SUITE_P(
    HostsKeeping, InnerWidgetOwnershipTest,
    testing::Combine(testing::ValuesIn(Kinds),
                     testing::Values(Keeping::OutsideAnyWindow, Keeping::InTheHostsWindow, Keeping::PutBack,
                                     Keeping::DeletedAtOnce),
                     testing::Values(Later::LaidOutAgain, Later::WindowDestroyed, Later::WindowMadeAgain)),
    RowName);

// A widget that the host keeps must not outlive the control.
INSTANTIATE_TEST_SUITE_P(HostsEnding, InnerWidgetOwnershipTest,
                         testing::Combine(testing::ValuesIn(Kinds),
                                          testing::Values(Keeping::PutBack, Keeping::DeletedAtOnce),
                                          testing::Values(Later::ControlDeleted)),
                         RowName);

TEST_F(InnerWidgetTest, AHostsSpinPutBackInTheTimePickerKeepsItsRange)
{
    Create(Kinds[1]);
    auto& picker = dynamic_cast<TimePicker&>(*control);
    picker.SetTime(5, 0, 0);
    auto* spin = dynamic_cast<SpinWidget*>(TakeOut());
    ASSERT_TRUE(spin);
    spin->SetRange(0, 5);
    spin->SetWidgetRect(CRect(260, 0, 300, 40));
    ASSERT_TRUE(picker.AddWidget(spin));

    SelectField(picker, 0);
    // A step up from the top of the range wraps around to its bottom.
    mouse.Click({Place.left + 280, Place.top + 10});
    EXPECT_EQ(picker.GetHour(), 0) << "the picker gave the host's spin the range of its field";
}

}  // namespace
}  // namespace Tarn::Testing
