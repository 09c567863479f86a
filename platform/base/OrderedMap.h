/// A hash map and a hash set that list their entries in the order of insertion. Use them wherever the order shows or
/// feeds a random draw. Adding and removing move entries, as in a vector; removing costs as much as it does there.
#pragma once

#include "platform/base/TypeId.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

/// What the map and the set share: entries in a row, and an open-addressed index into that row.
template <class Key, class Entry, class Hash>
class OrderedTable {
public:
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool Contains(const Key& key) const { return PlaceOf(key) != absent; }

    /// Returns whether the key was there.
    bool Remove(const Key& key) {
        const uint32_t place = PlaceOf(key);
        if (place == absent)
            return false;
        entries.erase(entries.begin() + place);
        Reindex(index.size());
        return true;
    }

    void Clear() {
        entries.clear();
        Reindex(index.size());
    }

    bool operator==(const OrderedTable& other) const { return entries == other.entries; }

protected:
    static constexpr uint32_t absent = UINT32_MAX;

    uint32_t PlaceOf(const Key& key) const { return index.empty() ? absent : index[SlotOf(key)]; }

    Entry& Append(Entry entry) {
        entries.push_back(std::move(entry));
        if (entries.size() * 2 > index.size())
            Reindex(index.empty() ? 8 : index.size() * 2);
        else
            index[SlotOf(KeyOf(entries.back()))] = static_cast<uint32_t>(entries.size() - 1);
        return entries.back();
    }

    std::vector<Entry> entries;

private:
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>)
            return entry;
        else
            return entry.first;
    }

    /// The slot that holds the key, or the free one where it would go.
    size_t SlotOf(const Key& key) const {
        // The standard hash of a number is the number; spread it, for ids come in blocks of round numbers.
        size_t slot = (uint64_t{Hash{}(key)} * 0x9E3779B97F4A7C15) >> 32;
        for (;; ++slot) {
            slot &= index.size() - 1;
            if (index[slot] == absent || KeyOf(entries[index[slot]]) == key)
                return slot;
        }
    }

    void Reindex(size_t slots) {
        index.assign(slots, absent);
        for (uint32_t place = 0; place < entries.size(); ++place)
            index[SlotOf(KeyOf(entries[place]))] = place;
    }

    std::vector<uint32_t> index;
};

template <class Key, class Mapped, class Hash = std::hash<Key>>
class OrderedMap : public OrderedTable<Key, std::pair<Key, Mapped>, Hash> {
    using Table = OrderedTable<Key, std::pair<Key, Mapped>, Hash>;

public:
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> rows) {
        for (const value_type& row : rows)
            Add(row.first, row.second);
    }

    using Table::begin;
    using Table::end;
    auto begin() { return this->entries.begin(); }
    auto end() { return this->entries.end(); }

    /// Null when the key is absent.
    const Mapped* Find(const Key& key) const {
        const uint32_t place = this->PlaceOf(key);
        return place == Table::absent ? nullptr : &this->entries[place].second;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    /// A copy of the value, or `fallback` when the key is absent.
    Mapped ValueOr(const Key& key, Mapped fallback = Mapped()) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws `std::out_of_range` when the key is absent.
    const Mapped& At(const Key& key) const {
        if (const Mapped* found = Find(key))
            return *found;
        throw std::out_of_range(fmt::format("The map has no key {}", KeyText(key)));
    }
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Throws `std::invalid_argument` when the key is there already.
    Mapped& Add(Key key, Mapped value) {
        if (this->Contains(key))
            throw std::invalid_argument(fmt::format("The map already has the key {}", KeyText(key)));
        return this->Append({std::move(key), std::move(value)}).second;
    }

    /// Adds a default value when the key is absent.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : this->Append({key, Mapped()}).second;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(this->size());
        for (const value_type& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    /// The address of every value. They hold until the map next changes.
    std::vector<const Mapped*> Pointers() const {
        std::vector<const Mapped*> values;
        values.reserve(this->size());
        for (const value_type& entry : *this)
            values.push_back(&entry.second);
        return values;
    }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (!std::is_pointer_v<Key> && fmt::is_formattable<Key>::value)
            return fmt::format("{}", key);
        else
            return fmt::format("of type {}", TypeName<Key>());
    }
};

template <class Key, class Hash = std::hash<Key>>
class OrderedSet : public OrderedTable<Key, Key, Hash> {
public:
    using value_type = Key;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys)
            Add(key);
    }

    /// Returns whether the key is new.
    bool Add(Key key) {
        if (this->Contains(key))
            return false;
        this->Append(std::move(key));
        return true;
    }
};

}  // namespace Platform
