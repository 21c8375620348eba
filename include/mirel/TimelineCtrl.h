#pragma once

#include <mirel/SkinnedWindow.h>
#include <mirel/TimelineTypes.h>
#include <tarn/bases/Time.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

namespace Tarn::Mirel {

/// One calendar day of recordings: a band with a button for each video channel, an hour axis, a play position
/// (the thumb), a selected range and bookmarks. Time runs to the right or, in the vertical layout, downward.
///
/// The user drags the thumb with the left button and the range with the right; Ctrl snaps both to the marks
/// of the axis. A left or right double-click in the time strip zooms in or out. TimelineTypes.h has the
/// styles, skin slots and notifications.
///
///     timeline.Create(TimelineId, this, rect, skin, nullptr);
///     timeline.SetDate(2026, 11, 1);
///     timeline.SetRecTypeColor(0, MotionType);
///     timeline.AddChannel(camera);
///     timeline.AddRecData(camera, start, end, MotionType);
///     timeline.UpdateRecData();
///
/// Times are the base library's absolute times, 0 meaning none. A time is shown at its time of day in the
/// control's zone, whatever its date. Scroll positions travel in 16 bits, so nothing that starts beyond
/// 65,535 pixels can be scrolled to.
class MIREL_API TimelineCtrl : public SkinnedControl<> {
public:
    class Channel;
    class Corner;
    class TimelineWidgetFactory;

    struct RecData {
        Guid channel;
        std::uint32_t type = 0;  ///< Picks the colour. The audio type makes it an audio record.
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    struct Bookmark {
        Guid id;
        std::uint32_t state = 0;  ///< TimelineBookmarkHover and TimelineBookmarkSelected.
        RECT rect{};              ///< Where its image was last drawn, and where the mouse finds it.
        std::int64_t time = 0;
        std::int64_t value = 0;  ///< The host's own.
        std::wstring text;       ///< The host's own.
    };

    /// How thick the channels are. Any other value counts as ScaleFixed.
    enum ScaleMode : std::uint32_t {
        ScaleAuto = 1,    ///< They fill the body, but never get thinner than the minimum.
        ScaleFixed = 2,   ///< Always the minimum.
        ScaleStretch = 3  ///< They always fill the body.
    };

    /// Starts with today's date in the system's zone.
    TimelineCtrl();
    /// Deleting the control while its window lives does not ask the parent about the bookmarks.
    ~TimelineCtrl() override;

    using SkinnedControl::Create;
    /// With the styles ChildWindowStyle, TimelineStyleThumbBar and TimelineStyleThumbRange.
    int Create(UINT id, CWnd* parent, const RECT& rect, SkinResource* skin, FontResource* font) override;

    /// A TimelineHit code for a client point.
    virtual int HitTest(CPoint point);

    // Bookmarks. They are ordered by time, then by id, and a later one covers an earlier one. They outlast a
    // change of date.

    virtual std::uint64_t GetBookmarkCount() const;
    virtual int GetBookmark(const Guid& id, Bookmark& bookmark) const;
    /// 0 when there are none; the list then stays as it is.
    virtual int GetAllBookmarks(std::deque<Bookmark>& bookmarks) const;
    /// Changes the time, value and text of the bookmark with that id, or adds one with state 0; a null id
    /// gets a generated one. 0 for a time that is not on the shown date.
    virtual int SetBookmark(const Bookmark& bookmark, int redraw);
    /// Asks the parent first. 0 for an unknown id; 1 even when the parent refused.
    virtual int SelectBookmark(const Guid& id, int select, int redraw);
    /// Asks the parent about each. 0 when there are none.
    virtual int SelectAllBookmarks(int select, int redraw);
    /// Asks the parent first. 0 when it refused; 1 even for an unknown id.
    virtual int RemoveBookmark(const Guid& id, int redraw);
    /// Asks the parent about each. Destroying the window does this too.
    virtual void RemoveAllBookmarks(int redraw);
    /// The topmost bookmark whose image contains the client point.
    virtual int FindBookmark(CPoint point, Bookmark& bookmark);

    // Layout

