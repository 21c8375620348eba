/*
 * Runs real OLE drags between two popup windows with a simulated mouse. StartDrag blocks until the
 * drag is over, so whatever a test wants to do meanwhile has to be set up beforehand, either as a
 * ModalSteps step or as a hook in Receiver::during. Receiver records the calls that the drop
 * target passes on and answers them from its fields. Drag() performs one whole gesture and returns
 * the effect that the source reports.
 */
#include <mirel/DragDrop.h>

#include "support/HeapUse.h"
#include "support/WindowTest.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

// GetDragData passes ownership of a new array to the caller, which the unique_ptr frees. A format
// that cannot be read gives nullopt, which tests can tell from an empty string.
std::optional<std::string> Read(DropTarget& target, WORD format)
{
    BYTE* bytes = nullptr;
    std::uint64_t length = 0;
    if (!target.GetDragData(format, bytes, length))
        return std::nullopt;
    const std::unique_ptr<BYTE[]> owned(bytes);
    // The length decides where the data ends, so a zero byte inside it survives.
    return std::string(bytes, bytes + length);
}

class Receiver : public DropTargetObserver {
public:
    // The comma runs Note first and reads the effect afterwards. A hook that changes the effect
    // therefore already changes the answer to the same call.
    DROPEFFECT OnDragEnter(DropTarget*, CWnd*, DWORD, CPoint) override { return Note("enter"), effect; }
    DROPEFFECT OnDragOver(DropTarget*, CWnd*, DWORD, CPoint) override { return Note("over"), effect; }
    DROPEFFECT OnDragScroll(DropTarget*, CWnd*, DWORD, CPoint) override { return scroll; }
    void OnDragLeave(DropTarget*, CWnd*) override { Note("leave"); }
    BOOL OnDrop(DropTarget*, CWnd* window, DROPEFFECT, CPoint point) override
    {
        dropWindow = window;
        dropPoint = point;
        Note("drop");
        return accepts;
    }

    DROPEFFECT effect = DROPEFFECT_COPY;
    DROPEFFECT scroll = DROPEFFECT_NONE;
    BOOL accepts = TRUE;
    // Actions to run inside a callback, by the name of the event. They run at every call,
    // including a repeated "over" that is not noted again.
    std::map<std::string, std::function<void()>> during;

    /// OLE repeats "over" as long as the cursor rests; it is noted once.
    std::vector<std::string> events;
    CWnd* dropWindow = nullptr;
    CPoint dropPoint;

private:
    void Note(const std::string& event)
    {
        if (events.empty() || events.back() != event)
            events.push_back(event);
        // Looking up a missing name with the index operator would insert an empty function, and
        // calling that throws.
        if (during.contains(event))
            during[event]();
    }
};

/// The drop target of another program, which asks for the data on media of its own choosing.
class ForeignTarget : public COleDropTarget {
public:
    // Refuses the drag after handing the raw data object to the test, so nothing is ever dropped
    // here.
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, CPoint) override
    {
        onEnter(*data->m_lpDataObject);
        return DROPEFFECT_NONE;
    }

    std::function<void(IDataObject&)> onEnter;
};

class DragDropTest : public testing::Test {
protected:
    // Screen positions. The source window spans 100 to 300 across and the target window 400 to
    // 600, both from 100 to 200 down, so the third point lies outside both.
    static constexpr POINT OnSource{150, 150};
    static constexpr POINT OnTarget{420, 130};
    static constexpr POINT OnNeither{700, 500};

    // OLE has to be initialized and the target window created before the target can register.
    DragDropTest()
    {
        AfxOleInit();
        Open(sourceWindow, 100);
        Open(*targetWindow, 400);
        target->SetObserver(&receiver);
        EXPECT_EQ(target->Register(targetWindow.get()), 1);
        Offer(format, payload);
    }

