/*
 * Draws a pie whose slices follow a set of sliders, with four unchanging gauges below it.
 * ShowChart rebuilds all slices from the positions of the sliders, which are the only place where
 * the amounts are kept; it runs at the end of Build, on each slider move, on a click on the check
 * box and when the page is resized. Because it reads the sliders, the labels and the check box,
 * all of them must exist before its first call. Angles are in degrees and grow clockwise, with 270
 * at twelve o'clock.
 */
#include "shell/Page.h"
#include "shell/WidgetSkins.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Gallery {
namespace {

// One line of the widget map covers Thickness to LastShare, so every slider reaches OnSlider. The
// shares take ids from FirstShare on, which leaves room for ten.
enum : std::uint32_t { Clockwise = 1, Thickness, FirstShare = 10, LastShare = 19 };

struct Share {
    const wchar_t* name;
    COLORREF color;
    int terabytes;
};

/// A share's place in this list is its gradient number.
constexpr std::array<Share, 6> Shares{{{L"Continuous", Palette::AccentHover, 14},
                                       {L"Motion", Palette::Blue, 9},
                                       {L"Alarms", Palette::Red, 4},
                                       {L"Bookmarks", Palette::Amber, 5},
                                       {L"Exports", Palette::Green, 6},
                                       {L"Free", Palette::LineStrong, 10}}};
// The gauges use this row's color for their whole disc, so Free has to stay last.
constexpr std::uint64_t FreeGradient = Shares.size() - 1;

constexpr double FullTurn = 360;
constexpr double TwelveOClock = 270;
constexpr int LineHeight = 18;

// Three fifths of each channel: 200 becomes 120. The channels are widened to int first, as a byte
// could not hold the product.
COLORREF Darker(COLORREF color)
{
    const auto dim = [](int channel) { return channel * 3 / 5; };
    return RGB(dim(GetRValue(color)), dim(GetGValue(color)), dim(GetBValue(color)));
}

/// Where an angle on a circle lands when the circle is flattened to an ellipse.
double Flatten(double angle, CSize ellipse)
{
    constexpr double Degree = 2 * std::numbers::pi / FullTurn;
    // Stretches the point on the circle by the ellipse's width and height and measures its angle
    // again. On an ellipse of 200 by 100, 45 degrees becomes about 26.6, while 0, 90, 180 and 270
    // stay as they are.
    const double flat =
        std::atan2(std::sin(angle * Degree) * ellipse.cy, std::cos(angle * Degree) * ellipse.cx) / Degree;
    // atan2 gives -180 to 180, so -90 becomes 270.
    return flat < 0 ? flat + FullTurn : flat;
}

/// The middle of a place, as wide as given.
Place Narrowed(Place place, int width)
{
    // Half of the spare width goes on each side: 680 narrowed to 580 leaves 50.
    const int inset = (place.right.at - place.left.at - width) / 2;
    return {place.left + inset, place.top, place.right + -inset, place.bottom};
}

class PiePage : public Page {
protected:
    void Build() override
    {
        Skin skin = NewSkin();
        // A gradient runs between two colors in separate slot ranges, both offset by the share's
        // index. The gauges use the same skin.
        for (std::uint64_t gradient = 0; gradient < Shares.size(); ++gradient) {
            skin.Color(Pie3dSkinSlots::FirstColor + gradient, Shares[gradient].color)
                .Color(Pie3dSkinSlots::SecondColor + gradient, Darker(Shares[gradient].color));
        }
        m_chart =
            &Add<Pie3dWidget>(Narrowed(AddCard(L"Storage by kind of recording", {0, 0, 8, 8}).Rest(), 580),
                              GenerateWidgetId(), skin);
        AddGauges(AddCard(L"One slice over a whole disc", {0, 8, 8, 4}), skin);
        AddLegend(AddCard(L"Slices", {8, 0, 4, 8}));
        AddShape(AddCard(L"Shape", {8, 8, 4, 4}));
        // Comes last, because it reads what AddLegend and AddShape make.
        ShowChart();
    }

    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        Page::OnSize(type, cx, cy);
        // A size message can arrive before Build has made the widgets. The check box is the last
        // one made, so once it is there ShowChart has all it needs. The slices are redone because
        // their start angles depend on the chart's proportions.
        if (GetWidget(Clockwise))
            ShowChart();
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    int PositionOf(std::uint64_t id) { return static_cast<SliderWidget*>(GetWidget(id))->GetPos(); }