    /// Does nothing before Create. Ends a drag and makes every channel anew: names and records stay, selected
    /// and disabled states do not, and records that lie off the shown date are deleted.
    void SetVertTimeline(int vertical);
    /// Only stores the value. 0 in the vertical layout; 127, and nothing stored, in the horizontal one.
    int SetVertEscapement(int escapement);

    /// The thickness of the channel header, 29 at first. Setting it lays the control out.
    double GetChannelSize() const;
    void SetChannelSize(double size);
    /// The thickness of the time strip, 29 at first. Setting it lays the control out.
    std::uint64_t GetTimeSize() const;
    void SetTimeSize(std::uint64_t size);

    // These take effect at the next layout. The minimum height counts in the horizontal layout and the
    // minimum width in the vertical one; both are 29 at first.

    std::uint64_t GetChannelMinHeight() const;
    void SetChannelMinHeight(std::uint64_t height);
    std::uint64_t GetChannelMinWidth() const;
    void SetChannelMinWidth(std::uint64_t width);
    ScaleMode GetChannelScaleFlag() const;
    void SetChannelScaleFlag(ScaleMode mode);
    int IsChannelScaleFlag(ScaleMode mode) const;

    std::uint32_t GetDisableFlags() const;
    /// Takes the TimelineDisable bits. Channels and corners that are made later start enabled.
    void SetDisableFlags(std::uint32_t flags);

    /// While a lock is held, nothing rebuilds the cached picture of the body, which makes a run of changes
    /// cheap. Locks nest. Unlocking rebuilds nothing either: call UpdateRecData afterwards.
    void LockDrawMemory();
    void UnlockDrawMemory();
    /// Whether a lock is held. Takes none.
    int TryLockDrawMemory() const;

    // The day. Its axis has one cell for each hour that the zone's clocks show, so 23 or 25 when they change.

    /// With the time of day that the date was set with.
    void GetDate(std::int64_t& time) const;
    /// 0, or a date that does not exist, leaves the date as it is. Records and bookmarks stay.
    void SetDate(const std::int64_t& time);
    void SetDate(int year, int month, int day);
    void GetTimeZone(TimeZone& zone) const;
    /// The calendar date stays the same.
    void SetTimeZone(const TimeZone& zone);

    // The scale. At scale 1 the day fills the body.

    void ResetScale();
    /// By how much one step zooms, 3 at first.
    double GetScaleFactor() const;
    void SetScaleFactor(double factor);
    /// The greatest length of an hour in pixels, 720 at first. Takes effect at the next layout or zoom.
    std::uint64_t GetHourMaxInterval() const;
    void SetHourMaxInterval(std::uint64_t pixels);
    /// Marks inside an hour are further apart than this, 50 at first. Takes effect at the next layout or
    /// scroll.
    std::uint64_t GetTimeSubMark() const;
    void SetTimeSubMark(std::uint64_t pixels);
    /// Pixels per second. Every layout overwrites it.
    double GetSecInterval() const;
    void SetSecInterval(double pixelsPerSecond);
    /// The length of the day at scale 1. Every layout overwrites it.
    std::uint64_t GetScaleBasis() const;
    void SetScaleBasis(std::uint64_t pixels);

    // Channels. Add them after Create. Each change of the list lays the control out; an unknown id or index
    // gives 0 or does nothing.

    /// 0 for an id in use, or when no widget can be made for it.
    int AddChannel(const Guid& id);
    /// In the set's order, with one layout for all.
    void AddChannel(const std::set<Guid>& ids);
    /// Before the channel at that index, which must exist; NoId appends.
    int InsertChannel(std::uint64_t index, const Guid& id);
    /// Exchanges the places of two channels.
    int ChangeChannel(std::uint64_t first, std::uint64_t second);
    /// Deletes the channel with its records, and with its widget unless the host took that out.
    void RemoveChannel(std::uint64_t index);
    void RemoveChannel(const Guid& id);
    void RemoveAllChannels();

    std::uint64_t GetChannelCount() const;
    int GetChannel(std::uint64_t index, Guid& id) const;
    /// The index, or NoId.
    std::uint64_t FindChannel(const Guid& id) const;
    int IsExistChannel(std::uint64_t index) const;
    int IsExistChannel(const Guid& id) const;

