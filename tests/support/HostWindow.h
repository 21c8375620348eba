#pragma once

#include <mirel/Panel.h>

#include <functional>
#include <ostream>
#include <vector>

namespace Tarn::Testing {

/// A widget command, a widget notification or a WM_NOTIFY, as the host saw it.
struct Event {
    std::uint64_t id;
    int code;

    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event);

/// A visible, active top-level window without a frame. It records what its widgets and controls send, and
/// then calls the test's handler, which may do anything that a host can: also destroy or delete this window.
class HostWindow : public Mirel::Panel {
public:
    explicit HostWindow(const CRect& screenRect = {100, 100, 900, 700});

    /// The codes alone, in the order received.
    std::vector<int> Commands() const;
    std::vector<int> WidgetNotifications() const;
    std::vector<int> Notifications() const;
    void ForgetEvents();

    /// Makes a widget, creates it visible with these style bits, and adds it.
    template <class WidgetClass>
    WidgetClass& Add(std::uint64_t id, const CRect& rect, Mirel::SkinResource* skin, std::uint32_t style = 0)
    {
        auto* widget = new WidgetClass;
        widget->Create(Mirel::WidgetStyleVisible | style, id, rect, skin, nullptr);
        AddWidget(widget);
        return *widget;
    }

    std::vector<Event> commands;
    std::vector<Event> widgetNotifications;
    std::vector<Event> notifications;  ///< WM_NOTIFY.

    std::function<void(Event)> onCommand;
    std::function<std::int64_t(Mirel::tagNotifyMsgHdr&)> onWidgetNotify;
    std::function<LRESULT(NMHDR&)> onNotify;

protected:
    void OnWidgetCommand(std::uint64_t widgetId, std::uint64_t code) override;
    std::int64_t OnWidgetNotify(std::uint64_t widgetId, std::uint64_t code,
                                Mirel::tagNotifyMsgHdr* header) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// The whole record that begins with this header.
template <class Record, class Header>
Record& RecordOf(Header& header)
{
    return reinterpret_cast<Record&>(header);
}

}  // namespace Tarn::Testing
