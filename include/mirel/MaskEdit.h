#pragma once

#include <mirel/SkinResource.h>
#include <mirel/SkinnedWindow.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::Mirel {

/// The fields are always white. A disabled control writes in grey, whatever the skin says.
struct MaskEditSkinSlots {
    enum : std::uint64_t { Background, TextColor };
};

/// The characters that IsFormatType accepts. Only MaskEditFormatDigit restricts what the user can type.
enum MaskEditFormatType : UINT {
    MaskEditFormatDigit = 1,
    MaskEditFormatLetter,
    MaskEditFormatLetterOrDigit,
    MaskEditFormatNothing,
    MaskEditFormatNoLetter,
    MaskEditFormatNoDigit,
    MaskEditFormatAnything
};

/// A one-line input made of small system edit boxes, the fields, with fixed texts between them. The left and
/// right arrows cross from field to field. A field that is too narrow for its text scrolls.
/// Without a skin only the fields are painted.
/// The fields draw in a copy of the font of the fixed texts. Where the host has replaced or removed that
/// font, the control gives them a copy of the new one, or none, when it or a field next paints; and where the
/// new one takes other room, the control's next paint places the items for it, as SetFormat does.
///
/// Fields and fixed texts together are the items. An `index` counts items, a `field` only fields, and a
/// `nonField` only fixed texts, each from 0.
class MIREL_API MaskEdit : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()

public:
    enum : std::size_t { MaxFormatLength = 259 };
    /// The most that one field adds to GetText.
    enum : std::size_t { MaxFieldLength = 99 };
    /// A field's edit box has this control id plus its item's index.
    enum : UINT { FirstEditId = 100 };

    MaskEdit();
    ~MaskEdit() override;

    /// Call it after Create. Each run of `fieldChar` becomes a field for that many characters, and each other
    /// run a fixed text. Null, or a format longer than MaxFormatLength, is refused and the old one stays.
    /// Where the control or one of its fields has the focus, the field of the same number gets it in the new
    /// format, or the first field where there is no such field.
    void SetFormat(const wchar_t* format, wchar_t fieldChar, UINT type);
    /// Removes all items.
    void ResetFormat();

    int GetCount() const;
    int GetFieldCount() const;
    int GetNonFieldCount() const;
    /// These two answer -1 where there is no such field.
    int Field2Index(int field) const;
    int Index2Field(int index) const;
    /// Null where there is no such field. The edit box stays the control's, and ends with the format.
    CEdit* GetEditCtrl(int index) const;
    CEdit* GetFieldEditCtrl(int field) const;

    /// As GetWindowText: cuts the text to the buffer and returns the length copied.
    int GetFieldText(int field, wchar_t* buffer, int size) const;
    /// 0 where there is no such field.
    int SetFieldText(int field, const wchar_t* text);
    /// 0, with nothing copied, unless the whole text fits with its terminator.
    int GetNonFieldText(int nonField, wchar_t* buffer, int size) const;
    /// Lays the items out again and redraws. 0 where there is no such text.
    int SetNonFieldText(int nonField, const wchar_t* text);

    /// Appends all items to the string in `buffer`, which must have room for them. 0 for null.
    int GetText(wchar_t* buffer) const;
    /// Spreads a text in the shape of GetText's over the fields, cutting it at the first character of each
    /// fixed text. Where the text ends early, the segment after its last separator is not set: "07:08" in
    /// "##:##:##" sets only the first field. Without a fixed text before the last field nothing is set.
    /// 0 for null.
    int SetText(const wchar_t* text);

    /// Extra room left and right of the items, in pixels. Redraws.
    void SetOffset(int left, int right);

    /// Offers each WM_KEYDOWN to OnKeyPress.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    /// For a derived control with a window class of its own.
    explicit MaskEdit(const wchar_t* windowClass);

    /// Every notification of a field's edit box: EN_SETFOCUS, EN_UPDATE and the rest.
    virtual void OnEditNotify(int index, UINT code);
    /// Nonzero keeps the key from `target`.
    virtual int OnKeyPress(UINT key, UINT repeat, UINT flags, HWND target);

    void RecalcLayout();
    int IsFormatType(wchar_t character) const;

    /// Empty where there is no such field.
    std::wstring FieldText(int field) const;
    /// The field whose edit box this is, or -1.
    int FieldOfWindow(HWND edit) const;
    /// False where the field has no edit box. The host may hear of the change and end the control.
    bool FocusField(int field);
    /// For the skins of the widgets that a derived control holds.
    SkinResourcePool& InnerSkins() { return m_innerSkins; }

    /// Commands with an id from FirstEditId on end here.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnEnable(BOOL enable);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);

private:
    struct FieldItem;

    int IndexOf(bool isField, int number) const;
    std::optional<int> FieldToRefocus() const;
    void CreateEdits();
    void MatchFieldsToFont();
    void GiveFieldFont(CEdit& edit);
    void MatchLayoutToFont();
    int MeasureNonFields(HDC dc);
    void PlaceItems(const CRect& band, int fieldsWidth);
    std::vector<std::wstring> SplitIntoFields(std::wstring_view text) const;
    void EnterField(int field, int selectionStart, int selectionEnd);
    bool MatchEditsToEnabledState();
    void Paint(CDC& dc, const CRect& client);

    /// What the fields draw in. It outlives them.
    std::unique_ptr<CFont> m_fieldFont;
    /// The text font that the items were last placed for; none for no font.
    std::optional<LOGFONTW> m_layoutLook;
    std::vector<FieldItem> m_items;
    UINT m_formatType = 0;
    int m_leftOffset = 0;
    int m_rightOffset = 0;
    SkinResourcePool m_innerSkins;
};

}  // namespace Tarn::Mirel