    static void Open(CWnd& window, int x)
    {
        // A popup without border or caption has its client area at the window's own corner, which
        // keeps client coordinates easy to work out.
        window.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, x, 100, 200, 100, {}, {});
    }

    void Offer(WORD as, const std::string& bytes)
    {
        EXPECT_EQ(source->SetData(as, bytes.data(), bytes.size()), 1);
    }

    /// Drags from the source onto the target, does one more thing there, and releases the button.
    int Drag(
        const std::function<void()>& overTarget = [] {}, MouseButton button = MouseButton::Left)
    {
        // Events are kept per drag, so expectations after several drags speak of the last one.
        receiver.events.clear();
        // The button has to be down before StartDrag, since OLE takes a released button as the end
        // of the drag.
        mouse.Press(OnSource, button);
        const ModalSteps user{[&] { mouse.MoveTo(OnTarget); }, overTarget, [&] { mouse.Release(button); }};
        const int effect = source->StartDrag(DROPEFFECT_COPY | DROPEFFECT_MOVE);
        // A drag that was cancelled may end before the last step has run. Without this release the
        // next drag would start with the button already pressed.
        mouse.Release(button);
        return effect;
    }

    // Registered format numbers lie between 0xC000 and 0xFFFF, so they fit into a WORD.
    const WORD format = static_cast<WORD>(DragSource::RegisterClipFormat(L"Mirel test bytes"));
    const WORD otherFormat = static_cast<WORD>(DragSource::RegisterClipFormat(L"Mirel test other bytes"));
    // Five letters, a zero and 0xFF. The explicit length is needed because the string would
    // otherwise stop at the zero.
    const std::string payload{"seven\0\xFF", 7};
    CWnd sourceWindow;
    // Held by pointers so that a test can delete them in the middle of a drag.
    std::unique_ptr<CWnd> targetWindow = std::make_unique<CWnd>();
    std::unique_ptr<DragSource> source = std::make_unique<DragSource>();
    std::unique_ptr<DropTarget> target = std::make_unique<DropTarget>();
    Receiver receiver;
    Mouse mouse;
};

TEST_F(DragDropTest, BytesTravelFromOneWindowToAnother)
{
    receiver.effect = DROPEFFECT_MOVE;
    // The data has to be readable at the first contact as well as at the drop.
    receiver.during["enter"] = receiver.during["drop"] = [&] {
        EXPECT_EQ(Read(*target, format), payload);
        EXPECT_EQ(target->IsCompatibleClipFormat(format), 1);
        EXPECT_EQ(target->IsCompatibleClipFormat(otherFormat), 0);
        EXPECT_EQ(Read(*target, otherFormat), std::nullopt);
    };
    EXPECT_EQ(Drag(), DROPEFFECT_MOVE);
    EXPECT_THAT(receiver.events, ElementsAre("enter", "over", "drop"));
    EXPECT_EQ(receiver.dropWindow, targetWindow.get());
    // The drop point is in client coordinates: 420 - 400 = 20 and 130 - 100 = 30.
    EXPECT_EQ(receiver.dropPoint, CPoint(20, 30));

    // The target gives access to the data only while a drag is on it.
    EXPECT_EQ(Read(*target, format), std::nullopt);
    EXPECT_EQ(target->IsCompatibleClipFormat(format), 0);
}

TEST_F(DragDropTest, DataStaysForLaterDragsUntilItIsReplaced)
{
    // A completed drag must not use up the data, which the next drag offers again.
    Drag();
    Offer(otherFormat, "first");
    Offer(otherFormat, "second");
    // An offer of no bytes counts as an available format, but there is nothing to read from it.
    Offer(CF_PRIVATEFIRST, "");
    // A null pointer with a length is refused and leaves the earlier payload in place, as the hook
    // confirms.
    EXPECT_EQ(source->SetData(format, nullptr, 4), 0);
    receiver.during["drop"] = [&] {
        EXPECT_EQ(Read(*target, format), payload);
        EXPECT_EQ(Read(*target, otherFormat), "second");
        EXPECT_EQ(target->IsCompatibleClipFormat(CF_PRIVATEFIRST), 1);
        EXPECT_EQ(Read(*target, CF_PRIVATEFIRST), std::nullopt);
    };
    EXPECT_EQ(Drag(), DROPEFFECT_COPY);
}

/// The bytes in use on the heap that global memory comes from.
std::size_t HeapBytes()
{
    return MeasureHeap(GetProcessHeap()).bytes;
}

