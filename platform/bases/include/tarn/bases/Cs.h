#pragma once

#include <windows.h>

namespace Tarn {

/// A critical section, ready for use once constructed. Take it with a CsLocker.
class Cs {
public:
    Cs() noexcept { InitializeCriticalSection(&m_section); }
    ~Cs() { DeleteCriticalSection(&m_section); }
    Cs(const Cs&) = delete;
    Cs& operator=(const Cs&) = delete;

private:
    friend class CsLocker;

    mutable CRITICAL_SECTION m_section{};
};

/// Holds a Cs until the end of the scope.
class CsLocker {
public:
    explicit CsLocker(const Cs& cs) noexcept : m_section(cs.m_section) { EnterCriticalSection(&m_section); }
    ~CsLocker() { LeaveCriticalSection(&m_section); }
    CsLocker(const CsLocker&) = delete;
    CsLocker& operator=(const CsLocker&) = delete;

private:
    CRITICAL_SECTION& m_section;
};

}  // namespace Tarn