    int IsChannelSelected(std::uint64_t index) const;
    int IsChannelSelected(const Guid& id) const;
    /// Leaves the other channels as they are.
    void SelectChannel(const Guid& id, int select);
    void SelectAllChannel(int select);
    int GetChannelName(const Guid& id, std::wstring& name) const;
    int SetChannelName(const Guid& id, const std::wstring& name);

    /// Scrolls that channel to the front, or as near to it as the list allows.
    void SetScrollChannel(std::uint64_t index);
    /// Invalidates a channel's band; with `update` it is painted at once. Changed records need UpdateRecData.
    void RedrawChannelLine(const Guid& id, int withHeader, int erase, int update);

    /// For channels and corners that are made from now on. The factory stays the caller's; null removes it.
    void SetTimelineWidgetFactory(TimelineWidgetFactory* factory);
    TimelineWidgetFactory* GetTimelineWidgetFactory() const;

    // The corner, where the two headers meet. It has no widget at first.

    /// The widget has no size until the next layout, so enable it before adding the channels.
    void EnableCorner(int enable);
    /// Null while it is off. It stays the control's.
    Corner* GetCorner() const;
    void GetCornerRect(RECT& rect) const;
    /// The text is kept while the corner is off. Both answer 1.
    int GetCornerText(std::wstring& text) const;
    int SetCornerText(const std::wstring& text);

    // Recordings. Changes to records and colours show after UpdateRecData.

    /// Takes over a record made with new, and cuts it to the shown day. 0 for an unknown channel, a time of
    /// 0, an end before the start or a record that misses the day; the record then stays the caller's.
    int AddRecData(RecData* record);
    int AddRecData(const Guid& channel, const std::int64_t& start, const std::int64_t& end,
                   std::uint32_t type);
    /// Draws the cached picture of the body anew.
    void UpdateRecData();

    /// In the order of adding; null past the end. The record stays the channel's.
    RecData* GetVideoRecData(const Guid& channel, std::uint64_t index) const;
    RecData* GetAudioRecData(const Guid& channel, std::uint64_t index) const;
    std::uint64_t GetVideoRecDataCount(const Guid& channel) const;
    std::uint64_t GetAudioRecDataCount(const Guid& channel) const;
    int RemoveVideoRecData(const Guid& channel, std::uint64_t index);
    int RemoveAudioRecData(const Guid& channel, std::uint64_t index);
    int RemoveAllRecDatas(const Guid& channel);
    /// This form shows at once. It drops the cached picture, so call UpdateRecData after loading again.
    void RemoveAllRecDatas();

    /// The earliest start among the records that were added first to each channel, and whose it is. So add
    /// records in the order of time. 0 when there is none; the outputs then stay as they are.
    int GetFirstRecTime(const std::set<Guid>& channels, std::int64_t& time, Guid& owner, int audio) const;
    int GetFirstRecTime(const Guid& channel, std::int64_t& time, Guid& owner, int audio) const;
    /// Likewise the latest end among the records that were added last.
    int GetLastRecTime(const std::set<Guid>& channels, std::int64_t& time, Guid& owner, int audio) const;
    int GetLastRecTime(const Guid& channel, std::int64_t& time, Guid& owner, int audio) const;

    /// 0xFFFFFFFF at first. Records that are already there stay in their lists.
    std::uint32_t GetAudioType() const;
    void SetAudioType(std::uint32_t type);
    int IsAudioType(std::uint32_t type) const;
    /// Shown at first. Takes effect at once.
    int IsShowAudioRec() const;
    void ShowAudioRec(int show);

    /// Records of the type get the colour in slot TimelineSkinSlots::RecordColor + colorNumber.
    void SetRecTypeColor(std::uint64_t colorNumber, std::uint32_t type);
    /// 0 when the type has no colour number, or its slot no colour.
    int GetRecTypeColor(std::uint32_t type, COLORREF& color) const;
    std::uint64_t GetRecTypeColorCount() const;
    void RemoveRecTypeColor(std::uint32_t type);
    void RemoveAllRecTypeColors();

