/// The pool behind traffic's vehicles, trailers, cargo and particles: every item ever added, and those of them that
/// are free, handed out oldest first.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace Brinmoor {

template <class T>
class CTrafficDataQueue {
public:
    explicit CTrafficDataQueue(size_t size = 0) { items.reserve(size); }

    void Add(T* item) {
        items.push_back(item);
        availableItems.push_back(item);
    }
    void Enqueue(T* item) { availableItems.push_back(item); }
    /// Callers check `Size` first.
    T* Dequeue() {
        T* const item = availableItems.front();
        availableItems.pop_front();
        return item;
    }
    int Size() const { return int(availableItems.size()); }
    bool Contains(const T* item) const { return std::ranges::find(availableItems, item) != availableItems.end(); }
    void Release() {
        availableItems.clear();
        items.clear();
    }
    /// Every item, free or not, in the order added.
    void UpdateItems(const std::function<void(T&)>& action) {
        for (T* item : items)
            action(*item);
    }

private:
    std::deque<T*> availableItems;
    std::vector<T*> items;
};

}  // namespace Brinmoor
