/// Keep chosen rectangles inside the part of the screen that no notch or rounded corner hides. Each form adapts its
/// object in its own way: by anchors, by local position, by anchored position, by a layout group's padding, by a pooled
/// list's padding, or by equal side margins for the crate opening. Nothing is applied while the screen stands upright.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"
#include "platform/ui/Layout.h"

namespace Platform {
class GridLayout;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class IUiPooledLayout;

class CUiSafeAreaBase : public Platform::Component {
public:
    /// Applies the safe area when it has changed since the last time, the screen lying on its side.
    void Refresh();
    /// At once, whatever the last area and the orientation.
    void ForceRefresh() { ApplySafeArea(CurrentSafeArea()); }
    static bool IsValid();
    void UpdateDefaultPosition(Platform::Vec3 position) { defaultLocalPosition = position; }

    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;

protected:
    static Platform::Rect CurrentSafeArea();
    /// The safe area's insets added to a padding, each rounded down.
    Platform::Padding Padded(Platform::Padding padding, const Platform::Rect& area) const;
    /// The inset rules on a position, for the offset forms.
    Platform::Vec3 Offset(Platform::Vec3 position, const Platform::Rect& area) const;

    virtual void ApplySafeArea(const Platform::Rect& area) { lastSafeArea = area; }
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    DERIVED_FIELDS(CUiSafeAreaBase, Platform::Component, top, bottom, left, right)

    Platform::RectTransform* panel = nullptr;
    Platform::Vec3 defaultLocalPosition{};
    Platform::Rect lastSafeArea{};
};

/// By the anchors, as shares of the screen.
class CUiSafeArea : public CUiSafeAreaBase {
public:
    OrvelEngine::CEvent<> OnChange;

protected:
    void ApplySafeArea(const Platform::Rect& area) override;
    void OnDestroy() override { OnChange.RemoveAllListeners(); }

private:
    COMPONENT(CUiSafeArea, CUiSafeAreaBase)
};

/// By the local position, from the one that the object was made with.
class CUiSafeAreaOffset : public CUiSafeAreaBase {
protected:
    void ApplySafeArea(const Platform::Rect& area) override;

private:
    COMPONENT(CUiSafeAreaOffset, CUiSafeAreaBase)
};

/// By the anchored position, from the one that the object was made with.
class CUiSafeAreaAnchoredOffset : public CUiSafeAreaBase {
protected:
    void OnCreate() override;
    void ApplySafeArea(const Platform::Rect& area) override;

private:
    COMPONENT(CUiSafeAreaAnchoredOffset, CUiSafeAreaBase)

    Platform::Vec3 defaultAnchoredPosition{};
};

/// By a layout group's padding, from the padding that it was made with.
class CUiSafeAreaLayoutOffset : public CUiSafeAreaBase {
protected:
    void OnCreate() override;
    void ApplySafeArea(const Platform::Rect& area) override;

private:
    COMPONENT(CUiSafeAreaLayoutOffset, CUiSafeAreaBase)

    Platform::LayoutGroup* gridLayout = nullptr;
    Platform::Padding defaultPadding;
};

/// By a pooled list's padding: an active list is switched off and on again, so that it takes the new padding as its
/// own at once.
class CUiSafeAreaPooledLayoutOffset : public CUiSafeAreaBase {
public:
    /// A new base padding, applied at once.
    void ResetDefaultPadding(Platform::Padding padding);

    OrvelEngine::CEvent<> OnChange;
    Platform::Padding DefaultPadding;

protected:
    void OnCreate() override;
    void OnDestroy() override { OnChange.RemoveAllListeners(); }
    void ApplySafeArea(const Platform::Rect& area) override;

private:
    COMPONENT(CUiSafeAreaPooledLayoutOffset, CUiSafeAreaBase)

    IUiPooledLayout* layout = nullptr;
    Platform::GridLayout* gridGroup = nullptr;
};

/// By the anchors, with both side margins the sum of the side insets, so that the crate opening stays centred.
class CUiSafeAreaCrateOpening : public CUiSafeArea {
protected:
    void ApplySafeArea(const Platform::Rect& area) override;

private:
    COMPONENT(CUiSafeAreaCrateOpening, CUiSafeArea)
};

}  // namespace Brinmoor
