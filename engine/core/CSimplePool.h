/// Rows of lists and repeated menu elements, made from one or more templates and reused: a returned row is hidden and
/// queued instead of destroyed.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/core/IObjectInstatiator.h"
#include "platform/base/Callback.h"
#include "platform/base/VisualRandom.h"
#include "platform/ui/Button.h"

#include <deque>
#include <memory>
#include <vector>

namespace OrvelEngine {

class ISimplePoolable {
public:
    virtual ~ISimplePoolable() = default;
    virtual void Enable() = 0;
    /// Hides the row, and calls back when that has finished, at once or later.
    virtual void Disable(Action onComplete) = 0;
};

/// Called once on each new row.
class ISimplePoolInitable {
public:
    virtual ~ISimplePoolInitable() = default;
    virtual void PoolInit() = 0;
};

template <class T>
struct SSimplePoolItem {
    T* item = nullptr;
    /// Never handed out before, so the caller must set it up fully.
    bool isNewItem = false;
};

template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, ISimplePoolable>
class CSimplePool : public Tracked {
public:
    CSimplePool(T& original, int poolSize, Node* parent = nullptr, IObjectInstatiator* instantiator = nullptr)
        : CSimplePool(std::vector<T*>{&original}, poolSize, parent, instantiator) {}

    /// Each template is switched off; its rows go below `parent`, or else beside it.
    CSimplePool(std::vector<T*> originals, int poolSize, Node* parent = nullptr,
                IObjectInstatiator* instantiator = nullptr)
        : templates(std::move(originals)), mainParent(parent) {
        if (instantiator)
            objectInstatiator = instantiator;
        else
            objectInstatiator = ownInstantiator.get();
        for (T* original : templates) {
            original->Owner().SetActive(false);
            rowsParentHolders.push_back(parent ? parent : original->Owner().Parent());
        }
        for (int i = 0; i < poolSize; ++i) {
            T& row = GetNewRow();
            row.Disable({this, [this, &row] { freeItems.push_back({&row, true}); }});
        }
    }

    /// A pre-made row counts as new on its first hand-out.
    SSimplePoolItem<T> Get() {
        SSimplePoolItem<T> taken;
        if (freeItems.empty()) {
            taken = {&GetNewRow(), true};
        } else {
            taken = freeItems.front();
            freeItems.pop_front();
        }
        taken.item->Enable();
        usedItems.push_back(taken.item);
        return taken;
    }

    /// Queues the row once it is hidden. A row that is not out is ignored, so that it cannot be handed out twice.
    void Return(T& row) {
        const auto out = std::ranges::find(usedItems, &row);
        if (out == usedItems.end())
            return;
        usedItems.erase(out);
        row.Disable({this, [this, &row] { freeItems.push_back({&row, false}); }});
    }

    void ReturnAllRunningInstances() {
        while (!usedItems.empty())
            Return(*usedItems.back());
    }

    /// On and below every queued row, inactive ones included, in queue order: what a menu registers right after it
    /// made the pool.
    template <class Part>
    std::vector<Part*> GetAllInFreeRows() const {
        std::vector<Part*> parts;
        for (const SSimplePoolItem<T>& free : freeItems)
            for (Part* part : free.item->Owner().template GetAllInChildren<Part>(Search::IncludeInactive))
                parts.push_back(part);
        return parts;
    }

    std::vector<IMenuPart*> GetAllMenuParts() const { return GetAllInFreeRows<IMenuPart>(); }
    std::vector<Button*> GetAllButtons() const { return GetAllInFreeRows<Button>(); }

    size_t FreeCount() const { return freeItems.size(); }
    const std::vector<T*>& UsedItems() const { return usedItems; }

private:
    T& GetNewRow() {
        const int index = VisualRandom::Range(0, static_cast<int>(templates.size()));
        T& row = objectInstatiator->Instantiate(*templates[index], rowsParentHolders[index]);
        if (auto* const initable = dynamic_cast<ISimplePoolInitable*>(&row))
            initable->PoolInit();
        return row;
    }

    std::deque<SSimplePoolItem<T>> freeItems;
    std::vector<T*> templates;
    std::vector<Node*> rowsParentHolders;
    Node* mainParent;
    std::unique_ptr<IObjectInstatiator> ownInstantiator = std::make_unique<CBaseObjectInstantiator>();
    IObjectInstatiator* objectInstatiator = nullptr;
    std::vector<T*> usedItems;
};

}  // namespace OrvelEngine
