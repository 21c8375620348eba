#pragma once

#include <mirel/Export.h>

#include <afxwin.h>

#include <cstdint>

namespace Tarn::Mirel {

/// Only the factory knows these numbers: a control does not store its own. ComboBoxEx and ToolTipCtrl have
/// none.
enum ControlType : std::uint64_t {
    ControlTypeTimeline = 1,
    ControlTypeCalendar = 2,
    ControlTypeChannelSel = 3,
    ControlTypeMaskEdit = 4,
    ControlTypeTimePicker = 5,
    ControlTypeDatePicker = 6,
    ControlTypeTree = 7,
    ControlTypeList = 8,
    ControlTypeComboBox = 9,
    ControlTypeEdit = 10,
    ControlTypeGridCheck = 11,
    ControlTypeMotionSet = 12,
    ControlTypeCustomDrop = 13,
    ControlTypeMultiPane = 14
};

/// Makes window controls from their type numbers, for hosts that build windows from stored descriptions.
class MIREL_API ControlFactory {
public:
    ControlFactory();
    virtual ~ControlFactory();

    /// A control without a window, which the caller owns and creates through its own class's Create.
    /// Null for a number that is no ControlType.
    CWnd* NewControl(std::uint64_t type);
};

}  // namespace Tarn::Mirel