    // The thumb and the range. Getting and setting give 0 without the window style, and notify nobody.

    /// The thumb's time of day on the shown date; midnight while it has none.
    int GetThumbBar(std::int64_t& time) const;
    /// Repaints only what moved. With `scroll`, the thumb comes to lie near the start of the body.
    int SetThumbBar(const std::int64_t& time, int scroll);
    /// In order, and on the shown date.
    int GetThumbRange(std::int64_t& start, std::int64_t& end) const;
    /// With `scroll`, the start comes to lie near the start of the body, or else the end near its end.
    int SetThumbRange(const std::int64_t& start, const std::int64_t& end, int scroll, int scrollToStart);

    /// The thumb's thickness in the horizontal layout. An odd width is stored less 1. It is drawn one pixel
    /// wider than the even number, and not at all for 0. Does not redraw.
    std::uint64_t GetThumbBarWidth() const;
    void SetThumbBarWidth(std::uint64_t width);
    /// Its thickness in the vertical layout.
    std::uint64_t GetThumbBarHeight() const;

protected:
    // Sizes. The setters redraw, answer 0 and do not lay out.

    double GetChannelWidth() const;
    int SetChannelWidth(double width);
    double GetChannelHeight() const;
    int SetChannelHeight(double height);
    std::uint64_t GetTimeWidth() const;
    int SetTimeWidth(std::uint64_t width);
    std::uint64_t GetTimeHeight() const;
    int SetTimeHeight(std::uint64_t height);

    // Areas, unscrolled; with `origin` they start at 0. The time strip and the body are as long as the day
    // times the scale factor.

    void GetChannelRect(RECT& rect, int origin) const;
    /// The vertical layout ignores `origin`.
    void GetTimeRect(RECT& rect, int origin) const;
    void GetBodyRect(RECT& rect, int origin) const;
    /// The client area less the two headers.
    void GetClientBodyRect(RECT& rect) const;

    // Hours

    std::uint64_t GetHours() const;
    /// Works the hours out from the date and the zone. The argument is not used.
    void SetHours(std::uint64_t);
    /// On the day when the clocks go forward: the hours they skip, in an array for the caller to delete[].
    int CalcDelHours(std::uint64_t*& hours, std::uint64_t& count) const;
    /// Likewise the hours they repeat, on the day when they go back.
    int CalcAddHours(std::uint64_t*& hours, std::uint64_t& count) const;
    /// The first or the last cell that shows the hour; -1 for none.
    int HourToIndex(int hour, int first) const;
    void RemoveAllHours();
    /// Forgets where the hour cells lie.
    void RemoveAllTimes();
    void RemoveAllTimeMarks();

    // Scale. The units are pixels, and their arguments are not used.

    double GetHourUnit() const;
    double GetMinuteUnit(std::uint64_t) const;
    double GetSecondUnit(std::uint64_t) const;
    double GetCurScale() const;
    /// At least 1, and at most what makes an hour as long as GetHourMaxInterval.
    void SetCurScale(double scale);
    /// 1 when the scale changed. A step in that the limit cut short is undone by the next step out.
    int IncreaseScale();
    int DecreaseScale();

    // Conversions. They give 0 where there is no hour cell. With `basis`, positions count from the start of
    // the day; without, they are client coordinates.

    /// For a point in the time strip, to the second.
    int PointToTime(const POINT& point, std::int64_t& time) const;
    /// The hour cell of a time.
    int TimeToRect(const std::int64_t& time, RECT& rect, int basis) const;
    int TimeToPos(const std::int64_t& time, int& position, int basis) const;
    /// The scroll position that brings the time to the start of the body.
    int TimeToScrlPos(const std::int64_t& time, int& position) const;
    /// The earlier of two marks that are equally near; NoId when there are none.
    std::uint64_t GetNearTimeMarkIndex(const POINT& point) const;

    // Channels

