#pragma once

#include "Immortal.h"
#include "Lock.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace Afx {

/// Wrappers for handles that belong to somebody else.
///
/// The wrapper of a handle that no longer exists is emptied and used again, never freed: the pool stays in
/// proportion to the live handles, and a pointer that was kept too long still points to an object.
template <class Wrapper, class Handle>
class WrapperPool {
public:
    Wrapper* Wrap(Handle handle, auto field, auto exists)
    {
        const std::scoped_lock guard(m_lock);
        auto found = m_inUse.find(handle);
        if (found == m_inUse.end()) {
            if (m_inUse.size() >= m_sweepAt)
                Sweep(field, exists);
            found = m_inUse.emplace(handle, TakeSpare()).first;
        }
        found->second->*field = handle;  // A caller may have detached it.
        return found->second;
    }

private:
    static constexpr std::size_t MinimumSweep = 128;

    void Sweep(auto field, auto exists)
    {
        std::erase_if(m_inUse, [&](const auto& entry) {
            if (exists(entry.first))
                return false;
            entry.second->*field = nullptr;
            m_spare.push_back(entry.second);
            return true;
        });
        m_sweepAt = std::max(MinimumSweep, 2 * m_inUse.size());
    }

    Wrapper* TakeSpare()
    {
        // Holding some back keeps a wrapper empty for a while before it stands for another handle.
        if (m_spare.size() <= MinimumSweep)
            return &m_storage.emplace_back();
        Wrapper* const oldest = m_spare.front();
        m_spare.pop_front();
        return oldest;
    }

    Lock m_lock;
    std::deque<Wrapper> m_storage;
    std::deque<Wrapper*> m_spare;
    std::unordered_map<Handle, Wrapper*> m_inUse;
    std::size_t m_sweepAt = MinimumSweep;
};

/// A Wrapper whose `field` holds `handle`; null for a null handle.
template <class Wrapper, class Handle>
Wrapper* WrapForeign(Handle handle, auto field, auto exists)
{
    return handle ? Immortal<WrapperPool<Wrapper, Handle>>().Wrap(handle, field, exists) : nullptr;
}

/// Fills an empty handle field.
template <class Handle>
bool AttachHandle(Handle& field, Handle handle)
{
    if (field || !handle)
        return false;
    field = handle;
    return true;
}

}  // namespace Afx
