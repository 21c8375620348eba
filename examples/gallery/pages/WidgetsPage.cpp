#include "shell/Page.h"
#include "shell/Pose.h"
#include "shell/WidgetSkins.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gallery {
namespace {

enum : std::uint32_t {
    FirstCheck = 1,
    LastCheck = 4,
    Searching,
    FirstRadio = 10,
    LastRadio = 13,
    FirstSlider = 20,
    LastSlider = 29,
    FirstMeter = 30,  ///< Each slider moves the progress bar that is as far from this id.
    Marquee = 40,
    SceneSpin,
    Splitter,
    Pad,
    PadUp,
    PadRight,
    PadDown,
    PadLeft,
    PadHome,
};

constexpr int LineHeight = 24;
constexpr int NoteHeight = 16;
constexpr int PadSize = 200;
constexpr int PadHubRadius = 34;
constexpr int PadStepDegrees = 5;
constexpr int SplitterWidth = 12;
constexpr int NarrowestPane = 96;
constexpr const wchar_t* SceneNames[SceneCount] = {L"Day", L"Dusk", L"Night"};

/// Appends points along a circle about the middle of the pad. Angles are clockwise from twelve o'clock.
void AppendArc(std::vector<POINT>& points, int radius, int from, int to)
{
    constexpr int Segments = 16;
    constexpr int Middle = PadSize / 2;
    for (int step = 0; step <= Segments; ++step) {
        const double angle =
            std::lerp(from, to, static_cast<double>(step) / Segments) * std::numbers::pi / 180;
        points.push_back(
            {Middle + std::lround(radius * std::sin(angle)), Middle - std::lround(radius * std::cos(angle))});
    }
}

class WidgetsPage : public Page {
public:
    void Pose() override
    {
        CRect pad;
        GetWidget(Pad)->GetWidgetRect(&pad);
        Posing::Click(*this, {pad.right - PadHubRadius, pad.CenterPoint().y});
    }

protected:
    void Build() override
    {
        AddChoices(AddCard(L"Check boxes, radio buttons and groups", {0, 0, 4, 6}));
        AddBars(AddCard(L"Sliders and progress bars", {4, 0, 4, 6}));
        AddPad(AddCard(L"Buttons of any shape", {8, 0, 4, 6}));
        AddLabels(AddCard(L"Labels", {0, 6, 4, 6}));
        AddPictures(AddCard(L"Pictures, a spin and a splitter", {4, 6, 8, 6}));
    }

    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        Page::OnSize(type, cx, cy);
        if (GetWidget(Splitter))
            ArrangePanes();
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    template <class Kind>
    Kind& Get(std::uint32_t id)
    {
        return *static_cast<Kind*>(GetWidget(id));
    }

    template <class Kind>
    Kind& AddToggle(const Place& place, std::uint32_t id, const wchar_t* text, SkinResource* skin,
                    std::uint32_t style = 0)
    {
        auto& toggle = Add<Kind>(place, id, skin, style);
        toggle.SetText(text);
        return toggle;
    }

    /// Returns the room inside the group.
    Card AddGroup(const Place& place, const wchar_t* caption, std::uint32_t style)
    {
        Skin skin = NewSkin();
        skin.Box(GroupSkinSlots::Frame, L"widgets/group")
            .HorzLine(GroupSkinSlots::TitleLine, L"widgets/group-line")
            .Color(GroupSkinSlots::CaptionColor, Palette::TextDim);
        Add<GroupWidget>(place, GenerateWidgetId(), skin, style).SetText(caption);
        constexpr int Inset = 12;
        return Card(
            {place.left + Inset, place.top + (NoteHeight + Inset), place.right + -Inset, place.bottom});
    }

