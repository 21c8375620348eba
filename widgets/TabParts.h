#pragma once

// How the tab widget numbers its parts for the press tracker: the two halves of the new-tab button, then the
// body and the close button of each tab.

#include <mirel/Widget.h>

namespace Tarn::Mirel::TabParts {

constexpr int NewTab = 0;
constexpr int Split = 1;

constexpr int BodyOf(std::uint64_t tab)
{
    return 2 + 2 * static_cast<int>(tab);
}

constexpr int CloseOf(std::uint64_t tab)
{
    return BodyOf(tab) + 1;
}

/// NoId for a part of no tab.
constexpr std::uint64_t TabOf(int part)
{
    return part < BodyOf(0) ? NoId : static_cast<std::uint64_t>(part - BodyOf(0)) / 2;
}

constexpr bool IsBody(int part)
{
    return TabOf(part) != NoId && part == BodyOf(TabOf(part));
}

}  // namespace Tarn::Mirel::TabParts
