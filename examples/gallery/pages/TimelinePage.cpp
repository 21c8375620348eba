/*
 * Builds a demo page around a timeline control showing one day of made-up camera recordings, and
 * registers it in a horizontal and a vertical form. Build lays out the toolbar, legend and
 * timeline, then ShowDay sets the date, reads back its midnight and derives records, bookmarks,
 * range and thumb from that tick. Toolbar clicks and a timer drive the timeline, whose
 * notifications come back through the message map to update the clock and the reports. Times are
 * absolute ticks, turned into local time only for display. After a zoom, TimeMarks recomputes
 * where labels fall so that the page can scroll to whole ones.
 */
#include "shell/Page.h"
#include "shell/Pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string_view>

namespace Gallery {
namespace {

using namespace Tarn;
using Slots = TimelineSkinSlots;

// These ids tie the parts together: AddToolbar and AddTimeline create the windows with them, and
// the message and widget maps at the end route by them. A new button needs an entry in all three
// places.
enum : std::uint32_t {
    TimelineId = 1,
    PreviousDay,
    NextDay,
    ShortDay,
    LongDay,
    Play,
    ShowAudio,
    AddBookmark,
    RemoveBookmarks,
};

constexpr UINT_PTR PlayTimer = 100;
constexpr UINT PlayMilliseconds = 100;
// At ten ticks a second, 20 seconds a tick plays 200 times faster than life, so 24 hours pass in
// 4320 ticks, a little over seven minutes.
constexpr std::int64_t PlayStep = 20 * TicksPerSecond;

// The recordings

enum RecordType : std::uint32_t { Continuous, Motion, Alarm, Audio };

// One row feeds the legend, the timeline's type colors and the skin's record slots, so the three
// cannot disagree.
struct RecordLook {
    const wchar_t* name;
    RecordType type;
    COLORREF color;
};

constexpr RecordLook RecordLooks[] = {{L"Continuous", Continuous, Palette::Accent},
                                      {L"Motion", Motion, Palette::Amber},
                                      {L"Alarm", Alarm, Palette::Red},
                                      {L"Audio", Audio, RGB(46, 92, 72)}};

// Equal hours, as in 0 to 0, mean no continuous recording at all, only events. An end of 24 means
// until the day is over, whatever its length.
struct Camera {
    const wchar_t* name;
    int fromHour;  ///< It records without a break from this hour to the next one given.
    int toHour;
    int events;
    bool microphone;
};

/// The first and the last are quiet ones: the timeline writes its times over their bands.
constexpr std::array<Camera, 16> Cameras{{{L"Safe", 0, 24, 2, false},
                                          {L"Entrance", 0, 24, 22, true},
                                          {L"Lobby", 6, 22, 26, true},
                                          {L"Counter", 7, 19, 18, true},
                                          {L"Lifts", 0, 24, 14, false},
                                          {L"Stairs", 0, 0, 20, false},
                                          {L"Canteen", 7, 16, 12, false},
                                          {L"Office", 8, 18, 10, false},
                                          {L"Stores", 5, 21, 16, false},
                                          {L"Dock 1", 4, 15, 14, true},
                                          {L"Dock 2", 12, 23, 12, false},
                                          {L"Yard", 0, 0, 30, false},
                                          {L"Car park", 0, 24, 18, false},
                                          {L"Main gate", 0, 24, 24, true},
                                          {L"Fence", 0, 0, 9, false},
                                          {L"Roof", 0, 6, 0, false}}};

// The id follows from the position in Cameras alone, so AddTimeline and ShowDay agree on it
// without a lookup table.
Guid CameraId(std::size_t index)
{
    return {1, index};
}

/// Stands in for a video recorder. It makes up the same recordings whenever it is asked for the same day.
class Recorder {
public:
    // The seed is the number of whole days in midnight, which makes the recordings repeatable. One
    // generator serves all cameras in turn, so changing the events of one camera, or the order of
    // Load calls, also changes the recordings of those after it.
    Recorder(TimelineCtrl& timeline, std::int64_t midnight)
        : m_timeline(timeline), m_midnight(midnight), m_random(static_cast<unsigned>(midnight / TicksPerDay))
    {}

