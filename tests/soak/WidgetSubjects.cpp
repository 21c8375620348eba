/*
 * Builds the table of widgets that the hostile rounds torment, each with a way to create it and a
 * way to call its operations with random arguments. Of turns a widget type and a plain meddling
 * function into a Subject, whose closures look the widget up by SubjectId on each call, since it
 * may be gone by then. The meddling functions draw their arguments from the stage's dice and let
 * OneOf choose a single operation.
 */
#include "soak/Subject.h"

#include "support/Unmapped.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::uint32_t ClassStyleBits = 0xFFFF;

void MeddleWithBase(Widget& widget, Stage& s)
{
    // The visible bit is added to whatever style bits are drawn, so a change of style does not by
    // itself take it away.
    s.OneOf([&] { widget.SetWidgetRect(s.Place()); }, [&] { widget.EnableWidget(!s.dice.OneIn(4)); },
            [&] { widget.ShowWidget(!s.dice.OneIn(4)); },
            [&] { widget.SetStyle(WidgetStyleVisible | s.dice.Bits(ClassStyleBits), TRUE); });
}

// Kind must be the type that the subject adds, because the widget found under SubjectId is cast to
// it without a check. The answer stays an empty function, which throws if called, so a caller has
// to test it first. The target stays empty too unless one is given.
template <class Kind>
Subject Of(const char* name, void (*meddle)(Kind&, Stage&), CRect (*target)(Kind&) = nullptr)
{
    const auto add = [](Stage& s) {
        const std::uint32_t style = s.dice.Bits(ClassStyleBits);
        s.host->Add<Unmapped<Kind>>(SubjectId, {}, s.skin, style).SetWidgetRect(s.Place());
    };
    const auto meddleIfThere = [meddle](Stage& s) {
        // A widget that has been removed is skipped. Otherwise one call in five goes to the
        // operations that all widgets share, and the rest go to those of its own kind.
        if (auto* widget = static_cast<Kind*>(s.host->GetWidget(SubjectId)))
            s.dice.OneIn(5) ? MeddleWithBase(*widget, s) : meddle(*widget, s);
    };
    Subject subject{name, add, meddleIfThere, nullptr};
    if (target) {
        subject.target = [target](Stage& s) {
            auto* widget = static_cast<Kind*>(s.host->GetWidget(SubjectId));
            return widget ? target(*widget) : CRect();
        };
    }
    return subject;
}

template <class Kind>
void SetAnyText(Kind& widget, Stage& s)
{
    widget.SetText(s.Text());
}

template <class Kind>
void SetAnyRange(Kind& widget, Stage& s)
{
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified. Nothing keeps the minimum below the maximum, so a range may arrive reversed.
    const int minimum = s.dice.Number(20);
    widget.SetRange(minimum, s.dice.Number(300));
}

template <class Kind>
void SetAnyRangeOrPos(Kind& widget, Stage& s)
{
    s.OneOf([&] { SetAnyRange(widget, s); }, [&] { widget.SetPos(s.dice.Number(300)); });
}

/// A slider that says where its thumb is: a few pixels of a long track.
struct ShownSlider : SliderWidget {
    // Static and taking the slider by reference, so that it fits the target parameter of Of. This
    // is also why the table registers ShownSlider and not SliderWidget.
    static CRect Thumb(ShownSlider& slider)
    {
        CRect thumb;
        slider.GetThumbRect(thumb);
        return thumb;
    }
};

template <class Kind>
void MeddleWithToggle(Kind& toggle, Stage& s)
{
    // The check state is drawn as an index and not as a flag, so it is not held to 0 and 1.
    s.OneOf([&] { SetAnyText(toggle, s); }, [&] { toggle.SetCheck(s.Index()); });
}

void MeddleWithButton(ButtonWidget& button, Stage& s)
{
    s.OneOf([&] { SetAnyText(button, s); }, [&] { button.SetPressed(s.Flag()); },
            [&] { button.SetIconState(s.Index()); }, [&] { button.SetMarginStretchIcon(s.Margins()); });
}

void MeddleWithPicture(PictureWidget& picture, Stage& s)
{
    s.OneOf([&] { picture.SetState(s.Index()); }, [&] { picture.SetBorderWidth(s.Extent()); });
}

