/// Plays a tween definition on its own node: by itself when it is created and enabled, or when game code asks. It
/// keeps one copy of each definition it has played; the menu it is part of pauses it while closed.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/core/tweens/CTween.h"
#include "platform/scene/Component.h"

#include <map>

namespace OrvelEngine {

class CTweener : public Component, public IMenuPartOpenStart, public IMenuPartCloseEnd {
public:
    void Tween(Action completed = nullptr) { Tween(tween, std::move(completed)); }
    void Tween(const std::shared_ptr<CTween>& definition, Action completed);
    /// A tweener animates its own node only, so `target` is not used.
    void Tween([[maybe_unused]] Node& target, const std::shared_ptr<CTween>& definition, Action completed) {
        Tween(definition, std::move(completed));
    }
    /// Also a paused tween.
    void Stop();
    void SetPause(bool state);
    bool IsTweening() const { return actualTween && actualTween->IsTweening; }
    std::shared_ptr<CTween> GetTweenInstance(const std::shared_ptr<CTween>& definition);

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    std::shared_ptr<CTween> tween;
    bool autoActive = true;
    bool pauseTweenWhenMenuCloses = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    COMPONENT(CTweener, Component, tween, autoActive, pauseTweenWhenMenuCloses)

    /// By the definition that each copy is of.
    std::map<const CTween*, std::shared_ptr<CTween>> tweenInstanceDictionary;
    std::shared_ptr<CTween> actualTween;
};

}  // namespace OrvelEngine
