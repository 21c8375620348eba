#pragma once

#include <mirel/WidgetHandler.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Tarn::Mirel {

class BackBuffer;

/// The ids of radio widgets that exclude each other.
class MIREL_API RadioGroup {
public:
    RadioGroup();
    virtual ~RadioGroup();
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    void AddWidget(std::uint64_t id) { m_ids.insert(id); }
    int IsExistWidget(std::uint64_t id) const { return m_ids.contains(id); }
    /// Replaces the contents of `ids`.
    void GetWidgets(std::set<std::uint64_t>& ids) const { ids = m_ids; }
    void RemoveWidget(std::uint64_t id) { m_ids.erase(id); }
    void RemoveAllWidgets() { m_ids.clear(); }
    std::uint64_t GetWidgetCount() const { return m_ids.size(); }

private:
    std::set<std::uint64_t> m_ids;
};

/// The part of every skinned window and control that drives its widgets: it routes mouse, timer and paint
/// events to them, and their commands and notifications to the widget-event map of the window's class.
class MIREL_API SkinEngine : public MsgTarget, public WidgetHandler {
    DECLARE_WIDGET_MAP()

public:
    SkinEngine();
    ~SkinEngine() override;

protected:
    /// The window exists: the place to add widgets.
    virtual void OnEngineCreate();
    /// The window is being destroyed. Deletes radio groups, widgets and controls, and gives the capture back.
    virtual void OnEngineDestroy();
    /// Drops the back buffer.
    virtual void OnEngineSize(int cx, int cy);

public:
    virtual CWnd* GetWnd() = 0;
    virtual FontResource* GetFontResource();
    /// Takes the resource over. The earlier one is not deleted: it becomes the caller's.
    virtual void SetFontResource(FontResource* font);
    /// With `now` the window is painted before the call returns.
    virtual void UpdateDraw(int now);
    virtual void UpdateDrawRect(const RECT* rect, int now);

    SkinEngine* GetSkinEngine() { return this; }

    /// The font in that slot of the font resource, or else the default font.
    CFont* GetFont(std::uint64_t slot);
    /// What SetDefaultFont stored, or else the application's default font; null when there is none.
    CFont* GetDefaultFont();
    /// The font stays the caller's, and the engine keeps only the pointer: keep the font while the window may
    /// draw, or set another before it goes. A pool's font ends when the pool replaces or removes it, so pass
    /// a font of your own, such as a copy from FontResourcePool::GetFont(id, TRUE). To follow a pool font as
    /// it is replaced, put its id in the font resource instead; for the application's default font, set none.
    void SetDefaultFont(CFont* font) { m_defaultFont = font; }

    int IsMouseCapturedWidget() const { return m_capturedId != NoId; }

    // The first tone of a layer fills it behind the widgets; the second is only kept for the host. All start
    // white. Setting them does not redraw.

    void SetColorTone(COLORREF client1, COLORREF client2, COLORREF nonClient1, COLORREF nonClient2);
    void SetColorTone(COLORREF client1, COLORREF client2);
    void SetColorToneNonClient(COLORREF nonClient1, COLORREF nonClient2);
    void GetColorTone(COLORREF& client1, COLORREF& client2, COLORREF& nonClient1, COLORREF& nonClient2) const;
    void GetColorTone(COLORREF& client1, COLORREF& client2) const;
    void GetColorToneNonClient(COLORREF& nonClient1, COLORREF& nonClient2) const;

    /// Takes the group over.
    void AddRadioGroup(RadioGroup* group);
    std::uint64_t GetRadioGroupCount() const { return m_radioGroups.size(); }
    RadioGroup* GetRadioGroup(std::uint64_t index) const;
    /// The first group that holds the id.
    RadioGroup* GetRadioGroupByWidgetId(std::uint64_t widgetId) const;
    /// Deletes the group at that index.
    void RemoveAllRadio(std::uint64_t index);
    void RemoveAllRadioGroups();

protected:
    // What widgets ask of their window. The window classes add the part that needs a real window.

    virtual void OnStartMouseCapture(std::uint64_t widgetId);
    /// Ends the capture whichever widget asks.
    virtual void OnStopMouseCapture(std::uint64_t widgetId);
    virtual int OnStartTimer(std::uint64_t widgetId, std::uint64_t timerId, std::uint64_t milliseconds);
    virtual void OnStopTimer(std::uint64_t widgetId, std::uint64_t timerId);
    virtual void OnUpdateDraw(std::uint64_t widgetId, int now);
    virtual void OnUpdateDrawRect(std::uint64_t widgetId, const RECT* rect, int now);
    /// Fills in the header and returns the handler's result, or 0.
    virtual std::int64_t OnWidgetNotify(std::uint64_t widgetId, std::uint64_t code, tagNotifyMsgHdr* header);
    virtual void OnWidgetCommand(std::uint64_t widgetId, std::uint64_t code);

    /// Draws the layer's widgets: with `direct` straight into the DC, otherwise over the layer's tone through
    /// the back buffer, for which the rectangle must start at (0, 0).
    virtual void OnWidgetDraw(int layer, CDC& dc, const CRect& rect, int direct);
    using WidgetHandler::OnWidgetDraw;

    /// How a control that draws itself paints without flicker: its content, then its client widgets, through
    /// the back buffer. What `paintContent` selects into the DC or sets in it is undone afterwards.
    void PaintBuffered(CDC& dc, const CRect& client, const std::function<void(CDC&)>& paintContent);
    void DropBackBuffer();

    void OnAddWidget(Widget* widget) override;
    void OnRemoveWidget(Widget* widget) override;

    // While a widget holds the capture, it alone gets these. A press first gives the window the keyboard
    // focus, unless a window inside it has it.

    int OnWidgetMouseLeftDoubleClick(int layer, CPoint point) override;
    int OnWidgetMouseLeftDown(int layer, CPoint point) override;
    int OnWidgetMouseLeftUp(int layer, CPoint point) override;
    int OnWidgetMouseMove(int layer, CPoint point) override;
    int OnWidgetMouseRightDoubleClick(int layer, CPoint point) override;
    int OnWidgetMouseRightDown(int layer, CPoint point) override;
    int OnWidgetMouseRightUp(int layer, CPoint point) override;
    void OnWidgetMouseCaptureChanged() override;
    /// To the widget that started the timer; a timer that no widget started goes to all of them.
    void OnWidgetTimer(std::uint64_t timerId) override;

private:
    friend class Widget;

    struct Tones {
        COLORREF first = RGB(255, 255, 255);
        COLORREF second = RGB(255, 255, 255);
    };

    void OnWidgetLeaving(std::uint64_t id) override;

    int RouteMouse(int layer, MouseEvent event, CPoint point);
    int RoutePress(int layer, MouseEvent event, CPoint point);
    CPoint ClientToFrame(CPoint point);
    template <class Interface, class Action>
    void ForWidgetsWithId(std::uint64_t id, Action action);

    std::unique_ptr<FontResource> m_font;
    CFont* m_defaultFont = nullptr;
    std::uint64_t m_capturedId = NoId;
    std::unique_ptr<BackBuffer> m_backBuffer;
    Tones m_clientTones;
    Tones m_frameTones;
    std::map<std::uint64_t, std::uint64_t> m_widgetOfTimer;
    std::vector<RadioGroup*> m_radioGroups;
};

}  // namespace Tarn::Mirel
