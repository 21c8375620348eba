#pragma once

#include <tarn/bases/Export.h>

#include <compare>
#include <cstdint>

namespace Tarn {

/// A 16-byte identifier, ordered by `high`, then `low`. A new one is the null id.
/// `std::bit_cast` converts it to and from a Windows GUID.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Nonzero for the null id.
    int None() const { return high == 0 && low == 0; }

    /// Replaces the value with a fresh, globally unique one.
    TARN_BASES_API void Generate();

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the generated comparison with 0.
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace Tarn
