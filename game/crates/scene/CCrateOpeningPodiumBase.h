/// The podium in the middle of a turntable. It shows, large and slowly turning, the item in front of the player while
/// the player browses; during an opening it holds the crate, which the scene's clip brings in and which bursts as the
/// spin ends; after the burst it shows the won item. The crates are made on their first opening in the scene and kept.
/// The screw, special-item and vehicle podiums derive from it and say what an item looks like on it.
#pragma once

#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Rewards.h"

#include <map>

namespace Brinmoor {

class CBaseGame;
class CCrateOpeningAnimator;
class CCrateOpeningCrate;
class CCrateOpeningCrateHolder;
class ICrateOpeningRewardModels;

class CCrateOpeningPodiumBase : public Platform::Component, public ICrateOpeningPodium {
public:
    static constexpr std::string_view DissolveSlider = "_DissolveSlider";
    static constexpr std::string_view SlideTextureIntensity = "_SlideTextureIntensity";

    void Construct(CBaseGame* game);

    void Init(CCrateOpeningWheelBase& pWheel) override;
    void ChangeState(ECrateOpeningState state) override;
    void Release() override;
    void OnMiddleItemChange([[maybe_unused]] CCrateOpeningItemBase* item) override {}
    void Preload() override {}
    /// The base only stops the podium's routines; the kinds take their model away.
    void ReleaseReward() override;
    void UpdateRotation(float speed) override;
    Platform::Node* ReflectionPoint() const override { return reflectionPoint.Get(); }

    /// The crate of the visit's reward comes onto the podium and the item leaves it. Returns the crate when it was
    /// made now, none when it was there already (it is only shown again) or cannot be made.
    CCrateOpeningAnimator* SpawnCrate();
    void ReleaseCrate(ServerData::ERewardId reward);

    float EulerRotation() const { return eulerRotation; }
    const CCrateOpeningCrate* Crate(ServerData::ERewardId reward) const;

protected:
    CCrateOpeningWheelBase* Wheel() const { return wheel; }
    /// The wheel's template models, when it has them.
    ICrateOpeningRewardModels* RewardModels() const;
    CBaseGame* Game() const { return game; }
    /// The template of the reward's crate model, loaded at once and not cached; none, after logging, when the
    /// crate's presentation names no model.
    virtual Platform::Node* LoadCrateModel(ServerData::ERewardId reward);

    /// What the player turns.
    Platform::Ref<Platform::Node> podiumRoot;
    /// Where the shown item is placed.
    Platform::Ref<Platform::Node> rewardHolder;
    /// The floor's reflection is taken at its height while this turntable is shown.
    Platform::OptionalRef<Platform::Node> reflectionPoint;
    COMPONENT(CCrateOpeningPodiumBase, Platform::Component, podiumRoot, rewardHolder, reflectionPoint)

private:
    CCrateOpeningCrate* InstantiateCrate(ServerData::ERewardId reward);
    void SetCrateEnabled(ServerData::ERewardId reward, bool enabled);

    CBaseGame* game = nullptr;
    CCrateOpeningWheelBase* wheel = nullptr;
    std::map<ServerData::ERewardId, Platform::Ref<CCrateOpeningCrateHolder>> crateHolders;
    std::map<ServerData::ERewardId, Platform::Ref<CCrateOpeningCrate>> crates;
    float eulerRotation = 0;
};

}  // namespace Brinmoor
