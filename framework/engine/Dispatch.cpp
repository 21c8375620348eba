#include "framework/engine/Dispatch.h"

namespace Tarn::Mirel {
namespace {

const MsgMapEntry* FindEntry(const MsgMap* map, MsgMapType type, std::int32_t code, std::uint32_t id)
{
    for (; map && map->getBaseMap; map = map->getBaseMap()) {
        for (const MsgMapEntry* entry = map->entries; entry && entry->handler; ++entry) {
            if (entry->type == type && entry->code == code && entry->firstId <= id && id <= entry->lastId)
                return entry;
        }
    }
    return nullptr;
}

template <class... Arguments>
void Call(MsgTarget& target, const MsgMapEntry& entry, Arguments... arguments)
{
    const auto handler = std::bit_cast<void (MsgTarget::*)(Arguments...)>(entry.handler);
    (target.*handler)(arguments...);
}

}  // namespace

void DispatchWidgetEvent(MsgTarget& target, const MsgMap* map, std::uint32_t widgetId, std::int32_t code)
{
    const MsgMapEntry* entry = FindEntry(map, MsgMapTypeCommand, code, widgetId);
    if (!entry)
        return;
    if (entry->signature == MsgMapSigId)
        Call(target, *entry, widgetId);
    else
        Call(target, *entry);
}

void DispatchWidgetEvent(MsgTarget& target, const MsgMap* map, tagNotifyMsgHdr& header, std::int64_t& result)
{
    if (const MsgMapEntry* entry = FindEntry(map, MsgMapTypeNotify, header.code, header.widgetId))
        Call(target, *entry, &header, &result);
}

}  // namespace Tarn::Mirel
