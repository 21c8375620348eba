#pragma once

#include <functional>

namespace Tarn::Testing {

/// The number of GDI objects that this process holds.
int CountGdiObjects();

/// Compares the number of GDI objects with what it was at construction.
class GdiLeakCheck {
public:
    int Leaked() const { return CountGdiObjects() - m_before; }

private:
    int m_before = CountGdiObjects();
};

/// Runs the action once, to fill the caches of the system and the library, and returns how many GDI objects
/// some further runs leave behind: `EXPECT_EQ(GdiObjectsLeakedBy([&] { Repaint(); }), 0);`
[[nodiscard]] int GdiObjectsLeakedBy(const std::function<void()>& action, int runs = 3);

}  // namespace Tarn::Testing
