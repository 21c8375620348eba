/*
 * Puts one widget of each type through the same treatment: painting at odd sizes and with poor
 * skins, and a mouse gesture during which a handler removes the widget or deletes the window.
 * AddTo builds the widget and GiveContent fills it so that the gesture has something to hit.
 * EndInEachEvent repeats the gesture, striking one event later each time, until the gesture ends
 * before the chosen event comes. The main check after each run is that the mouse capture is free.
 */
#include "WidgetTest.h"

#include <mirel/Mirel.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

TEST(WidgetFactoryTest, MakesEveryTypeButTheSplitter)
{
    // Runs from 0 to one past the last type, so values outside the range are tried at the upper
    // end and must give null.
    for (std::uint64_t type = 0; type <= WidgetTypePie3d + 1; ++type) {
        const std::unique_ptr<Widget> widget(WidgetFactory().NewWidget(type));
        const bool made = type >= WidgetTypeLabel && type <= WidgetTypePie3d && type != WidgetTypeSplitter;
        ASSERT_EQ(widget != nullptr, made) << type;
        EXPECT_TRUE(!widget || (widget->GetWidgetType() == type && widget->GetWidgetId() == NoId)) << type;
    }
}

/// One widget of the type under test, with something at every point of the gesture.
class EveryWidgetTest : public WidgetTest, public testing::WithParamInterface<WidgetType> {
protected:
    EveryWidgetTest()
    {
        for (std::uint64_t slot = 0; slot <= TabSkinSlots::NewTabSplitHover; ++slot)
            skin.HorzBar({slot}, 10, 40);
    }

    Widget& AddTo(HostWindow& window, SkinResource* resource)
    {
        // The factory makes no splitter, so that one is built directly.
        Widget* widget =
            GetParam() == WidgetTypeSplitter ? new SplitterWidget : WidgetFactory().NewWidget(GetParam());
        widget->Create(Id, CRect(0, 0, 0, 0), resource, nullptr);
        // The window takes over the raw pointer. The returned reference is good until the widget
        // is removed or the window goes.
        window.AddWidget(widget);
        widget->SetWidgetRect(CRect(0, 0, 200, 40));
        GiveContent(*widget);
        return *widget;
    }

    void GiveContent(Widget& widget)
    {
        // Covers the point (15, 5), where the gesture presses.
        constexpr POINT Square[] = {{0, 0}, {21, 0}, {21, 40}, {0, 40}};
        if (auto* pad = dynamic_cast<MultiButtonWidget*>(&widget)) {
            pad->AddButton(1, Square, 4, nullptr, skin, nullptr);
        } else if (auto* slider = dynamic_cast<SliderWidget*>(&widget)) {
            slider->SetRange(0, 100);
        } else if (auto* pie = dynamic_cast<Pie3dWidget*>(&widget)) {
            pie->AddPie(30, 1, TRUE, 0);
        } else if (auto* splitter = dynamic_cast<SplitterWidget*>(&widget)) {
            splitter->SetRange(0, 100);
        } else if (auto* tabs = dynamic_cast<TabWidget*>(&widget)) {
            tabs->SetStyle(WidgetStyleVisible | TabStyleClose | TabStyleNewTab, FALSE);
            tabs->AddTab(L"One", NoId, nullptr);
            tabs->AddTab(L"Two", NoId, nullptr);
        }
    }

    /// A drag with a tick on the way, then clicks on a close button and on the new-tab button of a tab
    /// widget.
    static void RunGesture(HWND window)
    {
        Mouse user;
        // Worked out once, before the first click. A handler may destroy the window on the way,
        // and its position could not be asked for after that.
        CPoint origin(0, 0);
        ::ClientToScreen(window, &origin);
        user.Press(origin + CPoint(15, 5));
        user.MoveTo(origin + CPoint(100, 15));
        ::SendMessageW(window, WM_TIMER, TabTimers::DragDetection, 0);
        user.Release(origin + CPoint(105, 15));
        user.Click(origin + CPoint(70, 20));
        user.Click(origin + CPoint(160, 20));
    }

