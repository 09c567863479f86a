/// An arrow on the border of the city's screen that points at the city hall or the hyperloop's station while it is
/// out of view or under a panel, and fades out once the object is in view. The smart arrows' controller chooses the
/// one that shows; a press on it flies the camera to its object. Any open menu, a camera effect and a hide lock hide
/// it.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/ui/tutorial/CSmartArrowBase.h"
#include "game/world/scene/arrows/CSmartArrowsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <optional>

namespace Brinmoor {

class CCameraEffectController;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CMovement;

class CSmartArrowCity : public CSmartArrowBase, public Platform::ILateTickable {
public:
    static constexpr float FadeSeconds = 0.1f;

    void Construct(CMenuManagerGlobal& menusGlobal, CCameraEffectController* cameraEffects, CMenuManagerCity& menusCity,
                   CMovement& cityMovement, CSmartArrowsController& controller);
    void Initialize() override;

    /// Switches the arrow on to point at `point`, allowed to show once `delay` seconds have passed.
    void ShowAt(Platform::Vec3 point, Platform::Vec2 offset, float delay);
    void SetActive(bool state) override;
    void SetActiveAnim(bool state);
    void LateTick() override;
    virtual bool ShouldBeVisible() const;
    void AddLock(const CInputLock& lock) { lockers.insert(&lock); }
    void RemoveLock(const CInputLock& lock) { lockers.erase(&lock); }
    /// Flies the city's camera to the object.
    void button_OnClick();

    ESmartArrowType ArrowType() const { return arrowType; }
    bool IsActive() const { return isActive; }
    /// The last fade that was started: true in, false out; none before the first.
    std::optional<bool> AnimState() const { return animState; }
    Platform::RectTransform& ArrowRotator() const { return *arrowRotator; }
    Platform::Vec3 TargetWorldPos() const { return targetWorldPos; }

private:
    Platform::Routine ShowAfter(Platform::Vec3 point, Platform::Vec2 offset, float delay);
    void Target(Platform::Vec3 point, Platform::Vec2 offset);

    ESmartArrowType arrowType = ESmartArrowType::None;
    Platform::Ref<Platform::RectTransform> arrowRotator;
    Platform::Ref<Platform::Image> hyperloopImage;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CSmartArrowCity, CSmartArrowBase, arrowType, arrowRotator, hyperloopImage, canvasGroup, button)

    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CMovement* movement = nullptr;
    CSmartArrowsController* smartArrowsController = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    Platform::Vec3 targetWorldPos{0};
    Platform::Vec2 screenSpaceOffset{0};
    bool shouldBeVisible = false;
    bool isActive = false;
    std::optional<bool> animState;
    float scaleFactor = 1;
    float visibilityStartTime = 0;
    CInputLockSet lockers;
};

/// The arrow to the player's city hall.
class CSmartArrowCityHall final : public CSmartArrowCity {
private:
    COMPONENT(CSmartArrowCityHall, CSmartArrowCity)
};

/// The arrow to the hyperloop's station.
class CSmartArrowHyperLoop final : public CSmartArrowCity {
private:
    COMPONENT(CSmartArrowHyperLoop, CSmartArrowCity)
};

}  // namespace Brinmoor
