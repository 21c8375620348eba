#pragma once

#include <mirel/MaskEdit.h>
#include <tarn/bases/Time.h>

#include <array>
#include <optional>

namespace Tarn::Mirel {

/// What DatePicker and TimePicker share: up to three numbers in digit fields, and a widget at the right edge.
///
/// A number that is too large is lowered while it is typed. Tab and Shift+Tab move between the fields, and
/// the up and down arrows step one without wrapping. The parent hears of the value when the user presses
/// Enter or leaves a field, provided that it is not the one that the parent heard of last.
///
/// The widget at the right edge, the drop button or the spin, is the client widget with id 1. One that the
/// host takes out with RemoveWidget(1, FALSE) is the host's from then on, wherever it puts it, also back into
/// the picker: the picker neither places nor changes it again, and makes a new one only when its window is
/// created again. It draws as before for as long as the picker lives, also after the picker's skin changes.
/// It must not outlive the picker, whose private copies of the skin it draws from.
class MIREL_API PickerEdit : public MaskEdit {
    DECLARE_MESSAGE_MAP()

public:
    /// The zone in which absolute times are read and written; the system's at first. The fields stay as they
    /// are.
    void SetTimeZone(const TimeZone& zone) { m_zone = zone; }
    void GetTimeZone(TimeZone& zone) const { zone = m_zone; }

protected:
    /// Year, month and day, or hour, minute and second.
    using Value = std::array<int, 3>;

    enum : wchar_t { FieldChar = L'#' };

    /// Numbers are padded with zeros to `minDigits`. The edge widget is as wide as the image in `widthSlot`
    /// of its own skin.
    PickerEdit(const wchar_t* windowClass, int minDigits, std::uint64_t widthSlot);

    void OnEditNotify(int index, UINT code) override;
    int OnKeyPress(UINT key, UINT repeat, UINT flags, HWND target) override;

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnSize(UINT type, int cx, int cy);

    /// -1 while no field has the focus.
    int FocusedField() const { return FieldOfWindow(m_focusedEdit); }
    /// The number at the start of the field's text.
    std::optional<int> FieldNumber(int field) const;
    /// Keeps the caret in its place, and does nothing when the field shows that text already.
    void SetFieldNumber(int field, int number);

    /// All zero for a time that cannot be converted.
    SysTime ToSysTime(std::int64_t time) const;
    /// Leaves `time` as it is when the fields name no instant.
    void FromSysTime(const SysTime& fields, std::int64_t& time) const;

    /// These two may return with the control gone.
    void Report(const Value& value);
    void ReportIfChanged();

private:
    virtual Value ReadValue() = 0;
    virtual void SendChange(const Value& value) = 0;
    virtual void OnFieldEntered(int field);
    /// Also runs for a text that the picker sets itself.
    virtual void OnFieldChanged(int field) = 0;
    /// Moves the field's number by `step`, which may be 0, and writes it within its range.
    virtual void StepField(int field, int step) = 0;
    /// The widget that the picker made at its right edge; null once the host has taken it out.
    virtual Widget* MadeEdgeWidget() const = 0;

    void PlaceEdgeWidget(const CRect& client);

    int m_minDigits;
    std::uint64_t m_widthSlot;
    HWND m_focusedEdit = nullptr;
    std::optional<Value> m_reported;
    TimeZone m_zone;
};

}  // namespace Tarn::Mirel
