/// A crate's whole list of items as a ring: twelve stand on the pedestals, in wheel order, and the rest wait in line.
/// As the turntable passes a pedestal, one item leaves the pedestals at one end and the next in line comes on at the
/// other, so a list longer than twelve shows every item in turn. Nodes only move between the two lists: a step makes
/// nothing.
///
/// A list shorter than twelve stands whole on the pedestals that it fills and steps round on them; the wheel reports
/// it, for the turntable then has bare pedestals.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <span>
#include <vector>

namespace Brinmoor {

template <class T>
class CCrateOpeningQueue {
public:
    static constexpr int ActiveItemCount = 12;

    /// Numbers the items by their place, shows the first twelve and puts the rest in line. The middle item is the
    /// sixth, or the last when there are fewer.
    void AddItems(std::span<T* const> data) {
        Release();
        items.assign(data.begin(), data.end());
        for (size_t i = 0; i < items.size(); ++i) {
            T* const item = items[i];
            item->SetIndex(int(i));
            if (activeList.size() < size_t(ActiveItemCount)) {
                item->SetRewardState(true);
                activeList.push_back(item);
            } else {
                queue.push_back(item);
            }
        }
        middleItem = activeList.empty()
                         ? activeList.end()
                         : std::next(activeList.begin(), std::min<ptrdiff_t>(5, ptrdiff_t(activeList.size()) - 1));
    }

    /// A step forward: the first item on the pedestals goes to the back of the line, the front of the line comes on
    /// at the end, and the middle moves to the next item. Returns the item that came on.
    T* UpdateLastActiveItem() {
        if (activeList.empty())
            return nullptr;
        activeList.front()->OnEnqueue();
        queue.splice(queue.end(), activeList, activeList.begin());
        activeList.splice(activeList.end(), queue, queue.begin());
        T* const entering = activeList.back();
        entering->OnDequeue();
        if (++middleItem == activeList.end())
            middleItem = activeList.begin();
        return entering;
    }

    /// A step backward: the last item on the pedestals goes to the front of the line, the back of the line comes on
    /// at the front, and the middle moves to the previous item. Returns the item that came on.
    T* UpdateFrontActiveItem() {
        if (activeList.empty())
            return nullptr;
        activeList.back()->OnEnqueue();
        queue.splice(queue.begin(), activeList, std::prev(activeList.end()));
        activeList.splice(activeList.begin(), queue, std::prev(queue.end()));
        T* const entering = activeList.front();
        entering->OnDequeue();
        if (middleItem == activeList.begin())
            middleItem = activeList.end();
        --middleItem;
        return entering;
    }

    /// The first item of the list with that id, or null.
    T* GetItem(int32_t id) const {
        for (T* const item : items)
            if (item->Id == id)
                return item;
        return nullptr;
    }
    T* GetItemIndex(int index) const { return index >= 0 && size_t(index) < items.size() ? items[index] : nullptr; }

    /// Every item back to the pool; the lists are emptied.
    void Release() {
        for (T* const item : items)
            item->Release();
        queue.clear();
        activeList.clear();
        items.clear();
        middleItem = activeList.end();
    }

    T* MiddleItem() const { return middleItem == activeList.end() ? nullptr : *middleItem; }
    int ItemCount() const { return int(items.size()); }
    std::span<T* const> Items() const { return items; }
    /// The items on the pedestals, in wheel order.
    const std::list<T*>& ActiveItems() const { return activeList; }

private:
    /// Off the pedestals, in the order in which they come back.
    std::list<T*> queue;
    std::list<T*> activeList;
    std::vector<T*> items;
    typename std::list<T*>::iterator middleItem = activeList.end();
};

}  // namespace Brinmoor