    void Load(const Guid& id, const Camera& camera)
    {
        // The timeline cuts what runs past the day, which may have 25 hours.
        const int end = (camera.toHour == 24 ? 26 : camera.toHour) * 60;
        // Blocks of 200 to 900 minutes are separated by gaps of 6 to 25, and the last block is cut
        // at the end. Counter, 7 to 19, runs from minute 420 to 1140: a first block of 500 ends at
        // 920, and after a gap of 10 the next starts at 930 with at most 210 minutes left.
        for (int minute = camera.fromHour * 60; minute < end;) {
            const int length = std::min(Between(200, 900), end - minute);
            Add(id, Continuous, minute, length);
            minute += length + Between(6, 25);
        }
        // The start falls between minute 200 and 1420, that is 03:20 to 23:40 on a 24-hour day,
        // and averages 810, or 13:30. Events may overlap each other and the continuous blocks.
        for (int event = 0; event < camera.events; ++event) {
            // The sum of two throws makes midday busier than the night.
            const int minute = Between(100, 720) + Between(100, 700);
            const int length = Between(3, 16);
            // One of the fourteen equally likely values gives an alarm, the other thirteen give
            // motion.
            Add(id, Between(0, 13) == 0 ? Alarm : Motion, minute, length);
            // Sound begins 8 minutes before the event and ends 14 after it: an event from minute
            // 600 to 610 gets audio from 592 to 624.
            if (camera.microphone)
                Add(id, Audio, minute - 8, length + 22);
        }
    }

private:
    // Both ends are included. Each call advances the shared generator, so an extra call anywhere
    // shifts all the later results.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }

    // Minutes are time elapsed since midnight, not clock time. Minute 600 is 10:00 on a normal
    // day, but 11:00 on the 23-hour day and 09:00 on the 25-hour one.
    void Add(const Guid& id, RecordType type, int minute, int minutes)
    {
        const std::int64_t start = m_midnight + minute * TicksPerMinute;
        m_timeline.AddRecData(id, start, start + minutes * TicksPerMinute, type);
    }

    TimelineCtrl& m_timeline;
    std::int64_t m_midnight;
    std::mt19937 m_random;
};

// The channel buttons

/// Gives the built-in channel buttons a skin with an icon, and a style, of the page's choosing.
class CameraButtons : public TimelineButtonFactory {
public:
    // Both fields are read when a channel creates its widget, so they must be set before the
    // timeline asks for one. AddTimeline fills them before it installs the factory.
    SkinResource* skin = nullptr;
    std::uint32_t style = 0;

    TimelineCtrl::Channel* NewChannel() override { return new CameraChannel(*this); }

private:
    class CameraChannel : public ButtonChannel {
    public:
        explicit CameraChannel(const CameraButtons& look) : m_look(look) {}

        // The skin offered by the caller is ignored in favor of the page's own; the other
        // arguments pass through to the built-in button.
        Widget* CreateWidget(std::uint64_t id, std::uint32_t flags, const RECT& rect, SkinResource*,
                             std::uint64_t font) override
        {
            Widget* button = ButtonChannel::CreateWidget(id, flags, rect, m_look.skin, font);
            button->SetStyle(WidgetStyleVisible | m_look.style, FALSE);
            return button;
        }

    private:
        // A reference to the factory, not a copy, so the factory must outlive its channels.
        const CameraButtons& m_look;
    };
};

// The time strip

/// Where the timeline places the marks of its time strip at the present zoom, and the labels after them.
/// Positions are counted from the start of the day.
class TimeMarks {
public:
    /// A label starts this many pixels after its mark.
    static constexpr int LabelGap = 3;