    /// The product of the host's factory, or else a built-in one. The caller owns it.
    Corner* NewCorner();
    Channel* NewChannel();
    Channel* GetChannel(std::uint64_t index) const;
    Channel* GetChannel(const Guid& id) const;
    /// The channel whose button lies at the client point.
    Channel* GetChannel(CPoint point) const;
    /// Inserts a channel, or with the index NoId appends it, without a layout.
    int PushChannel(std::uint64_t index, const Guid& id);
    /// The skins of the buttons; null when the control has none.
    SkinResource* GetCornerResource();
    SkinResource* GetChannelResource();

    // Bookmarks

    /// 0 for an empty list.
    static int SortBookmark(std::deque<Bookmark>& bookmarks);
    int FindBookmark(const std::deque<Bookmark>& bookmarks, const Guid& id, Bookmark& bookmark) const;
    /// Gives `bookmark` the new state if that differs from the old one and the parent agrees; 1 if so.
    int SetBookmarkState(Bookmark& bookmark, std::uint32_t oldState, std::uint32_t newState);

    // Layout

    /// Places everything, sets the scroll bars and rebuilds the picture of the body.
    void RecalcLayout(int keepChannelScroll);
    /// Moves the channels, and the hour cells with their marks, to where the scroll bars say.
    void RecalcChannelRect(int invalidate);
    void RecalcTimeRect(int invalidate);
    /// The indexes of the channels in view; both NoId when there is none.
    void GetViewChannel(std::uint64_t& first, std::uint64_t& last) const;

    // Painting. `bodyPicture` says that the DC holds the unscrolled picture of the body, not the client area.

    /// Rebuilds the picture of the body, or adds the bars of channels that came into view. A picture above
    /// 128 MiB is not made: each paint then draws the visible part itself.
    void OnDrawMemory(int rebuild);
    void OnDrawBody(CDC* dc, SkinResource* skin, CRect rect, int);
    void OnDrawGridLine(CDC* dc, SkinResource* skin, CRect rect, int bodyPicture);
    /// The bars of the channels from `first` to `last`, or of all when either is NoId.
    void OnDrawRec(CDC* dc, SkinResource* skin, CRect rect, std::uint64_t first, std::uint64_t last,
                   int bodyPicture);
    void OnDrawThumb(CDC* dc, SkinResource* skin, CRect body, CRect channelStrip, CRect timeStrip);
    void OnDrawTime(CDC* dc, SkinResource* skin, CRect body, CRect channelStrip, CRect timeStrip);
    void OnDrawChannel(CDC* dc, SkinResource* skin, CRect body, CRect channelStrip, CRect timeStrip);
    void OnDrawBookmark(CDC* dc, SkinResource* skin, CRect body, CRect channelStrip, CRect timeStrip);
    void OnDrawCorner(CDC* dc, SkinResource* skin, CRect body, CRect channelStrip, CRect timeStrip);

    // These leave the rectangle as it is when a time has no position.

    void GetThumbBarRect(RECT& rect) const;
    /// From the edge where a drag began to the other one, so it may be inverted.
    void GetThumbRangeRect(RECT& rect) const;
    /// With room for the labels in the system font.
    void GetThumbRangeRectWithText(RECT& rect);

    // The mouse. Points are client coordinates.

    int PtInBody(const CPoint& point) const;
    int PtInThumbBar(const CPoint& point) const;
    int PtInThumbRange(const CPoint& point) const;
    int PtInTimeBar(const CPoint& point) const;
    int PtInChannel(const CPoint& point) const;
    int PtInCorner(const CPoint& point) const;
    int PtInBookmark(const CPoint& point) const;

    /// Moves the thumb, or one edge of the range, to the pointer. Neither redraws nor notifies.
    void UpdateThumbBar(CPoint point);
    void UpdateThumbRange(CPoint point, int end);
    /// Zooms in for MK_LBUTTON and out for MK_RBUTTON. 1 when the point is one that zooms.
    int OnMouseTimeScale(UINT flags, CPoint point);
    /// These answer 1 when the point is over a bookmark.
    int OnBookmarkMouseMove(CPoint& point);
    int OnBookmarkClicked(CPoint& point);
    int OnBookmarkDbClicked(UINT flags, CPoint& point);

