#pragma once

#include <windows.h>

namespace Afx {

/// A mutex for std::scoped_lock that is cheap enough for the path of every message.
class Lock {
public:
    void lock() { ::AcquireSRWLockExclusive(&m_lock); }    // NOLINT(readability-identifier-naming)
    void unlock() { ::ReleaseSRWLockExclusive(&m_lock); }  // NOLINT(readability-identifier-naming)

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
};

}  // namespace Afx
