/*
 * Most callbacks run through Record, which appends to the shared log and then calls onEvent, so a
 * handler finds its own entry already logged; events that carry a point store it in lastPoint
 * first. Two callbacks differ: a draw reaches the handler but not the log, and a mouse move only
 * stores its point. The log is held by reference and has to outlive the probe, because the
 * destructor still writes to it.
 */
#pragma once

#include <mirel/SkinEngine.h>

#include <functional>
#include <string>
#include <vector>

namespace Tarn::Testing {

using Log = std::vector<std::string>;

/// A host's own widget. It logs its events as "name:event", fills itself with a colour, and lets the test act
/// inside any event.
class Probe : public Mirel::Widget,
              public Mirel::WidgetDrawEvent,
              public Mirel::WidgetMouseEvent,
              public Mirel::WidgetSizeEvent,
              public Mirel::WidgetTimerEvent {
public:
    Probe(Log& log, std::string name, std::uint64_t id, const CRect& rect = {0, 0, 50, 50})
        : Widget(0), m_log(log), m_name(std::move(name))
    {
        Create(id, rect, nullptr, nullptr);
    }
    // Writes to the log without calling onEvent, so a test can act during destroy but not during
    // deletion.
    ~Probe() override { m_log.push_back(m_name + ":deleted"); }

    using Widget::GetSkinEngine;
    using Widget::SendCommand;
    using Widget::SendNotify;
    using Widget::StartMouseCapture;
    using Widget::StartTimer;
    using Widget::StopMouseCapture;
    using Widget::StopTimer;
    using Widget::UpdateDraw;

    COLORREF color = RGB(255, 0, 0);
    CPoint lastPoint;
    std::function<void(const std::string& event)> onEvent;

protected:
    void OnDraw(CDC& dc, const CRect&) override
    {
        dc.FillSolidRect(&Bounds(), color);
        Act("draw");
    }
    void OnDestroy() override { Record("destroy"); }
    void OnSize(const RECT&) override { Record("size"); }
    void OnTimer(std::uint64_t timerId) override { Record("timer" + std::to_string(timerId)); }
    void OnMouseCaptureChanged() override { Record("lost"); }
    int OnMouseLeftDown(CPoint point) override { return Record("down", point); }
    int OnMouseLeftUp(CPoint point) override { return Record("up", point); }
    int OnMouseLeftDoubleClick(CPoint point) override { return Record("double", point); }
    int OnMouseRightDown(CPoint point) override { return Record("right-down", point); }
    int OnMouseRightUp(CPoint point) override { return Record("right-up", point); }
    int OnMouseRightDoubleClick(CPoint point) override { return Record("right-double", point); }
    int OnMouseMove(CPoint point) override
    {
        lastPoint = point;
        return 1;
    }

private:
    int Record(const std::string& event, CPoint point)
    {
        lastPoint = point;
        Record(event);
        return 1;
    }

    void Record(const std::string& event)
    {
        m_log.push_back(m_name + ':' + event);
        Act(event);
    }

    void Act(const std::string& event)
    {
        // Calls a copy, so the callable and its captures stay alive while it runs, even if it
        // replaces onEvent or deletes this probe. For the same reason the callers touch no member
        // after Act returns.
        if (const auto handler = onEvent)
            handler(event);
    }

    Log& m_log;
    std::string m_name;
};

}  // namespace Tarn::Testing
