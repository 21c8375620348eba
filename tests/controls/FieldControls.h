#pragma once

#include "DateTesting.h"

#include <mirel/DatePicker.h>
#include <mirel/TimePicker.h>

#include <memory>
#include <ostream>
#include <string>

namespace Tarn::Testing {

/// The masked edit, and the two pickers built on it.
enum class FieldControl { MaskEdit, DatePicker, TimePicker };

inline void PrintTo(FieldControl kind, std::ostream* out)
{
    const char* const names[] = {"MaskEdit", "DatePicker", "TimePicker"};
    *out << names[static_cast<int>(kind)];
}

/// With three fields, each holding a number.
inline std::unique_ptr<Mirel::MaskEdit> NewFieldControl(FieldControl kind, CWnd& parent, const CRect& place,
                                                        Mirel::SkinResource* skin, Mirel::FontResource* fonts)
{
    if (kind == FieldControl::DatePicker) {
        auto picker = std::make_unique<Mirel::DatePicker>();
        picker->Create(1, &parent, place, skin, fonts);
        picker->SetDate(2024, 5, 6);
        return picker;
    }
    if (kind == FieldControl::TimePicker) {
        auto picker = std::make_unique<Mirel::TimePicker>();
        picker->Create(1, &parent, place, skin, fonts);
        picker->SetTime(12, 34, 56);
        return picker;
    }
    auto edit = std::make_unique<Mirel::MaskEdit>();
    edit->Create(1, &parent, place, skin, fonts);
    edit->SetFormat(L"####/##/##", L'#', Mirel::MaskEditFormatDigit);
    edit->SetText(L"2024/05/06");
    return edit;
}

inline std::wstring FieldTextOf(const Mirel::MaskEdit& edit, int field)
{
    std::array<wchar_t, 256> buffer{};
    edit.GetFieldText(field, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

}  // namespace Tarn::Testing
