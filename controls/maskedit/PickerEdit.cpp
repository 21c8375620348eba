#include <mirel/PickerEdit.h>

#include "controls/maskedit/FieldFace.h"

namespace Tarn::Mirel {
namespace {

constexpr int UnskinnedWidgetWidth = 20;

std::wstring Padded(int number, int minDigits)
{
    std::wstring text = std::to_wstring(number);
    if (std::ssize(text) < minDigits)
        text.insert(0, minDigits - text.size(), L'0');
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(PickerEdit, MaskEdit)
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

PickerEdit::PickerEdit(const wchar_t* windowClass, int minDigits, std::uint64_t widthSlot)
    : MaskEdit(windowClass), m_minDigits(minDigits), m_widthSlot(widthSlot)
{
    Tarn::GetTimeZone(m_zone);
}

std::optional<int> PickerEdit::FieldNumber(int field) const
{
    const std::wstring text = FieldText(field);
    wchar_t* end = nullptr;
    const int number = std::wcstol(text.c_str(), &end, 10);
    return end == text.c_str() ? std::nullopt : std::optional(number);
}

void PickerEdit::SetFieldNumber(int field, int number)
{
    const std::wstring before = FieldText(field);
    const std::wstring after = Padded(number, m_minDigits);
    const CEdit* edit = GetFieldEditCtrl(field);
    if (!edit || before == after)
        return;

    const HWND window = edit->m_hWnd;
    int start = 0;
    int end = 0;
    edit->GetSel(start, end);
    ::SetWindowText(window, after.c_str());
    // Setting the text has put the caret at the start, where the next digit typed does not belong.
    const auto kept = [&](int position) {
        return position == std::ssize(before) ? std::ssize(after) : position;
    };
    if (window == ::GetFocus())
        ::SendMessage(window, EM_SETSEL, kept(start), kept(end));
}

SysTime PickerEdit::ToSysTime(std::int64_t time) const
{
    SysTime fields;
    TimeToSysTime(time, fields, m_zone);
    return fields;
}

void PickerEdit::FromSysTime(const SysTime& fields, std::int64_t& time) const
{
    SysTimeToTime(fields, time, m_zone);
}

void PickerEdit::Report(const Value& value)
{
    m_reported = value;
    SendChange(value);
}

void PickerEdit::ReportIfChanged()
{
    const Value value = ReadValue();
    if (m_reported != value)
        Report(value);
}

void PickerEdit::OnFieldEntered(int) {}

void PickerEdit::OnEditNotify(int index, UINT code)
{
    const CEdit* edit = GetEditCtrl(index);
    if (!edit)
        return;
    const int field = Index2Field(index);
    if (code == EN_SETFOCUS) {
        m_focusedEdit = edit->m_hWnd;
        OnFieldEntered(field);
    } else if (code == EN_UPDATE) {
        OnFieldChanged(field);
    } else if (code == EN_KILLFOCUS) {
        m_focusedEdit = nullptr;
        StepField(field, 0);
        ReportIfChanged();
    }
}

int PickerEdit::OnKeyPress(UINT key, UINT repeat, UINT flags, HWND target)
{
    const LifeWatch self(*this);
    const int targetField = FieldOfWindow(target);
    if (key == VK_TAB && targetField >= 0)
        FocusField(::GetKeyState(VK_SHIFT) < 0 ? targetField - 1 : targetField + 1);
    else if (key == VK_RETURN)
        ReportIfChanged();
    else if ((key == VK_UP || key == VK_DOWN) && FocusedField() >= 0)
        StepField(FocusedField(), key == VK_UP ? 1 : -1);
    return self ? MaskEdit::OnKeyPress(key, repeat, flags, target) : 1;
}

void PickerEdit::OnLButtonDown(UINT flags, CPoint point)
{
    const LifeWatch self(*this);
    FocusField(FocusedField());
    if (self)
        MaskEdit::OnLButtonDown(flags, point);
}

void PickerEdit::OnSize(UINT, int, int)
{
    if (!SurvivesDefault())
        return;
    const CRect client = ClientRect();
    SetOffset(0, client.Height());
    PlaceEdgeWidget(client);
}

void PickerEdit::PlaceEdgeWidget(const CRect& client)
{
    Widget* widget = MadeEdgeWidget();
    if (!widget)
        return;
    const SkinResource* skin = widget->GetSkinResource();
    const int width = skin ? skin->GetImageWidth(m_widthSlot) : UnskinnedWidgetWidth;
    widget->SetWidgetRect(CRect(client.right - width, 0, client.right, client.bottom));
}

}  // namespace Tarn::Mirel
