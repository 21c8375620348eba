#pragma once

#include "support/WindowTest.h"

#include <mirel/FontResource.h>
#include <mirel/MaskEdit.h>
#include <tarn/bases/Time.h>

#include <array>
#include <set>

namespace Tarn::Testing {

/// Year, month and day, or hour, minute and second.
using Triple = std::array<int, 3>;

inline SysTime Day(short year, short month, short day)
{
    return {.year = year, .month = month, .day = day};
}

inline std::int64_t UtcTime(short year, short month, short day, short hour, short minute, short second)
{
    std::int64_t time = 0;
    SysTimeToTime({year, month, 0, day, hour, minute, second}, time, TimeZone());
    return time;
}

inline TimeZone ZoneAheadOfUtc(int hours)
{
    return TimeZone(TimeZoneRule{.bias = -60 * hours});
}

inline std::wstring TextOf(const Mirel::MaskEdit& edit)
{
    std::array<wchar_t, 1024> buffer{};
    edit.GetText(buffer.data());
    return buffer.data();
}

/// The field that has the keyboard focus, or -1.
inline int FocusedFieldOf(const Mirel::MaskEdit& edit)
{
    for (int field = 0; field < edit.GetFieldCount(); ++field) {
        if (edit.GetFieldEditCtrl(field)->m_hWnd == ::GetFocus())
            return field;
    }
    return -1;
}

/// Gives a field the focus with all of it selected, so that typing replaces it.
inline void SelectField(Mirel::MaskEdit& edit, int field)
{
    edit.GetFieldEditCtrl(field)->SetFocus();
    edit.GetFieldEditCtrl(field)->SetSel(0, -1);
}

inline CRect ScreenRectOf(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

/// A font whose text has no blended edges, so that its colour can be counted.
inline Mirel::FontResource* NewCrispFont()
{
    auto* font = new CFont;
    font->Attach(::CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY,
                               0, L"Arial"));
    auto* fonts = new Mirel::FontResource;
    fonts->AddFont(0, font);
    return fonts;
}

}  // namespace Tarn::Testing
