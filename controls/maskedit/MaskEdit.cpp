#include <mirel/MaskEdit.h>

#include "controls/BoundedLength.h"
#include "controls/maskedit/FieldFace.h"
#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"
#include "framework/windows/WindowTools.h"

#include <mirel/FontResource.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <optional>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr int SideMargin = 5;
constexpr int NonFieldPadding = 5;

void CopyWithTerminator(std::wstring_view text, wchar_t* buffer)
{
    buffer[text.copy(buffer, text.size())] = L'\0';
}

/// None for no font.
std::optional<LOGFONTW> LookOf(const CFont* font)
{
    LOGFONTW look{};
    if (!font || !::GetObjectW(font->GetSafeHandle(), sizeof look, &look))
        return std::nullopt;
    return look;
}

bool SameLook(const std::optional<LOGFONTW>& a, const std::optional<LOGFONTW>& b)
{
    if (!a || !b)
        return !a && !b;
    // What follows the name's terminator is not part of it.
    return std::memcmp(&*a, &*b, offsetof(LOGFONTW, lfFaceName)) == 0 &&
           std::wcsncmp(a->lfFaceName, b->lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

/// One run of the format.
struct MaskEdit::FieldItem {
    bool isField = false;
    std::wstring text{};  ///< Of a field: its run of field characters.
    std::unique_ptr<CEdit> edit{};
    CRect rect{0, 0, 0, 0};

    int Length() const { return static_cast<int>(text.size()); }
};

BEGIN_MESSAGE_MAP(MaskEdit, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_TIMER()
    ON_WM_WIDGET_MOUSE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

MaskEdit::MaskEdit() : MaskEdit(L"Mirel - MaskEdit") {}

MaskEdit::MaskEdit(const wchar_t* windowClass) : SkinnedControl(windowClass) {}

MaskEdit::~MaskEdit()
{
    ResetFormat();
}

void MaskEdit::SetFormat(const wchar_t* format, wchar_t fieldChar, UINT type)
{
    if (!format || std::wcslen(format) > MaxFormatLength)
        return;
    std::vector<FieldItem> items;
    for (const wchar_t character : std::wstring_view(format)) {
        const bool isField = character == fieldChar;
        if (items.empty() || items.back().isField != isField)
            items.push_back({isField});
        items.back().text += character;
    }

    const std::optional<int> refocus = FieldToRefocus();
    const LifeWatch self(*this);
    ResetFormat();
    if (!self)
        return;
    m_items = std::move(items);
    m_formatType = type;
    CreateEdits();
    RecalcLayout();
    // The edit box that had it has gone, and the focus with it.
    if (refocus)
        FocusField(*refocus < GetFieldCount() ? *refocus : 0);
}

/// The field that has the focus, or 0 where the control itself has it; none where neither does.
std::optional<int> MaskEdit::FieldToRefocus() const
{
    const HWND focus = ::GetFocus();
    if (focus == m_hWnd)
        return 0;
    const int field = FieldOfWindow(focus);
    return field >= 0 ? std::optional(field) : std::nullopt;
}

void MaskEdit::ResetFormat()
{
    Redraw();
    // An edit box that has the focus still sends commands while it goes, which must find no items.
    const std::vector<FieldItem> leaving = std::exchange(m_items, {});
}

void MaskEdit::CreateEdits()
{
    if (!m_hWnd)
        return;
    // A field that is too narrow for its text must scroll: otherwise it refuses characters, and Wine's edit
    // control overruns its buffer in trying to make the text fit.
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_CENTER | ES_AUTOHSCROLL |
                        (m_formatType == MaskEditFormatDigit ? ES_NUMBER : 0);
    MatchFieldsToFont();
    for (int index = 0; index < GetCount(); ++index) {
        FieldItem& item = m_items[index];
        if (!item.isField)
            continue;
        item.edit = std::make_unique<CEdit>();
        item.edit->Create(style, RECT{}, this, FirstEditId + index);
        GiveFieldFont(*item.edit);
        item.edit->LimitText(item.Length());
    }
}

/// Where the host has put another font in the place of the one that the fixed texts draw in, gives the fields
/// a copy of the new one, and they redraw. The copy is the control's own: the library deletes a font that the
/// host replaces, while an edit box goes on using the one that it was given.
void MaskEdit::MatchFieldsToFont()
{
    const std::optional<LOGFONTW> look = LookOf(GetFont(TextFontSlot));
    if (SameLook(look, LookOf(m_fieldFont.get())))
        return;
    std::unique_ptr<CFont> font;
    if (look) {
        font = std::make_unique<CFont>();
        font->CreateFontIndirect(&*look);
    }
    std::swap(m_fieldFont, font);
    for (FieldItem& item : m_items) {
        if (item.edit && item.edit->m_hWnd)
            GiveFieldFont(*item.edit);
    }
    // The earlier copy goes only now that no field has it.
}

/// Where the host has put a font of other metrics in place, places the items for it as SetFormat does.
void MaskEdit::MatchLayoutToFont()
{
    if (!SameLook(LookOf(GetFont(TextFontSlot)), m_layoutLook))
        RecalcLayout();
}

void MaskEdit::GiveFieldFont(CEdit& edit)
{
    edit.SetFont(m_fieldFont.get());
    // A field has little room to spare, and a new font brings margins of its own.
    edit.SetMargins(0, 0);
}

int MaskEdit::GetCount() const
{
    return static_cast<int>(m_items.size());
}

int MaskEdit::GetFieldCount() const
{
    return static_cast<int>(std::ranges::count_if(m_items, &FieldItem::isField));
}

int MaskEdit::GetNonFieldCount() const
{
    return GetCount() - GetFieldCount();
}

int MaskEdit::IndexOf(bool isField, int number) const
{
    if (number < 0 || number >= GetCount())
        return -1;
    // Fields and fixed texts alternate.
    const int index = 2 * number + (m_items.front().isField == isField ? 0 : 1);
    return index < GetCount() ? index : -1;
}

int MaskEdit::Field2Index(int field) const
{
    return IndexOf(true, field);
}

int MaskEdit::Index2Field(int index) const
{
    return index >= 0 && index < GetCount() && m_items[index].isField ? index / 2 : -1;
}

CEdit* MaskEdit::GetEditCtrl(int index) const
{
    return Index2Field(index) < 0 ? nullptr : m_items[index].edit.get();
}

CEdit* MaskEdit::GetFieldEditCtrl(int field) const
{
    return GetEditCtrl(Field2Index(field));
}

int MaskEdit::FieldOfWindow(HWND edit) const
{
    for (int index = 0; edit && index < GetCount(); ++index) {
        if (m_items[index].edit && m_items[index].edit->m_hWnd == edit)
            return Index2Field(index);
    }
    return -1;
}

std::wstring MaskEdit::FieldText(int field) const
{
    CString text;
    if (const CEdit* edit = GetFieldEditCtrl(field))
        edit->GetWindowText(text);
    return text.GetString();
}

int MaskEdit::GetFieldText(int field, wchar_t* buffer, int size) const
{
    const CEdit* edit = GetFieldEditCtrl(field);
    return edit && buffer && size > 0 ? edit->GetWindowText(buffer, size) : 0;
}

int MaskEdit::SetFieldText(int field, const wchar_t* text)
{
    CEdit* edit = GetFieldEditCtrl(field);
    if (!edit || !edit->m_hWnd)
        return 0;
    edit->SetWindowText(text ? text : L"");
    return 1;
}

int MaskEdit::GetNonFieldText(int nonField, wchar_t* buffer, int size) const
{
    const int index = IndexOf(false, nonField);
    if (index < 0 || !buffer || m_items[index].Length() >= size)
        return 0;
    CopyWithTerminator(m_items[index].text, buffer);
    return 1;
}

int MaskEdit::SetNonFieldText(int nonField, const wchar_t* text)
{
    const int index = IndexOf(false, nonField);
    if (index >= 0)
        m_items[index].text = text ? text : L"";
    RecalcLayout();
    Redraw();
    return index >= 0;
}

int MaskEdit::GetText(wchar_t* buffer) const
{
    if (!buffer)
        return 0;
    std::wstring text;
    for (int index = 0; index < GetCount(); ++index) {
        const FieldItem& item = m_items[index];
        text += item.isField ? FieldText(Index2Field(index)).substr(0, MaxFieldLength) : item.text;
    }
    CopyWithTerminator(text, buffer + std::wcslen(buffer));
    return 1;
}

int MaskEdit::SetText(const wchar_t* text)
{
    if (!text)
        return 0;
    const LifeWatch self(*this);
    const std::vector<std::wstring> segments = SplitIntoFields(text);
    for (int field = 0; self && field < std::ssize(segments); ++field)
        SetFieldText(field, segments[field].c_str());
    return 1;
}

std::vector<std::wstring> MaskEdit::SplitIntoFields(std::wstring_view text) const
{
    std::vector<std::wstring> segments;
    int index = IndexOf(false, 0);
    if (index < 0 || index >= GetFieldCount())
        return segments;

    for (std::size_t searchFrom = 0; index < GetCount(); index += 2) {
        const std::wstring& separator = m_items[index].text;
        const std::size_t end = text.find(separator[0], searchFrom);
        if (end == std::wstring_view::npos)
            return segments;
        // No field stands before a leading fixed text.
        if (index > 0)
            segments.emplace_back(text.substr(0, end));
        if (end + separator.size() >= text.size())
            return segments;
        text.remove_prefix(end + separator.size());
        // The first character after a separator always belongs to the field.
        searchFrom = 1;
    }
    segments.emplace_back(text);
    return segments;
}

void MaskEdit::SetOffset(int left, int right)
{
    m_leftOffset = BoundedLength(left);
    m_rightOffset = BoundedLength(right);
    RecalcLayout();
    Redraw();
}

int MaskEdit::IsFormatType(wchar_t character) const
{
    const bool digit = std::iswdigit(character) != 0;
    const bool letter = std::iswalpha(character) != 0;
    switch (m_formatType) {
    case MaskEditFormatDigit: return digit;
    case MaskEditFormatLetter: return letter;
    case MaskEditFormatLetterOrDigit: return letter || digit;
    case MaskEditFormatNoLetter: return !letter;
    case MaskEditFormatNoDigit: return !digit;
    default: return m_formatType == MaskEditFormatAnything;
    }
}

void MaskEdit::RecalcLayout()
{
    CFont* const textFont = GetFont(TextFontSlot);
    m_layoutLook = LookOf(textFont);
    const CRect client = ClientRect();
    if (client.IsRectEmpty())
        return;

    const MemoryDC dc(nullptr);
    const SelectScope font(dc, textFont);
    const int lineHeight = MeasureLine(dc, L"0").cy;
    const int top = (client.Height() - lineHeight) / 2;
    const CRect band(m_leftOffset + SideMargin, top, client.right - m_rightOffset - SideMargin,
                     top + lineHeight);
    PlaceItems(band, std::max(band.Width() - MeasureNonFields(dc), 0));
}

/// Gives each fixed text's rectangle its width, and returns their sum.
int MaskEdit::MeasureNonFields(HDC dc)
{
    int total = 0;
    for (FieldItem& item : m_items) {
        if (item.isField)
            continue;
        item.rect.SetRect(0, 0, BoundedLength(MeasureLine(dc, item.text).cx) + NonFieldPadding, 0);
        total += item.rect.Width();
    }
    return total;
}

/// The fields share their width in proportion to their lengths.
void MaskEdit::PlaceItems(const CRect& band, int fieldsWidth)
{
    double characters = 0;
    for (const FieldItem& item : m_items)
        characters += item.isField ? item.Length() : 0;

    int x = band.left;
    for (FieldItem& item : m_items) {
        const int width =
            item.isField ? std::lround(item.Length() * fieldsWidth / characters) : item.rect.Width();
        item.rect.SetRect(x, band.top, x + width, band.bottom);
        if (item.edit)
            item.edit->MoveWindow(&item.rect);
        x += width;
    }
}

BOOL MaskEdit::PreTranslateMessage(MSG* message)
{
    const LifeWatch self(*this);
    const bool eaten = message->message == WM_KEYDOWN &&
                       OnKeyPress(static_cast<UINT>(message->wParam), LOWORD(message->lParam),
                                  HIWORD(message->lParam), message->hwnd);
    return eaten || !self || CWnd::PreTranslateMessage(message);
}

void MaskEdit::OnEditNotify(int, UINT) {}

int MaskEdit::OnKeyPress(UINT key, UINT, UINT, HWND target)
{
    const int field = FieldOfWindow(target);
    const CEdit* edit = GetFieldEditCtrl(field);
    if (!edit)
        return 0;

    int start = 0;
    int end = 0;
    edit->GetSel(start, end);
    if (key == VK_LEFT && end == 0) {
        const int length = static_cast<int>(FieldText(field - 1).size());
        EnterField(field - 1, length, length);
    } else if (key == VK_RIGHT && start == edit->GetWindowTextLength()) {
        EnterField(field + 1, 0, 0);
    }
    return 0;
}

bool MaskEdit::FocusField(int field)
{
    CEdit* edit = GetFieldEditCtrl(field);
    if (!edit || !edit->m_hWnd)
        return false;
    ::SetFocus(edit->m_hWnd);
    return true;
}

void MaskEdit::EnterField(int field, int selectionStart, int selectionEnd)
{
    const LifeWatch self(*this);
    if (!FocusField(field) || !self)
        return;
    if (CEdit* edit = GetFieldEditCtrl(field))
        edit->SetSel(selectionStart, selectionEnd);
}

BOOL MaskEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) < FirstEditId)
        return CWnd::OnCommand(wParam, lParam);
    const int index = static_cast<int>(LOWORD(wParam) - FirstEditId);
    if (GetEditCtrl(index))
        OnEditNotify(index, HIWORD(wParam));
    return TRUE;
}