    void AddChoices(Card card)
    {
        constexpr int GroupHeight = 108;
        Card checks = AddGroup(card.Row(GroupHeight), L"Raise an alarm on", 0);
        SkinResource* check = CheckSkin(NewSkin());
        AddToggle<CheckWidget>(checks.Column(2, LineHeight), FirstCheck, L"Motion", check)
            .SetCheck(CheckStateChecked);
        AddToggle<CheckWidget>(checks.Column(2, LineHeight), FirstCheck + 1, L"Noise", check);
        AddToggle<CheckWidget>(checks.Column(2, LineHeight), FirstCheck + 2, L"Some doors", check,
                               CheckStyleThreeState)
            .SetCheck(CheckStateThird);
        AddToggle<CheckWidget>(checks.Column(2, LineHeight), LastCheck, L"Signal loss", check,
                               WidgetStyleDisabled)
            .SetCheck(CheckStateChecked);
        card.NewRow(2 * Gap);

        Card radios = AddGroup(card.Row(GroupHeight), L"Picture quality", GroupStyleNoFrame);
        SkinResource* radio = RadioSkin(NewSkin());
        auto group = std::make_unique<RadioGroup>();
        std::uint32_t id = FirstRadio;
        for (const wchar_t* text : {L"Economy", L"Standard", L"High", L"Lossless"}) {
            AddToggle<RadioWidget>(radios.Column(2, LineHeight), id, text, radio,
                                   id == LastRadio ? WidgetStyleDisabled : 0);
            group->AddWidget(id++);
        }
        AddRadioGroup(group.release());
        Get<RadioWidget>(FirstRadio + 1).SetCheck(TRUE);
    }

    template <class Kind>
    void AddPercentBar(const Place& place, std::uint32_t id, SkinResource* skin, std::uint32_t style,
                       int position)
    {
        auto& bar = Add<Kind>(place, id, skin, style);
        bar.SetRange(0, 100);
        bar.SetPos(position);
    }

    void AddBars(Card card)
    {
        constexpr int Exported = 64;
        SkinResource* slider = SliderSkin(NewSkin());
        Skin progress = NewSkin();
        progress.Row(ProgressSkinSlots::Track, L"widgets/progress-track")
            .Row(ProgressSkinSlots::Bar, L"widgets/progress-bar")
            .Color(ProgressSkinSlots::TextColor, Palette::TextBright);
        AddPercentBar<SliderWidget>(card.Row(NoteHeight), FirstSlider, slider, 0, Exported);
        AddPercentBar<ProgressWidget>(card.Row(NoteHeight), FirstMeter, progress, ProgressStylePercent,
                                      Exported);
        AddPercentBar<SliderWidget>(card.Row(NoteHeight), LastSlider, slider, WidgetStyleDisabled,
                                    Exported / 2);
        card.NewRow(Gap / 2);
        AddMixer(card);
        card.NewRow(Gap / 2);

        AddToggle<CheckWidget>(card.Row(LineHeight), Searching, L"Search for cameras", CheckSkin(NewSkin()))
            .SetCheck(CheckStateChecked);
        Add<ProgressWidget>(card.Row(Gap), Marquee,
                            NewSkin().HorzLine(ProgressSkinSlots::Bar, L"widgets/marquee"),
                            ProgressStyleMarquee);
        RunMarquee();
    }

    void AddMixer(Card& card)
    {
        constexpr int Height = 116;
        constexpr int MeterWidth = 10;
        SkinResource* fader = SliderSkin(NewSkin()).Column(SliderSkinSlots::Track, L"widgets/track-vertical");
        SkinResource* meter = NewSkin()
                                  .Column(ProgressSkinSlots::Track, L"widgets/meter-track")
                                  .Column(ProgressSkinSlots::Bar, L"widgets/meter-bar");
        std::uint32_t channel = 1;
        for (const int level : {80, 45, 65, 25, 55}) {
            const Place column = card.Column(5, Height);
            const Place::Edge middle = column.left + (column.right.at - column.left.at) / 2;
            // The minimum of an upright slider is at its top, and that of a progress bar at its bottom.
            AddPercentBar<SliderWidget>({middle + -NoteHeight, column.top, middle, column.bottom},
                                        FirstSlider + channel, fader, SliderStyleVertical, 100 - level);
            AddPercentBar<ProgressWidget>(
                {middle + Gap / 2, column.top + Gap, middle + (Gap / 2 + MeterWidth), column.bottom + -Gap},
                FirstMeter + channel, meter, ProgressStyleVertical, level);
            ++channel;
        }
    }