    // Captures the zoom, font and mark spacing of this moment. An object is out of date after the
    // next zoom, so ScrollToWholeLabels makes a new one each time.
    TimeMarks(TimelineCtrl& timeline, bool vertical) : m_minute(60 * timeline.GetSecInterval())
    {
        // Marks are as far apart as the first of these steps that is longer than the least room asked for.
        for (const int minutes : {5, 10, 15, 30}) {
            // With 2 pixels to a minute and 50 asked for, 15 minutes take 30 pixels and fail,
            // while 30 minutes take 60 and win. If even 30 minutes are too short, the step stays
            // at 60.
            if (minutes * m_minute > static_cast<double>(timeline.GetTimeSubMark())) {
                m_step = minutes;
                break;
            }
        }
        CClientDC dc(&timeline);
        CFont* previous = dc.SelectObject(timeline.GetFont(0));
        // Marks an hour apart are measured with the hour alone; closer ones need the minutes too.
        // Zeros stand in for the digits of any label.
        const std::wstring_view widest = m_step == 60 ? L"00" : L"00:00";
        const CSize label = dc.GetTextExtent(widest.data(), static_cast<int>(widest.size()));
        dc.SelectObject(previous);
        // Time runs downward in the vertical form, so there the height of the text is what takes
        // up room along the strip.
        m_label = vertical ? label.cy : label.cx;
    }

    /// Each hour from the start of the day, then the marks inside it.
    int At(long mark) const
    {
        // Every possible step divides 60, so an hour always holds a whole number of marks: 12, 6,
        // 4, 2 or 1.
        const long perHour = 60 / m_step;
        // The two parts are cut to whole pixels separately, and this can differ from cutting their
        // sum. At 2.53 pixels a minute and a 30-minute step, mark 3 is 151 + 75 = 226, whereas 90
        // minutes in one go would give 227.
        return static_cast<int>(static_cast<double>(mark / perHour) * 60 * m_minute) +
               static_cast<int>(static_cast<double>(mark % perHour * m_step) * m_minute);
    }

    // Uses the exact spacing, without the pixel rounding of At, so callers that need a position
    // pass the result back through At.
    long Nearest(int position) const { return std::lround(position / (m_step * m_minute)); }

    /// Whether an edge of the strip there cuts a label in two.
    bool Cuts(int edge) const
    {
        // The nearest mark may lie on either side of the edge, so the search starts one beyond it
        // and steps back to the last mark at or before the edge. With marks 60 apart and an edge
        // at 100, it tries 180 and 120 and stops at 60.
        long mark = Nearest(edge) + 1;
        while (At(mark) > edge)
            --mark;
        // Both comparisons are strict: an edge exactly at the start or end of a label leaves it
        // whole. For a mark at 60 and a label of 30 pixels, edges from 64 to 92 cut it.
        return edge > At(mark) + LabelGap && edge < At(mark) + LabelGap + m_label;
    }

private:
    double m_minute;  ///< In pixels.
    int m_step = 60;  ///< Minutes from mark to mark.
    int m_label = 0;  ///< How far a label reaches along the strip.
};

// The page

class TimelinePage : public Page {
public:
    explicit TimelinePage(bool vertical = false) : m_vertical(vertical) {}

    // Relies on ShowDay having set bookmarks, since back() needs a list that is not empty.
    void Pose() override
    {
        if (m_vertical)
            OnLongDay();
        std::deque<TimelineCtrl::Bookmark> bookmarks;
        m_timeline->GetAllBookmarks(bookmarks);
        Posing::Wait(std::chrono::milliseconds(PlayMilliseconds));
        // Read again after the wait, so that the click uses the rectangle the bookmark has by
        // then.
        m_timeline->GetBookmark(bookmarks.back().id, bookmarks.back());
        Posing::Click(*m_timeline, CRect(bookmarks.back().rect).CenterPoint());
    }

protected:
    // The order matters: ShowDay writes to the labels and the timeline, and formats its times with
    // m_zone, so the controls and the zone must be ready first. OnPlay then starts playback, and
    // the closing fit covers sizes that arrived before m_timeline was set.
    void Build() override
    {
        Card card = AddCard({}, {0, 0, 12, 12});
        AddToolbar(card);
        AddLegend(card);
        AddTimeline(card.Rest());

        GetTimeZone(L"W. Europe Standard Time", m_zone);
        m_timeline->SetTimeZone(m_zone);
        ShowDay(2026, 10, 22);
        OnPlay();
        FitDeepestZoom();
    }

    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        // The base class handles the new size first, because the fit afterwards measures the
        // strip.
        Page::OnSize(type, cx, cy);
        // A size message can arrive before Build has made the timeline.
        if (m_timeline)
            FitDeepestZoom();
    }

