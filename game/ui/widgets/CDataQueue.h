/// Pooled copies of templates, a first-in first-out queue for each type: a copy is taken from the front and put back
/// at the end, a queue that has run dry grows by one copy, and nothing is destroyed while the pool lives. The owner
/// says how a copy is made, and keeps what is in use.
///
///     CDataQueue<EToastType, CUiToastBase> toasts{[this](const CUiToastBase& original) -> CUiToastBase& {
///         return MakeCopy(original);
///     }};
#pragma once

#include <deque>
#include <functional>
#include <map>

namespace Brinmoor {

template <class TType, class TItem>
class CDataQueue {
public:
    using Make = std::function<TItem&(const TItem& original)>;

    explicit CDataQueue(Make make) : make(std::move(make)) {}

    /// The type's queue, with `size` copies of `original`; false, making nothing, when the type has one already.
    bool CreateQueue(TType type, const TItem& original, int size) {
        const auto [queue, made] = queues.try_emplace(type);
        if (!made)
            return false;
        queue->second.original = &original;
        Resize(queue->second, size);
        return true;
    }
    bool HasQueue(TType type) const { return queues.contains(type); }

    /// Null for a type without a queue.
    TItem* Dequeue(TType type) {
        const auto found = queues.find(type);
        if (found == queues.end())
            return nullptr;
        Queue& queue = found->second;
        if (queue.items.empty())
            Resize(queue, 1);
        TItem* const item = queue.items.front();
        queue.items.pop_front();
        return item;
    }
    /// False for a type without a queue.
    bool Enqueue(TType type, TItem& item) {
        const auto found = queues.find(type);
        if (found == queues.end())
            return false;
        found->second.items.push_back(&item);
        return true;
    }

private:
    struct Queue {
        std::deque<TItem*> items;
        const TItem* original = nullptr;
    };

    void Resize(Queue& queue, int count) {
        for (int i = 0; i < count; ++i)
            queue.items.push_back(&make(*queue.original));
    }

    std::map<TType, Queue> queues;
    Make make;
};

}  // namespace Brinmoor
