#include "Probe.h"

#include <set>

namespace Tarn::Testing {
namespace {

class WindowLifeTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(parent.OpenTopLevel()); }

    HWND MakeForeignWindow()
    {
        return CreateWindow(L"Static", L"foreign", WS_CHILD, 0, 0, 9, 9, parent, nullptr, nullptr, nullptr);
    }

    ProbeWnd parent;
    std::unique_ptr<ProbeWnd> child = std::make_unique<ProbeWnd>();
    std::shared_ptr<int> childEnds = child->ends;
};

TEST_F(WindowLifeTest, ASystemControlIsAttachedBeforeItsFirstMessage)
{
    Probe<CEdit> edit;
    const CWnd* attached = nullptr;
    edit.on[WM_NCCREATE] = [&] {
        attached = CWnd::FromHandlePermanent(edit.GetCurrentMessage()->hwnd);
        return edit.Default();
    };
    ASSERT_TRUE(edit.Create(0, CRect(0, 0, 50, 20), &parent, 1));
    EXPECT_EQ(attached, &edit);

    edit.SetWindowText(L"abc");
    edit.SetSel(1, 2);
    edit.ReplaceSel(L"Жж");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, L"aЖжc");

    CFont* const font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)));
    edit.SetFont(font);
    EXPECT_EQ(edit.GetFont(), font);
}

TEST_F(WindowLifeTest, DefaultWorksOnItsOwnMessageAfterANestedOne)
{
    child->on[WM_SETTEXT] = [&] {
        child->SendMessage(WM_NULL);
        return child->Default();
    };
    ASSERT_TRUE(child->OpenChild(&parent));
    child->SetWindowText(L"four");
    EXPECT_EQ(child->GetWindowTextLength(), 4);
}

TEST_F(WindowLifeTest, EveryFailedCreationEndsWithOnePostNcDestroy)
{
    const auto destroy = [&] { return LRESULT{!child->DestroyWindow()}; };
    const std::pair<UINT, std::function<LRESULT()>> failures[] = {
        {WM_NCCREATE, [] { return FALSE; }},
        {WM_CREATE, [] { return -1; }},
        {WM_CREATE, []() -> LRESULT { AfxThrowResourceException(); }},
        {WM_CREATE, destroy},
        {WM_SHOWWINDOW, destroy},
    };
    for (const auto& failure : failures) {
        child->on = {failure};
        EXPECT_FALSE(child->OpenChild(&parent)) << failure.first;
        EXPECT_EQ(std::exchange(*childEnds, 0), 1) << failure.first;
        EXPECT_EQ(child->m_hWnd, nullptr);
    }

    child->deletesItself = true;
    EXPECT_FALSE(child.release()->Create(L"No such class", L"", 0, CRect(), &parent, 1));
    EXPECT_EQ(*childEnds, 1);
}

TEST_F(WindowLifeTest, ASecondCreationIsRefusedAndHarmless)
{
    ASSERT_TRUE(child->OpenChild(&parent));
    EXPECT_FALSE(child->OpenChild(&parent));
    EXPECT_TRUE(IsWindow(*child));
    EXPECT_EQ(*childEnds, 0);
}

TEST_F(WindowLifeTest, AHandlerMayDeleteItsObjectAtAnyStage)
{
    for (const UINT message : {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}) {
        child = std::make_unique<ProbeWnd>();
        child->on[message] = Deleting(child);
        if (child->OpenChild(&parent))
            child->SendMessage(WM_CLOSE);
        EXPECT_EQ(child, nullptr) << message;
        EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr) << message;
    }
}

TEST_F(WindowLifeTest, AnObjectMayDeleteItselfInsideItsDefaultProcessing)
{
    ASSERT_TRUE(child->OpenChild(&parent));
    child->deletesItself = true;
    child.release()->SendMessage(WM_CLOSE);
    EXPECT_EQ(*childEnds, 1);
}

