#include <mirel/SubclassWnd.h>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr UINT Probe = WM_APP + 1;
constexpr LRESULT WindowAnswer = 42;

/// Who saw the probe, one letter each, in order.
std::string route;

class ProbedWindow : public CWnd {
public:
    using CWnd::GetCurrentMessage;

    bool ended = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != Probe)
            return CWnd::WindowProc(message, wParam, lParam);
        route += 'W';
        return WindowAnswer;
    }

    void PostNcDestroy() override { ended = true; }
};

class LetterHook : public CSubclassWnd {
public:
    explicit LetterHook(char letter) : m_letter(letter) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const Tarn::Mirel::LifeWatch self(*this);
        if (message == Probe) {
            route += m_letter;
            if (const auto action = std::exchange(onNextProbe, nullptr))
                action();
        }
        return self ? CSubclassWnd::WindowProc(message, wParam, lParam) : 0;
    }

    std::function<void()> onNextProbe;

private:
    char m_letter;
};

class SubclassWndTest : public testing::Test {
protected:
    SubclassWndTest()
    {
        window.CreateEx(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
        handle = window.m_hWnd;
        ownProcedure = Procedure();
        for (LetterHook* hook : {a.get(), b.get(), c.get()})
            hook->Hook(handle);
    }
    ~SubclassWndTest() override { ::DestroyWindow(handle); }

    LONG_PTR Procedure() const { return GetWindowLongPtrW(handle, GWLP_WNDPROC); }

    std::string RouteOfProbe()
    {
        route.clear();
        answer = ::SendMessageW(handle, Probe, 7, 8);
        return route;
    }

    ProbedWindow window;
    HWND handle = nullptr;
    LONG_PTR ownProcedure = 0;
    LRESULT answer = 0;
    std::unique_ptr<LetterHook> a = std::make_unique<LetterHook>('a');
    std::unique_ptr<LetterHook> b = std::make_unique<LetterHook>('b');
    std::unique_ptr<LetterHook> c = std::make_unique<LetterHook>('c');
};

TEST_F(SubclassWndTest, TheLatestHookIsFirstAndTheLastToLeaveRestoresTheWindow)
{
    EXPECT_EQ(RouteOfProbe(), "cbaW");
    EXPECT_EQ(answer, WindowAnswer);

    b->Unhook();
    EXPECT_EQ(RouteOfProbe(), "caW");
    c.reset();
    EXPECT_EQ(RouteOfProbe(), "aW");
    EXPECT_NE(Procedure(), ownProcedure);

    EXPECT_EQ(a->Hook(nullptr), 1);
    EXPECT_EQ(RouteOfProbe(), "W");
    EXPECT_EQ(Procedure(), ownProcedure);
    EXPECT_TRUE(GetSubclassWndMap()->IsEmpty());
}

TEST_F(SubclassWndTest, DestroyingTheWindowUnhooksAllAndStillReachesItsEnd)
{
    window.DestroyWindow();
    EXPECT_TRUE(window.ended);
    EXPECT_EQ(a->GetHookedWindow(), nullptr);
    EXPECT_EQ(c->GetHookedWindow(), nullptr);
    EXPECT_TRUE(GetSubclassWndMap()->IsEmpty());
}

TEST_F(SubclassWndTest, AHookSeesItsMessageAsTheCurrentOneEvenAfterANestedOne)
{
    MSG current{};
    c->onNextProbe = [&] {
        ::SendMessageW(handle, WM_NULL, 1, 2);
        current = *ProbedWindow::GetCurrentMessage();
    };
    EXPECT_EQ(RouteOfProbe(), "cbaW");
    EXPECT_THAT(current, testing::FieldsAre(handle, Probe, 7U, 8, testing::_, testing::_));
}

TEST_F(SubclassWndTest, AMessageGoesOnPastHooksThatLeaveDuringIt)
{
    c->onNextProbe = [&] {
        c->Unhook();
        b.reset();
    };
    a->onNextProbe = [&] { a->Unhook(); };
    EXPECT_EQ(RouteOfProbe(), "caW");
    EXPECT_EQ(answer, WindowAnswer);
    EXPECT_EQ(Procedure(), ownProcedure);
}

TEST_F(SubclassWndTest, AHookThatHooksAgainDuringAMessageDoesNotSendItRoundTwice)
{
    a->onNextProbe = [&] { a->Hook(handle); };
    EXPECT_EQ(RouteOfProbe(), "cbaW");
    EXPECT_EQ(RouteOfProbe(), "acbW");
}

TEST_F(SubclassWndTest, HooksMayBeDeletedWhileTheyHandleAMessage)
{
    b->onNextProbe = [&] {
        c.reset();
        b.reset();
    };
    EXPECT_EQ(RouteOfProbe(), "cb");
    EXPECT_EQ(RouteOfProbe(), "aW");
}

TEST_F(SubclassWndTest, AMessageStopsWhenAHookDestroysTheWindow)
{
    b->onNextProbe = [&] { window.DestroyWindow(); };
    EXPECT_EQ(RouteOfProbe(), "cb");
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(window.ended);
}

}  // namespace
