/// Lists to borrow for the length of a call, so that work done every frame need not allocate. Each thread has its own.
#pragma once

#include "engine/Namespace.h"

#include <utility>
#include <vector>

namespace OrvelEngine {

template <class T>
class CGenericListsPool {
public:
    /// Empty, with the capacity that it had when it was returned.
    static std::vector<T> GetList() {
        if (FreeLists().empty())
            return {};
        std::vector<T> list = std::move(FreeLists().back());
        FreeLists().pop_back();
        return list;
    }

    static void ReturnAndClearList(std::vector<T>&& list) {
        list.clear();
        FreeLists().push_back(std::move(list));
    }

private:
    static std::vector<std::vector<T>>& FreeLists() {
        thread_local std::vector<std::vector<T>> lists;
        return lists;
    }
};

/// A list of the pool that goes back to it at the end of the scope.
template <class T>
struct SBorrowedList {
    SBorrowedList() = default;
    SBorrowedList(const SBorrowedList&) = delete;
    SBorrowedList& operator=(const SBorrowedList&) = delete;
    ~SBorrowedList() { CGenericListsPool<T>::ReturnAndClearList(std::move(items)); }

    std::vector<T> items = CGenericListsPool<T>::GetList();
};

}  // namespace OrvelEngine