    void RunMarquee()
    {
        constexpr unsigned int Milliseconds = 80;
        if (Get<CheckWidget>(Searching).IsChecked())
            Get<ProgressWidget>(Marquee).StartAnimation(Milliseconds);
        else
            Get<ProgressWidget>(Marquee).StopAnimation();
    }

    void AddPad(Card card)
    {
        Place place = card.Row(PadSize);
        const Place::Edge middle{(place.left.at + place.right.at) / 2,
                                 (place.left.share + place.right.share) / 2};
        place.left = middle + -PadSize / 2;
        place.right = middle + PadSize / 2;
        auto& pad = Add<MultiButtonWidget>(place, Pad,
                                           NewSkin().Tiled(MultiButtonSkinSlots::Background, L"widgets/pad"));

        // The hub comes first, so it takes the mouse where it overlaps the tips of the four sectors.
        std::vector<POINT> outline;
        AppendArc(outline, PadHubRadius, 0, 360);
        AddPadKey(PadHome, L"home", outline);
        pad.SetButtonText(PadHome, L"Home", 0);
        int quarter = 0;
        for (const wchar_t* name : {L"up", L"right", L"down", L"left"}) {
            outline = {{PadSize / 2, PadSize / 2}};
            AppendArc(outline, PadSize / 2, quarter * 90 - 45, quarter * 90 + 45);
            AddPadKey(PadUp + quarter++, name, outline);
        }

        card.NewRow(Gap);
        m_aimLabel = &AddLabel(card.Row(LineHeight), {}, Palette::TextDim, Font::Body,
                               LabelStyleCenter | LabelStyleVCenter);
        ShowAim();
    }

    void AddPadKey(std::uint32_t id, const std::wstring& name, const std::vector<POINT>& outline)
    {
        using Slots = MultiButtonSkinSlots;
        const std::wstring file = L"widgets/pad-" + name;
        Skin skin = NewSkin();
        // Each is a single tile, because tiles go through GDI+. A plain image darkens what lies under its
        // clear pixels a little, which five of them together would show as a square.
        skin.Tiled(Slots::Button, file)
            .Tiled(Slots::ButtonPressed, file + L"-pressed")
            .Tiled(Slots::ButtonHover, file + L"-hover")
            .Color(Slots::TextColor, Palette::Text)
            .Color(Slots::TextColorPressed, Palette::AccentText)
            .Color(Slots::TextColorHover, Palette::TextBright);
        Get<MultiButtonWidget>(Pad).AddButton(id, outline.data(), outline.size(), nullptr, skin, nullptr);
    }

    void ShowAim()
    {
        m_aimLabel->SetText(L"Pan " + std::to_wstring(m_aim.x) + L"\u00B0, tilt " + std::to_wstring(m_aim.y) +
                            L"\u00B0");
    }

    void AddLabels(Card card)
    {
        SkinResource* field = NewSkin().Box(LabelSkinSlots::Background, L"common/field");
        const auto addBoxed = [&](const Place& place, const wchar_t* text, std::uint32_t style) {
            LabelWidget& label = AddLabel(place, text, Palette::Text, Font::Body, style);
            label.SetSkinResource(field);
            label.SetMargin(CRect(Gap, Gap, Gap, Gap));
        };
        constexpr int Height = 56;
        addBoxed(card.Column(3, Height), L"Top left", 0);
        addBoxed(card.Column(3, Height), L"Centred", LabelStyleCenter | LabelStyleVCenter);
        addBoxed(card.Column(3, Height), L"Low right", LabelStyleRight | LabelStyleBottom);
        addBoxed(card.Row(Height + Gap),
                 L"A long text wraps inside the margins of its label, and keeps to whole lines however "
                 L"narrow the label is.",
                 LabelStyleWordBreak);

        constexpr std::uint32_t AllEdges =
            LabelStyleEdgeUp | LabelStyleEdgeDown | LabelStyleEdgeLeft | LabelStyleEdgeRight;
        AddLabel(card.Rest(), L"Outlined over a picture", Palette::TextBright, Font::Title,
                 LabelStyleCenter | LabelStyleVCenter | AllEdges)
            .SetSkinResource(SceneSkin(NewSkin()));
    }

