/// The virtualised grid list of every long feature list. It sits on a scroll view whose content (or `overrideParent`)
/// carries a grid layout; only the cells in view, the window, have item objects, and the grid's padding stands for all
/// the cells before and after the window, so the scroll extent and every visible cell stay where they would be if each
/// entry had an item. Items come from templates, are pooled, and are reused as cells leave the window.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Math.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

/// The base of every entry of a pooled list; the feature code owns the entries.
class CUiPoolData {
public:
    virtual ~CUiPoolData() = default;

    /// Which of the layout's templates shows this entry.
    int TemplateTypeIndex = 0;
};

/// What every item template of a pooled list carries.
template <class TData>
class IUiPooledLayoutObject {
public:
    virtual ~IUiPooledLayoutObject() = default;
    /// Once, right after the item is made.
    virtual void Init() = 0;
    /// Taken for an entry, before `Set`: the item shows itself, takes taps and joins the grid's layout again.
    virtual void OnCollect() = 0;
    /// Back in the pool: the item hides itself, leaves the grid's layout and lets go of its entry.
    virtual void OnRecycle() = 0;
    virtual void Set(const TData& entry) = 0;
    virtual Platform::RectTransform& GetTransform() = 0;
};

/// What the safe area needs of a pooled list, whatever its entries.
class IUiPooledLayout {
public:
    virtual ~IUiPooledLayout() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool state) = 0;
    /// The grid's own padding, without what stands for the cells outside the window.
    virtual const Platform::Padding& Padding() const = 0;
};

/// A rectangle of cells, counted from the grid's start corner.
struct SCellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SCellRect&) const = default;
};

/// The cells that have items, and the data indexes that can fall in them. The all-zero value holds nothing.
struct SPoolWindow {
    SPoolWindow() = default;
    SPoolWindow(Platform::Int2 total, SCellRect cells, Platform::GridAxis axis, Platform::GridCorner corner);

    bool Contains(int index) const;
    /// Column and row of a data index, as the grid fills them.
    Platform::Int2 DataIndexToCoords(int index) const;
    std::string ToString() const;

    bool operator==(const SPoolWindow&) const = default;

    /// Columns and rows of the whole grid.
    Platform::Int2 totalSize{0, 0};
    SCellRect window;
    int MinIndex = 0;
    /// One past the last.
    int MaxIndex = 0;
    Platform::GridAxis startAxis = Platform::GridAxis::Horizontal;
    Platform::GridCorner startCorner = Platform::GridCorner::UpperLeft;
};

/// The grid arithmetic of every pooled list, apart from its entries and items.
class CUiPooledLayoutBase : public Platform::Component, public IUiPooledLayout {
public:
    bool IsActive() const override { return isActive; }

    Platform::GridLayout* GridGroup() const { return gridGroup; }
    Platform::ScrollView* ScrollRect() const { return scrollRect; }
    /// The grid's own padding, as saved when the list was last switched on.
    const Platform::Padding& Padding() const override { return padding; }
    void SetPadding(const Platform::Padding& value) { padding = value; }
    /// Left and right, top and bottom, of `Padding`.
    Platform::Vec2 TotalPadding() const;
    virtual int TotalItems() const = 0;

    /// Sizes the content for every entry, then windows it anew from the scroll view's position.
    void ForceRefresh();

    /// From the scroll view's normalised position, the distance from the left and from the top.
    static Platform::Vec2 TransformScrollRectPosition(Platform::Vec2 normalized) {
        return {normalized.x, 1 - normalized.y};
    }
    virtual SPoolWindow GenerateNewWindow(Platform::Vec2 position) const;
    Platform::Int2 GetTotalSizeInCells() const;
    SCellRect GetWindowOffset(float ax, float ay) const;
    /// Whole cells of the own rectangle, with no padding.
    Platform::Int2 GetWindowSizeInCells() const;

    Platform::GridAxis expandDirection = Platform::GridAxis::Vertical;
    Platform::OptionalRef<Platform::GridLayout> overrideParent;

protected:
    bool CheckComponents();
    void SaveOriginalSettings();
    void RestoreOriginalSettings();
    void SetContentSize() { SetExpand(expandDirection == Platform::GridAxis::Vertical); }
    void SetExpand(bool vertical);
    /// The cells across, `across` being 0 for x and 1 for y, that the content's size has room for.
    int GetStaticDimensionFlexible(int across) const;
    /// Sizes the content across to hold `cells` cells.
    void SetStaticDimensionSize(int across, int cells);
    /// Pads the grid so that it stands for every cell outside the window, lays it out, and switches it off a frame
    /// later, so that the layout is not worked out again every frame.
    void UpdateLayout(const SPoolWindow& window);
    virtual void OnRectMove(Platform::Vec2 normalized) = 0;
    Platform::Node& ItemParent() const;
    /// The menu above the list, which hears the hooks of the items' menu parts.
    OrvelEngine::CMenuBase* Menu() const;

    void OnEnable() override;

