#include "Probe.h"
#include "support/Input.h"
#include "support/Resources.h"

namespace Tarn::Testing {
namespace {

class NameDialog : public Probe<CDialog> {
public:
    using Probe::Probe;

    BOOL OnInitDialog() override
    {
        m_edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 30), this, NameId);
        return CDialog::OnInitDialog();
    }

    CString name = L"old";

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        if (exchange->m_bSaveAndValidate)
            m_edit.GetWindowText(name);
        else
            m_edit.SetWindowText(name);
    }

private:
    static constexpr int NameId = 10;
    CEdit m_edit;
};

class DialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(owner.OpenTopLevel()); }
    void TearDown() override { EXPECT_TRUE(owner.IsWindowEnabled()); }

    ProbeWnd owner;
    std::unique_ptr<NameDialog> dialog = std::make_unique<NameDialog>(IDD_TEST_DIALOG, &owner);
};

TEST_F(DialogTest, EnterKeepsWhatWasTypedAndEscapeDropsIt)
{
    for (const WORD key : {VK_ESCAPE, VK_RETURN}) {
        const ModalSteps user{[&] { EXPECT_FALSE(owner.IsWindowEnabled()); }, [] { Keyboard::Type(L"new"); },
                              [&] { Keyboard::Press(key); }};
        EXPECT_EQ(dialog->DoModal(), key == VK_RETURN ? IDOK : IDCANCEL);
        EXPECT_STREQ(dialog->name, key == VK_RETURN ? L"new" : L"old");
        EXPECT_EQ(std::exchange(*dialog->ends, 0), 1);
        EXPECT_EQ(GetActiveWindow(), owner.m_hWnd);
    }
}

TEST_F(DialogTest, ADialogThatEndsWhileStartingIsNeverShown)
{
    dialog->on[WM_INITDIALOG] = [&] {
        dialog->EndDialog(42);
        return TRUE;
    };
    dialog->on[WM_SHOWWINDOW] = [] {
        ADD_FAILURE();
        return 0;
    };
    EXPECT_EQ(dialog->DoModal(), 42);
}

TEST_F(DialogTest, AModalDialogMayBeDestroyedOrDeleted)
{
    const ModalSteps destroy{[&] { dialog->DestroyWindow(); }};
    EXPECT_EQ(dialog->DoModal(), -1);

    const ModalSteps endAndDelete{[&] {
        dialog->EndDialog(7);
        dialog.reset();
    }};
    EXPECT_EQ(dialog->DoModal(), 7);

    dialog = std::make_unique<NameDialog>(IDD_TEST_DIALOG, &owner);
    dialog->on[WM_INITDIALOG] = Deleting(dialog);
    EXPECT_EQ(dialog->DoModal(), -1);
}

TEST_F(DialogTest, QuitEndsTheDialogAndStaysForTheOuterLoop)
{
    const ModalSteps user{[] { PostQuitMessage(3); }};
    EXPECT_EQ(dialog->DoModal(), -1);
    EXPECT_FALSE(PumpMessages());
}

TEST_F(DialogTest, AMissingTemplateFails)
{
    NameDialog missing(999, &owner);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999, &owner));
    EXPECT_EQ(*missing.ends, 2);
}

TEST_F(DialogTest, ClosingAModelessDialogHidesIt)
{
    ASSERT_TRUE(dialog->Create(IDD_TEST_DIALOG, &owner));
    dialog->ShowWindow(SW_SHOW);
    dialog->SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_TRUE(IsWindow(*dialog));
    EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST_F(DialogTest, ATemplateWithoutAPositionIsCenteredOnTheOwner)
{
    ASSERT_TRUE(dialog->Create(IDD_UNPLACED_DIALOG, &owner));
    CRect own;
    CRect owners;
    dialog->GetWindowRect(own);
    owner.GetWindowRect(owners);
    EXPECT_EQ(own.CenterPoint(), owners.CenterPoint());
}

}  // namespace
}  // namespace Tarn::Testing
