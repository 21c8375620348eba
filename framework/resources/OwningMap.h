#pragma once

// Operations on a std::map whose values are owning pointers.

namespace Tarn::Mirel {

/// The object under `key`, which stays the map's; null when there is none.
template <class Map>
auto* FindOwned(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

/// Erases `key`. With `del` its object is deleted and the result is null; without, the caller owns it.
template <class Map>
auto* RemoveOwned(Map& map, const typename Map::key_type& key, bool del)
{
    auto node = map.extract(key);
    return node.empty() || del ? nullptr : node.mapped().release();
}

/// Deletes the objects by ascending key. Each is out of the map by the time its destructor runs.
template <class Map>
void RemoveAllOwned(Map& map)
{
    while (!map.empty())
        map.extract(map.begin());
}

}  // namespace Tarn::Mirel