    Platform::GridLayout* gridGroup = nullptr;
    Platform::ScrollView* scrollRect = nullptr;
    SPoolWindow currentWindow;
    bool inited = false;
    bool isActive = false;
    bool layoutUpdatePending = false;

    DERIVED_FIELDS(CUiPooledLayoutBase, Platform::Component, expandDirection, overrideParent)

private:
    Platform::Routine SwitchGridOffLater();

    Platform::Padding padding;
    Platform::Vec2 cellSize{};
    bool horizontalScrolling = false;
    bool verticalScrolling = false;
    Platform::RoutineHandle gridSwitch;
};

template <class TData>
class CUiPooledLayout : public CUiPooledLayoutBase {
public:
    using IObject = IUiPooledLayoutObject<TData>;

    /// One per item made; the pool list owns it, and sibling lists may share that list.
    struct CPoolItem {
        void SetTransformParent(Platform::Node& under) { PooledObject->GetTransform().Owner().SetParent(&under); }

        IObject* PooledObject = nullptr;
        bool Available = true;
        int ActualIndex = -1;
        int TemplateIndex = 0;
        CUiPooledLayout* parent = nullptr;
    };
    using Pool = std::vector<std::shared_ptr<CPoolItem>>;
    /// Whether a free item suits an entry best, such as one that showed it last.
    using Preference = std::function<bool(const TData&, const CPoolItem&)>;

    /// Binds the entries, and a pool list shared with sibling lists when given, then windows from scratch. Called
    /// again whenever the entries change, with no pool or with this list's own `GetPoolList()`.
    void Init(Platform::Container& container, const std::vector<TData>& entries,
              std::shared_ptr<Pool> sharedPool = nullptr) {
        diContainer = &container;
        if (inited) {
            RecycleAll();
            if (sharedPool && sharedPool != pool)
                throw std::logic_error("UiPooledLayout: This layout already has a shared pool");
        } else {
            if (!FirstInit())
                return;  // logged: without its grid the list stays unusable
            pool = sharedPool ? std::move(sharedPool) : std::make_shared<Pool>();
        }
        data = &entries;
        ForceRefresh();
    }

    void SetActive(bool state) override {
        if (!gridGroup)
            return;  // not initialised, or without its grid
        if (inited)
            scrollRect->SetEnabled(state);
        if (state == isActive)
            return;
        if (state) {
            SetEnabled(true);
            isActive = true;
            SaveOriginalSettings();
            ForceRefresh();
        } else {
            isActive = false;
            RecycleAll();
            RestoreOriginalSettings();
            SetEnabled(false);
        }
    }

    /// Makes items ahead of use: enough of the first template to fill the view, and one of each other template.
    void PreloadInstances(int maxCount) {
        if (!inited)
            return;
        const Platform::Int2 cells = GetWindowSizeInCells();
        int wanted = cells.x * cells.y;
        if (gridGroup->constraint == Platform::GridConstraint::FixedRowCount)
            wanted = cells.x * gridGroup->constraintCount;
        else if (gridGroup->constraint == Platform::GridConstraint::FixedColumnCount)
            wanted = cells.y * gridGroup->constraintCount;
        wanted = std::min(maxCount, wanted);
        while (static_cast<int>(pool->size()) < wanted)
            SpawnNew(0);
        for (int index = 1; index < static_cast<int>(pooledObjectTemplates.size()); ++index)
            SpawnNew(index);
    }

    void SetPreferenceFunction(Preference function) { isItemPrefered = std::move(function); }
    const std::shared_ptr<Pool>& GetPoolList() const { return pool; }
    /// The first item of the pool list, in use or free.
    Platform::RectTransform* GetFirstElement() const {
        return pool && !pool->empty() ? &pool->front()->PooledObject->GetTransform() : nullptr;
    }
    int TotalItems() const override { return data ? static_cast<int>(data->size()) : 0; }

    virtual void Dispose() { OnNewSpawned.RemoveAllListeners(); }

    /// Raised with every item made.
    OrvelEngine::CEvent<CPoolItem&> OnNewSpawned;
    std::vector<Platform::Ref<Platform::Node>> pooledObjectTemplates;

protected:
    DERIVED_FIELDS(CUiPooledLayout, CUiPooledLayoutBase, pooledObjectTemplates)

    void OnDestroy() override { isItemPrefered = nullptr; }

    void OnRectMove(Platform::Vec2 normalized) override {
        if (!isActive)
            return;
        const SPoolWindow next = GenerateNewWindow(TransformScrollRectPosition(normalized));
        const bool recycled = RecycleItemsOutOfWindow(next);
        const bool inserted = InsertItemsInWindow(currentWindow, next);
        if (recycled || inserted) {
            FixOrder();
            if (Owner().IsActive())
                UpdateLayout(next);
            else
                layoutUpdatePending = true;
        }
        currentWindow = next;
    }

private:
    bool FirstInit() {
        if (!CheckComponents())
            return false;
        SaveOriginalSettings();
        dataToPoolItemsMap.clear();
        scrollRect->Changed.Add(this, [this](Platform::Vec2 position) { OnRectMove(position); });
        inited = true;
        return true;
    }

