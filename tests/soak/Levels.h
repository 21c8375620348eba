#pragma once

#include <iosfwd>

namespace Tarn::Testing {

/// What the process holds.
struct Levels {
    static Levels Now();

    long long gdiObjects = 0;
    /// In the C runtime's heap: everything that the toolkit, its libraries and the host allocate themselves.
    long long ownBytes = 0;
    /// In all other heaps: what GDI+, OLE and the system's controls allocate for them.
    long long systemBytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Levels& levels);

}  // namespace Tarn::Testing