    void AddPictures(Card card)
    {
        m_sceneLabel = &AddLabel(card.Next(96), SceneNames[m_scene]);
        m_sceneLabel->SetSkinResource(NewSkin().Box(LabelSkinSlots::Background, L"common/field"));
        m_sceneLabel->SetMargin(CRect(Gap, 0, Gap, 0));
        card.Skip(2 - Gap);
        Skin spin = NewSkin();
        spin.Box(SpinSkinSlots::Button, L"widgets/key")
            .Box(SpinSkinSlots::ButtonPressed, L"widgets/key-pressed")
            .Box(SpinSkinSlots::ButtonHover, L"widgets/key-hover")
            .Image(SpinSkinSlots::UpGlyph, L"widgets/up")
            .Image(SpinSkinSlots::DownGlyph, L"widgets/down");
        Add<SpinWidget>(card.Next(LineHeight), SceneSpin, spin).SetRange(0, SceneCount - 1);
        AddLabel(card.Fill(),
                 L"Fitted on the left, stretched on the right. Drag the bar, or click its button.",
                 Palette::TextDim, Font::Body, LabelStyleRight | LabelStyleVCenter);

        m_panes = card.Rest();
        SkinResource* scenes = SceneSkin(NewSkin());
        m_fitted =
            &Add<PictureWidget>(m_panes, GenerateWidgetId(), scenes, PictureStyleFit | PictureStyleBorder);
        m_stretched = &Add<PictureWidget>(m_panes, GenerateWidgetId(), scenes);
        m_fitted->SetBorderColor(Palette::LineStrong);
        ShowScene();
        AddSplitter();
    }

    void AddSplitter()
    {
        using Slots = SplitterSkinSlots;
        Skin skin = NewSkin();
        skin.VertLine(Slots::Bar, L"widgets/splitter")
            .Image(Slots::Snap, L"widgets/snap")
            .Image(Slots::SnapPressed, L"widgets/snap-pressed")
            .Image(Slots::SnapHover, L"widgets/snap-hover")
            .Image(Slots::GlyphOn, L"widgets/left")
            .Image(Slots::GlyphOff, L"widgets/right");
        auto& splitter =
            Add<SplitterWidget>(m_panes, Splitter, skin, SplitterStyleVertical | SplitterStyleSnap);
        splitter.SetRange(0, RectOf(m_panes).Width());
        splitter.SetPos(RectOf(m_panes).Width() * 2 / 5);
        ArrangePanes();
    }

    /// The splitter's position is the width of the left pane, which its snap button folds away.
    void ArrangePanes()
    {
        auto& splitter = Get<SplitterWidget>(Splitter);
        const CRect area = RectOf(m_panes);
        splitter.SetRange(NarrowestPane, std::max(NarrowestPane, area.Width() - NarrowestPane));
        const bool open = splitter.GetSnapState();
        const int left = area.left + (open ? splitter.GetPos() : 0);
        m_fitted->ShowWidget(open);
        m_fitted->SetWidgetRect(CRect(area.left, area.top, left - Gap / 2, area.bottom));
        splitter.SetWidgetRect(CRect(left, area.top, left + SplitterWidth, area.bottom));
        m_stretched->SetWidgetRect(CRect(left + SplitterWidth + Gap / 2, area.top, area.right, area.bottom));
    }

    void ShowScene()
    {
        m_sceneLabel->SetText(SceneNames[m_scene]);
        m_fitted->SetState(m_scene);
        m_stretched->SetState(m_scene);
    }

    void OnCheck(std::uint32_t id)
    {
        if (id == Searching)
            RunMarquee();
        Report(L"WidgetCmdClick: check box ", id, L" is in state ", Get<CheckWidget>(id).GetCheck());
    }

