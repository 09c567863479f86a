/// The animated parts of a crate scene. Each part follows named animation states that the animator manager asks for;
/// a hidden part only remembers the last one and plays it at once when it shows again, so that it rejoins the others.
/// A crate is such a part on a crate's model, and a holder marks where a podium shows the crate of one reward.
#pragma once

#include "platform/scene/Component.h"
#include "serverdata/config/ids/Rewards.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Animator;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

class CCrateOpeningAnimator : public Platform::Component {
public:
    /// Takes the engine's animator of the same node.
    virtual void Init();
    virtual void SetEnabled(bool enabled);
    /// Cross-fades over `transitionDuration` of the state's length; only remembered while the part is hidden.
    void SetState(const std::string& name, float transitionDuration);
    /// Every layer that has the state rests at its end.
    void Release(const std::string& name);

    bool IsEnabled() const { return isEnabled; }
    const std::optional<std::string>& State() const { return state; }

protected:
    COMPONENT(CCrateOpeningAnimator, Platform::Component)

private:
    void Play(const std::string& name, float transitionDuration);

    Platform::Animator* animator = nullptr;
    std::optional<std::string> state;
    bool isEnabled = false;
};

/// The component on a crate's model: hidden as it is made, shown while its podium holds it.
class CCrateOpeningCrate final : public CCrateOpeningAnimator {
public:
    void Init() override;
    void SetEnabled(bool enabled) override;

    ServerData::ERewardId RewardId() const { return rewardId; }

private:
    ServerData::ERewardId rewardId = ServerData::ERewardId::None;
    COMPONENT(CCrateOpeningCrate, CCrateOpeningAnimator, rewardId)

    std::vector<Platform::MeshRenderer*> renderers;
};

/// Below a podium: where the crate of `reward` is shown. One a crate kind that the podium can show.
class CCrateOpeningCrateHolder final : public Platform::Component {
public:
    ServerData::ERewardId Reward() const { return reward; }

    ServerData::ERewardId reward = ServerData::ERewardId::None;
    COMPONENT(CCrateOpeningCrateHolder, Platform::Component, reward)
};

}  // namespace Brinmoor