    void AddGauges(Card card, SkinResource* skin)
    {
        const struct {
            const wchar_t* text;
            double startAngle;
            double percent;
            int clockwise;
            int thickness;
        } gauges[] = {{L"Clockwise", TwelveOClock, 40, TRUE, 15},
                      {L"Anticlockwise", TwelveOClock, 40, FALSE, 15},
                      {L"Thick, from the front", 90, 70, TRUE, 36},
                      {L"Flat", 0, 30, TRUE, 0}};
        std::uint64_t gradient = 0;
        for (const auto& gauge : gauges) {
            // The height leaves room for the row of captions and the gaps around it.
            auto& pie = Add<Pie3dWidget>(Narrowed(card.Column(4, card.Height() - LineHeight - 3 * Gap), 136),
                                         GenerateWidgetId(), skin);
            pie.Set3dHeight(gauge.thickness);
            pie.SetTotalValue(100);
            // The whole disc goes in first and the slice after it, on top. With a total of 100 the
            // values are percentages, so 40 covers 144 degrees.
            pie.AddPie(0, 100, TRUE, FreeGradient);
            pie.AddPie(gauge.startAngle, gauge.percent, gauge.clockwise, gradient++);
        }
        card.NewRow(Gap);
        // A second pass, since a card is filled row by row and the captions belong below all four
        // discs.
        for (const auto& gauge : gauges)
            AddLabel(card.Column(4, LineHeight), gauge.text, Palette::TextDim, Font::Body, LabelStyleCenter);
    }

    /// A name with its slider under it. Returns the label for the slider's value.
    LabelWidget& AddSetting(Card& card, std::uint64_t id, const wchar_t* name, int position, int maximum)
    {
        // The name and the value share this place, one at its left and the other at its right.
        const Place line = card.Fill(LineHeight);
        AddLabel(line, name);
        auto& slider = Add<SliderWidget>(card.Row(LineHeight), id, m_sliderSkin);
        // The range is set first, so that the position falls within it.
        slider.SetRange(0, maximum);
        slider.SetPos(position);
        card.NewRow(Gap);
        return AddLabel(line, {}, Palette::TextDim, Font::Body, LabelStyleRight | LabelStyleVCenter);
    }

    void AddLegend(Card card)
    {
        constexpr int Swatch = 12;
        constexpr int LargestShare = 20;
        // AddShape uses this skin too, so AddLegend must run before it.
        m_sliderSkin = SliderSkin(NewSkin());
        for (std::uint64_t index = 0; index < Shares.size(); ++index) {
            const Share& share = Shares[index];
            Place swatch = card.Next(Swatch, LineHeight);
            // Centers the swatch on its line: 12 in 18 leaves 3 pixels above.
            swatch.top = swatch.top + (LineHeight - Swatch) / 2;
            swatch.bottom = swatch.top + Swatch;
            Add<PictureWidget>(swatch, GenerateWidgetId(),
                               NewSkin().Color(PictureSkinSlots::Default, share.color));
            m_amounts[index] =
                &AddSetting(card, FirstShare + index, share.name, share.terabytes, LargestShare);
        }
    }

    void AddShape(Card card)
    {
        m_thickness = &AddSetting(card, Thickness, L"Thickness", 36, 100);
        m_clockwise = &Add<CheckWidget>(card.Row(), Clockwise, CheckSkin(NewSkin()));
        m_clockwise->SetText(L"Clockwise from twelve o'clock");
        m_clockwise->SetCheck(CheckStateChecked);
    }

