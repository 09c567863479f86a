/// One toast card: it fades in where the manager puts it, counts four seconds while the queue lets it, then fades
/// out and slides up, and goes back to its pool. A tap releases it at once.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/ui/widgets/toasts/CUiToastManager.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Animator;
class Button;
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Brinmoor {

class CUiToastBase : public Platform::Component {
public:
    static constexpr float ActiveDuration = 4.0f;
    static constexpr float AnimationDuration = 0.7f;
    static constexpr float FadeDuration = 0.4f;
    static inline const std::string AnimationSpawnState = "Spawn";

    virtual EToastType Type() const = 0;
    virtual void Init(CUiToastManager& owner);
    virtual void OnSpawned();
    virtual void OnReleased();
    virtual void OnButtonClick();
    virtual void UpdateData(std::shared_ptr<CToastDataBase> data);
    virtual void SetPosition(Platform::Vec3 worldPosition);
    virtual void UpdateElement();

    /// Fades out (true) or back in (false); back in only while the queue lets toasts run.
    void Hide(bool state);

    bool IsRunning() const { return isActive; }
    float StateTime() const { return stateTime; }
    const std::shared_ptr<CToastDataBase>& Data() const { return toastData; }
    CUiToastManager& Manager() const { return *manager; }

protected:
    Platform::OptionalRef<Platform::Image> icon;
    OrvelEngine::CUiText label;
    COMPONENT(CUiToastBase, Platform::Component, icon, label)

    CUiToastManager* manager = nullptr;
    std::shared_ptr<CToastDataBase> toastData;

private:
    /// Fades out and slides up by its own height, then asks the manager to release it.
    void Return();
    Platform::Routine SlideOut();
    void SetState(bool enable);
    void SetState(bool enable, float duration);

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Animator* animator = nullptr;
    float stateTime = 0;
    bool isActive = false;
    Platform::RoutineHandle movement;
    Platform::Tween fadeTween;
};

/// The toast's button. Only its click releases the toast, so one press releases one toast at most.
class CUiToastButton : public Platform::Component {
public:
    void Init(CUiToastBase& owner);

private:
    void OnDestroy() override;
    void OnClick();

    /// The button on the same object when unset.
    Platform::OptionalRef<Platform::Button> button;
    COMPONENT(CUiToastButton, Platform::Component, button)

    CUiToastBase* toast = nullptr;
};

}  // namespace Brinmoor
