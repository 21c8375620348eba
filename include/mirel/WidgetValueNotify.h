#pragma once

#include <mirel/MsgMap.h>

namespace Tarn::Mirel {

/// The record of every notification of the slider, the spin and the splitter.
struct WidgetValueNotify {
    tagNotifyMsgHdr hdr;
    int value;
};

}  // namespace Tarn::Mirel
