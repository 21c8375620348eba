/*
 * Opens two small modeless dialogs around a point of the screen, one with a skinned frame and one
 * with the system's. Both are destroyed and created again on each Open, and OnEngineCreate adds
 * the text and the buttons to the new window. QuestionPopup passes its messages through its Chrome
 * first and hands the answer to its handler; NoticeDialog just closes.
 */
#include "shell/Dialogs.h"

#include "shell/Layout.h"
#include "shell/Resource.h"

namespace Gallery {
namespace {

// The buttons have the ids IDOK and IDCANCEL.
constexpr std::uint64_t MessageId = 100;

constexpr SIZE ClientSize{344, 116};
constexpr int Padding = 20;
constexpr int ButtonWidth = 96;

void AddMessage(SkinEngine& dialog, const wchar_t* key)
{
    dialog.SetColorTone(Palette::Popover, Palette::Popover);
    const CRect rect(Padding, Padding - 4, ClientSize.cx - Padding, ClientSize.cy - Padding - ControlHeight);
    dialog.AddWidget(
        MakeLabel(MessageId, rect, LoadStringW(key), Palette::Text, Font::Body, LabelStyleWordBreak)
            .release());
}

/// `position` counts from 1 at the right.
void AddButton(SkinEngine& dialog, std::uint64_t id, int position, const wchar_t* key, Face face)
{
    // The gap cancels out for position 1: its button runs from 344 - 20 - 96 = 228 to 324, level
    // with the right edge of the message. Position 2 lies one button and one gap further left.
    const CPoint corner(ClientSize.cx - Padding + Gap - position * (ButtonWidth + Gap),
                        ClientSize.cy - CardPadding - ControlHeight);
    const CRect rect(corner, CSize(ButtonWidth, ControlHeight));
    dialog.AddWidget(MakeButton(id, rect, LoadStringW(key), FaceSkin(face)).release());
}

void ShowAround(CWnd& dialog, CPoint center, CSize size)
{
    // Moved while still hidden, so that it does not appear elsewhere first.
    dialog.MoveWindow(CRect(center - CSize(size.cx / 2, size.cy / 2), size));
    dialog.ShowWindow(SW_SHOW);
}

}  // namespace

// IDOK and IDCANCEL are 1 and 2, so the range covers just the two buttons.
BEGIN_WIDGET_MAP(QuestionPopup, Popup)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, IDOK, IDCANCEL, OnAnswer)
    ON_WIDGET_COMMAND(WidgetCmdClick, Chrome::Close, OnCancel)
END_WIDGET_MAP()

QuestionPopup::QuestionPopup(AnswerHandler handler) : Popup(IDD_POPUP, nullptr), m_handler(std::move(handler))
{}

void QuestionPopup::Open(CWnd& owner, CPoint center)
{
    DestroyWindow();
    // If the window cannot be created, nothing is shown and the handler is not called.
    if (Create(IDD_POPUP, &owner))
        ShowAround(*this, center, Chrome::WindowSize(ClientSize));
}

void QuestionPopup::OnEngineCreate()
{
    m_chrome.Build(LoadStringW(L"Popup.Title"));
    AddMessage(*this, L"Popup.Question");
    AddButton(*this, IDOK, 2, L"Popup.Confirm", Face::Primary);
    AddButton(*this, IDCANCEL, 1, L"Popup.Cancel", Face::Normal);
}

LRESULT QuestionPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::optional<LRESULT> result = m_chrome.OnMessage(message, wParam, lParam);
    return result ? *result : Popup::WindowProc(message, wParam, lParam);
}

void QuestionPopup::OnAnswer(std::uint32_t answer)
{
    // The window goes first, so the handler may open the popup again at once. The object itself
    // must outlive its window, because m_handler is read afterwards.
    DestroyWindow();
    m_handler(static_cast<int>(answer));
}

BEGIN_WIDGET_MAP(NoticeDialog, DialogPanel)
    ON_WIDGET_COMMAND(WidgetCmdClick, IDCANCEL, OnCancel)
END_WIDGET_MAP()

NoticeDialog::NoticeDialog() : DialogPanel(IDD_DIALOG_PANEL, nullptr) {}

void NoticeDialog::Open(CWnd& owner, CPoint center)
{
    DestroyWindow();
    if (!Create(&owner))
        return;
    CRect window(CPoint(), ClientSize);
    // The frame is the system's here, so the system tells how much it adds around the client area.
    // The result has a negative corner, which is why only its size is used.
    AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    ShowAround(*this, center, window.Size());
}

void NoticeDialog::OnEngineCreate()
{
    SetWindowText(LoadStringW(L"Dialog.Title"));
    AddMessage(*this, L"Dialog.Note");
    AddButton(*this, IDCANCEL, 1, L"Dialog.Close", Face::Normal);
}

}  // namespace Gallery
