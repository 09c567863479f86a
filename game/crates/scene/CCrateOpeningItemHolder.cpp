/*
 * Carries one item's model on a pedestal and runs its glow, its hop and its glass case. Init must
 * come first, since it stores the wheel and gathers the renderers and the glow material that the
 * rest work on; SetReward then prepares the pedestal for each new item. SetRewardState only starts
 * a glow fade, which OnUpdate carries out frame by frame, while Hop leaves the position to a
 * tween. Glass states come from the wheel's manager by vehicle id.
 */
#include "game/crates/scene/CCrateOpeningItemHolder.h"

#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningGlass)
DEFINE_COMPONENT(CCrateOpeningItemHolderGlass)
DEFINE_COMPONENT(CCrateOpeningItemHolder)

namespace {

const ShaderName emissiveIntensity = "_EmissiveIntensity";
const ShaderName emissiveTint = "_EmissiveTint";
const ShaderName tintColor = "_TintColor";
const ShaderName tintMul = "_TintMul";

// Converts by number, so both enums must give a state the same value: 3 has to mean Half in each.
constexpr ECrateOpeningGlassState GlassOf(EVehicleGlassState state) {
    return ECrateOpeningGlassState(int(state));
}

}  // namespace

void CCrateOpeningGlass::Init() {
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    SetState(false);
}

void CCrateOpeningGlass::SetState(bool state) {
    for (MeshRenderer* const renderer : renderers)
        renderer->SetEnabled(state);
}

void CCrateOpeningItemHolderGlass::Init() {
    collection.clear();
    for (const Ref<CCrateOpeningGlass>& glass : data) {
        if (!glass)
            continue;
        glass->Init();
        // The first glass of a type wins; a later one with the same type is hidden by its Init but
        // stays out of the collection, so the state changes below never show it.
        collection.try_emplace(glass->Type(), glass.Get());
    }
    SetState(ECrateOpeningGlassState::None);
}

void CCrateOpeningItemHolderGlass::SetState(ECrateOpeningGlassState pState) {
    state = pState;
    for (const auto& [type, glass] : collection)
        glass->SetState(type == state);
    for (const Ref<MeshRenderer>& renderer : baseRenderers)
        if (renderer)
            renderer->SetEnabled(state != ECrateOpeningGlassState::None);
}

Node* CCrateOpeningItemHolderGlass::GetParticleTransform(ECrateOpeningGlassState pState) const {
    const auto found = collection.find(pState);
    return found == collection.end() ? nullptr : found->second->ParticleTransform();
}

void CCrateOpeningItemHolder::Init(CCrateOpeningWheelBase& pWheel, int yaw) {
    wheel = &pWheel;
    // Gathered once, inactive ones included, so a model parented here later is not in the list
    // that SetState switches.
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    if (glass)
        glass->Init();
    rotation = rotation * FromEuler({0, float(yaw), 0});
    Owner().SetLocalRotation(rotation);
    if (elementGlow) {
        // Called before the pointer is taken, so that glowMaterial is the material this renderer
        // draws with from here on.
        elementGlow->OwnMaterial();
        glowMaterial = elementGlow->material;
        elementGlow->SetEnabled(false);
    }
    rewardId = -1;
    ResetGlowValues();
}

void CCrateOpeningItemHolder::SetReward(CCrateOpeningItemBase& item) {
    rewardId = item.Id;
    elementReward = item.Reward.Get();
    if (elementReward && elementHolder)
        elementReward->SetParent(elementHolder.Get(), Keep::LocalPose);
    SetRarityColor(item.Rarity);
    if (elementGlow)
        elementGlow->SetEnabled(false);
    // Cleared before ResetGlowValues, which reads it: the new item starts dark at once instead of
    // inheriting the last one's fade.
    glowState = false;
    fading = false;
    ResetGlowValues();
    if (!glass)
        return;
    const auto* const vehicle = dynamic_cast<const CCrateOpeningItemVehicle*>(&item);
    // Only a vehicle can stand under glass; a screw or special item, or a pedestal without a
    // wheel, gets None.
    glass->SetState(vehicle && wheel ? GlassOf(wheel->Manager().GetVehicleGlassState(vehicle->Vehicle()))
                                     : ECrateOpeningGlassState::None);
}

void CCrateOpeningItemHolder::SetRarityColor(ERarity rarity) {
    const CResources* const resources = CResources::Instance();
    // Without the tables or a row for this rarity, the previous colours stay.
    if (!resources)
        return;
    const std::shared_ptr<CConfigRarity> config = resources->Rarity().GetConfig(rarity);
    if (!config)
        return;
    if (elementPedestal)
        elementPedestal->values.SetColor(emissiveTint, config->RarityColorCrateOpening());
    if (glowMaterial)
        glowMaterial->SetColor(tintColor, config->RarityGlowColor());
}

void CCrateOpeningItemHolder::ResetGlowValues() {
    SetIntensity(glowState ? 1.0f : 0.0f);
}

void CCrateOpeningItemHolder::SetIntensity(float intensity) {
    if (glowMaterial)
        glowMaterial->SetFloat(tintMul, intensity);
    // Maps 0 to 0.6, 0.5 to 0.75 and 1 to 0.9, so the pedestal still shines when its glow is out.
    if (elementPedestal)
        elementPedestal->values.SetFloat(emissiveIntensity, TintMinIntensity + TintIntensityWidth * intensity);
}

