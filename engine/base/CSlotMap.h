/// A hash map whose entries stand in a row of places. A new entry takes the place that was freed last, or else goes to
/// the end; the row is the order in which the entries are listed. Adding, finding and removing take constant time.
#pragma once

#include "engine/Namespace.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace OrvelEngine {

/// Without `Mapped` it is a set. An entry is destroyed only once the map is in order again, so its destructor may use
/// the map.
template <class Key, class Mapped = std::monostate>
class CSlotMap {
public:
    size_t Count() const { return places.size() - freed.size(); }
    bool IsEmpty() const { return Count() == 0; }
    /// Whether one more entry would make the map allocate.
    bool IsFull() const { return Count() == buckets.size(); }

    void Reserve(size_t count) {
        if (count > buckets.size())
            Grow(std::bit_ceil(count));
    }

    /// Null when the key is absent.
    const Mapped* Find(const Key& key) const {
        if (!IsEmpty())
            for (uint32_t place = buckets[BucketOf(key)]; place != none; place = places[place].next)
                if (places[place].entry->first == key)
                    return &places[place].entry->second;
        return nullptr;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    /// Returns false, and changes nothing, when the key is there already.
    bool Add(Key key, Mapped value = {}) {
        if (Find(key))
            return false;
        Reserve(Count() + 1);
        const uint32_t place = TakePlace();
        places[place].entry.emplace(std::move(key), std::move(value));
        Link(place);
        return true;
    }

    /// Returns whether the key was there.
    bool Remove(const Key& key) {
        if (IsEmpty())
            return false;
        uint32_t* link = &buckets[BucketOf(key)];
        while (*link != none && !(places[*link].entry->first == key))
            link = &places[*link].next;
        if (*link == none)
            return false;
        const uint32_t place = std::exchange(*link, places[*link].next);
        freed.push_back(place);
        const std::optional<Entry> removed = std::exchange(places[place].entry, std::nullopt);
        return true;
    }

    /// Also forgets the freed places. The capacity stays.
    void Clear() {
        std::vector<Place> removed = std::exchange(places, {});
        freed.clear();
        std::fill(buckets.begin(), buckets.end(), none);
        removed.clear();
        if (places.empty())
            places = std::move(removed);
    }

    /// Calls `visit(key, value)` from the first place to the last. It must not add or remove entries.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const Place& place : places)
            if (place.entry)
                visit(place.entry->first, place.entry->second);
    }

private:
    using Entry = std::pair<Key, Mapped>;
    static constexpr uint32_t none = UINT32_MAX;

    struct Place {
        std::optional<Entry> entry;
        /// The next place of the same bucket.
        uint32_t next = none;
    };

    size_t BucketOf(const Key& key) const {
        return (uint64_t{std::hash<Key>()(key)} * 0x9E3779B97F4A7C15 >> 32) & (buckets.size() - 1);
    }

    uint32_t TakePlace() {
        if (freed.empty()) {
            places.emplace_back();
            return static_cast<uint32_t>(places.size() - 1);
        }
        const uint32_t place = freed.back();
        freed.pop_back();
        return place;
    }

    void Link(uint32_t place) {
        places[place].next = std::exchange(buckets[BucketOf(places[place].entry->first)], place);
    }

    void Grow(size_t capacity) {
        places.reserve(capacity);
        freed.reserve(capacity);
        buckets.assign(capacity, none);
        for (uint32_t place = 0; place < places.size(); ++place)
            if (places[place].entry)
                Link(place);
    }

    std::vector<Place> places;
    std::vector<uint32_t> freed;
    /// The first place of each chain. Their number is a power of two, and the map's capacity.
    std::vector<uint32_t> buckets;
};

}  // namespace OrvelEngine
