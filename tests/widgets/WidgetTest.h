#pragma once

#include "support/WindowTest.h"

#include <mirel/WidgetValueNotify.h>

namespace Tarn::Testing {

/// A window with one widget under test.
class WidgetTest : public WindowTest {
protected:
    static constexpr std::uint64_t Id = 7;
    static constexpr CPoint Outside{700, 500};

    /// Adds the widget as hosts do that want it laid out: the rectangle comes after Create.
    template <class WidgetClass>
    WidgetClass& Place(const CRect& rect, std::uint32_t style = 0)
    {
        auto& widget = host.Add<WidgetClass>(Id, {0, 0, 0, 0}, skin, style);
        widget.SetWidgetRect(rect);
        return widget;
    }

    CRect Drawn(std::uint64_t slot) const { return Snap().Bounds(SlotColor(slot)); }
    bool Shows(std::uint64_t slot) const { return Snap().Count(SlotColor(slot)) > 0; }

    /// Whether the action asks for a repaint.
    bool Redraws(const std::function<void()>& action)
    {
        host.UpdateWindow();
        action();
        return ::GetUpdateRect(host, nullptr, FALSE) != FALSE;
    }

    /// Whether that window timer runs. Asking stops it.
    bool StopsTimer(UINT_PTR timerId) { return ::KillTimer(host, timerId) != FALSE; }
};

/// The code of a notification with the value of its WidgetValueNotify.
using Report = std::pair<int, int>;

/// For the widgets that send a WidgetValueNotify.
class ValueWidgetTest : public WidgetTest {
protected:
    ValueWidgetTest()
    {
        host.onWidgetNotify = [this](Mirel::tagNotifyMsgHdr& header) {
            auto& record = RecordOf<Mirel::WidgetValueNotify>(header);
            const std::int64_t result = Answer(record);
            m_reports.emplace_back(header.code, record.value);
            return result;
        };
    }

    virtual std::int64_t Answer(Mirel::WidgetValueNotify&) { return 0; }

    /// What was sent since the last call.
    std::vector<Report> Reports() { return std::exchange(m_reports, {}); }

private:
    std::vector<Report> m_reports;
};

}  // namespace Tarn::Testing
