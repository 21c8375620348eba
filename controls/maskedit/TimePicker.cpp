#include <mirel/TimePicker.h>

#include "controls/maskedit/FieldFace.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/SpinWidget.h>

namespace Tarn::Mirel {
namespace {

enum Field : int { HourField, MinuteField, SecondField };

constexpr int FieldDigits = 2;

/// The picker's slots from Button on are the spin's, in the same order.
constexpr auto SpinSlots = [] {
    std::array<SlotCopy, TimePickerSkinSlots::DownGlyphDisabled - TimePickerSkinSlots::Button + 1> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {TimePickerSkinSlots::Button + i, SpinSkinSlots::Button + i};
    return slots;
}();

int MaximumOf(int field)
{
    constexpr int LastHour = 23;
    constexpr int LastMinuteOrSecond = 59;
    return field == HourField ? LastHour : LastMinuteOrSecond;
}

int ClampTo(int field, int number)
{
    return std::clamp(number, 0, MaximumOf(field));
}

int& PositionIn(tagNotifyMsgHdr* header)
{
    return reinterpret_cast<WidgetValueNotify*>(header)->value;
}

}  // namespace

BEGIN_MESSAGE_MAP(TimePicker, PickerEdit)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(TimePicker, SkinEngine)
    ON_WIDGET_NOTIFY(SpinNotifyUpdateDelta, EdgeWidgetId, OnSpinUpdateDelta)
    ON_WIDGET_NOTIFY(SpinNotifyQueryPos, EdgeWidgetId, OnSpinQueryPos)
    ON_WIDGET_NOTIFY(SpinNotifyUpdatePos, EdgeWidgetId, OnSpinUpdatePos)
END_WIDGET_MAP()

TimePicker::TimePicker()
    : PickerEdit(L"Mirel - TimePicker", FieldDigits, SpinSkinSlots::Button),
      m_spin(std::make_unique<InnerWidget>())
{}

TimePicker::~TimePicker()
{
    // From here on a field's notification would reach operations that are gone.
    ResetFormat();
}

void TimePicker::SetTime(int hour, int minute, int second)
{
    SetFieldNumber(HourField, ClampTo(HourField, hour));
    SetFieldNumber(MinuteField, ClampTo(MinuteField, minute));
    SetFieldNumber(SecondField, ClampTo(SecondField, second));
    if (m_hWnd)
        UpdateWindow();
}

void TimePicker::SetTime(const std::int64_t& time)
{
    const SysTime fields = ToSysTime(time);
    SetTime(fields.hour, fields.minute, fields.second);
}

void TimePicker::SetNowTime()
{
    SetTime(GetCurTime());
}

int TimePicker::GetHour() const
{
    return NumberIn(HourField);
}

int TimePicker::GetMinute() const
{
    return NumberIn(MinuteField);
}

int TimePicker::GetSecond() const
{
    return NumberIn(SecondField);
}

void TimePicker::GetTime(int& hour, int& minute, int& second) const
{
    hour = GetHour();
    minute = GetMinute();
    second = GetSecond();
}

void TimePicker::GetTime(std::int64_t& time) const
{
    SysTime fields = ToSysTime(time);
    if (!HasAnyStyle(TimePickerStyleNoHour))
        fields.hour = static_cast<std::int16_t>(GetHour());
    fields.minute = static_cast<std::int16_t>(GetMinute());
    fields.second = static_cast<std::int16_t>(HasAnyStyle(TimePickerStyleNoSecond) ? 0 : GetSecond());
    FromSysTime(fields, time);
}

int TimePicker::OnCreate(CREATESTRUCT* create)
{
    if (PickerEdit::OnCreate(create) != 0)
        return -1;
    m_spin->Add(*this, std::make_unique<SpinWidget>(),
                InnerSkin(InnerSkins(), EdgeWidgetId, GetSkinResource(), SpinSlots));
    const bool twoFields = HasAnyStyle(TimePickerStyleNoSecond | TimePickerStyleNoHour);
    SetFormat(twoFields ? L"##:##" : L"##:##:##", FieldChar, MaskEditFormatDigit);
    SetNowTime();
    return 0;
}

void TimePicker::OnSpinUpdateDelta(tagNotifyMsgHdr*, std::int64_t* result)
{
    *result = 0;
}

void TimePicker::OnSpinQueryPos(tagNotifyMsgHdr* header, std::int64_t* result)
{
    const int field = FocusedField();
    *result = field >= 0;
    if (field >= 0)
        PositionIn(header) = NumberIn(field);
}

void TimePicker::OnSpinUpdatePos(tagNotifyMsgHdr* header, std::int64_t* result)
{
    *result = 0;
    if (FocusedField() < 0)
        return;
    SetFieldNumber(FocusedField(), PositionIn(header));
    ReportIfChanged();
}

PickerEdit::Value TimePicker::ReadValue()
{
    return {GetHour(), GetMinute(), GetSecond()};
}

void TimePicker::SendChange(const Value& value)
{
    const auto [hour, minute, second] = value;
    TimePickerTimeNotify record{{}, hour, minute, second};
    NotifyParent(TimePickerNotifyTimeChange, record.hdr);
}

void TimePicker::OnFieldEntered(int field)
{
    if (auto* spin = dynamic_cast<SpinWidget*>(MadeEdgeWidget()))
        spin->SetRange(0, MaximumOf(field));
}

void TimePicker::OnFieldChanged(int field)
{
    const int number = NumberIn(field);
    if (number != ClampTo(field, number))
        StepField(field, 0);
}

void TimePicker::StepField(int field, int step)
{
    SetFieldNumber(field, ClampTo(field, ClampTo(field, NumberIn(field)) + step));
}

Widget* TimePicker::MadeEdgeWidget() const
{
    return m_spin->Get();
}

}  // namespace Tarn::Mirel