    void OnCorner();
    void OnChannel(UINT widgetId);

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR timerId);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* newOwner);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    struct State;
    class DrawLock;
    struct ThumbTextInfo;
    class DrawThumbTextHelper;
    class DrawThumbTextStart;
    class DrawThumbTextLast;
    class DrawThumbBarText;
    enum class Drag;

    using WidgetMouseHandler = int (SkinEngine::*)(int, CPoint);

    // Unless its definition says otherwise, one that may run the host's code answers whether the window is
    // still there.

    bool HasStyle(DWORD bits) const { return (GetStyle() & bits) == bits; }
    CRect ClientBody() const;
    CRect TimeStrip() const;
    CRect ChannelStrip() const;
    CRect ChannelBand(const Channel& channel, bool withHeader) const;
    void RedrawWithFrame();

    void ShowDate(const SysTime& date, const TimeZone& zone);
    int ApplyScale(bool changed);
    void ApplyHeaderSizes();
    bool SettleLayout(bool keepChannelScroll);
    bool FitToClient();
    bool ResetScrollBars(bool keepChannelScroll);
    void SetScrollExtent(int bar, int last, int page);
    void SendScroll(int bar, int position);
    void ScrollTo(int bar, int position);
    void OnScroll(int bar, UINT code, UINT position);
    bool ScrollTimeTo(std::int64_t time, int offset);

    template <class Visitor>
    bool ForEachChannel(Visitor visit);
    void Discard(std::unique_ptr<Channel> channel);
    bool DiscardChannels();
    void DiscardCorner();
    bool DiscardWidgets();

    bool ParentAllows(int code, const Guid& id, std::uint32_t oldState, std::uint32_t newState);
    bool RequestBookmarkBit(Guid id, std::uint32_t bit, bool set);
    bool OfferBookmarkRemoval(Guid id);

    void PaintContent(CDC& dc, const CRect& client);
    void PaintBody(CDC& dc, const CRect& body);
    void PaintBodyBorders(CDC& dc, const CRect& body, const CRect& client);
    void PaintRange(CDC& dc, SkinResource* skin);
    ThumbTextInfo LabelInfo(std::int64_t time, const CRect& edge, COLORREF color) const;
    CRect WithRangeLabels(const CRect& range, CFont* font);
    CRect RangeRect() const;
    CRect PaintedRangeRect();

    bool PassesWidgets(WidgetMouseHandler handler, CPoint point);
    bool HoldsCaptureItself() const;
    void BeginDrag(Drag drag, CPoint point);
    void MoveDrag(Drag drag, CPoint point);
    void ReportDrag(Drag drag, bool finished);
    void FinishDrag(CPoint point);
    bool StopDragging();
    bool EndDrag();
    void AutoScroll(UINT_PTR timerId);
    std::int64_t FollowPointer(CPoint point);
    void OnDoubleClick(WidgetMouseHandler handler, UINT button, CPoint point);
    bool ZoomAround(CPoint point, bool zoomIn);

    std::unique_ptr<State> m_state;
};

