#pragma once

#include <mirel/LifeWatch.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace Tarn::Mirel {

/// Objects kept by id and in the order of adding; what the windows' containers are made of. Its owner deletes
/// the objects: the list's destructor does not.
template <class Item>
class IdList : public Watchable {
public:
    /// False for an id in use.
    bool Add(std::uint64_t id, Item* item)
    {
        if (m_byId.contains(id))
            return false;
        m_inOrder.push_back({++m_lastSerial, item});
        m_byId.emplace(id, m_inOrder.back());
        return true;
    }

    /// Takes an object out and returns it; null when the id is not in use.
    Item* Take(std::uint64_t id)
    {
        const auto node = m_byId.extract(id);
        if (!node)
            return nullptr;
        m_inOrder.erase(FirstFrom(node.mapped().serial));
        return node.mapped().item;
    }

    Item* Find(std::uint64_t id) const
    {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : found->second.item;
    }

    Item* At(std::uint64_t index) const { return index < Count() ? m_inOrder[index].item : nullptr; }
    std::uint64_t Count() const { return m_inOrder.size(); }
    /// The list must not be empty.
    std::uint64_t LowestId() const { return m_byId.begin()->first; }

    /// Visits the objects in the order of adding. The visitor may change or delete the list: an object taken
    /// out is not visited any more, and neither is one added after the walk began.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        const LifeWatch self(*this);
        const std::uint64_t last = m_lastSerial;
        for (std::uint64_t serial = 0; self; ++serial) {
            const auto next = FirstFrom(serial);
            if (next == m_inOrder.end() || next->serial > last)
                return;
            serial = next->serial;
            visit(*next->item);
        }
    }

private:
    struct Entry {
        std::uint64_t serial;
        Item* item;
    };

    auto FirstFrom(std::uint64_t serial) const
    {
        return std::ranges::lower_bound(m_inOrder, serial, {}, &Entry::serial);
    }

    std::map<std::uint64_t, Entry> m_byId;
    std::vector<Entry> m_inOrder;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace Tarn::Mirel
