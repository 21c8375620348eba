#include "Probe.h"
#include "support/GdiLeakCheck.h"
#include "support/Input.h"
#include "support/Pixels.h"

#include <string>
#include <vector>

namespace Tarn::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum : UINT {
    EditId = 5,
    FirstInRange = 10,
    LastInRange = 12,
    LargeId = 0x12345,
    MenuId = 0x8001,
    SpareMenuId
};
constexpr UINT OwnMessage = WM_APP + 1;
constexpr int NotifyCode = -98;

struct Journal {
    virtual ~Journal() = default;
    void Note(const std::string& name, auto... values)
    {
        lines.push_back((name + ... + (' ' + std::to_string(values))));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

/// Protected handlers in a template whose window is not the first base.
template <class Base>
class Clickable : public Journal, public Base {
protected:
    void OnLButtonDown(UINT flags, CPoint point)
    {
        Note("down", flags, point.x, point.y);
        color = Colors::Green;
        this->Invalidate(FALSE);
    }

    COLORREF color = Colors::Red;
};

class Host : public Clickable<ProbeWnd> {
public:
    class Edit : public Journal, public CEdit {
    public:
        BOOL keepsToItself = FALSE;
        CBrush brush;

    protected:
        BOOL OnChanged()
        {
            Note("changed");
            return keepsToItself;
        }

        BOOL OnNotified(NMHDR*, LRESULT* result)
        {
            *result = 1;
            return keepsToItself;
        }

        HBRUSH CtlColor(CDC*, UINT type)
        {
            return type == CTLCOLOR_EDIT ? static_cast<HBRUSH>(brush) : nullptr;
        }

        DECLARE_MESSAGE_MAP()
    };

    CBrush controlBrush{Colors::Blue};

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(&dc.m_ps.rcPaint, color);
    }

    BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        Note("wheel", flags, delta, point.x, point.y);
        return TRUE;
    }

    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type)
    {
        const HBRUSH chosen = CWnd::OnCtlColor(dc, control, type);
        return static_cast<Edit*>(control)->brush.m_hObject ? chosen : static_cast<HBRUSH>(controlBrush);
    }

    void OnVScroll(UINT code, UINT position, CScrollBar* bar)
    {
        Note("scroll", code, position, bar != nullptr);
    }
    void OnKeyDown(UINT key, UINT repeats, UINT flags) { Note("key", key, repeats, flags); }
    LRESULT OnOwn(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
    void OnEditChanged() { Note("edit"); }
    void OnMenu() { Note("menu"); }
    void OnRange(UINT id) { Note("range", id); }
    void OnUpdateMenu(CCmdUI* ui) { ui->SetCheck(); }
    void OnEditNotify(NMHDR*, LRESULT* result) { *result = 2; }
    void OnRangeNotify(UINT id, NMHDR*, LRESULT* result) { *result = id; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host::Edit, CEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &Edit::OnChanged)
    ON_NOTIFY_REFLECT_EX(NotifyCode, &Edit::OnNotified)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(Host, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(OwnMessage, &Host::OnOwn)
    ON_EN_CHANGE(EditId, &Host::OnEditChanged)
    ON_EN_CHANGE(LargeId, &Host::OnEditChanged)
    ON_COMMAND(MenuId, &Host::OnMenu)
    ON_COMMAND_RANGE(FirstInRange, LastInRange, &Host::OnRange)
    ON_UPDATE_COMMAND_UI(MenuId, &Host::OnUpdateMenu)
    ON_NOTIFY(NotifyCode, EditId, &Host::OnEditNotify)
    ON_NOTIFY_RANGE(NotifyCode, FirstInRange, LastInRange, &Host::OnRangeNotify)
END_MESSAGE_MAP()

class DerivedHost : public Host {
    LRESULT OnOwn(WPARAM, LPARAM) { return -1; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedHost, Host)
    ON_MESSAGE(OwnMessage, &DerivedHost::OnOwn)
END_MESSAGE_MAP()

template <class Handler>
constexpr bool FitsMouseMessage = requires(Host host, Handler handler, Afx::Call call)
{
    Afx::Shape::Mouse::Invoke<Host>(host, handler, call);
};
static_assert(FitsMouseMessage<void (CWnd::*)(UINT, CPoint)>);
static_assert(!FitsMouseMessage<void (Host::*)(int, CPoint)> &&
              !FitsMouseMessage<BOOL (Host::*)(UINT, CPoint)>);

class MessageMapTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.OpenTopLevel()); }

    void AddEdit(UINT id = EditId)
    {
        ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(100, 10, 200, 40), &host, id));
    }

    LRESULT Notify(HWND from, UINT id, int code = NotifyCode)
    {
        NMHDR header{from, id, static_cast<UINT>(code)};
        return host.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    }

    Host host;
    Host::Edit edit;
};

