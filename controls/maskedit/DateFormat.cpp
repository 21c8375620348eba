/*
 * Turns a format into a mask by overwriting YYYY, MM and DD with field characters and numbering
 * the fields from left to right.
 */
#include "controls/maskedit/DateFormat.h"

#include <algorithm>
#include <array>

namespace Tarn::Mirel {
namespace {

struct Part {
    std::wstring_view pattern;
    int* field;
    std::size_t start = 0;

    std::size_t End() const { return start + pattern.size(); }
};

}  // namespace

std::optional<DateFormat> DateFormat::Parse(std::wstring_view format, wchar_t fieldChar, bool withWeekday)
{
    if (format.find(fieldChar) != std::wstring_view::npos)
        return std::nullopt;

    DateFormat parsed;
    parsed.mask = format;
    std::array parts{Part{L"YYYY", &parsed.yearField}, Part{L"MM", &parsed.monthField},
                     Part{L"DD", &parsed.dayField}};
    for (Part& part : parts) {
        part.start = format.find(part.pattern);
        if (part.start == std::wstring_view::npos)
            return std::nullopt;
        parsed.mask.replace(part.start, part.pattern.size(), part.pattern.size(), fieldChar);
    }

    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.start < b.start; });
    for (int field = 0; field < std::ssize(parts); ++field) {
        // Parts that touch would merge into one field: in "YYYYMMDD" the year ends at 4, where the
        // month starts.
        if (field > 0 && parts[field - 1].End() == parts[field].start)
            return std::nullopt;
        *parts[field].field = field;
    }

    if (withWeekday) {
        const int separators = std::ssize(parts) - 1;
        // Fixed texts count from 0. In "YYYY/MM/DD" the slashes are 0 and 1, so the weekday's text
        // is 2; text before the first field makes it 3.
        parsed.weekdayNonField = parts.front().start == 0 ? separators : separators + 1;
        parsed.trailingText = format.substr(parts.back().End());
        parsed.mask += L" ( )";
    }
    return parsed;
}

std::wstring DateFormat::WeekdayItem(std::wstring_view weekText) const
{
    return trailingText + L" (" + std::wstring(weekText) + L")";
}

}  // namespace Tarn::Mirel
