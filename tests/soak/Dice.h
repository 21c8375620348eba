#pragma once

#include <afxwin.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace Tarn::Testing {

/// Every choice of a soak round comes from here, so that its seed repeats it.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_generator(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(m_generator() % (high - low + 1)); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }
    std::uint32_t Bits(std::uint32_t mask) { return static_cast<std::uint32_t>(m_generator()) & mask; }

    /// Mostly up to `usual`, and now and then a value that a careless host might pass.
    int Number(int usual) { return OneIn(8) ? Pick({-1, usual + 1, INT_MIN, INT_MAX}) : Between(0, usual); }

    CPoint In(const CRect& rect)
    {
        return {Between(rect.left, std::max(rect.left, rect.right - 1)),
                Between(rect.top, std::max(rect.top, rect.bottom - 1))};
    }

    /// Mostly a usable size up to `largest`, and often next to nothing.
    CSize Size(CSize largest)
    {
        const auto extent = [&](int limit) { return OneIn(5) ? Between(0, 8) : Between(limit / 8, limit); };
        return {extent(largest.cx), extent(largest.cy)};
    }

    template <class Range>
    auto Pick(const Range& choices)
    {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

    template <class Value>
    Value Pick(std::initializer_list<Value> choices)
    {
        return Pick<std::initializer_list<Value>>(choices);
    }

private:
    std::mt19937_64 m_generator;
};

}  // namespace Tarn::Testing
