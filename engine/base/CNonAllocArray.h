/// A row of slots and a count of those in use, for lists that are filled again and again without allocating.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <span>
#include <vector>

namespace OrvelEngine {

template <class T>
class CNonAllocArrayBase {
public:
    /// All slots, in use or not.
    std::span<T> Array() { return array; }
    int Count() const { return count; }
    /// The number of slots.
    int MaxLenght() const { return static_cast<int>(array.size()); }

    /// Any slot. Throws `std::out_of_range`.
    T& operator[](int index) { return array.at(index); }
    const T& operator[](int index) const { return array.at(index); }

    auto begin() const { return array.begin(); }
    auto end() const { return array.begin() + count; }

    /// When all slots are in use, `resize` doubles their number; without it the item is dropped and the result is
    /// false.
    bool Add(T item, bool resize) {
        if (count == MaxLenght()) {
            if (!resize) {
                Log::Write(Log::Severity::Info, "Nedostatek místa v poli - objekt bude discártnut");
                return false;
            }
            Log::Write(Log::Severity::Info, "Přeteklo pole - musí se resizovat");
            array.resize(std::max(1, 2 * count));
        }
        array[count++] = std::move(item);
        return true;
    }

    /// The slots keep what they hold.
    void Clear() { count = 0; }

    /// `comesBefore(a, b)` need not be a consistent order. It is an insertion sort, as suits a few items.
    template <class Comparer>
    void Sort(Comparer comesBefore) {
        for (int sorted = 1; sorted < count; ++sorted)
            for (int i = sorted; i > 0 && comesBefore(array[i], array[i - 1]); --i)
                std::swap(array[i], array[i - 1]);
    }

protected:
    explicit CNonAllocArrayBase(int capacity) : array(capacity) {}

private:
    std::vector<T> array;
    int count = 0;
};

/// Of pointers or handles.
template <class T>
class CNonAllocArray : public CNonAllocArrayBase<T> {
public:
    explicit CNonAllocArray(int capacity) : CNonAllocArrayBase<T>(capacity) {}
};

/// Of values.
template <class T>
using CStructNonAllocArray = CNonAllocArray<T>;

}  // namespace OrvelEngine
