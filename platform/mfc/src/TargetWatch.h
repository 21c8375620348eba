#pragma once

#include <afx/CmdTarget.h>

namespace Afx {

/// Tells whether an object has survived a call into the host. It lives on the stack, so the watches of
/// one object end in the reverse order of their start.
class TargetWatch {
public:
    explicit TargetWatch(CCmdTarget& target) : m_target(&target), m_outer(target.m_watches)
    {
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wdangling-pointer"  // The destructor takes the pointer back.
#endif
        target.m_watches = this;
#pragma GCC diagnostic pop
    }

    TargetWatch(const TargetWatch&) = delete;
    TargetWatch& operator=(const TargetWatch&) = delete;

    ~TargetWatch()
    {
        if (m_target)
            m_target->m_watches = m_outer;
    }

    explicit operator bool() const
    {
        return m_target != nullptr;
    }

    static void ReportEnd(const CCmdTarget& target)
    {
        for (const TargetWatch* watch = target.m_watches; watch; watch = watch->m_outer)
            watch->m_target = nullptr;
    }

private:
    mutable CCmdTarget* m_target;
    TargetWatch* m_outer;
};

}  // namespace Afx
