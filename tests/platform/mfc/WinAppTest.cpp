#include "Probe.h"
#include "support/Input.h"

#include <afxdisp.h>
#include <afxdllx.h>

#include <thread>

namespace Tarn::Testing {
namespace {

class ScriptedApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        m_pMainWnd = &window;
        return window.OpenTopLevel() && starts;
    }

    int ExitInstance() override { return 10 + ++exits; }

    ProbeWnd window;
    bool starts = true;
    int exits = 0;
};

TEST(WinAppTest, TheProgramRunsUntilItsMainWindowEnds)
{
    for (const bool starts : {true, false}) {
        ScriptedApp app;
        app.starts = starts;
        app.window.on[WM_CREATE] = [&] { return !app.window.PostMessage(WM_CLOSE); };
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(app.m_pszExeName, L"platform_tests");
        EXPECT_EQ(AfxWinMain(AfxGetInstanceHandle(), nullptr, nullptr, SW_SHOW), 11);
        EXPECT_EQ(*app.window.ends, 1);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_TRUE(PumpMessages());
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST(WinAppTest, MessagesAreOfferedFromTheTargetUpAndLastToTheMainWindow)
{
    ScriptedApp app;
    ProbeWnd top;
    auto target = std::make_unique<ProbeWnd>();
    ASSERT_TRUE(app.InitInstance() && top.OpenTopLevel() && target->OpenChild(&top));
    std::string order;
    const auto note = [&](char name, BOOL swallow) {
        return [&order, name, swallow](const MSG&) {
            order += name;
            return swallow;
        };
    };
    MSG message{*target, WM_KEYDOWN, VK_F1, 0, 0, {}};

    target->preTranslate = note('c', FALSE);
    top.preTranslate = note('t', FALSE);
    app.window.preTranslate = note('m', FALSE);
    EXPECT_FALSE(AfxPreTranslateMessage(&message));
    EXPECT_EQ(std::exchange(order, ""), "ctm");

    top.preTranslate = note('t', TRUE);
    EXPECT_TRUE(AfxPreTranslateMessage(&message));
    EXPECT_EQ(std::exchange(order, ""), "ct");

    target->preTranslate = Deleting(target);
    EXPECT_TRUE(AfxPreTranslateMessage(&message));
    EXPECT_EQ(order, "");
}

TEST(WinAppTest, OleDoesNotStartInAMultithreadedApartment)
{
    std::jthread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_FALSE(AfxOleInit());
        CoUninitialize();
        EXPECT_TRUE(AfxOleInit());
        AfxOleTerm();
    });
}

TEST(WinAppTest, AnExtensionLibraryIsSearchedForResourcesWhileRegistered)
{
    const HMODULE library = GetModuleHandle(L"user32");
    const auto holder = [] { return AfxFindResourceHandle(MAKEINTRESOURCE(VS_VERSION_INFO), RT_VERSION); };
    AFX_EXTENSION_MODULE state{};
    ASSERT_TRUE(AfxInitExtensionModule(state, library));
    new CDynLinkLibrary(state);
    EXPECT_EQ(holder(), library);
    AfxTermExtensionModule(state);
    EXPECT_EQ(holder(), AfxGetInstanceHandle());
}

}  // namespace
}  // namespace Tarn::Testing