    afx_msg void OnTimer(UINT_PTR timerId)
    {
        if (timerId != PlayTimer) {
            Page::OnTimer(timerId);
            return;
        }
        // While the user drags, the timeline has the capture.
        if (GetCapture() != m_timeline)
            MoveThumb(Thumb() + PlayStep);
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    void AddToolbar(Card& card)
    {
        // Returns a pointer so that a caller can keep the button, as is done for the audio one.
        const auto addIconButton = [&](int width, std::uint32_t id, const wchar_t* text,
                                       const wchar_t* icon) {
            return &AddButton(card.Next(width), id, text, NewButtonSkin(Face::Normal, icon), ButtonStyleLeft);
        };
        constexpr std::uint32_t Centered = LabelStyleCenter | LabelStyleVCenter;

        addIconButton(ControlHeight, PreviousDay, L"", L"common/chevron-left");
        m_date = &AddLabel(card.Next(124), {}, Palette::TextBright, Font::Heading, Centered);
        addIconButton(ControlHeight, NextDay, L"", L"common/chevron-right");
        AddButton(card.Next(96), ShortDay, L"23-hour day");
        AddButton(card.Next(96), LongDay, L"25-hour day");
        card.Skip(2 * Gap + 4);

        Skin play = NewButtonSkin(Face::Primary, L"common/play");
        // The pause icon is state 1 beside the play icon in state 0; OnPlay switches between these
        // two numbers.
        AddIcon(play, L"common/pause", 1);
        m_play = &AddButton(card.Next(48), Play, {}, play);
        m_clock = &AddLabel(card.Next(76), {}, Palette::AccentText, Font::Heading, Centered);
        card.Skip(2 * Gap + 4);

        m_audio = addIconButton(84, ShowAudio, L"Audio", L"timeline/speaker");
        // OnShowAudio flips this state, so starting pressed makes the first click hide the audio.
        m_audio->SetPressed(TRUE);
        addIconButton(136, AddBookmark, L"Add bookmark", L"timeline/bookmark");
        addIconButton(148, RemoveBookmarks, L"Remove selected", L"timeline/trash");
    }

    void AddLegend(Card& card)
    {
        constexpr int Height = 16;
        for (const RecordLook& look : RecordLooks) {
            Add<LabelWidget>(card.Next(Height, Height), GenerateWidgetId(),
                             NewSkin().Color(LabelSkinSlots::Background, look.color));
            AddLabel(card.Next(look.type == Continuous ? 76 : 48, Height), look.name, Palette::Text);
        }
        AddLabel(card.Fill(Height),
                 L"Drag to seek, right-drag for a range, hold Ctrl to snap. Double-click the hours to zoom.",
                 Palette::TextDim, Font::Body, LabelStyleRight | LabelStyleVCenter);
    }

    void AddTimeline(const Place& place)
    {
        m_timeline = &AddWindow<TimelineCtrl>(place, TimelineId, TimelineSkin(),
                                              TimelineStyleThumbBar | TimelineStyleThumbRange |
                                                  TimelineStyleThumbLabels,
                                              NewFonts({Font::Body, Font::Small}));
        m_timeline->SetVertTimeline(m_vertical);
        // Read before FitDeepestZoom changes the cap. Reading it later would take an already
        // shortened cap as the base, and the limit would shrink with each resize.
        m_longestHour = m_timeline->GetHourMaxInterval();
        m_timeline->SetChannelSize(m_vertical ? 46 : 112);
        m_timeline->SetTimeSize(m_vertical ? 72 : 39);
        // The least room between marks, which TimeMarks reads back to find the step. Labels need
        // less of it vertically, where they are stacked by height.
        m_timeline->SetTimeSubMark(m_vertical ? 24 : 50);
        m_timeline->EnableCorner(TRUE);
        m_timeline->SetAudioType(Audio);
        // The type doubles as the color index: Alarm, which is 2, takes the color that
        // TimelineSkin puts in slot RecordColor + 2.
        for (const RecordLook& look : RecordLooks)
            m_timeline->SetRecTypeColor(look.type, look.type);

        m_buttons.skin = CameraSkin();
        m_buttons.style = m_vertical ? ButtonStyleIconTop | ButtonStyleTop : ButtonStyleLeft;
        m_timeline->SetTimelineWidgetFactory(&m_buttons);
        m_timeline->LockDrawMemory();
        for (std::size_t index = 0; index < Cameras.size(); ++index) {
            m_timeline->AddChannel(CameraId(index));
            m_timeline->SetChannelName(CameraId(index), Cameras.at(index).name);
        }
        m_timeline->UnlockDrawMemory();
        m_timeline->SelectChannel(CameraId(2), TRUE);
    }

    Skin TimelineSkin()
    {
        // The base of three image names: the plain one, and those with -hover and -selected added.
        const std::wstring bookmark = m_vertical ? L"timeline/pennant" : L"timeline/flag";
        Skin skin = NewSkin();
        skin.Color(Slots::Background, Palette::Field)
            .Color(Slots::Body, Palette::Field)
            .Color(Slots::LineColor, Palette::Line)
            .Color(Slots::ChannelHeader, Palette::Popover)
            .Color(Slots::Corner, Palette::Popover)
            .Color(Slots::CornerButton, Palette::Popover)
            .Color(Slots::CornerButtonHover, Palette::RaisedHover)
            .Color(Slots::CornerButtonPressed, Palette::RaisedPressed)
            .Image(Slots::CornerIcon, L"timeline/zoom-out")
            .Color(Slots::TimeStrip, Palette::Popover)
            .Color(Slots::HourTickColor, Palette::TextDisabled)
            .Color(Slots::SubTickColor, Palette::LineStrong)
            .Color(Slots::TimeTextColor, Palette::TextDim)
            .Color(Slots::RangeFill, Palette::Blue)
            .Color(Slots::RangeStart, Palette::Blue)
            .Color(Slots::RangeEnd, Palette::Blue)
            .Color(Slots::RangeTextColor, Palette::TextBright)
            .Color(Slots::Thumb, Palette::AccentText)
            .Color(Slots::ThumbTextColor, Palette::TextBright)
            .Image(Slots::Bookmark, bookmark)
            .Image(Slots::BookmarkHover, bookmark + L"-hover")
            .Image(Slots::BookmarkSelected, bookmark + L"-selected");
        for (const RecordLook& look : RecordLooks)
            skin.Color(Slots::RecordColor + std::uint64_t{look.type}, look.color);
        return skin;
    }

    Skin CameraSkin()
    {
        return NewButtonSkin(Face::Flat, L"timeline/camera")
            .Color(ButtonSkinSlots::BackgroundHover, Palette::RaisedHover)
            .Color(ButtonSkinSlots::BackgroundPressed, Palette::RaisedPressed)
            .Color(ButtonSkinSlots::BackgroundSticky, Palette::AccentDeep)
            .Image(ButtonSkinSlots::IconSticky, L"timeline/camera-selected");
    }

    // Replaces everything shown, including bookmarks the user has added, and puts the range and
    // the thumb back to their starting places.
    void ShowDay(int year, int month, int day)
    {
        m_timeline->SetDate(year, month, day);
        std::int64_t midnight = 0;
        // The date goes in as a local calendar day and comes back as the tick of its midnight,
        // from which all the times below are counted.
        m_timeline->GetDate(midnight);
        m_date->SetText(Format(midnight, L"yyyy-MM-dd"));

        m_timeline->RemoveAllRecDatas();
        Recorder recorder(*m_timeline, midnight);
        for (std::size_t index = 0; index < Cameras.size(); ++index)
            recorder.Load(CameraId(index), Cameras.at(index));
        m_timeline->UpdateRecData();

        // Adds elapsed time, so the clock reading shifts after a change of the clocks: at(9, 24)
        // reads 10:24 on the 23-hour day and 08:24 on the 25-hour one.
        const auto at = [&](int hour, int minute) {
            return midnight + hour * TicksPerHour + minute * TicksPerMinute;
        };
        m_timeline->RemoveAllBookmarks(TRUE);
        SetBookmark(at(4, 50), L"First delivery");
        SetBookmark(at(7, 35), L"Gate left open");
        SetBookmark(at(12, 42), L"Visitor without a badge");
        SetBookmark(at(20, 28), L"Guard's round");
        m_timeline->SetThumbRange(at(14, 15), at(16, 40), FALSE, FALSE);
        MoveThumb(at(9, 24));
    }

    void StepDay(int days)
    {
        // Noon is well inside the next day, however long this one is.
        std::int64_t midnight = 0;
        m_timeline->GetDate(midnight);
        SysTime date;
        // From the midnight of a 25-hour day, 36 hours on is 11:00 the next day; from that of a
        // 23-hour day it is 13:00. Stepping by a bare 24 hours would land at 23:00 on the same
        // 25-hour day. ShowDay uses only the date, so the hour is dropped.
        TimeToSysTime(midnight + TicksPerDay / 2 + days * TicksPerDay, date, m_zone);
        ShowDay(date.year, date.month, date.day);
        Report(L"SetDate: ", Format(Thumb(), L"yyyy-MM-dd"));
    }

    void SetBookmark(std::int64_t time, const std::wstring& text)
    {
        TimelineCtrl::Bookmark bookmark;
        bookmark.time = time;
        bookmark.text = text;
        m_timeline->SetBookmark(bookmark, TRUE);
    }

    // The timeline holds the playing position; the page keeps no copy, so a drag and the play
    // timer continue from the same place.
    std::int64_t Thumb() const
    {
        std::int64_t time = 0;
        m_timeline->GetThumbBar(time);
        return time;
    }

    // Keeps the clock label in step with moves the page makes itself; OnThumb does so for those
    // the timeline reports.
    void MoveThumb(std::int64_t time)
    {
        m_timeline->SetThumbBar(time, FALSE);
        m_clock->SetText(Format(time));
    }

    // Needs m_zone to be loaded. On the 25-hour day two different ticks give the same text between
    // 02:00 and 03:00.
    std::wstring Format(std::int64_t time, const wchar_t* pattern = L"HH:mm:ss") const
    {
        SysTime clock;
        TimeToSysTime(time, clock, m_zone);
        std::wstring text;
        GetDateTimeFormat(text, pattern, clock);
        return text;
    }

    void OnPreviousDay() { StepDay(-1); }
    void OnNextDay() { StepDay(1); }

    void OnShortDay()
    {
        ShowDay(2026, 3, 29);
        Report(L"SetDate: the clocks go forward, and hour 02 is missing");
    }

    void OnLongDay()
    {
        ShowDay(2026, 10, 25);
        Report(L"SetDate: the clocks go back, and hour 02 comes twice");
    }

    void OnPlay()
    {
        // The icon state is the only record of whether playback runs: 1 shows pause with the timer
        // on, 0 shows play with it off.
        m_play->SetIconState(1 - m_play->GetIconState());
        if (m_play->GetIconState() != 0)
            SetTimer(PlayTimer, PlayMilliseconds, nullptr);
        else
            KillTimer(PlayTimer);
    }

    void OnShowAudio()
    {
        m_audio->SetPressed(!m_audio->IsPressed());
        m_timeline->ShowAudioRec(m_audio->IsPressed());
        Report(L"ShowAudioRec: audio is ", m_audio->IsPressed() ? L"shown" : L"hidden");
    }

    void OnAddBookmark()
    {
        SetBookmark(Thumb(), L"Your bookmark");
        Report(L"SetBookmark at ", Format(Thumb()));
    }

    void OnRemoveBookmarks()
    {
        // Reported before the loop, so that any removal is reported after it.
        Report(L"Click a bookmark to select it first");
        std::deque<TimelineCtrl::Bookmark> bookmarks;
        m_timeline->GetAllBookmarks(bookmarks);
        // The loop walks a local list, so removing bookmarks from the timeline does not disturb
        // it.
        for (const TimelineCtrl::Bookmark& bookmark : bookmarks) {
            if (!(bookmark.state & TimelineBookmarkSelected))
                continue;
            m_timeline->RemoveBookmark(bookmark.id, TRUE);
            Report(L"RemoveBookmark: ", bookmark.text);
        }
    }

    // Serves both the changing and the changed code, so the clock follows during a drag as well as
    // at its end.
    void OnThumb(NMHDR* header, LRESULT*)
    {
        const std::int64_t time = reinterpret_cast<TimelineThumbNotify*>(header)->time;
        m_clock->SetText(Format(time));
        Report(L"TimelineNotifyThumb", Stage(*header, TimelineNotifyThumbChanged), Format(time));
    }

    void OnRange(NMHDR* header, LRESULT*)
    {
        const auto& range = *reinterpret_cast<TimelineRangeNotify*>(header);
        Report(L"TimelineNotifyRange", Stage(*header, TimelineNotifyRangeChanged), Format(range.start),
               L" to ", Format(range.end));
    }

    static const wchar_t* Stage(const NMHDR& header, int finalCode)
    {
        // The code in NMHDR is unsigned, hence the cast before it is compared with an int.
        return static_cast<int>(header.code) == finalCode ? L"Changed: " : L"Changing: ";
    }

    // The timeline writes each mark's time after it, and cuts what runs past the edges of the strip. After a
    // zoom the page scrolls the strip to the nearest mark, so that it starts with a whole label. On a day of
    // 24 hours the first two zoom steps show 480 and 160 minutes, whole marks, and so the strip ends on a
    // mark, whose label lies beyond it. On the other days it may end in a label; then it ends just before a
    // label instead, unless that cuts the label at its start.

    /// The deepest zoom caps the length of an hour. This shortens the cap a little, to show whole marks too.
    void FitDeepestZoom()
    {
        constexpr std::uint64_t MarksPerHour = 60 / 5;  // Five minutes apart, the finest marks there are.
        const std::uint64_t strip = m_timeline->GetScaleBasis() + 1;
        // The first test also keeps zero out of the division below.
        if (m_longestHour < MarksPerHour || strip < m_longestHour / MarksPerHour)
            return;  // No cap to fit, a strip shorter than one mark, or one not laid out yet.
        // Takes one mark more than fit at the full cap, which keeps the new cap below the old one.
        // A strip of 1000 pixels and an hour of 600 hold 20 marks, so 21 are chosen and the cap
        // becomes 12000 / 21 = 571.
        const std::uint64_t marks = strip * MarksPerHour / m_longestHour + 1;
        m_timeline->SetHourMaxInterval(strip * MarksPerHour / marks);
    }

    void ScrollToWholeLabels()
    {
        const TimeMarks marks(*m_timeline, m_vertical);
        const int bar = m_vertical ? SB_VERT : SB_HORZ;
        const int length = static_cast<int>(m_timeline->GetScaleBasis()) + 1;
        const int start = m_timeline->GetScrollPos(bar);
        int position = marks.At(marks.Nearest(start));
        // The scroll position at which the strip ends right where a label would begin. With marks
        // 60 apart, labels of 30, a length of 500 and a start of 100, the first choice is 120,
        // whose end at 620 cuts the label from 603 to 633. This one gives 600 + 3 - 500 = 103,
        // which cuts nothing at either end and is taken.
        const int endingBeforeLabel = marks.At(marks.Nearest(start + length)) + TimeMarks::LabelGap - length;
        if (marks.Cuts(position + length) && !marks.Cuts(endingBeforeLabel))
            position = endingBeforeLabel;
        // Near the start of the day the second choice can be negative, which would turn into a
        // large position in the 16 bits of the message.
        position = std::max(position, 0);  // The timeline stops the strip at the end of the day itself.
        // Sent as if the scroll bar had been moved, so the timeline does its own scrolling, and
        // finished before the call returns.
        m_timeline->SendMessage(m_vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position));
    }