    /// Runs the gesture once for each event that it causes, and each time ends something inside that event.
    void EndInEachEvent(const std::function<void(std::unique_ptr<HostWindow>&)>& end)
    {
        // With four events, runs 0 to 3 each end something. Run 4 counts four events, never
        // reaches its own, and is the last.
        for (int victim = 0;; ++victim) {
            int seen = 0;
            std::unique_ptr<HostWindow> window = std::make_unique<Unmapped<HostWindow>>();
            AddTo(*window, skin);
            const auto count = [&] {
                // The count goes up before end runs, so events sent from inside end cannot strike
                // again.
                if (seen++ == victim)
                    end(window);
            };
            // The callbacks hold just a reference to count, which lives outside the window and so
            // survives when the window is deleted during the call.
            window->onCommand = [&count](Event) { count(); };
            window->onWidgetNotify = [&count](tagNotifyMsgHdr& header) {
                // Read before count(), which may destroy the sender and the header with it.
                const bool query = header.code == SpinNotifyQueryPos;
                count();
                return query;
            };
            RunGesture(*window);
            EXPECT_EQ(::GetCapture(), nullptr) << "after event " << victim;
            const bool reached = seen > victim;
            seen = victim + 1;  // What the widget sends while its window closes is no part of the gesture.
            // Null when the handler has deleted the window itself.
            if (window)
                window->DestroyWindow();
            if (!reached)
                return;
        }
    }
};

TEST_P(EveryWidgetTest, PaintsAtAnySizeWithAnySkinAndLeaksNothing)
{
    const TestSkin empty;
    const auto paintAll = [&] {
        // The full skin, one without any images, and none at all.
        for (SkinResource* resource : std::initializer_list<SkinResource*>{skin, empty, nullptr}) {
            Widget& widget = AddTo(host, resource);
            // A normal size, a single pixel, no width, and a rectangle whose right and bottom lie
            // before its left and top.
            for (const CRect& rect :
                 {CRect(5, 5, 205, 45), CRect(5, 5, 6, 6), CRect(5, 5, 5, 45), CRect(9, 9, 5, 5)}) {
                widget.SetWidgetRect(rect);
                host.RedrawWindow();
            }
            host.RemoveWidget(Id, TRUE);
        }
    };
    EXPECT_EQ(GdiObjectsLeakedBy(paintAll, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(OfEachType, EveryWidgetTest,
                         testing::Values(WidgetTypeLabel, WidgetTypePicture, WidgetTypeGroup,
                                         WidgetTypeMultiButton, WidgetTypeCheck, WidgetTypeRadio,
                                         WidgetTypeTab, WidgetTypeSlider, WidgetTypeProgress, WidgetTypeSpin,
                                         WidgetTypeSplitter, WidgetTypePie3d));

// A class of its own, so that these tests can run on another list of types than the painting test.
class EverySenderTest : public EveryWidgetTest {};

TEST_P(EverySenderTest, AnyHandlerMayRemoveTheWidget)
{
    int removals = 0;
    EndInEachEvent([&](std::unique_ptr<HostWindow>& window) {
        ++removals;
        window->RemoveWidget(Id, TRUE);
    });
    // Without this, a gesture that causes no event would pass unnoticed.
    EXPECT_GT(removals, 0);
}

TEST_P(EverySenderTest, AnyHandlerMayDeleteTheWindow)
{
    EndInEachEvent([](std::unique_ptr<HostWindow>& window) {
        // Moving the pointer out leaves window null for the caller. The object is deleted when
        // this handler returns, while the widget is still in the middle of sending its event.
        const std::unique_ptr<HostWindow> doomed = std::move(window);
        doomed->DestroyWindow();
    });
}

INSTANTIATE_TEST_SUITE_P(OfEachType, EverySenderTest,
                         testing::Values(WidgetTypeButton, WidgetTypeMultiButton, WidgetTypeCheck,
                                         WidgetTypeRadio, WidgetTypeTab, WidgetTypeSlider, WidgetTypeSpin,
                                         WidgetTypeSplitter));

}  // namespace
}  // namespace Tarn::Testing
