/*
 * A popup window that records the commands and notifications reaching it and then offers each to a
 * handler that the test can replace. Events are stored before the handler runs, so the handler
 * finds its own event already in the list. The handler's return value becomes the answer to a
 * notification, or 0 without a handler.
 */
#include "support/HostWindow.h"

#include "support/Input.h"

namespace Tarn::Testing {
namespace {

std::vector<int> CodesOf(const std::vector<Event>& events)
{
    std::vector<int> codes;
    for (const Event& event : events)
        codes.push_back(event.code);
    return codes;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Event& event)
{
    return out << "code " << event.code << " from " << event.id;
}

HostWindow::HostWindow(const CRect& screenRect)
{
    Create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, nullptr, screenRect);
    SetForegroundWindow();
    // Handles the messages that creation and activation have queued, before the caller goes on.
    PumpMessages();
}

std::vector<int> HostWindow::Commands() const
{
    return CodesOf(commands);
}

std::vector<int> HostWindow::WidgetNotifications() const
{
    return CodesOf(widgetNotifications);
}

std::vector<int> HostWindow::Notifications() const
{
    return CodesOf(notifications);
}

// The handlers stay in place; only the records go.
void HostWindow::ForgetEvents()
{
    commands.clear();
    widgetNotifications.clear();
    notifications.clear();
}

// Each handler is copied before it is called, because it may delete this window or replace itself.

void HostWindow::OnWidgetCommand(std::uint64_t widgetId, std::uint64_t code)
{
    commands.push_back({widgetId, static_cast<int>(code)});
    if (const auto handler = onCommand)
        handler(commands.back());
}

std::int64_t HostWindow::OnWidgetNotify(std::uint64_t widgetId, std::uint64_t code,
                                        Mirel::tagNotifyMsgHdr* header)
{
    // The base class goes first, so the handler sees the header as Panel left it.
    Panel::OnWidgetNotify(widgetId, code, header);
    widgetNotifications.push_back({widgetId, header->code});
    const auto handler = onWidgetNotify;
    return handler ? handler(*header) : 0;
}

BOOL HostWindow::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Panel may run code that destroys this window, so the watch is tested before any member is
    // touched. What Panel handles itself is neither recorded nor passed to the handler.
    const Mirel::LifeWatch self(*this);
    if (Panel::OnNotify(wParam, lParam, result) || !self)
        return TRUE;
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    // The system's codes are unsigned but defined as negative numbers: NM_CLICK arrives as
    // 4294967294 and is recorded as -2.
    notifications.push_back({header.idFrom, static_cast<int>(header.code)});
    const auto handler = onNotify;
    *result = handler ? handler(header) : 0;
    return TRUE;
}

}  // namespace Tarn::Testing
