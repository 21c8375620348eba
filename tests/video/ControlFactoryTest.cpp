/*
 * Asks a control factory for the numbers 1 to 14, one by one, and checks that each gives an object
 * of exactly the expected class, still without a window. The object must then accept Create and
 * take its window along when it is deleted. Numbers outside that range must give a null pointer.
 */
#include "support/WindowTest.h"

#include <mirel/Mirel.h>

#include <typeinfo>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

class ControlFactoryTest : public WindowTest {
protected:
    // Hosts store the numbers, so they are spelled out here: the classes get 1, 2, 3 and so on.
    template <class... Controls>
    void ExpectNumbered()
    {
        std::uint64_t type = 0;
        (ExpectMakes<Controls>(++type), ...);
    }

    template <class Control>
    void ExpectMakes(std::uint64_t type)
    {
        SCOPED_TRACE(type);
        std::unique_ptr<CWnd> made(factory.NewControl(type));
        // The cast alone would also accept a class derived from Control, so typeid asks for the
        // exact one.
        auto* control = dynamic_cast<Control*>(made.get());
        ASSERT_TRUE(control && typeid(*control) == typeid(Control));
        EXPECT_EQ(made->GetSafeHwnd(), nullptr);

        ASSERT_TRUE(control->Create(1, &host, CRect(0, 0, 300, 200), skin, nullptr));
        PumpMessages();
        const HWND window = made->GetSafeHwnd();
        made.reset();
        EXPECT_FALSE(::IsWindow(window));
    }

    ControlFactory factory;
};

TEST_F(ControlFactoryTest, EachNumberGivesItsControlReadyToBeCreated)
{
    ExpectNumbered<TimelineCtrl, CalendarCtrl, ChannelSelCtrl, MaskEdit, TimePicker, DatePicker, TreeCtrl,
                   ListCtrl, ComboBox, EditCtrl, GridCheckCtrl, MotionSetCtrl, CustomDropCtrl,
                   MultiPaneCtrl>();
}

TEST_F(ControlFactoryTest, OtherNumbersGiveNothing)
{
    // The last number has 3 in its low 32 bits, so a factory that cut it short would make a
    // ChannelSelCtrl.
    for (const std::uint64_t type : {0ULL, 15ULL, 0x1'0000'0003ULL})
        EXPECT_EQ(factory.NewControl(type), nullptr) << type;
}

}  // namespace
}  // namespace Tarn::Testing
