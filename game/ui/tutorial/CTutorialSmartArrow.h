/// The tutorial's arrow that points at a world object, such as the tag of the contract that the player works on next.
/// Unlike the city's arrows it stays while its target is in view: after a moment on the screen it stands on the
/// target's point and turns upright. While the target is out of view it stands a little before the target on the line
/// from the middle of the screen, or on the border, and turns towards it; it glides between these places. A new
/// target makes it jump for a third of a second. Menus that cover the map, a camera effect and a phase's hide lock
/// hide it, and it fades in again afterwards.
///
///     arrow.ShowAt(tagPosition, {0, 150}, 0.5f);  // 150 pixels above the tag, after half a second
///     arrow.AddLock(leaveLock);                   // hidden until the same lock is removed
///     arrow.SetActive(false);
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/ui/CMenuIds.h"
#include "game/ui/tutorial/CSmartArrowBase.h"
#include "game/ui/tutorial/ITutorialSmartArrow.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

#include <optional>
#include <vector>

namespace Platform {
class ClipPlayer;
}

namespace Brinmoor {

class CCameraEffectController;
class CMenuManagerGlobal;

class CTutorialSmartArrow : public CSmartArrowBase, public ITutorialSmartArrow, public Platform::ILateTickable {
public:
    /// The distance before the target at which the arrow stands while the target is out of view.
    static constexpr float BeforeTargetRadius = 170;
    /// How far below the target point the circle of that radius is centred, in screen pixels.
    static constexpr float BeforeTargetDrop = 40;
    static constexpr float OnScreenDelay = 0.35f;
    static constexpr float FadeInSeconds = 0.15f;

    void Construct(CMenuManagerGlobal& menus, CCameraEffectController* cameraEffects) {
        menuManagerGlobal = &menus;
        cameraEffectController = cameraEffects;
    }
    void Initialize() override;

    /// Points at `point` (a world position) with `screenSpaceOffset` added on the screen, once `delay` seconds have
    /// passed; until then the arrow is on but hidden. Each call's delay ends on its own, and the last to end wins.
    void ShowAt(Platform::Vec3 point, Platform::Vec2 screenSpaceOffset, float delay) override;
    void SetActive(bool state) override;
    /// A phase's hide lock; a lock that was never added changes nothing when it is removed.
    void AddLock(const CInputLock& lock) override { lockers.insert(&lock); }
    void RemoveLock(const CInputLock& lock) override { lockers.erase(&lock); }

    void LateTick() override;
    virtual bool ShouldBeVisible() const;

    bool IsActive() const { return isActive; }
    /// Whether the arrow shows now: on, allowed, and its graphic switched on.
    bool IsShown() const;
    Platform::RectTransform& ArrowRotator() const { return *arrowRotator; }
    Platform::Vec3 TargetWorldPos() const { return targetWorldPos; }

private:
    void SetActiveBlendAnim(bool state);
    Platform::Routine ShowAfter(Platform::Vec3 point, Platform::Vec2 offset, float delay);
    void Target(Platform::Vec3 point, Platform::Vec2 offset);
    /// Moves the rotator the fraction `f` of the way to `goal`, kept 30 units off the bottom and the left.
    void Glide(Platform::Vec2 goal, float f, Platform::Vec2 screenSize);

    Platform::Ref<Platform::RectTransform> arrowRotator;
    Platform::Ref<Platform::Image> arrowImage;
    std::vector<EGlobalMenuId> hideInGlobalMenus{EGlobalMenuId::Shop,
                                                 EGlobalMenuId::Warehouse,
                                                 EGlobalMenuId::Settings,
                                                 EGlobalMenuId::TutorialCommentatorRight,
                                                 EGlobalMenuId::Dispatchers,
                                                 EGlobalMenuId::NewLevel,
                                                 EGlobalMenuId::NewLevelWithoutUnlocks,
                                                 EGlobalMenuId::WelcomeRewards};
    COMPONENT(CTutorialSmartArrow, CSmartArrowBase, arrowRotator, arrowImage, hideInGlobalMenus)

    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    Platform::ClipPlayer* anim = nullptr;
    Platform::Vec3 targetWorldPos{0};
    Platform::Vec2 screenSpaceOffset{0};
    bool shouldBeVisible = false;
    bool isActive = false;
    float newTargetSetTime = 0;
    std::optional<float> targetPointAppearOnScreenAtTime;
    CInputLockSet lockers;
};

/// The city's tutorial arrow, which the city's installer binds; nothing in the city shows it yet.
class CTutorialSmartArrowCity final : public CTutorialSmartArrow {
private:
    COMPONENT(CTutorialSmartArrowCity, CTutorialSmartArrow)
};

}  // namespace Brinmoor