void MaskEdit::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout();
}

void MaskEdit::OnSetFocus(CWnd*)
{
    EnterField(0, 0, static_cast<int>(FieldText(0).size()));
}

void MaskEdit::OnEnable(BOOL enable)
{
    Redraw();
    ThenDefault([&] { EnableWidgets(*this, enable); });
}

HBRUSH MaskEdit::OnCtlColor(CDC* dc, CWnd* control, UINT type)
{
    if (type != CTLCOLOR_EDIT && type != CTLCOLOR_STATIC)
        return CWnd::OnCtlColor(dc, control, type);
    // A field that paints without the control.
    MatchFieldsToFont();
    dc->SetTextColor(FieldTextColor(GetSkinResource(), IsWindowEnabled()));
    dc->SetBkColor(White);
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

BOOL MaskEdit::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

/// False when the control did not survive: a field that is disabled loses the focus, which the host may hear
/// of.
bool MaskEdit::MatchEditsToEnabledState()
{
    const LifeWatch self(*this);
    for (int index = 0; self && index < GetCount(); ++index) {
        if (CEdit* edit = GetEditCtrl(index))
            edit->EnableWindow(IsWindowEnabled());
    }
    return static_cast<bool>(self);
}

void MaskEdit::OnPaint()
{
    MatchFieldsToFont();
    MatchLayoutToFont();
    if (!MatchEditsToEnabledState())
        return;
    CPaintDC dc(this);
    if (!GetSkinResource())
        return;
    ExcludeChildren(dc, m_hWnd);
    const CRect client = ClientRect();
    PaintBuffered(dc, client, [&](CDC& buffer) { Paint(buffer, client); });
}

void MaskEdit::Paint(CDC& dc, const CRect& client)
{
    DrawFieldFace(dc, GetSkinResource(), client);
    const COLORREF color = FieldTextColor(GetSkinResource(), IsWindowEnabled());
    for (const FieldItem& item : m_items) {
        if (!item.isField)
            DrawLabel(dc, GetFont(TextFontSlot), color, item.text, item.rect,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace Tarn::Mirel
