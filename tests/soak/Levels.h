#pragma once

#include <iosfwd>

namespace Tarn::Testing {

class StaticControlRecords;

/// What the process holds.
struct Levels {
    /// Leaves out the records that the system's static controls keep for good.
    static Levels Now(const StaticControlRecords& staticRecords);

    long long gdiObjects = 0;
    /// In the C runtime's heap: everything that the toolkit, its libraries and the host allocate themselves.
    long long ownBytes = 0;
    /// In all other heaps: what GDI+, OLE and the system's controls allocate for them.
    long long systemBytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Levels& levels);

}  // namespace Tarn::Testing
