#pragma once

#include <mirel/MsgMap.h>

namespace Tarn::Mirel {

/// Calls the first handler in `map` or its bases that matches the command, if there is one.
void DispatchWidgetEvent(MsgTarget& target, const MsgMap* map, std::uint32_t widgetId, std::int32_t code);

/// The same for a notification.
void DispatchWidgetEvent(MsgTarget& target, const MsgMap* map, tagNotifyMsgHdr& header, std::int64_t& result);

}  // namespace Tarn::Mirel