void MeddleWithMultiButton(MultiButtonWidget& pad, Stage& s)
{
    const int id = s.Index();
    const auto add = [&] {
        const CRect design(0, 0, s.dice.Pick({24, 300}), s.dice.Pick({24, 300}));
        // The corners are drawn independently, so the outline may cross itself or collapse to a
        // line, and the id may already belong to another button.
        const POINT corners[] = {s.dice.In(design), s.dice.In(design), s.dice.In(design), s.dice.In(design)};
        pad.AddButton(id, corners, s.dice.Between(0, 4), nullptr, s.skin, nullptr);
    };
    // Adding is listed three times among seven actions, so that the pad tends to have buttons for
    // the others to act on. The cast to void gives both arms of the conditional the same type.
    s.OneOf(
        add, add, add, [&] { pad.SetButtonText(id, s.Text(), s.dice.Bits(ClassStyleBits)); },
        [&] { pad.EnableButton(id, s.Flag()); }, [&] { pad.SetPressedButton(id, s.Flag()); },
        [&] { s.dice.OneIn(4) ? pad.RemoveAllButtons() : (void)pad.RemoveButton(id); });
}

void MeddleWithTabs(TabWidget& tabs, Stage& s)
{
    const int index = s.Index();
    const auto add = [&] { tabs.AddTab(s.Text(), index, nullptr); };
    // Two of the eight actions add a tab and one inserts one, against a single one that removes.
    // The index is not checked against the number of tabs.
    s.OneOf(
        add, add, [&] { tabs.InsertTab(index, s.Text(), NoId, nullptr); }, [&] { tabs.SetCurTab(index); },
        [&] { tabs.SwapTab(index, s.Index()); }, [&] { tabs.EnableTabCloseButton(index, s.Flag()); },
        [&] { tabs.SetTabMaxWidth(s.dice.Number(200)); },
        [&] { s.dice.OneIn(4) ? tabs.RemoveAllTabs() : (void)tabs.RemoveTab(index, TRUE); });
}

void MeddleWithProgress(ProgressWidget& bar, Stage& s)
{
    // Starting and stopping are drawn without regard to whether the animation runs, so either may
    // come twice in a row.
    s.OneOf([&] { SetAnyRangeOrPos(bar, s); },
            [&] { s.Flag() ? bar.StartAnimation(50) : bar.StopAnimation(); });
}

void MeddleWithSplitter(SplitterWidget& splitter, Stage& s)
{
    s.OneOf([&] { SetAnyRangeOrPos(splitter, s); }, [&] { splitter.UpdateStyle(); });
}

void MeddleWithPie(Pie3dWidget& pie, Stage& s)
{
    const double angle = s.dice.Number(400);
    const double value = s.dice.Number(100);
    const int index = s.Index();
    // The number drawn as the angle also serves as the total value, and the index is passed a
    // second time as the last argument of InsertPie.
    s.OneOf([&] { pie.InsertPie(s.Flag() ? NoId : index, angle, value, s.Flag(), index); },
            [&] { pie.SetTotalValue(angle); }, [&] { pie.Set3dHeight(s.dice.Number(60)); },
            [&] { s.dice.OneIn(4) ? pie.RemoveAllPies() : (void)pie.RemovePie(index); });
}

}  // namespace

std::vector<Subject> WidgetSubjects()
{
    return {
        Of<LabelWidget>("label", SetAnyText),
        Of<PictureWidget>("picture", MeddleWithPicture),
        Of<GroupWidget>("group", SetAnyText),
        Of<ButtonWidget>("button", MeddleWithButton),
        Of<MultiButtonWidget>("multi-button", MeddleWithMultiButton),
        Of<CheckWidget>("check", MeddleWithToggle),
        Of<RadioWidget>("radio", MeddleWithToggle),
        Of<TabWidget>("tab", MeddleWithTabs),
        Of<ShownSlider>("slider", SetAnyRangeOrPos, ShownSlider::Thumb),
        Of<ProgressWidget>("progress", MeddleWithProgress),
        Of<SpinWidget>("spin", SetAnyRange),
        Of<SplitterWidget>("splitter", MeddleWithSplitter),
        Of<Pie3dWidget>("pie", MeddleWithPie),
    };
}

}  // namespace Tarn::Testing