/// One channel with its records and its widget. To show channels with widgets of your own, derive from it and
/// hand the control a TimelineWidgetFactory.
///
/// The channel owns its widget, while the widget is where the control put it, and deletes it in its
/// destructor. Before the control deletes a channel, it takes that widget out of its window, and afterwards
/// deletes it if the channel did not. A widget that the host takes out of the window with RemoveWidget(id,
/// FALSE) is the host's from then on, wherever it goes, also back into this window under its old id: the
/// control leaves it alone, and a channel of yours should forget it then, as ButtonChannel does (a LifeWatch
/// made on the widget turns false when it leaves the window).
class MIREL_API TimelineCtrl::Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    /// Deletes the records.
    virtual ~Channel();

    /// Makes the widget, in place of an earlier one; null on failure. The control passes
    /// TimelineChannelVisible, with TimelineChannelBottom in the vertical layout and usually
    /// TimelineChannelLeft in the horizontal one.
    virtual Widget* CreateWidget(std::uint64_t widgetId, std::uint32_t flags, const RECT& rect,
                                 SkinResource* skin, std::uint64_t poolFontId) = 0;
    /// NoId without a widget.
    virtual std::uint64_t GetWidgetId() = 0;
    /// 0 without a widget.
    virtual int SetName(const std::wstring& name) = 0;
    virtual std::wstring GetName() = 0;
    virtual void SetWidgetRect(const RECT& rect) = 0;
    virtual int IsSelected() = 0;
    /// Redraws the widget too.
    virtual void SetSelected(int selected) = 0;
    virtual void EnableWidget(int enable) = 0;

    /// Whether this is the channel's id.
    int Test(const Guid& id) const { return m_avId == id; }
    Guid GetAvId() const { return m_avId; }
    void SetAvId(const Guid& id) { m_avId = id; }

    /// The channel's place in the header, in client coordinates.
    CRect GetChannelRect() const { return m_channelRect; }
    void SetChannelRect(const RECT& rect) { m_channelRect = rect; }
    /// The same, unscrolled.
    CRect GetChannelBasisRect() const { return m_channelBasisRect; }
    void SetChannelBasisRect(const RECT& rect) { m_channelBasisRect = rect; }
    /// The same, counted from the start of the header.
    CRect GetChannelOriginRect() const { return m_channelOriginRect; }
    void SetChannelOriginRect(const RECT& rect) { m_channelOriginRect = rect; }

    /// Takes the record over, unchecked. 0 for null.
    int AddVideoRecData(RecData* record);
    int AddAudioRecData(RecData* record);
    std::uint64_t GetVideoRecDataCount() const { return m_video.size(); }
    std::uint64_t GetAudioRecDataCount() const { return m_audio.size(); }
    /// Null past the end.
    RecData* GetVideoRecData(std::uint64_t index) const;
    RecData* GetAudioRecData(std::uint64_t index) const;
    /// Copies the pointers; the records stay the channel's.
    void GetVideoRecData(std::deque<RecData*>& records) const { records = m_video; }
    void GetAudioRecData(std::deque<RecData*>& records) const { records = m_audio; }
    /// The records change owners with the lists.
    void SwapVideoRecData(std::deque<RecData*>& records) { m_video.swap(records); }
    void SwapAudioRecData(std::deque<RecData*>& records) { m_audio.swap(records); }
    /// Deletes the record. 0 past the end.
    int RemoveVideoRecData(std::uint64_t index);
    int RemoveAudioRecData(std::uint64_t index);
    void RemoveAllRecDatas();

private:
    friend class TimelineCtrl;

    Guid m_avId;
    CRect m_channelRect{0, 0, 0, 0};
    CRect m_channelBasisRect{0, 0, 0, 0};
    CRect m_channelOriginRect{0, 0, 0, 0};
    std::deque<RecData*> m_video;
    std::deque<RecData*> m_audio;
};

/// Holds the widget of the corner. When the corner is switched off or the window destroyed, the control takes
/// the widget out of the window if it is still there as the control put it, deletes the holder, and then that
/// widget unless the holder has done so. A widget that the host takes out of the window is the host's, as a
/// channel's is.
class MIREL_API TimelineCtrl::Corner {
public:
    Corner();
    Corner(const Corner&) = delete;
    Corner& operator=(const Corner&) = delete;

    /// Null on failure.
    virtual Widget* CreateWidget(std::uint64_t widgetId, const RECT& rect, SkinResource* skin) = 0;
    /// NoId without a widget.
    virtual std::uint64_t GetWidgetId() = 0;
    virtual int SetText(const std::wstring& text) = 0;
    virtual std::wstring GetText() = 0;
    virtual void SetWidgetRect(const RECT& rect) = 0;
    virtual int IsPressed() = 0;
    virtual void SetPressed(int pressed) = 0;
    virtual void EnableWidget(int enable) = 0;

    virtual ~Corner();
};

/// Makes holders with new, for the control to own. Null asks for the built-in one.
class TimelineCtrl::TimelineWidgetFactory {
public:
    virtual Corner* NewCorner() = 0;
    virtual Channel* NewChannel() = 0;

protected:
    ~TimelineWidgetFactory() = default;
};

}  // namespace Tarn::Mirel
