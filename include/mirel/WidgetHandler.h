#pragma once

#include <mirel/IdList.h>
#include <mirel/Widget.h>

#include <list>

namespace Tarn::Mirel {

enum WidgetLayer : int {
    WidgetLayerClient = 0,  ///< The client area, in client coordinates.
    WidgetLayerFrame = 1    ///< The non-client area, counted from the window's top-left corner.
};

/// What one window holds: client widgets, frame widgets and child controls, each set with ids of its own.
/// It owns what was added. The destructor deletes nothing; the window empties the sets when it is destroyed.
/// Widgets are drawn, hit and given events in the order of adding.
class MIREL_API WidgetHandler : public Watchable {
public:
    WidgetHandler();
    virtual ~WidgetHandler();

    /// Call the widget's Create first. 0 for null or an id in use; the widget then stays the caller's.
    int AddWidget(Widget* widget);
    Widget* GetWidget(std::uint64_t id) { return m_widgets.Find(id); }
    const Widget* GetWidget(std::uint64_t id) const { return m_widgets.Find(id); }
    std::uint64_t GetWidgetCount() const { return m_widgets.Count(); }
    Widget* GetWidgetFromIndex(std::uint64_t index) { return m_widgets.At(index); }
    const Widget* GetWidgetFromIndex(std::uint64_t index) const { return m_widgets.At(index); }
    /// The id of the first widget that contains the point, or NoId.
    std::uint64_t HitTestWidget(const POINT& point, int visibleOnly) const;
    /// The same among the listed widgets, in the list's order.
    std::uint64_t HitTestWidget(const std::list<std::uint64_t>& ids, const POINT& point,
                                int visibleOnly) const;
    /// With `destroy` the widget is deleted and the result is null; without, it is returned and is the
    /// caller's. A widget that holds the mouse capture loses it first.
    Widget* RemoveWidget(std::uint64_t id, int destroy);
    /// Destroys and deletes the widgets in ascending order of their ids.
    void RemoveAllWidgets();

    // The same for the widgets of the non-client area.

    int AddFrameWidget(Widget* widget);
    Widget* GetFrameWidget(std::uint64_t id) { return m_frameWidgets.Find(id); }
    const Widget* GetFrameWidget(std::uint64_t id) const { return m_frameWidgets.Find(id); }
    std::uint64_t GetFrameWidgetCount() const { return m_frameWidgets.Count(); }
    Widget* GetFrameWidgetFromIndex(std::uint64_t index) { return m_frameWidgets.At(index); }
    const Widget* GetFrameWidgetFromIndex(std::uint64_t index) const { return m_frameWidgets.At(index); }
    std::uint64_t HitTestFrameWidget(const POINT& point, int visibleOnly) const;
    std::uint64_t HitTestFrameWidget(const std::list<std::uint64_t>& ids, const POINT& point,
                                     int visibleOnly) const;
    Widget* RemoveFrameWidget(std::uint64_t id, int destroy);
    void RemoveAllFrameWidgets();

    /// Keeps a created child window under its dialog control id. 0 for null or an id in use.
    int AddControl(CWnd* control);
    CWnd* GetControl(std::uint64_t id) { return m_controls.Find(id); }
    const CWnd* GetControl(std::uint64_t id) const { return m_controls.Find(id); }
    std::uint64_t GetControlCount() const { return m_controls.Count(); }
    CWnd* GetControlFromIndex(std::uint64_t index) { return m_controls.At(index); }
    const CWnd* GetControlFromIndex(std::uint64_t index) const { return m_controls.At(index); }
    /// With `destroy` the window is destroyed and the object deleted; without, it is returned and is the
    /// caller's.
    CWnd* RemoveControl(std::uint64_t id, int destroy);
    void RemoveAllControls();

protected:
    virtual void OnAddWidget(Widget* widget);
    /// After RemoveWidget or RemoveFrameWidget took the widget out, before it is destroyed.
    virtual void OnRemoveWidget(Widget* widget);
    virtual void OnRemoveAllWidgets();

    // These offer the event to every visible widget of the layer, without a hit test, and answer 1.

    virtual int OnWidgetMouseLeftDoubleClick(int layer, CPoint point);
    virtual int OnWidgetMouseLeftDown(int layer, CPoint point);
    virtual int OnWidgetMouseLeftUp(int layer, CPoint point);
    virtual int OnWidgetMouseMove(int layer, CPoint point);
    virtual int OnWidgetMouseRightDoubleClick(int layer, CPoint point);
    virtual int OnWidgetMouseRightDown(int layer, CPoint point);
    virtual int OnWidgetMouseRightUp(int layer, CPoint point);
    /// To the visible client widgets.
    virtual void OnWidgetMouseCaptureChanged();
    /// Draws the visible widgets of the layer that overlap the rectangle.
    virtual void OnWidgetDraw(int layer, CDC& dc, const CRect& rect);
    /// To the frame widgets and then the client widgets, hidden ones included.
    virtual void OnWidgetTimer(std::uint64_t timerId);

private:
    friend class SkinEngine;

    using MouseEvent = int (WidgetMouseEvent::*)(CPoint);

    /// Before a widget is removed in any way.
    virtual void OnWidgetLeaving(std::uint64_t id);

    IdList<Widget>& WidgetsOf(int layer) { return layer == WidgetLayerClient ? m_widgets : m_frameWidgets; }
    int Add(IdList<Widget>& widgets, Widget* widget);
    Widget* Remove(IdList<Widget>& widgets, std::uint64_t id, int destroy);
    void RemoveAll(IdList<Widget>& widgets);
    int FanOut(int layer, MouseEvent event, CPoint point);

    IdList<Widget> m_widgets;
    IdList<Widget> m_frameWidgets;
    IdList<CWnd> m_controls;
};

}  // namespace Tarn::Mirel
