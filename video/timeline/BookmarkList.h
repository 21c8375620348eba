#pragma once

#include <mirel/TimelineCtrl.h>

#include <deque>
#include <iterator>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

namespace Tarn::Mirel::Timeline {

/// The bookmarks by id, and ordered by time and then by id. Setting, finding and taking out one cost the
/// logarithm of their number. A walk that finds each in order, as by the ids of `Ids`, and takes some out
/// costs a constant for each: a finger stays at the last one found, and a lookup tries it and the one after
/// it first.
class BookmarkList {
public:
    using Bookmark = TimelineCtrl::Bookmark;

    BookmarkList() = default;
    BookmarkList(const BookmarkList&) = delete;
    BookmarkList& operator=(const BookmarkList&) = delete;

    std::uint64_t Count() const { return m_byId.size(); }
    bool Empty() const { return m_byId.empty(); }

    /// The caller may change the state and the rectangle of what it finds, not the time or the id.
    auto InOrder()
    {
        return std::views::transform(m_inOrder,
                                     [](const auto& entry) -> Bookmark& { return entry.second->second; });
    }

    auto InOrder() const
    {
        return std::views::transform(
            m_inOrder, [](const auto& entry) -> const Bookmark& { return entry.second->second; });
    }

    const Bookmark* Find(const Guid& id) const
    {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : &found->second;
    }

    Bookmark* Find(const Guid& id)
    {
        const auto place = Locate(id);
        return place == m_inOrder.end() ? nullptr : &place->second->second;
    }

    /// One with the same id keeps its state and rectangle, and takes the rest.
    void Set(Bookmark bookmark)
    {
        const auto [byId, added] = m_byId.try_emplace(bookmark.id);
        if (!added) {
            bookmark.state = byId->second.state;
            bookmark.rect = byId->second.rect;
            Unlink(m_inOrder.find(KeyOf(byId->second)));
        }
        byId->second = std::move(bookmark);
        m_inOrder.emplace(KeyOf(byId->second), byId);
    }

    void Erase(const Guid& id)
    {
        const auto place = Locate(id);
        if (place == m_inOrder.end())
            return;
        m_byId.erase(place->second);
        Unlink(place);
    }

    std::deque<Bookmark> Copy() const { return {InOrder().begin(), InOrder().end()}; }

    std::vector<Guid> Ids() const
    {
        std::vector<Guid> ids;
        ids.reserve(m_inOrder.size());
        for (const auto& entry : m_inOrder)
            ids.push_back(entry.first.second);
        return ids;
    }

private:
    using Key = std::pair<std::int64_t, Guid>;
    using ById = std::map<Guid, Bookmark>;
    using Ordered = std::map<Key, ById::iterator>;

    static Key KeyOf(const Bookmark& bookmark) { return {bookmark.time, bookmark.id}; }

    bool Holds(Ordered::const_iterator place, const Guid& id) const
    {
        return place != m_inOrder.end() && place->first.second == id;
    }

    /// Leaves the finger there; the end when the id is absent.
    Ordered::iterator Locate(const Guid& id)
    {
        if (Holds(m_finger, id))
            return m_finger;
        if (m_finger != m_inOrder.end() && Holds(std::next(m_finger), id))
            return ++m_finger;
        const auto found = m_byId.find(id);
        if (found == m_byId.end())
            return m_inOrder.end();
        return m_finger = m_inOrder.find(KeyOf(found->second));
    }

    /// Takes the entry out of the order, and moves the finger on if it was there.
    void Unlink(Ordered::iterator place)
    {
        const bool atFinger = place == m_finger;
        const auto next = m_inOrder.erase(place);
        if (atFinger)
            m_finger = next;
    }

    ById m_byId;
    Ordered m_inOrder;
    Ordered::iterator m_finger = m_inOrder.end();
};

}  // namespace Tarn::Mirel::Timeline