    void OnRadio(std::uint32_t id) { Report(L"WidgetCmdClick from radio button ", id); }

    void OnPadKey(std::uint32_t id)
    {
        constexpr CPoint Steps[] = {
            {0, PadStepDegrees}, {PadStepDegrees, 0}, {0, -PadStepDegrees}, {-PadStepDegrees, 0}};
        m_aim = id == PadHome ? CPoint(0, 0)
                              : CPoint(m_aim.x + Steps[id - PadUp].x, m_aim.y + Steps[id - PadUp].y);
        m_aim = {std::clamp<int>(m_aim.x, -180, 180), std::clamp<int>(m_aim.y, -90, 90)};
        ShowAim();
        Report(L"WidgetCmdClick from region button ", id);
    }

    void OnSlider(tagNotifyMsgHdr* header, std::int64_t*)
    {
        const int position = RecordOf<WidgetValueNotify>(header).value;
        const std::uint32_t channel = header->widgetId - FirstSlider;
        // An upright fader's position counts down from its top, and its level up from its bottom.
        const int level = channel == 0 ? position : 100 - position;
        Get<ProgressWidget>(FirstMeter + channel).SetPos(level);
        Report(header->code == SliderNotifyMoving ? L"SliderNotifyMoving: " : L"SliderNotifyMoved: ",
               channel == 0 ? L"position " : L"level ", level);
    }

    void OnQueryScene(tagNotifyMsgHdr* header, std::int64_t* result)
    {
        RecordOf<WidgetValueNotify>(header).value = m_scene;
        *result = 1;
    }

    void OnUpdateScene(tagNotifyMsgHdr* header, std::int64_t*)
    {
        m_scene = RecordOf<WidgetValueNotify>(header).value;
        ShowScene();
        Report(L"SpinNotifyUpdatePos: ", m_scene);
    }

    void OnSplitterMove(tagNotifyMsgHdr* header, std::int64_t*)
    {
        Get<SplitterWidget>(Splitter).SetSnapState(1);
        ArrangePanes();
        Report(header->code == SplitterNotifyMoving ? L"SplitterNotifyMoving: " : L"SplitterNotifyMoved: ",
               RecordOf<WidgetValueNotify>(header).value);
    }

    void OnSplitterSnap(tagNotifyMsgHdr* header, std::int64_t*)
    {
        ArrangePanes();
        Report(L"SplitterNotifySnap: ", RecordOf<WidgetValueNotify>(header).value);
    }

    CPoint m_aim{0, 0};
    LabelWidget* m_aimLabel = nullptr;
    int m_scene = 1;
    LabelWidget* m_sceneLabel = nullptr;
    Place m_panes{};
    PictureWidget* m_fitted = nullptr;
    PictureWidget* m_stretched = nullptr;
};

BEGIN_MESSAGE_MAP(WidgetsPage, Page)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(WidgetsPage, Page)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstCheck, Searching, OnCheck)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstRadio, LastRadio, OnRadio)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, PadUp, PadHome, OnPadKey)
    ON_WIDGET_NOTIFY_RANGE(SliderNotifyMoving, FirstSlider, LastSlider, OnSlider)
    ON_WIDGET_NOTIFY_RANGE(SliderNotifyMoved, FirstSlider, LastSlider, OnSlider)
    ON_WIDGET_NOTIFY(SpinNotifyQueryPos, SceneSpin, OnQueryScene)
    ON_WIDGET_NOTIFY(SpinNotifyUpdatePos, SceneSpin, OnUpdateScene)
    ON_WIDGET_NOTIFY(SplitterNotifyMoving, Splitter, OnSplitterMove)
    ON_WIDGET_NOTIFY(SplitterNotifyMoved, Splitter, OnSplitterMove)
    ON_WIDGET_NOTIFY(SplitterNotifySnap, Splitter, OnSplitterSnap)
END_WIDGET_MAP()

const PageEntry<WidgetsPage> entry(20, L"widgets", L"Widgets",
                                   L"The small widgets. None of them has a window of its own.");

}  // namespace
}  // namespace Gallery