    void OnZoomed(NMHDR* header, LRESULT*)
    {
        ScrollToWholeLabels();
        Report(L"TimelineNotifyZoomed: ",
               reinterpret_cast<TimelineZoomNotify*>(header)->zoomIn ? L"in" : L"out");
    }

    void OnCornerClick(NMHDR*, LRESULT*)
    {
        m_timeline->ResetScale();
        Report(L"TimelineNotifyCornerClick: back to the whole day");
    }

    void OnChannelClick(NMHDR* header, LRESULT*)
    {
        const auto& click = *reinterpret_cast<TimelineChannelNotify*>(header);
        // The notification carries the state at the time of the click, and the page itself flips
        // it. Other channels are not touched here, so several can be selected.
        m_timeline->SelectChannel(click.channel, !click.selected);
        std::wstring name;
        m_timeline->GetChannelName(click.channel, name);
        Report(L"TimelineNotifyChannelClick: ", name);
    }

    void OnBookmarkState(NMHDR* header, LRESULT* refused)
    {
        const auto& change = *reinterpret_cast<TimelineBookmarkNotify*>(header);
        TimelineCtrl::Bookmark bookmark;
        m_timeline->GetBookmark(change.id, bookmark);
        // The change is still to come, so the new state is taken from the notification and not
        // from the bookmark just read.
        Report(L"TimelineNotifyBookmarkStateChanging: ", bookmark.text, L" at ", Format(bookmark.time),
               change.newState & TimelineBookmarkSelected ? L", selected" : L"");
        *refused = FALSE;
    }