    // Looks at every item in use, also those of a sibling list that shares the pool.
    bool RecycleItemsOutOfWindow(const SPoolWindow& window) {
        bool any = false;
        for (const std::shared_ptr<CPoolItem>& item : *pool)
            if (!item->Available && !window.Contains(item->ActualIndex)) {
                Remove(*item);
                any = true;
            }
        return any;
    }

    bool InsertItemsInWindow(const SPoolWindow& previous, const SPoolWindow& next) {
        bool any = false;
        const int end = std::min(next.MaxIndex, TotalItems());
        for (int index = std::max(next.MinIndex, 0); index < end; ++index)
            if (next.Contains(index) && !previous.Contains(index)) {
                Insert(index);
                any = true;
            }
        return any;
    }

    void Insert(int index) {
        const TData& entry = (*data)[static_cast<size_t>(index)];
        CPoolItem& item = isItemPrefered ? GetPreferedFromPool(entry) : GetFromPool(entry.TemplateTypeIndex);
        item.parent = this;
        item.Available = false;
        item.ActualIndex = index;
        item.SetTransformParent(ItemParent());
        dataToPoolItemsMap[index] = &item;
        if (OrvelEngine::CMenuBase* menu = Menu())
            AddMenuParts(*menu, item);
        item.PooledObject->OnCollect();
        item.PooledObject->Set(entry);
    }

    void Remove(CPoolItem& item) {
        item.PooledObject->GetTransform().Owner().SetAsLastSibling();
        item.PooledObject->OnRecycle();
        if (item.parent)
            if (OrvelEngine::CMenuBase* menu = item.parent->Menu())
                RemoveMenuParts(*menu, item);
        if (item.parent)
            item.parent->dataToPoolItemsMap.erase(item.ActualIndex);
        item.ActualIndex = -1;
        item.Available = true;
        item.parent = nullptr;
    }

    /// Only this list's own items; those that a sibling list uses stay.
    void RecycleAll() {
        if (pool)
            for (const std::shared_ptr<CPoolItem>& item : *pool)
                if (!item->Available && item->parent == this)
                    Remove(*item);
        dataToPoolItemsMap.clear();
        currentWindow = SPoolWindow();
    }

    CPoolItem& GetFromPool(int templateIndex) {
        for (const std::shared_ptr<CPoolItem>& item : *pool)
            if (item->Available && item->TemplateIndex == templateIndex)
                return *item;
        return SpawnNew(templateIndex);
    }

    CPoolItem& GetPreferedFromPool(const TData& entry) {
        for (const std::shared_ptr<CPoolItem>& item : *pool)
            if (item->Available && item->TemplateIndex == entry.TemplateTypeIndex && isItemPrefered(entry, *item))
                return *item;
        return GetFromPool(entry.TemplateTypeIndex);
    }

    CPoolItem& SpawnNew(int templateIndex) {
        Platform::Node& made = Platform::Instantiate(*pooledObjectTemplates.at(static_cast<size_t>(templateIndex)),
                                                     &ItemParent(), diContainer);
        IObject* object = made.Get<IObject>();
        if (!object)
            throw std::logic_error("Template has no " + std::string(Platform::TypeName<IObject>()));
        auto item = std::make_shared<CPoolItem>();
        item->PooledObject = object;
        pool->push_back(item);
        object->Init();
        item->TemplateIndex = templateIndex;
        OnNewSpawned.Invoke(*item);
        return *item;
    }

    /// Items in use first, in data order; only those out of place move.
    void FixOrder() {
        int rank = 0;
        for (const auto& [index, item] : dataToPoolItemsMap) {
            Platform::Node& node = item->PooledObject->GetTransform().Owner();
            if (node.SiblingIndex() != rank)
                node.SetSiblingIndex(rank);
            ++rank;
        }
    }

    static void AddMenuParts(OrvelEngine::CMenuBase& menu, CPoolItem& item);
    static void RemoveMenuParts(OrvelEngine::CMenuBase& menu, CPoolItem& item);

    const std::vector<TData>* data = nullptr;
    std::shared_ptr<Pool> pool;
    Preference isItemPrefered;
    Platform::Container* diContainer = nullptr;
    /// Ordered, so that `FixOrder` walks it in data order.
    std::map<int, CPoolItem*> dataToPoolItemsMap;
};

/// The menu's parts below an item, which the menu hears its hooks through while the item shows an entry.
void RegisterMenuParts(OrvelEngine::CMenuBase& menu, Platform::Node& item, bool add);

template <class TData>
void CUiPooledLayout<TData>::AddMenuParts(OrvelEngine::CMenuBase& menu, CPoolItem& item) {
    RegisterMenuParts(menu, item.PooledObject->GetTransform().Owner(), true);
}

template <class TData>
void CUiPooledLayout<TData>::RemoveMenuParts(OrvelEngine::CMenuBase& menu, CPoolItem& item) {
    RegisterMenuParts(menu, item.PooledObject->GetTransform().Owner(), false);
}

}  // namespace Brinmoor