TEST_F(DragDropTest, ReplacingAndReadingLeaveNoBlocksBehind)
{
    const std::string large(100'000, 'x');
    receiver.during["drop"] = [&] {
        const std::size_t empty = HeapBytes();
        Offer(format, large);
        const std::size_t holdingOne = HeapBytes();
        // Shows that the measurement notices a block of this size at all. Otherwise the limit
        // below would prove nothing.
        EXPECT_GT(holdingOne, empty + large.size() / 2);
        for (int round = 0; round < 10; ++round) {
            Offer(format, large);
            EXPECT_EQ(Read(*target, format), large);
        }
        // Ten rounds may cost less than one extra block. A single block left behind per round
        // would add about 1,000,000 bytes.
        EXPECT_LT(HeapBytes(), holdingOne + large.size());
    };
    EXPECT_EQ(Drag(), DROPEFFECT_COPY);
}

// By the time of the drop the button is already up, so the target has to remember it from earlier
// in the drag. The left drag afterwards shows that the memory does not carry over.
TEST_F(DragDropTest, ARightDragIsStillKnownAtTheDrop)
{
    DWORD keysOnEnter = 0;
    std::vector<int> rightAtDrop;
    receiver.during["enter"] = [&] { keysOnEnter = target->GetKeyState(); };
    receiver.during["drop"] = [&] { rightAtDrop.push_back(target->IsRightDrag()); };
    Drag([] {}, MouseButton::Right);
    EXPECT_EQ(keysOnEnter, DWORD{MK_RBUTTON});
    Drag();
    EXPECT_EQ(keysOnEnter, DWORD{MK_LBUTTON});
    EXPECT_THAT(rightAtDrop, ElementsAre(1, 0));
}

TEST_F(DragDropTest, ADragThatIsCancelledOrRefusedEndsWithALeave)
{
    const auto expectLeave = [&](const char* how, const std::function<void()>& overTarget) {
        SCOPED_TRACE(how);
        // The last two cases change the effect during the drag, so it has to be reset each time.
        receiver.effect = DROPEFFECT_COPY;
        EXPECT_EQ(Drag(overTarget), DROPEFFECT_NONE);
        EXPECT_THAT(receiver.events, testing::Not(testing::Contains("drop")));
        // With no events the index wraps round to a huge number, and at() throws instead of
        // reading outside the vector.
        EXPECT_EQ(receiver.events.at(receiver.events.size() - 1), "leave");
    };
    expectLeave("moved away", [&] { mouse.MoveTo(OnNeither); });
    expectLeave("escape", [] { Keyboard::Press(VK_ESCAPE); });
    expectLeave("refused", [&] { receiver.effect = DROPEFFECT_NONE; });
    // Drag() allows copy and move, so a link counts as no effect.
    expectLeave("an effect that the source does not allow", [&] { receiver.effect = DROPEFFECT_LINK; });
}

TEST_F(DragDropTest, NothingIsDroppedWithoutDataObserverRegistrationOrConsent)
{
    // Without data StartDrag returns at once, so no mouse steps are needed.
    EXPECT_EQ(DragSource().StartDrag(DROPEFFECT_COPY), 0);

    receiver.accepts = FALSE;
    EXPECT_EQ(Drag(), DROPEFFECT_NONE);

    target->SetObserver(nullptr);
    EXPECT_EQ(Drag(), DROPEFFECT_NONE);
    target->SetObserver(&receiver);
    target->Unregister();
    EXPECT_EQ(Drag(), DROPEFFECT_NONE);
    // Drag() clears the events first, so this speaks of the last drag, the one with the target
    // unregistered.
    EXPECT_THAT(receiver.events, IsEmpty());
}

TEST_F(DragDropTest, AClickOnAWindowThatIsSourceAndTargetDropsNothing)
{
    mouse.Press(OnTarget);
    // One pixel is below the default distance at which Windows takes a movement for a drag, so
    // this remains a click.
    const ModalSteps user{[&] { mouse.MoveTo({OnTarget.x + 1, OnTarget.y}); }, [&] { mouse.Release(); }};
    EXPECT_EQ(source->StartDrag(DROPEFFECT_COPY), DROPEFFECT_NONE);
    EXPECT_EQ(receiver.dropWindow, nullptr);
}

TEST_F(DragDropTest, ScrollingTakesThePlaceOfEnterAndOver)
{
    // While OnDragScroll returns an effect, neither enter nor over reaches the observer. Moving
    // away still ends in a leave.
    receiver.scroll = DROPEFFECT_SCROLL;
    Drag([&] { mouse.MoveTo(OnNeither); });
    EXPECT_THAT(receiver.events, ElementsAre("leave"));
}

TEST_F(DragDropTest, ATargetServesOneWindowUntilThatIsGone)
{
    // A target that has a window refuses another one, and a window that has a target refuses a
    // second.
    EXPECT_EQ(target->Register(&sourceWindow), 0);
    EXPECT_EQ(DropTarget().Register(targetWindow.get()), 0);

    // The window disappears inside the callback, and no leave follows. Registering again below
    // works because the destroyed window has released the target.
    receiver.during["enter"] = [&] { targetWindow->DestroyWindow(); };
    EXPECT_EQ(Drag(), DROPEFFECT_NONE);
    EXPECT_THAT(receiver.events, ElementsAre("enter"));

    receiver.during.clear();
    Open(*targetWindow, 400);
    EXPECT_EQ(target->Register(targetWindow.get()), 1);
    EXPECT_EQ(Drag(), DROPEFFECT_COPY);
}

// The source is deleted inside its own StartDrag, and the target inside its own drop callback. The
// data must outlive the source until the drop has read it. Drag() does not touch the source once
// StartDrag has returned.
TEST_F(DragDropTest, AnObserverMayDeleteEverythingInvolved)
{
    receiver.during["enter"] = [&] { source.reset(); };
    receiver.during["drop"] = [&] {
        EXPECT_EQ(Read(*target, format), payload);
        target.reset();
        targetWindow.reset();
    };
    EXPECT_EQ(Drag(), DROPEFFECT_COPY);
}

TEST_F(DragDropTest, OtherProgramsAreOfferedTheBytesInGlobalMemoryOnly)
{
    // A window has room for one drop target, so this one has to make way for the foreign one.
    target->Unregister();
    ForeignTarget foreign;
    ASSERT_TRUE(foreign.Register(targetWindow.get()));
    // What is asked for and the answer expected. A request may name several media at once, and it
    // succeeds as soon as global memory is among them.
    const struct {
        const char* request;
        WORD format;
        DWORD aspect;
        DWORD media;
        HRESULT answer;
    } cases[] = {
        {"memory", format, DVASPECT_CONTENT, TYMED_HGLOBAL, S_OK},
        {"memory or a stream", format, DVASPECT_CONTENT, TYMED_HGLOBAL | TYMED_ISTREAM, S_OK},
        {"a stream", format, DVASPECT_CONTENT, TYMED_ISTREAM, DV_E_TYMED},
        {"a file or storage", format, DVASPECT_CONTENT, TYMED_FILE | TYMED_ISTORAGE, DV_E_TYMED},
        {"no medium", format, DVASPECT_CONTENT, TYMED_NULL, DV_E_TYMED},
        {"an icon", format, DVASPECT_ICON, TYMED_HGLOBAL, DV_E_DVASPECT},
        {"a format not offered", otherFormat, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_FORMATETC},
    };
    int entered = 0;
    foreign.onEnter = [&](IDataObject& data) {
        ++entered;
        for (const auto& [request, asked, aspect, media, answer] : cases) {
            FORMATETC wanted{asked, nullptr, aspect, -1, media};
            EXPECT_EQ(data.QueryGetData(&wanted), answer) << request;
            STGMEDIUM medium{};
            EXPECT_EQ(data.GetData(&wanted, &medium), answer) << request;
            // A refused request must leave the medium empty, so that releasing it below has
            // nothing to free.
            EXPECT_EQ(medium.tymed, DWORD{answer == S_OK ? TYMED_HGLOBAL : TYMED_NULL}) << request;
            if (medium.tymed == TYMED_HGLOBAL) {
                EXPECT_EQ(::GlobalSize(medium.hGlobal), payload.size()) << request;
            }
            ::ReleaseStgMedium(&medium);
        }
    };
    EXPECT_EQ(Drag(), DROPEFFECT_NONE);
    // The checks run inside the callback, so without this count the test would pass even if the
    // target were never entered.
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace Tarn::Mirel