    bool m_vertical;
    TimeZone m_zone;
    // The channel buttons refer to this object, so it lives in the page and not in AddTimeline.
    CameraButtons m_buttons;
    TimelineCtrl* m_timeline = nullptr;
    std::uint64_t m_longestHour = 0;  ///< The timeline's own cap on the length of an hour, in pixels.
    LabelWidget* m_date = nullptr;
    LabelWidget* m_clock = nullptr;
    ButtonWidget* m_play = nullptr;
    ButtonWidget* m_audio = nullptr;
};

// The changing and changed codes share a handler, and Stage tells them apart. Toolbar clicks come
// through the widget map instead.
BEGIN_MESSAGE_MAP(TimelinePage, Page)
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_NOTIFY(TimelineNotifyThumbChanging, TimelineId, &TimelinePage::OnThumb)
    ON_NOTIFY(TimelineNotifyThumbChanged, TimelineId, &TimelinePage::OnThumb)
    ON_NOTIFY(TimelineNotifyRangeChanging, TimelineId, &TimelinePage::OnRange)
    ON_NOTIFY(TimelineNotifyRangeChanged, TimelineId, &TimelinePage::OnRange)
    ON_NOTIFY(TimelineNotifyZoomed, TimelineId, &TimelinePage::OnZoomed)
    ON_NOTIFY(TimelineNotifyCornerClick, TimelineId, &TimelinePage::OnCornerClick)
    ON_NOTIFY(TimelineNotifyChannelClick, TimelineId, &TimelinePage::OnChannelClick)
    ON_NOTIFY(TimelineNotifyBookmarkStateChanging, TimelineId, &TimelinePage::OnBookmarkState)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(TimelinePage, Page)
    ON_WIDGET_COMMAND(WidgetCmdClick, PreviousDay, OnPreviousDay)
    ON_WIDGET_COMMAND(WidgetCmdClick, NextDay, OnNextDay)
    ON_WIDGET_COMMAND(WidgetCmdClick, ShortDay, OnShortDay)
    ON_WIDGET_COMMAND(WidgetCmdClick, LongDay, OnLongDay)
    ON_WIDGET_COMMAND(WidgetCmdClick, Play, OnPlay)
    ON_WIDGET_COMMAND(WidgetCmdClick, ShowAudio, OnShowAudio)
    ON_WIDGET_COMMAND(WidgetCmdClick, AddBookmark, OnAddBookmark)
    ON_WIDGET_COMMAND(WidgetCmdClick, RemoveBookmarks, OnRemoveBookmarks)
END_WIDGET_MAP()

class VerticalTimelinePage : public TimelinePage {
public:
    // A page entry is given only a type and its texts, so the vertical form needs a class whose
    // default constructor makes that choice.
    VerticalTimelinePage() : TimelinePage(true) {}
};

const PageEntry<TimelinePage>
    horizontal(70, L"timeline", L"Timeline",
               L"A day of recordings from sixteen cameras, with audio, bookmarks and a range.");
const PageEntry<VerticalTimelinePage> vertical(80, L"timeline-vertical", L"Vertical timeline",
                                               L"The same control with time running downward.");

}  // namespace
}  // namespace Gallery
