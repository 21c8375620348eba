#pragma once

#include <bit>
#include <cstdint>

namespace Tarn::Mirel {

class MsgTarget;

/// Begins every widget notification record. The engine fills it in; the code's payload follows it.
struct tagNotifyMsgHdr {
    std::uint32_t widgetId;
    std::int32_t code;
};

enum MsgMapType : std::int32_t { MsgMapTypeCommand = 1, MsgMapTypeNotify = 2 };

enum MsgMapSig : std::uintptr_t {
    MsgMapSigVoid = 3,   ///< void Handler()
    MsgMapSigId = 4,     ///< void Handler(std::uint32_t widgetId)
    MsgMapSigNotify = 5  ///< void Handler(tagNotifyMsgHdr* header, std::int64_t* result)
};

/// One line of a widget-event map. Write these with the ON_WIDGET_ macros.
struct MsgMapEntry {
    using Handler = void (MsgTarget::*)();

    std::int32_t type;
    std::int32_t code;
    std::uint32_t firstId;
    std::uint32_t lastId;  ///< Inclusive.
    std::uintptr_t signature;
    Handler handler;  ///< Null in the entry that ends a table.

    template <class Host>
    static MsgMapEntry Command(std::int32_t code, std::uint32_t first, std::uint32_t last,
                               void (Host::*handler)())
    {
        return {MsgMapTypeCommand, code, first, last, MsgMapSigVoid, Store(handler)};
    }

    template <class Host>
    static MsgMapEntry Command(std::int32_t code, std::uint32_t first, std::uint32_t last,
                               void (Host::*handler)(std::uint32_t))
    {
        return {MsgMapTypeCommand, code, first, last, MsgMapSigId, Store(handler)};
    }

    template <class Host>
    static MsgMapEntry Notify(std::int32_t code, std::uint32_t first, std::uint32_t last,
                              void (Host::*handler)(tagNotifyMsgHdr*, std::int64_t*))
    {
        return {MsgMapTypeNotify, code, first, last, MsgMapSigNotify, Store(handler)};
    }

private:
    template <class Host, class... Arguments>
    static Handler Store(void (Host::*handler)(Arguments...))
    {
        return std::bit_cast<Handler>(static_cast<void (MsgTarget::*)(Arguments...)>(handler));
    }
};

/// The widget-event map of one class. An event goes to the first entry that matches, searching from the most
/// derived class towards the root; widget ids are matched by their low 32 bits.
struct MsgMap {
    const MsgMap* (*getBaseMap)();  ///< Null in the root map, which is never searched.
    const MsgMapEntry* entries;
};

/// The base of every class that has a widget-event map.
class MsgTarget {
public:
    virtual ~MsgTarget() = default;

protected:
    virtual const MsgMap* GetMsgMap() const { return GetThisMsgMap(); }

    static const MsgMap* GetThisMsgMap()
    {
        static constexpr MsgMapEntry end{};
        static constexpr MsgMap root{nullptr, &end};
        return &root;
    }
};

}  // namespace Tarn::Mirel

/// Declares a class's widget-event map, and leaves the access at protected. The source file lists the
/// entries:
///
///     BEGIN_WIDGET_MAP(PlayerFrame, Frame)
///         ON_WIDGET_COMMAND(WidgetCmdClick, PlayButtonId, OnPlay)
///         ON_WIDGET_NOTIFY(SliderNotifyMoved, VolumeId, OnVolume)
///     END_WIDGET_MAP()
///
/// A handler may add or remove widgets, the sender included, and may destroy the window.
#define DECLARE_WIDGET_MAP()                                                                                 \
protected:                                                                                                   \
    static const ::Tarn::Mirel::MsgMap* GetThisMsgMap();                                                     \
    const ::Tarn::Mirel::MsgMap* GetMsgMap() const override;

// clang-format off
#define BEGIN_WIDGET_MAP(Class, Base)                                                                        \
    const ::Tarn::Mirel::MsgMap* Class::GetMsgMap() const { return GetThisMsgMap(); }                        \
    const ::Tarn::Mirel::MsgMap* Class::GetThisMsgMap()                                                      \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = Class;                                                            \
        const auto getBaseMap = &Base::GetThisMsgMap;                                                        \
        static const ::Tarn::Mirel::MsgMapEntry entries[] = {

#define END_WIDGET_MAP()                                                                                     \
            {}};                                                                                             \
        static const ::Tarn::Mirel::MsgMap map{getBaseMap, entries};                                         \
        return &map;                                                                                         \
    }
// clang-format on

/// The handler takes nothing, or the sender's id as std::uint32_t.
#define ON_WIDGET_COMMAND(code, id, handler) ON_WIDGET_COMMAND_RANGE(code, id, id, handler)
#define ON_WIDGET_COMMAND_RANGE(code, firstId, lastId, handler)                                              \
    ::Tarn::Mirel::MsgMapEntry::Command<ThisClass>(code, firstId, lastId, &ThisClass::handler),

/// The handler takes (tagNotifyMsgHdr*, std::int64_t* result). The result starts as 0 and goes to the widget.
#define ON_WIDGET_NOTIFY(code, id, handler) ON_WIDGET_NOTIFY_RANGE(code, id, id, handler)
#define ON_WIDGET_NOTIFY_RANGE(code, firstId, lastId, handler)                                               \
    ::Tarn::Mirel::MsgMapEntry::Notify<ThisClass>(code, firstId, lastId, &ThisClass::handler),
