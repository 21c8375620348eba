#pragma once

#include <mirel/PickerEdit.h>

namespace Tarn::Mirel {

class InnerWidget;

/// Only two fields. GetTime of an absolute time sets its seconds to 0.
inline constexpr DWORD TimePickerStyleNoSecond = 0x1;
/// Only two fields. GetTime of an absolute time keeps its hour. The fields are not renumbered: the first is
/// still the hour, with its range, and the second the minute.
inline constexpr DWORD TimePickerStyleNoHour = 0x4;

/// The spin's images are copied when the window is first created.
struct TimePickerSkinSlots : MaskEditSkinSlots {
    enum : std::uint64_t {
        Button = TextColor + 1,  ///< One half of the spin. Its width is the spin's.
        ButtonPressed,
        ButtonHover,
        ButtonDisabled,

        UpGlyph,
        UpGlyphPressed,
        UpGlyphHover,
        UpGlyphDisabled,

        DownGlyph,
        DownGlyphPressed,
        DownGlyphHover,
        DownGlyphDisabled
    };
};

/// The user left a field, pressed Enter or used the spin, and the time is not the one notified last.
/// Record: TimePickerTimeNotify.
inline constexpr int TimePickerNotifyTimeChange = -98;

struct TimePickerTimeNotify {
    NMHDR hdr;
    int hour;
    int minute;
    int second;  ///< 0 where there is no such field.
};

/// A time of day, with a spin that steps the field that has the focus. A new window shows the current time.
/// Nothing that the host sets is notified.
class MIREL_API TimePicker : public PickerEdit {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    TimePicker();
    ~TimePicker() override;

    /// Clamps each number to its range, and paints at once.
    void SetTime(int hour, int minute, int second);
    void SetTime(const std::int64_t& time);
    void SetNowTime();

    /// 0 for a field that is empty or absent.
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    void GetTime(int& hour, int& minute, int& second) const;
    /// Puts the picker's time of day into `time`, whose date and milliseconds stay. A time of 0 stays 0.
    void GetTime(std::int64_t& time) const;

protected:
    afx_msg int OnCreate(CREATESTRUCT* create);

    void OnSpinUpdateDelta(tagNotifyMsgHdr* header, std::int64_t* result);
    void OnSpinQueryPos(tagNotifyMsgHdr* header, std::int64_t* result);
    void OnSpinUpdatePos(tagNotifyMsgHdr* header, std::int64_t* result);

private:
    Value ReadValue() override;
    void SendChange(const Value& value) override;
    void OnFieldEntered(int field) override;
    void OnFieldChanged(int field) override;
    void StepField(int field, int step) override;
    Widget* MadeEdgeWidget() const override;

    bool HasAnyStyle(DWORD bits) const { return (GetStyle() & bits) != 0; }
    int NumberIn(int field) const { return FieldNumber(field).value_or(0); }

    std::unique_ptr<InnerWidget> m_spin;
};

}  // namespace Tarn::Mirel
