/// The pieces of the lucky wheel's menu: the spin button with its three faces and the time to the next day, the row
/// of the day's spins, the slot items (currency and boost) with their highlight, swap and boost effects, and the
/// animated multiplier of a currency slot.
#pragma once

#include "game/pass/wheel/CMenuLuckyWheel.h"
#include "platform/base/Curve.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/rewards/CConfigLuckyWheelPreset.h"

#include <map>
#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class GridLayout;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CMultiImage;

ENUM(EMenuLuckyWheelButtonState, None = 0, Ad = 1, Free = 2, Depleted = 3);

class CMenuLuckyWheelSpinButton final : public Platform::Component, public ILuckyWheelComponent {
public:
    struct CStateData {
        EMenuLuckyWheelButtonState State{};
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        FIELDS(State, CanvasGroup)
    };

    void Init(CMenuLuckyWheel& owner) override;
    void Release() override;
    void ChangeState(ELuckyWheelState state) override;

    EMenuLuckyWheelButtonState Face() const { return face; }
    Platform::RectTransform& Rect() const;

private:
    void OnDestroy() override;
    void ShowFace(EMenuLuckyWheelButtonState state);
    void StartCountdown();
    Platform::Routine Countdown(int64_t now, int64_t refresh);

    std::vector<CStateData> data;
    Platform::Ref<Platform::Text> luckyWheelRefreshText;
    Platform::OptionalRef<OrvelEngine::CTweener> tweener;
    COMPONENT(CMenuLuckyWheelSpinButton, Component, data, luckyWheelRefreshText, tweener)

    std::map<EMenuLuckyWheelButtonState, Platform::Ref<Platform::CanvasGroup>> canvasGroups;
    CMenuLuckyWheel* menu = nullptr;
    Platform::Button* button = nullptr;
    Platform::RoutineHandle countdown;
    EMenuLuckyWheelButtonState face = EMenuLuckyWheelButtonState::None;
};

class CMenuLuckyWheelCheckBox final : public Platform::Component {
public:
    void SetTicked(bool state);

private:
    Platform::Ref<Platform::CanvasGroup> activeCanvasGroup;
    COMPONENT(CMenuLuckyWheelCheckBox, Component, activeCanvasGroup)

    bool ticked = false;
};

/// One box for each of the day's spins, ticked as they are used.
class CMenuLuckyWheelCheckBoxManager final : public Platform::Component, public ILuckyWheelComponent {
public:
    void Init(CMenuLuckyWheel& owner) override;
    void Release() override;
    void ChangeState(ELuckyWheelState state) override;

    size_t Count() const { return boxes.size(); }

private:
    Platform::Ref<CMenuLuckyWheelCheckBox> checkBoxTemplate;
    Platform::Ref<Platform::GridLayout> layout;
    COMPONENT(CMenuLuckyWheelCheckBoxManager, Component, checkBoxTemplate, layout)

    std::vector<Platform::Ref<CMenuLuckyWheelCheckBox>> boxes;
    CMenuLuckyWheel* menu = nullptr;
};

/// The multiplier of a currency slot, "x{0}", which counts up to a new value along its curve.
class CMenuLuckyWheelText final : public Platform::Component {
public:
    static constexpr float AnimationDuration = 1;

    void SetValue(int value);
    void SetTargetValue(int value);
    int Shown() const { return shown; }

private:
    void Show(int value);
    Platform::Routine Animate();

    Platform::Curve animationCurve = Platform::Curve::Linear(0, 0, 1, 1);
    Platform::Ref<Platform::Text> label;
    COMPONENT(CMenuLuckyWheelText, Component, animationCurve, label)

    Platform::RoutineHandle animation;
    int currentValue = 0;
    int targetValue = 0;
    int shown = -1;
};

/// One slot's item: its highlight layers, the place where its gains start, and its claim, swap and boost effects.
class CMenuLuckyWheelRewardBase : public Platform::Component {
public:
    static constexpr float ScaleDuration = 0.4f;

    /// `None` for the base, which stands in no slot.
    virtual ServerData::ELuckyWheelRewardType Type() const { return ServerData::ELuckyWheelRewardType::None; }
    virtual void Init(CMenuLuckyWheel& owner);
    virtual void Release();
    virtual void InitData(const ServerData::CConfigLuckyWheelReward& reward);

    void SetState(bool enabled);
    void SetRewardState(bool active, bool forced);
    void InitRotation(float angle);
    void Scale(float value);
    void ScaleAnimation(float value, Platform::Action onComplete);
    void PlayAnimation(Platform::Action onComplete);
    void PlayBoostParticle();

    Platform::RectTransform& RewardSource() const;
    int Value = 0;
    float Rotation = 0;

protected:
    CMenuLuckyWheel* menu = nullptr;

private:
    std::vector<Platform::Ref<Platform::CanvasGroup>> activeCanvasGroups;
    Platform::Ref<Platform::RectTransform> rewardSource;
    Platform::Ref<Platform::Node> scaleTransform;
    Platform::OptionalRef<OrvelEngine::CTweener> claimTween;
    Platform::OptionalRef<Platform::ParticleSystem> lightningParticle;
    COMPONENT(CMenuLuckyWheelRewardBase, Component, activeCanvasGroups, rewardSource, scaleTransform, claimTween,
              lightningParticle)

    std::vector<Platform::Tween> activeTweens;
    std::vector<Platform::Ref<Platform::ParticleSystem>> particles;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Tween scaleTween;
    bool highlighted = false;
};

class CMenuLuckyWheelRewardCurrency final : public CMenuLuckyWheelRewardBase {
public:
    ServerData::ELuckyWheelRewardType Type() const override { return ServerData::ELuckyWheelRewardType::Currency; }
    void Release() override;
    void InitData(const ServerData::CConfigLuckyWheelReward& reward) override;
    /// Multiplies the amount, at once or counting up.
    void BoostReward(int boost, bool immediate);
    ServerData::ECurrency Currency() const { return currency; }
    const CMenuLuckyWheelText& Label() const { return *label; }

private:
    Platform::Ref<CMultiImage> icon;
    Platform::Ref<CMenuLuckyWheelText> label;
    COMPONENT(CMenuLuckyWheelRewardCurrency, CMenuLuckyWheelRewardBase, icon, label)

    ServerData::ECurrency currency{};
};

class CMenuLuckyWheelRewardBooster final : public CMenuLuckyWheelRewardBase {
public:
    ServerData::ELuckyWheelRewardType Type() const override { return ServerData::ELuckyWheelRewardType::Boost; }
    void InitData(const ServerData::CConfigLuckyWheelReward& reward) override;

private:
    Platform::Ref<CMultiImage> icon;
    COMPONENT(CMenuLuckyWheelRewardBooster, CMenuLuckyWheelRewardBase, icon)
};

}  // namespace Brinmoor