    void ShowChart()
    {
        m_thickness->SetText(std::to_wstring(PositionOf(Thickness)) + L" pixels");
        // Set before any slice is added, because AddSlice reads the height back to find the size
        // of the disc.
        m_chart->Set3dHeight(PositionOf(Thickness));
        // With a whole turn as the total, the value of a slice is its angle in degrees.
        m_chart->SetTotalValue(FullTurn);
        m_chart->RemoveAllPies();

        // The sum must be known before the first slice, as each slice is a part of it. At the
        // start it is 48, so the 14 of the first share make 105 degrees.
        int sum = 0;
        for (std::uint64_t index = 0; index < Shares.size(); ++index)
            sum += PositionOf(FirstShare + index);
        double angle = TwelveOClock;
        for (std::uint64_t index = 0; index < Shares.size(); ++index) {
            const int terabytes = PositionOf(FirstShare + index);
            m_amounts[index]->SetText(std::to_wstring(terabytes) + L" TB");
            // An empty share gets no slice. This also keeps the division from a sum of 0, which
            // occurs only when every share is 0.
            if (terabytes > 0)
                angle = AddSlice(angle, FullTurn * terabytes / sum, index);
        }
    }

    /// Returns the angle at which the next slice starts. The widget flattens the end of a slice to its disc
    /// but not the start, so the page does that, and gives as the value the degrees that are left to the end.
    double AddSlice(double angle, double degrees, std::uint64_t gradient)
    {
        CRect chart;
        m_chart->GetWidgetRect(&chart);
        // The ellipse is the disc alone: the chart's rectangle without the thickness of its side.
        const double start = Flatten(angle, {chart.Width() - 1, chart.Height() - m_chart->Get3dHeight() - 1});
        const int clockwise = m_clockwise->IsChecked();
        // The end is kept unflattened. The first slice runs from 270 by 105 degrees to 375, or to
        // 165 when anticlockwise.
        const double end = clockwise ? angle + degrees : angle - degrees;
        m_chart->AddPie(start, clockwise ? end - start : start - end, clockwise, gradient);
        // Brings the angle back to 0 up to 360. The turn is added first because fmod keeps the
        // sign: 375 gives 15, and -90 gives 270.
        return std::fmod(end + FullTurn, FullTurn);
    }

    void OnSlider(tagNotifyMsgHdr* header, std::int64_t*)
    {
        // Everything is redone for any slider, since one changed share changes the sum and so the
        // angle of every slice.
        ShowChart();
        Report(L"SliderNotifyMoving: ", RecordOf<WidgetValueNotify>(header).value);
    }

    void OnClockwise()
    {
        ShowChart();
        Report(L"WidgetCmdClick: the slices run ",
               m_clockwise->IsChecked() ? L"clockwise" : L"anticlockwise");
    }

    SkinResource* m_sliderSkin = nullptr;
    Pie3dWidget* m_chart = nullptr;
    // In the order of Shares, so that ShowChart can pair each label with its slider by index.
    std::array<LabelWidget*, Shares.size()> m_amounts{};
    LabelWidget* m_thickness = nullptr;
    CheckWidget* m_clockwise = nullptr;
};

BEGIN_MESSAGE_MAP(PiePage, Page)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(PiePage, Page)
    ON_WIDGET_NOTIFY_RANGE(SliderNotifyMoving, Thickness, LastShare, OnSlider)
    ON_WIDGET_COMMAND(WidgetCmdClick, Clockwise, OnClockwise)
END_WIDGET_MAP()

const PageEntry<PiePage> entry(40, L"pie", L"Pie chart",
                               L"Slices with gradients on a tilted disc. Move the sliders.");

}  // namespace
}  // namespace Gallery
