#include <mirel/ControlFactory.h>

#include <mirel/CalendarCtrl.h>
#include <mirel/ChannelSelCtrl.h>
#include <mirel/CustomDropCtrl.h>
#include <mirel/DatePicker.h>
#include <mirel/GridCheckCtrl.h>
#include <mirel/MaskEdit.h>
#include <mirel/MotionSetCtrl.h>
#include <mirel/MultiPaneCtrl.h>
#include <mirel/SystemControls.h>
#include <mirel/TimePicker.h>
#include <mirel/TimelineCtrl.h>

namespace Tarn::Mirel {

ControlFactory::ControlFactory() = default;

ControlFactory::~ControlFactory() = default;

CWnd* ControlFactory::NewControl(std::uint64_t type)
{
    switch (type) {
    case ControlTypeTimeline: return new TimelineCtrl;
    case ControlTypeCalendar: return new CalendarCtrl;
    case ControlTypeChannelSel: return new ChannelSelCtrl;
    case ControlTypeMaskEdit: return new MaskEdit;
    case ControlTypeTimePicker: return new TimePicker;
    case ControlTypeDatePicker: return new DatePicker;
    case ControlTypeTree: return new TreeCtrl;
    case ControlTypeList: return new ListCtrl;
    case ControlTypeComboBox: return new ComboBox;
    case ControlTypeEdit: return new EditCtrl;
    case ControlTypeGridCheck: return new GridCheckCtrl;
    case ControlTypeMotionSet: return new MotionSetCtrl;
    case ControlTypeCustomDrop: return new CustomDropCtrl;
    case ControlTypeMultiPane: return new MultiPaneCtrl;
    default: return nullptr;
    }
}

}  // namespace Tarn::Mirel
