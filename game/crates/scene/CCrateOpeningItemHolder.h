/// A pedestal of the turntable: it carries the model of one item, takes its rarity's colours, glows while it stands
/// in front of the player, hops away and back as a reward is presented, and, for a vehicle that the player lacks,
/// stands under a glass case that shows how many quarters of the vehicle are still missing.
#pragma once

#include "game/crates/scene/ICrateOpeningItemHolder.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Platform

namespace Brinmoor {

// clang-format off
/// How much of the glass case stands: all of it, three quarters, half, one quarter, or none.
ENUM(ECrateOpeningGlassState, None = 0, Full = 1, ThreeQuarters = 2, Half = 3, OneQuarter = 4);
// clang-format on

/// One variant of the glass case.
class CCrateOpeningGlass final : public Platform::Component {
public:
    void Init();
    void SetState(bool state);
    ECrateOpeningGlassState Type() const { return type; }
    /// Where its shards burst when it breaks; null when it has no such point.
    Platform::Node* ParticleTransform() const { return particleTransform.Get(); }

    ECrateOpeningGlassState type = ECrateOpeningGlassState::Full;
    Platform::OptionalRef<Platform::Node> particleTransform;

private:
    std::vector<Platform::MeshRenderer*> renderers;
    COMPONENT(CCrateOpeningGlass, Platform::Component, type, particleTransform)
};

/// The glass case of a pedestal: one variant per state, and the frame that stands whenever any glass does.
class CCrateOpeningItemHolderGlass final : public Platform::Component {
public:
    void Init();
    /// Exactly the variant of that state shows, and the frame unless the state is `None`.
    void SetState(ECrateOpeningGlassState state);
    ECrateOpeningGlassState State() const { return state; }
    /// The particle point of that state's glass, or null when the state has no glass.
    Platform::Node* GetParticleTransform(ECrateOpeningGlassState pState) const;

    std::vector<Platform::Ref<Platform::MeshRenderer>> baseRenderers;
    std::vector<Platform::Ref<CCrateOpeningGlass>> data;

private:
    std::map<ECrateOpeningGlassState, CCrateOpeningGlass*> collection;
    ECrateOpeningGlassState state = ECrateOpeningGlassState::None;
    COMPONENT(CCrateOpeningItemHolderGlass, Platform::Component, baseRenderers, data)
};

class CCrateOpeningItemHolder final : public Platform::Component, public ICrateOpeningItemHolder {
public:
    static constexpr float AnimationMoveDistance = 10;
    static constexpr float AnimationDuration = 1.5f;
    static constexpr float TintChangeDuration = 0.3f;
    static constexpr float TintMinIntensity = 0.6f;
    /// The difference of the two in single precision, with which intensities are computed.
    static constexpr float TintIntensityWidth = 0.2999999523f;

    void Init(CCrateOpeningWheelBase& wheel, int yaw) override;
    void SetReward(CCrateOpeningItemBase& item) override;
    void SetRewardState(bool state) override;
    void UpdateRotationSpeed(float speed) override { currentSpeed = speed; }
    void Animate() override;
    void ResetAnimation() override;
    void UpdateGlass(int32_t rewardId) override;
    void DisableGlass() override;
    void SetState(bool state) override;
    void Release() override;

    int32_t RewardId() const { return rewardId; }
    bool GlowState() const { return glowState; }
    /// Whether a glow fade is running.
    bool IsFading() const { return fading; }
    /// How long a fade takes at the speed that the turntable turns now.
    float FadeDuration() const;
    float GlowIntensity() const;
    float PedestalIntensity() const;
    ECrateOpeningGlassState GlassState() const;
    CCrateOpeningItemHolderGlass* Glass() const { return glass.Get(); }

    Platform::OptionalRef<CCrateOpeningItemHolderGlass> glass;
    Platform::Ref<Platform::Node> elementHolder;
    Platform::Ref<Platform::MeshRenderer> elementPedestal;
    Platform::Ref<Platform::MeshRenderer> elementGlow;
    Platform::OptionalRef<Platform::ParticleSystem> glassParticle;

protected:
    void OnUpdate() override;

private:
    void SetRarityColor(ServerData::ERarity rarity);
    void ResetGlowValues();
    void SetIntensity(float intensity);
    void Hop(Platform::Vec3 target);

    CCrateOpeningWheelBase* wheel = nullptr;
    std::vector<Platform::MeshRenderer*> renderers;
    Platform::Node* elementReward = nullptr;
    int32_t rewardId = -1;
    Platform::Quat rotation{1, 0, 0, 0};
    Platform::Tween tween;
    /// The glow's fade, stepped once a frame while it runs.
    bool fading = false;
    float fadeElapsed = 0;
    bool glowState = false;
    float currentSpeed = 0;
    std::shared_ptr<Platform::Material> glowMaterial;
    COMPONENT(CCrateOpeningItemHolder, Platform::Component, glass, elementHolder, elementPedestal, elementGlow,
              glassParticle)
};

}  // namespace Brinmoor
