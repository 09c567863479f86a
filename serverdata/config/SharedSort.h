/// The sort that client and server both use wherever the order feeds a seeded draw. It is an unstable introspective
/// sort, and the place in which it leaves equal keys is part of the protocol: not one step of it may change.
///
/// A comparer returns a negative number when its first argument goes first, and a positive one when it goes last. It
/// need not be a strict weak order. If it fails, the elements are left partly sorted and the failure is nested in a
/// `std::invalid_argument` (for an index out of range) or else a `std::logic_error`.
#pragma once

#include "platform/base/TypeId.h"
#include "serverdata/Namespace.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <exception>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ServerData::SharedSort {

struct NaturalOrder {
    template <class T>
    int operator()(const T& x, const T& y) const {
        return x < y ? -1 : int{y < x};
    }
};

namespace Detail {

/// Bounds are inclusive throughout.
template <class T, class Comparer>
class Sorter {
public:
    Sorter(std::span<T> keys, Comparer& compare) : keys(keys), compare(compare) {}

    void Sort(int lo, int hi, int depthLimit) {
        while (hi > lo) {
            if (hi - lo < shortRange)
                return SortShort(lo, hi);
            if (depthLimit == 0)
                return HeapSort(lo, hi);
            const int pivot = Partition(lo, hi);
            Sort(pivot + 1, hi, --depthLimit);
            hi = pivot - 1;
        }
    }

private:
    static constexpr int shortRange = 16;

    /// Checked, because a comparer that contradicts itself can drive a scan off the end.
    T& At(int index) {
        if (index < 0 || index >= std::ssize(keys))
            throw std::out_of_range("The sort ran out of its array");
        return keys[index];
    }

    void Swap(int a, int b) {
        if (a != b)
            std::ranges::swap(At(a), At(b));
    }

    void SwapIfGreater(int a, int b) {
        if (a != b && compare(At(a), At(b)) > 0)
            Swap(a, b);
    }

    void OrderThree(int a, int b, int c) {
        SwapIfGreater(a, b);
        SwapIfGreater(a, c);
        SwapIfGreater(b, c);
    }

    void SortShort(int lo, int hi) {
        switch (hi - lo + 1) {
        case 2: return SwapIfGreater(lo, hi);
        case 3: return OrderThree(lo, hi - 1, hi);
        default: return InsertionSort(lo, hi);
        }
    }

    void InsertionSort(int lo, int hi) {
        for (int next = lo + 1; next <= hi; ++next)
            for (int place = next; place > lo && compare(At(place), At(place - 1)) < 0; --place)
                Swap(place, place - 1);
    }

    int Partition(int lo, int hi) {
        const int mid = lo + (hi - lo) / 2;
        OrderThree(lo, mid, hi);
        Swap(mid, hi - 1);
        const T& pivot = At(hi - 1);  // no swap below reaches this place

        int left = lo;
        int right = hi - 1;
        while (left < right) {
            while (compare(At(++left), pivot) < 0) {
            }
            while (compare(pivot, At(--right)) < 0) {
            }
            if (left < right)
                Swap(left, right);
        }
        Swap(left, hi - 1);
        return left;
    }

    void HeapSort(int lo, int hi) {
        const int count = hi - lo + 1;
        for (int parent = count / 2; parent >= 1; --parent)
            SiftDown(lo - 1, parent, count);
        for (int size = count; size >= 2; --size) {
            Swap(lo, lo + size - 1);
            SiftDown(lo - 1, 1, size - 1);
        }
    }

    /// Heap positions count from 1; position k is the key at `base + k`.
    void SiftDown(int base, int parent, int count) {
        while (parent <= count / 2) {
            int child = 2 * parent;
            if (child < count && compare(At(base + child), At(base + child + 1)) < 0)
                ++child;
            if (compare(At(base + parent), At(base + child)) >= 0)
                return;
            Swap(base + parent, base + child);
            parent = child;
        }
    }

    std::span<T> keys;
    Comparer& compare;
};

template <class T, class Comparer>
void Sort(std::span<T> keys, size_t storageLength, Comparer& compare) {
    const int depthLimit = 2 * static_cast<int>(std::bit_width(storageLength));
    try {
        Sorter<T, Comparer>(keys, compare).Sort(0, static_cast<int>(keys.size()) - 1, depthLimit);
    } catch (const std::out_of_range&) {
        std::throw_with_nested(std::invalid_argument(fmt::format("The comparer {} is faulty", TypeName<Comparer>())));
    } catch (...) {
        std::throw_with_nested(std::logic_error("The comparer failed"));
    }
}

}  // namespace Detail

/// Sorts an array, which is to say a row of elements whose number was known when it was made.
template <class Keys, class Comparer = NaturalOrder>
void Array(Keys& keys, Comparer compare = {}) {
    Detail::Sort(std::span(keys.data(), keys.size()), keys.size(), compare);
}

/// Sorts part of an array. The length of the whole decides how deep the partitioning may go.
template <class Keys, class Comparer = NaturalOrder>
void Range(Keys& keys, int start, int length, Comparer compare = {}) {
    if (start < 0 || length < 0)
        throw std::out_of_range("The range to sort has a negative start or length");
    if (std::ssize(keys) - start < length)
        throw std::invalid_argument("The range to sort runs past the end of its array");
    Detail::Sort(std::span(keys.data() + start, length), keys.size(), compare);
}

/// Sorts a list that grew one element at a time. Its storage counts as having doubled from 4 whenever it was full,
/// whatever the vector's own capacity.
template <class T, class Comparer = NaturalOrder>
void List(std::vector<T>& keys, Comparer compare = {}) {
    Detail::Sort(std::span(keys), std::bit_ceil(std::max<size_t>(keys.size(), 4)), compare);
}

}  // namespace ServerData::SharedSort
