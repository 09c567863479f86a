/// A pool of list views, reused first in first out and never destroyed. A view hears `OnCollect` when it is taken
/// and `OnRecycle` when it comes back; it shows and hides itself there.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <deque>

namespace Brinmoor {

/// The view's side of a simple pool.
class IUiSimplePoolObject {
public:
    virtual ~IUiSimplePoolObject() = default;
    /// Once, when it is made.
    virtual void Init() = 0;
    virtual void OnCollect() = 0;
    virtual void OnRecycle() = 0;
    /// In the list content's space.
    virtual void SetLocalPosition(Platform::Vec3 position) = 0;
};

template <class T>
class CUiSimplePool {
public:
    void Init(const T& original, Platform::Node& under, Platform::Container& injector, int preloadInstances) {
        templateView = &original;
        parent = &under;
        diContainer = &injector;
        for (int i = 0; i < preloadInstances; ++i)
            Create();
    }

    T& Get() {
        if (pool.empty())
            Create();
        T& view = *pool.front();
        pool.pop_front();
        view.OnCollect();
        return view;
    }

    void Return(T& view) {
        view.OnRecycle();
        if (std::find(pool.begin(), pool.end(), &view) == pool.end())
            pool.push_back(&view);
    }

    size_t FreeCount() const { return pool.size(); }

private:
    void Create() {
        // Every component of the copy is injected, not only the view: a countdown or a price inside a row needs its
        // clock and its wallet as much as the row does.
        T& view = Platform::Instantiate(*templateView, parent, diContainer);
        view.Init();
        pool.push_back(&view);
    }

    const T* templateView = nullptr;
    Platform::Node* parent = nullptr;
    std::deque<T*> pool;
    Platform::Container* diContainer = nullptr;
};

}  // namespace Brinmoor
