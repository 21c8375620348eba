#pragma once

#include "support/WindowTest.h"

#include <mirel/WidgetValueNotify.h>

namespace Tarn::Testing {

/// A window with one widget under test.
class WidgetTest : public WindowTest {
protected:
    static constexpr std::uint64_t Id = 7;
    static constexpr CPoint Outside{700, 500};

    /// Adds the widget as hosts do that want it laid out: the rectangle comes after Create. Whatever touches
    /// the widget after its deletion faults.
    template <class WidgetClass>
    WidgetClass& Place(const CRect& rect, std::uint32_t style = 0)
    {
        WidgetClass& widget = host.Add<Unmapped<WidgetClass>>(Id, {0, 0, 0, 0}, skin, style);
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

    /// Runs the gesture with a host that deletes the widget, or destroys its window and deletes that, inside
    /// the first notification with this code. The handler before it still answers. Nothing may touch what was
    /// deleted, and the mouse must be free afterwards. The gesture may use the window only until the end.
    void EndInside(int code, bool window, const std::function<void()>& gesture)
    {
        host.onWidgetNotify = [=, this, answer = host.onWidgetNotify](Mirel::tagNotifyMsgHdr& header) {
            const std::int64_t result = answer ? answer(header) : 0;
            if (header.code == code && !std::exchange(m_ended, true))
                window ? EndWindow() : (void)host.RemoveWidget(Id, TRUE);
            return result;
        };
        gesture();
        EXPECT_TRUE(m_ended) << "The gesture sent no notification " << code;
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_TRUE(window || !host.IsMouseCapturedWidget());
    }

private:
    /// The rest of the gesture goes to where the window was.
    void EndWindow()
    {
        DeleteHost();
        mouse.Bind(nullptr);
    }

    bool m_ended = false;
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

/// One way to make a widget send a notification: a gesture of the fixture.
template <class Fixture>
struct Sending {
    const char* name;
    int code;
    void (Fixture::*gesture)();
};

/// Runs each row of a table twice: the host ends the widget, or its window, inside the notification.
///
///     class TabEndedInsideTest : public EndedInsideTest<TabEndedInsideTest, TabTest> {
///     public:
///         void Drag();
///     };
///     TEST_P(TabEndedInsideTest, TouchesNothingOfItAfterwards) { Run(); }
///     INSTANTIATE_TEST_SUITE_P(InEachNotification, TabEndedInsideTest,
///                              TabEndedInsideTest::Rows({{"Dragging", TabNotifyDragging,
///                              &TabEndedInsideTest::Drag}}), TabEndedInsideTest::Name);
template <class Fixture, class Base>
class EndedInsideTest : public Base, public testing::WithParamInterface<std::tuple<Sending<Fixture>, bool>> {
public:
    static auto Rows(std::initializer_list<Sending<Fixture>> rows)
    {
        return testing::Combine(testing::ValuesIn(std::vector(rows)), testing::Bool());
    }

    static std::string Name(const testing::TestParamInfo<typename EndedInsideTest::ParamType>& info)
    {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Window" : "_Widget");
    }

protected:
    void Run()
    {
        const auto& [sending, window] = this->GetParam();
        this->EndInside(sending.code, window, [&] { (static_cast<Fixture&>(*this).*sending.gesture)(); });
    }
};

}  // namespace Tarn::Testing
