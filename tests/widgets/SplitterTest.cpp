#include "WidgetTest.h"

#include <mirel/SplitterWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = SplitterSkinSlots;

const CPoint OnBar(20, 50);
const CPoint OnSnap(110, 50);

class SplitterTest : public ValueWidgetTest {
protected:
    SplitterTest()
    {
        skin.Fill({Slots::Bar, Slots::SnapPressed, Slots::SnapHover})
            .Picture({Slots::Snap}, {40, 10})
            .Picture({Slots::GlyphOff, Slots::GlyphOn, Slots::GlyphOnHover}, {4, 4});
        splitter.SetRange(100, 300);
        splitter.SetPos(200);
    }

    void Restyle(std::uint32_t style)
    {
        splitter.SetStyle(WidgetStyleVisible | style, FALSE);
        splitter.UpdateStyle();
    }

    SplitterWidget& splitter = Place<SplitterWidget>({10, 45, 210, 55});
};

TEST_F(SplitterTest, APointerThatOvershootsMustComeBackBeforeTheBarMoves)
{
    mouse.Press(OnSnap);
    for (const int y : {120, 200, 160, 140})
        mouse.MoveTo({400, y});
    mouse.Release();
    EXPECT_THAT(Reports(), ElementsAre(Report{SplitterNotifyMoving, 270}, Report{SplitterNotifyMoving, 300},
                                       Report{SplitterNotifyMoving, 290}, Report{SplitterNotifyMoved, 290}));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SplitterTest, AnUprightBarMovesSidewaysUpToTheLimitOfInt)
{
    Restyle(SplitterStyleVertical | SplitterStyleSnap | WidgetStyleDisabled);
    splitter.SetWidgetRect({15, 0, 25, 300});
    EXPECT_TRUE(splitter.HitTestSnap({15, 145}) && !splitter.HitTestSnap({15, 144}));
    splitter.SetRange(INT_MIN, INT_MAX);
    splitter.SetPos(INT_MAX - 10);
    mouse.Drag(OnBar, {120, 0});
    EXPECT_THAT(Reports(),
                ElementsAre(Report{SplitterNotifyMoving, INT_MAX}, Report{SplitterNotifyMoved, INT_MAX}));

    EXPECT_TRUE(Redraws([&] { splitter.SetRangeMax(50); }));
    EXPECT_EQ(splitter.GetPos(), 50);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SplitterTest, ALostCaptureKeepsThePositionAndADisabledBarIsDeaf)
{
    mouse.Press(OnBar);
    mouse.MoveTo({20, 60});
    ::ReleaseCapture();
    mouse.Release({20, 90});
    Restyle(SplitterStyleDisabled | SplitterStyleSnap);
    mouse.Drag(OnBar, Outside);
    mouse.Click(OnSnap);
    EXPECT_THAT(Reports(), ElementsAre(Report{SplitterNotifyMoving, 210}));
}

TEST_F(SplitterTest, TheSnapButtonTogglesAndDoesNotDrag)
{
    Restyle(SplitterStyleSnap);
    EXPECT_EQ(Drawn(Slots::Snap), CRect(90, 45, 130, 55));
    mouse.MoveTo(OnSnap);
    EXPECT_TRUE(Shows(Slots::SnapHover) && Shows(Slots::GlyphOnHover));
    mouse.Press();
    EXPECT_TRUE(Shows(Slots::SnapPressed) && Shows(Slots::GlyphOn));
    mouse.Release();
    EXPECT_EQ(Drawn(Slots::GlyphOff), CRect(108, 48, 112, 52));
    mouse.Drag(OnSnap, Outside);
    mouse.Click(OnSnap);
    mouse.Click(OnBar);
    EXPECT_THAT(Reports(), ElementsAre(Report{SplitterNotifySnap, 0}, Report{SplitterNotifySnap, 1},
                                       Report{SplitterNotifyMoved, 200}));
}

/// Each notification, and the host that ends the splitter or its window inside it.
class SplitterEndedInsideTest : public EndedInsideTest<SplitterEndedInsideTest, SplitterTest> {
public:
    void Drag() { mouse.Drag(OnBar, {400, 120}); }
    void ClickSnap()
    {
        Restyle(SplitterStyleSnap);
        mouse.Click(OnSnap);
    }
};

TEST_P(SplitterEndedInsideTest, TouchesNothingOfItAfterwards)
{
    Run();
}

INSTANTIATE_TEST_SUITE_P(
    InEachNotification, SplitterEndedInsideTest,
    SplitterEndedInsideTest::Rows({{"Moving", SplitterNotifyMoving, &SplitterEndedInsideTest::Drag},
                                   {"Moved", SplitterNotifyMoved, &SplitterEndedInsideTest::Drag},
                                   {"Snap", SplitterNotifySnap, &SplitterEndedInsideTest::ClickSnap}}),
    SplitterEndedInsideTest::Name);

}  // namespace
}  // namespace Tarn::Testing
