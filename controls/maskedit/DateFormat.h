#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarn::Mirel {

/// A date format such as "DD.MM.YYYY", turned into a mask and the numbers of its items.
struct DateFormat {
    std::wstring mask;
    int yearField = 0;
    int monthField = 1;
    int dayField = 2;
    /// The fixed text that ends with the weekday, or -1; and what the format puts before the weekday in it.
    int weekdayNonField = -1;
    std::wstring trailingText;

    /// Nothing unless the mask would have exactly one field for each of the three parts.
    static std::optional<DateFormat> Parse(std::wstring_view format, wchar_t fieldChar, bool withWeekday);

    /// The whole of the fixed text that shows the weekday.
    std::wstring WeekdayItem(std::wstring_view weekText) const;
};

}  // namespace Tarn::Mirel
