/*
 * Holds the channels in a vector that owns them and a map that finds them by id through plain
 * pointers. Insert and Take change both together, so a pointer in the map stays valid as long as
 * its entry.
 */
#pragma once

#include <mirel/TimelineCtrl.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Tarn::Mirel::Timeline {

/// Owns the channels, in display order and by id.
class ChannelList {
public:
    using Channel = TimelineCtrl::Channel;

    std::uint64_t Count() const { return m_inOrder.size(); }
    const std::vector<std::unique_ptr<Channel>>& InOrder() const { return m_inOrder; }
    const std::map<Guid, Channel*>& ById() const { return m_byId; }

    Channel* At(std::uint64_t index) const { return index < Count() ? m_inOrder[index].get() : nullptr; }

    Channel* Find(const Guid& id) const
    {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : found->second;
    }

    /// NoId when the id is absent.
    std::uint64_t IndexOf(const Guid& id) const
    {
        // For an absent id Find gives null, which equals no stored channel, so the search runs to
        // the end.
        const auto found = std::ranges::find(m_inOrder, Find(id), &std::unique_ptr<Channel>::get);
        return found == m_inOrder.end() ? NoId : found - m_inOrder.begin();
    }

    /// An index past the end appends. The channel's id must not be in use.
    void Insert(std::uint64_t index, std::unique_ptr<Channel> channel)
    {
        // The map entry must come first, as the next line moves the pointer away.
        m_byId.emplace(channel->GetAvId(), channel.get());
        m_inOrder.insert(Slot(std::min(index, Count())), std::move(channel));
    }

    /// The index must be valid.
    std::unique_ptr<Channel> Take(std::uint64_t index)
    {
        std::unique_ptr<Channel> channel = std::move(m_inOrder[index]);
        m_inOrder.erase(Slot(index));
        // Matches by address, without relying on the channel's present id.
        std::erase_if(m_byId, [&](const auto& entry) { return entry.second == channel.get(); });
        return channel;
    }

    // Swaps the owners alone; the channels stay where they are in memory, so the map needs no
    // change. Both indexes must be valid.
    void Exchange(std::uint64_t first, std::uint64_t second) { m_inOrder[first].swap(m_inOrder[second]); }

private:
    std::vector<std::unique_ptr<Channel>>::iterator Slot(std::uint64_t index)
    {
        return m_inOrder.begin() + static_cast<std::ptrdiff_t>(index);
    }

    std::vector<std::unique_ptr<Channel>> m_inOrder;
    std::map<Guid, Channel*> m_byId;
};

}  // namespace Tarn::Mirel::Timeline
