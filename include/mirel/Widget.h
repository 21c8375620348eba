#pragma once

#include <mirel/Export.h>
#include <mirel/LifeWatch.h>
#include <mirel/MsgMap.h>

#include <afxwin.h>

#include <cstdint>
#include <memory>

namespace Tarn::Mirel {

class FontResource;
class SkinEngine;
class SkinResource;

/// No id, or no index: -1 with all bits set.
inline constexpr std::uint64_t NoId = ~std::uint64_t{0};

/// The style bits of every widget. The low 16 bits belong to each widget class.
inline constexpr std::uint32_t WidgetStyleVisible = 0x10000;
inline constexpr std::uint32_t WidgetStyleDisabled = 0x20000;

enum WidgetCommand : std::int32_t {
    WidgetCmdClick = 0,
    WidgetCmdPress = 2,
    WidgetCmdRelease = 3,
    WidgetCmdDoubleClick = 5
};

enum WidgetType : std::uint64_t {
    WidgetTypeLabel = 1,
    WidgetTypePicture,
    WidgetTypeGroup,
    WidgetTypeButton,
    WidgetTypeMultiButton,
    WidgetTypeCheck,
    WidgetTypeRadio,
    WidgetTypeTab,
    WidgetTypeSlider,
    WidgetTypeProgress,
    WidgetTypeSpin,
    WidgetTypeSplitter,
    WidgetTypePie3d
};

/// A widget id above 4096 that this process has not seen before. Any thread may call it.
MIREL_API std::uint64_t GenerateWidgetId();

/// The base of the four interfaces from which a widget class derives to receive events.
class WidgetEvent {};

class WidgetDrawEvent : public WidgetEvent {
protected:
    friend class WidgetHandler;
    ~WidgetDrawEvent() = default;

    /// `update` is the whole area being painted, not the widget's part of it.
    virtual void OnDraw(CDC& dc, const CRect& update) = 0;
};

/// While no widget holds the capture, every visible widget gets every event and tests the point itself.
/// The results are ignored.
class WidgetMouseEvent : public WidgetEvent {
protected:
    friend class SkinEngine;
    friend class WidgetHandler;
    ~WidgetMouseEvent() = default;

    virtual int OnMouseLeftDoubleClick(CPoint) { return 1; }
    virtual int OnMouseLeftDown(CPoint) { return 1; }
    virtual int OnMouseLeftUp(CPoint) { return 1; }
    virtual int OnMouseMove(CPoint) { return 1; }
    virtual int OnMouseRightDoubleClick(CPoint) { return 1; }
    virtual int OnMouseRightDown(CPoint) { return 1; }
    virtual int OnMouseRightUp(CPoint) { return 1; }
    /// Also arrives during the widget's own StopMouseCapture.
    virtual void OnMouseCaptureChanged() {}
};

class WidgetSizeEvent : public WidgetEvent {
protected:
    friend class Widget;
    ~WidgetSizeEvent() = default;

    /// Called by SetWidgetRect when the rectangle changes, but not by Create.
    virtual void OnSize(const RECT& rect) = 0;
};

class WidgetTimerEvent : public WidgetEvent {
protected:
    friend class SkinEngine;
    friend class WidgetHandler;
    ~WidgetTimerEvent() = default;

    virtual void OnTimer(std::uint64_t timerId) = 0;
};

/// A windowless element of a skinned window. Construct it with new, call Create, and hand it to the window's
/// AddWidget or AddFrameWidget, which owns it from then on.
class MIREL_API Widget : public MsgTarget, public Watchable {
    DECLARE_WIDGET_MAP()

public:
    ~Widget() override;

    /// The skin stays the caller's and must outlive the widget; the font resource becomes the widget's.
    /// Either may be null. The rectangle is in client coordinates, or for a frame widget relative to the
    /// window.
    virtual int Create(std::uint32_t style, std::uint64_t id, const RECT& rect, SkinResource* skin,
                       FontResource* font);
    /// With the style WidgetStyleVisible.
    virtual int Create(std::uint64_t id, const RECT& rect, SkinResource* skin, FontResource* font);
    /// Sets the id to 0 and empties the rectangle. The window calls it before it deletes a widget.
    virtual void Destroy();

    virtual void GetWidgetRect(RECT* rect) const;
    /// Does not redraw.
    virtual void SetWidgetRect(const RECT& rect);

    virtual std::uint32_t GetStyle() const;
    /// Whether all of the bits are set.
    virtual int IsStyle(std::uint32_t bits) const;
    virtual void SetStyle(std::uint32_t style, int redraw);
    /// WidgetStyleVisible itself, or 0: test the result for truth, not against 1.
    virtual int IsShowWidget() const;
    /// 1 or 0.
    virtual int IsEnableWidget() const;
    virtual void ShowWidget(int show);
    virtual void EnableWidget(int enable);

    /// NoId before Create.
    virtual std::uint64_t GetWidgetId() const;
    virtual std::uint64_t GetWidgetType() const;

    virtual SkinResource* GetSkinResource();
    virtual FontResource* GetFontResource();
    /// Does not redraw.
    virtual void SetSkinResource(SkinResource* skin);
    /// Takes the resource over. The earlier one is not deleted: it becomes the caller's. Does not redraw.
    virtual void SetFontResource(FontResource* font);

    /// The font in that slot of the widget's font resource, or else the default font.
    CFont* GetFont(std::uint64_t slot);
    /// The window's default font, or else the application's; null when there is none.
    CFont* GetDefaultFont();

protected:
    explicit Widget(std::uint64_t type);

    /// 0 makes Create fail.
    virtual int OnCreate();
    virtual void OnDestroy();

    const CRect& Bounds() const { return m_rect; }

    // Requests to the window. Without one they do nothing and answer 0. The capture calls, a redraw with
    // `now` and the sending operations can run the host's code: use a LifeWatch where work follows them.

    void StartMouseCapture();
    void StopMouseCapture();
    /// Timer ids belong to the window: of two widgets that use one id, the later to start it gets the ticks.
    int StartTimer(std::uint64_t timerId, std::uint64_t milliseconds);
    void StopTimer(std::uint64_t timerId);
    void UpdateDraw(int now);
    void UpdateDrawRect(const RECT* rect, int now);
    std::int64_t SendNotify(std::uint64_t code, tagNotifyMsgHdr* record);
    void SendCommand(std::uint64_t code);
    /// In the name of another id, for a widget that stands for several.
    void SendCommand(std::uint64_t id, std::uint64_t code);

    SkinEngine* GetSkinEngine() { return m_engine; }
    void SetSkinEngine(SkinEngine* engine);

private:
    friend class PressTracker;
    friend class SkinEngine;
    friend class WidgetHandler;

    SkinEngine* m_engine = nullptr;
    std::uint32_t m_style = 0;
    std::uint64_t m_id = NoId;
    std::uint64_t m_type;
    CRect m_rect{0, 0, 0, 0};
    SkinResource* m_skin = nullptr;
    std::unique_ptr<FontResource> m_font;
    bool m_beingDiscarded = false;
};

}  // namespace Tarn::Mirel