float CCrateOpeningItemHolder::GlowIntensity() const {
    return glowMaterial ? glowMaterial->GetFloat(tintMul) : 0;
}

float CCrateOpeningItemHolder::PedestalIntensity() const {
    return elementPedestal ? elementPedestal->values.GetFloat(emissiveIntensity) : 0;
}

ECrateOpeningGlassState CCrateOpeningItemHolder::GlassState() const {
    return glass ? glass->State() : ECrateOpeningGlassState::None;
}

float CCrateOpeningItemHolder::FadeDuration() const {
    // The faster the turntable turns, the shorter the fade, down to a quarter at 40 degrees a second.
    return TintChangeDuration / std::clamp(std::abs(currentSpeed) * 0.1f, 1.0f, 4.0f);
}

void CCrateOpeningItemHolder::SetRewardState(bool state) {
    // Repeated calls with the same state must not restart a running fade.
    if (state == glowState)
        return;
    glowState = state;
    if (state && elementGlow)
        elementGlow->SetEnabled(true);
    fading = true;
    fadeElapsed = 0;
}

void CCrateOpeningItemHolder::OnUpdate() {
    if (!fading)
        return;
    fadeElapsed += Time::Delta();
    // The duration is read anew each frame, so a change of speed takes effect in mid-fade. At
    // speed 20 a fade lasts 0.3 / 2 = 0.15 s; after 0.06 s progress is 0.4, which gives intensity
    // 0.4 when lighting up and 0.6 when going out.
    const float progress = std::clamp(fadeElapsed / FadeDuration(), 0.0f, 1.0f);
    SetIntensity(glowState ? progress : 1 - progress);
    if (progress < 1)
        return;
    // The renderer goes off only once the fade out has ended; earlier, the glow would vanish
    // instead of dimming.
    if (!glowState && elementGlow)
        elementGlow->SetEnabled(false);
    fading = false;
}

void CCrateOpeningItemHolder::Hop(Vec3 target) {
    Node& node = Owner();
    // Taken by value, since the node's own position changes with every step. From 0 to a target 10
    // away, progress 0.5 puts the pedestal 5 along and 1 up.
    const Vec3 start = node.LocalPosition();
    tween = Tweens::Run(*this, AnimationDuration, [&node, start, target](float progress) {
        // One hop of height 1 on the way.
        const float arc = std::sin(progress * std::numbers::pi_v<float>);
        node.SetLocalPosition(start + (target - start) * progress + Vec3(0, arc, 0));
    });
}

void CCrateOpeningItemHolder::Animate() {
    // Local positions are in the parent's axes, so the forward direction is turned by the
    // pedestal's rotation first; yaw 0 gives (0, 0, 10).
    Hop(rotation * Vec3(0, 0, 1) * AnimationMoveDistance);
}

void CCrateOpeningItemHolder::ResetAnimation() {
    ResetGlowValues();
    // The hop away is ended before the hop back starts, so that two tweens never write the
    // position together and the way back begins from a settled place.
    if (tween.IsActive()) {
        tween.Complete();
        tween.Kill();
    }
    Hop(Vec3(0));
}

void CCrateOpeningItemHolder::UpdateGlass(int32_t pRewardId) {
    // Only the pedestal that holds this id reacts.
    if (pRewardId != rewardId || !glass || !wheel)
        return;
    const int state = int(wheel->Manager().GetVehicleGlassState(EVehicleId(pRewardId)));
    // The shards burst at the glass for the manager's state, before the case moves on to the next
    // one.
    if (Node* const point = glass->GetParticleTransform(ECrateOpeningGlassState(state)); point && glassParticle) {
        glassParticle->Owner().SetPosition(point->Position());
        glassParticle->Play();
    }
    // One quarter breaks off: Half (3) becomes OneQuarter (4), and OneQuarter would become 5, past
    // the last state, so the case goes to None.
    glass->SetState(state + 1 > int(ECrateOpeningGlassState::OneQuarter) ? ECrateOpeningGlassState::None
                                                                         : ECrateOpeningGlassState(state + 1));
}

void CCrateOpeningItemHolder::DisableGlass() {
    if (glass)
        glass->SetState(ECrateOpeningGlassState::None);
}

void CCrateOpeningItemHolder::SetState(bool state) {
    // This also switches on glass variants and the glow where they lie below this node, which is
    // why both are set again afterwards.
    for (MeshRenderer* const renderer : renderers)
        renderer->SetEnabled(state);
    if (!state)
        return;
    // The glass and the glow keep what they showed.
    if (glass)
        glass->SetState(glass->State());
    if (elementGlow)
        elementGlow->SetEnabled(glowState || fading);
}

void CCrateOpeningItemHolder::Release() {
    // The old vehicle's id no longer matches in UpdateGlass. The model itself is not moved here;
    // the item's own Release parks it in the pool.
    rewardId = -1;
    elementReward = nullptr;
    Owner().SetLocalPosition(Vec3(0));
    if (tween.IsActive())
        tween.Kill();
    ResetGlowValues();
    if (elementGlow)
        elementGlow->SetEnabled(false);
    SetRarityColor(ERarity::Common);
    if (glass)
        glass->SetState(ECrateOpeningGlassState::None);
}

}  // namespace Brinmoor