TEST_F(MessageMapTest, ARealClickReachesTheHandlerAndRepaints)
{
    Mouse mouse(host);
    EXPECT_EQ(ClientPixel(host, {5, 5}), Colors::Red);
    mouse.Click({30, 20});
    EXPECT_THAT(host.Take(), ElementsAre("down 1 30 20"));
    EXPECT_EQ(ClientPixel(host, {5, 5}), Colors::Green);
    EXPECT_EQ(GdiObjectsLeakedBy([&] { host.RedrawWindow(); }), 0);
}

TEST_F(MessageMapTest, ArgumentsKeepTheirOrderAndSign)
{
    host.SendMessage(WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(-3, -4));
    host.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(-1, 2));
    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 77));
    host.SendMessage(WM_KEYDOWN, VK_SPACE, MAKELPARAM(2, 9));
    EXPECT_THAT(host.Take(), ElementsAre("down 4 -3 -4", "wheel 8 -120 -1 2", "scroll 5 77 0", "key 32 2 9"));
    EXPECT_EQ(host.SendMessage(OwnMessage, 1LL << 40, 2), (1LL << 40) + 2);
}

TEST_F(MessageMapTest, ADerivedMapComesFirstAndFallsBackOnItsBase)
{
    DerivedHost derived;
    ASSERT_TRUE(derived.OpenChild(&host));
    EXPECT_EQ(derived.SendMessage(OwnMessage), -1);
    derived.SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_THAT(derived.Take(), ElementsAre("key 32 0 0"));
}

TEST_F(MessageMapTest, CommandsAndNotificationsMatchByCodeAndIdRange)
{
    for (UINT id = FirstInRange - 1; id <= LastInRange + 1; ++id) {
        host.SendMessage(WM_COMMAND, id);
        EXPECT_EQ(Notify(nullptr, id), id >= FirstInRange && id <= LastInRange ? id : 0);
    }
    EXPECT_EQ(Notify(nullptr, FirstInRange, NotifyCode - 1), 0);
    host.SendMessage(WM_COMMAND, EditId);
    host.SendMessage(WM_COMMAND, MAKEWPARAM(MenuId, 1));  // From an accelerator.
    EXPECT_THAT(host.Take(), ElementsAre("range 10", "range 11", "range 12", "menu"));
}

TEST_F(MessageMapTest, AControlSeesItsOwnMessagesFirstAndMayKeepThem)
{
    AddEdit();
    edit.SetWindowText(L"a");
    EXPECT_THAT(edit.Take(), ElementsAre("changed"));
    EXPECT_THAT(host.Take(), ElementsAre("edit"));
    EXPECT_EQ(Notify(edit, EditId), 2);

    edit.keepsToItself = TRUE;
    edit.SetWindowText(L"b");
    EXPECT_THAT(host.Take(), IsEmpty());
    EXPECT_EQ(Notify(edit, EditId), 1);
}

TEST_F(MessageMapTest, AControlIdMayExceedSixteenBits)
{
    AddEdit(LargeId);
    edit.SetWindowText(L"a");
    EXPECT_THAT(host.Take(), ElementsAre("edit"));
}

TEST_F(MessageMapTest, ControlColorsComeFromTheParentOrFromTheControl)
{
    AddEdit();
    EXPECT_EQ(ClientPixel(host, {150, 25}), Colors::Blue);
    edit.brush.CreateSolidBrush(Colors::Yellow);
    edit.Invalidate();
    EXPECT_EQ(ClientPixel(host, {150, 25}), Colors::Yellow);

    ProbeWnd withoutHandler;
    ASSERT_TRUE(withoutHandler.OpenTopLevel());
    edit.DestroyWindow();
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(100, 10, 200, 40), &withoutHandler, EditId));
    EXPECT_EQ(ClientPixel(withoutHandler, {150, 25}), Colors::Yellow);
}

TEST_F(MessageMapTest, UpdatingAMenuRunsHandlersAndDisablesOrphans)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CCmdUI ui;
    ui.m_pMenu = &menu;
    for (const UINT id : {MenuId, SpareMenuId}) {
        menu.AppendMenu(MF_STRING, id, L"Item");
        ui.m_nID = id;
        ui.DoUpdate(&host, TRUE);
        ++ui.m_nIndex;
    }
    EXPECT_EQ(GetMenuState(menu.m_hMenu, MenuId, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu.m_hMenu, SpareMenuId, MF_BYCOMMAND), MF_DISABLED | MF_GRAYED);
    EXPECT_THAT(host.Take(), IsEmpty());
}

}  // namespace
}  // namespace Tarn::Testing
