/// One type's pooled copies of a template, first in first out: a copy is taken from the front and put back at the end,
/// a queue that has run dry grows by one copy first, and nothing is destroyed while the pool lives. The pools of the
/// name tags, the toasts and the floating texts are maps of these, one for each type; each says how its copies are
/// made.
#pragma once

#include <deque>
#include <map>

namespace Brinmoor {

template <class TItem>
struct CCopyQueue {
    std::deque<TItem*> queue;

    /// `resize(pool, n)` makes n more copies and puts them at the back.
    template <class TPool, class Resize>
    static TItem& Take(TPool& pool, Resize&& resize) {
        if (pool.queue.empty())
            resize(pool, 1);
        TItem* const item = pool.queue.front();
        pool.queue.pop_front();
        return *item;
    }
    void Put(TItem& item) { queue.push_back(&item); }
};

/// The copy at the front of the type's pool, which grows by one first when it is empty; null for a type without one.
template <class TType, class TPool, class Resize>
auto* TakeCopy(std::map<TType, TPool>& pools, TType type, Resize&& resize) {
    const auto found = pools.find(type);
    return found == pools.end() ? nullptr : &TPool::Take(found->second, resize);
}

}  // namespace Brinmoor
