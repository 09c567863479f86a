/// A list that lays nothing out: the feature code gives every record a position in the scroll content's space, and
/// the list binds a pooled view to each record whose position is in view and takes it back from the others. Feature
/// lists derive from it with their view and record types, and set `Template` in their content.
#pragma once

#include "game/ui/widgets/CUiSimplePool.h"
#include "platform/motion/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <utility>
#include <vector>

namespace Brinmoor {

/// The base of every record of a simple pooled list; the feature code owns the records.
class CUiSimplePooledScrollRectData {
public:
    using ReturnAction = std::function<void(IUiSimplePoolObject&)>;

    virtual ~CUiSimplePooledScrollRectData() = default;

    virtual void Set(IUiSimplePoolObject* view);
    /// Strictly inside, by the position alone; records whose views are large widen it by their half extent.
    virtual bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const;

    void RefreshPosition();
    void SetPosition(float x, float y, float z) { SetPosition(Platform::Vec3(x, y, z)); }
    void SetPosition(Platform::Vec3 position);
    /// `SetAsUsed(nullptr, nullptr)` unbinds.
    void SetAsUsed(IUiSimplePoolObject* view, ReturnAction action);
    /// Hands the view back to its pool; the record still names it, so the feature code drops the record next.
    void Destroy();

    IUiSimplePoolObject* ActualObject = nullptr;
    Platform::Vec3 Position{};

private:
    ReturnAction returnAction;
};

/// A record whose card drops into its place and fades in as the list opens, each card a little after the one before
/// it. The record keeps the fade, so a card bound in the middle of the opening shows it too; the feature's record
/// hands it to its card in `ShowFade`.
class CUiOpeningPooledScrollRectData : public CUiSimplePooledScrollRectData {
public:
    struct SOpening {
        /// How far above its place a card starts, in the content's units.
        float drop = 100;
        float dropSeconds = 0.2f;
        float fadeSeconds = 0.2f;
        /// How much later each card starts than the one before it.
        float stagger = 0.05f;
    };

    void Set(IUiSimplePoolObject* view) override;

    /// Hides the card until the opening runs, as the menu starts to show.
    void PrimeOpenAnimation();
    /// Runs the opening of the card at `index` in the list, on tweens that `owner` holds.
    void RunOpenAnimation(const Platform::Tracked& owner, int index, const SOpening& opening);
    /// Ends the opening at once, with the card in its place and shown.
    void CancelOpenAnimation();

    float Fade() const { return fade; }

protected:
    virtual void ShowFade(float alpha) = 0;

private:
    void ApplyFade();

    Platform::Tween dropTween;
    Platform::Tween fadeInTween;
    float fade = 1;
};

template <class TObject, class TData>
class CUiSimplePooledScrollRect : public Platform::Component {
public:
    DERIVED_FIELDS(CUiSimplePooledScrollRect, Platform::Component, Template)

    /// Once per menu; afterwards the feature code changes the records in the same list and calls `Repaint`.
    void Init(std::vector<TData>& records, Platform::Container& container, int preloadInstances) {
        if (!ScrollRect) {
            ScrollRect = &Owner().template Require<Platform::ScrollView>();
            ScrollRect->Changed.Add(this, [this](Platform::Vec2) { RepaintPass(); });
        }
        data = &records;
        pool = CUiSimplePool<TObject>();
        pool.Init(*Template, ScrollRect->content->Owner(), container, preloadInstances);
    }

    void SetActive(bool state) {
        active = state;
        if (ScrollRect)
            ScrollRect->SetEnabled(state);
        Repaint();
    }

    void Repaint() { RepaintPass(); }

    TObject* GetFirstActive() const {
        if (data)
            for (TData& record : *data)
                if (record.ActualObject)
                    return static_cast<TObject*>(record.ActualObject);
        return nullptr;
    }
    std::vector<TObject*> GetAllActive() const {
        std::vector<TObject*> views;
        if (data)
            for (TData& record : *data)
                if (record.ActualObject)
                    views.push_back(static_cast<TObject*>(record.ActualObject));
        return views;
    }

    /// The visible area in the content's space. Only the x scale counts, and turns are not taken into account.
    std::pair<Platform::Vec3, Platform::Vec3> GetBounds() const {
        const Platform::Node& view = ScrollRect->Owner();
        const Platform::Rect rect = Platform::RectTransform::Of(const_cast<Platform::Node&>(view)).GetRect();
        const Platform::Vec3 at = view.Position();
        const float scale = view.WorldScale().x;
        const Platform::Node& content = ScrollRect->content->Owner();
        return {content.ToLocal(at + scale * Platform::Vec3(rect.Min(), 0)),
                content.ToLocal(at + scale * Platform::Vec3(rect.Max(), 0))};
    }

    virtual void Dispose() {
        if (ScrollRect)
            ScrollRect->Changed.RemoveAllOf(*this);
    }

    Platform::Ref<TObject> Template;

private:
    void RepaintPass() {
        if (!data)
            return;
        const int depth = repaintsInThisFrame;
        repaintsInThisFrame = depth + 1;
        if (!active) {
            for (size_t i = data->size(); i-- > 0;)
                Unbind((*data)[i]);
        } else {
            const auto [min, max] = GetBounds();
            // A pass started from inside this one takes the walk over.
            for (size_t i = data->size(); i-- > 0 && repaintsInThisFrame == depth + 1;) {
                TData& record = (*data)[i];
                if (!record.ShouldBeVisible(min, max)) {
                    Unbind(record);
                } else if (!record.ActualObject) {
                    TObject& view = pool.Get();
                    record.SetAsUsed(
                        &view, [this](IUiSimplePoolObject& returned) { pool.Return(static_cast<TObject&>(returned)); });
                }
            }
        }
        if (depth == 0)
            repaintsInThisFrame = 0;
    }

    void Unbind(TData& record) {
        if (!record.ActualObject)
            return;
        pool.Return(static_cast<TObject&>(*record.ActualObject));
        record.SetAsUsed(nullptr, nullptr);
    }

    Platform::ScrollView* ScrollRect = nullptr;
    std::vector<TData>* data = nullptr;
    CUiSimplePool<TObject> pool;
    bool active = false;
    int repaintsInThisFrame = 0;
};

}  // namespace Brinmoor