TEST_F(WindowLifeTest, DefaultDoesNothingOnceTheWindowIsGone)
{
    child->on[WM_SETTEXT] = [&] {
        child->DestroyWindow();
        return child->Default();
    };
    ASSERT_TRUE(child->OpenChild(&parent));
    EXPECT_EQ(child->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"late")), 0);
}

TEST_F(WindowLifeTest, DestroyingAgainDuringDestructionRunsNothingTwice)
{
    int destroys = 0;
    child->on[WM_DESTROY] = [&] {
        child->DestroyWindow();
        parent.DestroyWindow();
        return ++destroys;
    };
    ASSERT_TRUE(child->OpenChild(&parent));
    child->DestroyWindow();
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(*childEnds, 1);
    EXPECT_EQ(*parent.ends, 1);
}

TEST_F(WindowLifeTest, AReflectedMessageMayDeleteTheParent)
{
    struct Closer : CWnd {
        BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override { return close(); }
        std::function<BOOL()> close;
    } control;
    control.close = Deleting(child);

    for (const UINT message : {WM_COMMAND, WM_NOTIFY, WM_CTLCOLORSTATIC}) {
        child = std::make_unique<ProbeWnd>();
        ASSERT_TRUE(child->OpenChild(&parent));
        ASSERT_TRUE(control.Create(nullptr, L"", 0, CRect(), child.get(), 1));
        NMHDR header{control, 1, NM_CLICK};
        child->SendMessage(message, 1,
                           message == WM_NOTIFY ? reinterpret_cast<LPARAM>(&header)
                                                : reinterpret_cast<LPARAM>(control.m_hWnd));
        EXPECT_EQ(child, nullptr) << message;
    }
}

TEST_F(WindowLifeTest, AnObjectMayBeDeletedUnderAnotherSubclass)
{
    static int destroys;
    destroys = 0;
    ASSERT_TRUE(child->OpenChild(&parent));
    const HWND handle = *child;
    SetWindowSubclass(
        handle,
        [](HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
            destroys += message == WM_DESTROY;
            return DefSubclassProc(window, message, wParam, lParam);
        },
        1, 0);
    child.reset();
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WindowLifeTest, ADetachedWindowGoesOnWithoutItsObject)
{
    ASSERT_TRUE(child->OpenChild(&parent));
    int heard = 0;
    child->on[WM_SETTEXT] = [&] { return ++heard; };
    const HWND handle = child->Detach();
    EXPECT_EQ(child->m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);

    SetWindowText(handle, L"x");
    child.reset();
    EXPECT_TRUE(IsWindow(handle));
    DestroyWindow(handle);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(*childEnds, 0);
}

TEST_F(WindowLifeTest, WrappersOfForeignWindowsStayValidAndBounded)
{
    const HWND kept = MakeForeignWindow();
    const CWnd* const keptWrapper = CWnd::FromHandle(kept);
    std::set<const CWnd*> wrappers;
    for (int i = 0; i < 1000; ++i) {
        const HWND passing = MakeForeignWindow();
        wrappers.insert(CWnd::FromHandle(passing));
        DestroyWindow(passing);
    }
    EXPECT_LT(wrappers.size(), 500U);
    EXPECT_EQ(CWnd::FromHandle(kept), keptWrapper);
    EXPECT_EQ(keptWrapper->m_hWnd, kept);
    EXPECT_EQ(keptWrapper->GetParent(), &parent);
    EXPECT_EQ(parent.GetParent()->GetSafeHwnd(), nullptr);
}

// A fault here shows as a crash of the test program while it ends.
TEST_F(WindowLifeTest, StaticWindowsMayOutliveMain)
{
    static ProbeWnd inner;
    static ProbeWnd outer;
    ASSERT_TRUE(outer.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0));
    ASSERT_TRUE(inner.OpenChild(&outer));
}

}  // namespace
}  // namespace Tarn::Testing
