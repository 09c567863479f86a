/*
 * Loads vehicle models onto the podium and, when the won vehicle is already owned, dissolves it
 * into the screws paid instead. Requests pass through SetPodiumVehicleInternal, wait or load at
 * once, and end in OnModelArrived, which builds the model. requestVehicle is the latest wish and
 * loadedVehicle the one being loaded or shown; isLoading and isFinalVehicle hold back requests
 * that are not forced. The dissolve runs in routines that change material copies shared by
 * successive models, so ReleaseReward stops the routines before it lets the model go.
 */
#include "game/crates/scene/CCrateOpeningPodiumVehicle.h"

#include "engine/base/CDebug.h"
#include "game/core/base/CLayers.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/crates/scene/CCrateOpeningItemBase.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningRewardModels.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "platform/motion/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/rules/CCrateRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningPodiumVehicle)

namespace {

/// The podium's model stands still: no turning wheels, no blurred ones, only its smoke.
constexpr VehicleAttributes podiumAttributes{
    .canRotateWheels = false, .particleType = EParticleType::Smoke, .useMotionBlurWheels = false};

}  // namespace

void CCrateOpeningPodiumVehicle::ChangeState(ECrateOpeningState state) {
    CCrateOpeningPodiumBase::ChangeState(state);
    CCrateOpeningWheelBase* const wheel = Wheel();
    if (!wheel)
        return;
    switch (state) {
    case ECrateOpeningState::PlayerMovement:
        // Cleared before the request, which would otherwise be turned down because the won vehicle
        // still holds the podium.
        isFinalVehicle = false;
        if (const CCrateOpeningItemBase* const middle = wheel->MiddleItem())
            SetPodiumVehicleInternal(EVehicleId(middle->Id), {});
        break;
    case ECrateOpeningState::Transition:
    case ECrateOpeningState::Shard:
    case ECrateOpeningState::ShardFinal:
        // Forced and loaded at once, so the won vehicle replaces whatever is waiting or loading.
        // From then on isFinalVehicle keeps ordinary requests from replacing it.
        SetPodiumVehicleInternal(EVehicleId(wheel->Manager().GetRewardId()),
                                 {.rotation = FromEuler({0, WonVehicleYaw, 0}), .async = false, .force = true});
        isFinalVehicle = true;
        break;
    case ECrateOpeningState::Showcase:
        // In exactly this case the showcase state opens no vehicle showcase: the dissolve opens the compensation's.
        if (IsCompensated()) {
            SetPodiumScrewCompensation();
            Start(DissolveVehicle());
        }
        break;
    case ECrateOpeningState::Reset: ResetScrewCompensation(); break;
    default: break;
    }
}

// The base calls ReleaseReward, which removes the vehicle and the screws. The animator is sent to
// the end of its reset state, so the next visit does not see the reset play.
void CCrateOpeningPodiumVehicle::Release() {
    CCrateOpeningPodiumBase::Release();
    if (screwCompensationAnimator && screwCompensationAnimator->IsActiveAndEnabled())
        PlayCompensationState(AnimatorResetState, 1);
    isFinalVehicle = false;
    isLoading = false;
}

void CCrateOpeningPodiumVehicle::OnMiddleItemChange(CCrateOpeningItemBase* item) {
    CCrateOpeningWheelBase* const wheel = Wheel();
    if (!item || !wheel || wheel->StateType() != ECrateOpeningState::PlayerMovement)
        return;
    SetPodiumVehicleInternal(EVehicleId(item->Id), {});
}

// A request that is turned down, for example because this vehicle is already shown, never calls
// onComplete.
void CCrateOpeningPodiumVehicle::SetPodiumVehicle(EVehicleId vehicle, Action onComplete) {
    SetPodiumVehicleInternal(vehicle, {.rotation = noRotation, .onComplete = std::move(onComplete)});
}

void CCrateOpeningPodiumVehicle::Preload() {
    CCrateOpeningWheelBase* const wheel = Wheel();
    if (!wheel)
        return;
    for (const CCrateOpeningItemBase* const item : wheel->AllItems()) {
        const EVehicleId vehicle = EVehicleId(item->Id);
        // Several items can carry the same vehicle; the set lets each be asked for once, also over
        // repeated calls.
        if (!preloadedVehicles.insert(vehicle).second)
            continue;
        const std::shared_ptr<CConfigVehicle> config = GetVehicleConfig(vehicle);
        // Nothing is done with the model here: the load goes through the same temporary cache that
        // Load asks later.
        if (config && config->MenuModel().Object.IsAssigned())
            LoadModel(vehicle, true, {this, [](Node*) {}});
    }
}

void CCrateOpeningPodiumVehicle::SetPodiumVehicleInternal(EVehicleId vehicle, SRequest request) {
    // Recorded before the check, so that a request turned down during a load is still found by
    // WaitAndLoad or OnModelArrived.
    requestVehicle = vehicle;
    // Requests while one waits or loads are only remembered; the latest is served when that ends.
    if (!request.force && (isLoading || vehicle == loadedVehicle || isFinalVehicle || !IsActiveAndEnabled()))
        return;
    // Comes before the new values are set, because ReleaseReward clears isLoading and
    // loadedVehicle.
    ReleaseReward();
    isLoading = true;
    loadedVehicle = vehicle;
    const std::shared_ptr<CConfigVehicle> config = GetVehicleConfig(vehicle);
    // Only logged: Load still runs, and the null model it gets without a config ends the loading
    // state and calls onComplete.
    if (!config || !config->MenuModel().Object.IsAssigned())
        OrvelEngine::CDebug::LogError(fmt::format("{} model is not assigned in vehicle config", EnumName(vehicle)));
    waitingRoutine.Stop();
    if (request.force)
        Load(vehicle, std::move(request));
    else
        waitingRoutine = Start(WaitAndLoad(vehicle, std::move(request)));
}

// Saves loading vehicles that are only passed by. If A starts the wait and B and C follow during
// it, only requestVehicle changes; when it ends, A is skipped and C starts a wait of its own.
Routine CCrateOpeningPodiumVehicle::WaitAndLoad(EVehicleId vehicle, SRequest request) {
    co_await WaitSeconds(VehicleLoadingDelay);
    // Cleared before the calls below, since a new request may store the handle of its own wait
    // here.
    waitingRoutine = {};
    if (loadedVehicle == requestVehicle) {
        Load(vehicle, std::move(request));
    } else {
        // The player moved on while it waited.
        isLoading = false;
        SetPodiumVehicleInternal(requestVehicle, std::move(request));
    }
}

// With `async` false the model arrives before this returns, which ResetScrewCompensation relies
// on.
void CCrateOpeningPodiumVehicle::Load(EVehicleId vehicle, SRequest request) {
    LoadModel(vehicle, request.async,
              {this, [this, vehicle, request](Node* original) { OnModelArrived(vehicle, request, original); }});
}

void CCrateOpeningPodiumVehicle::OnModelArrived(EVehicleId vehicle, SRequest request, Node* original) {
    if (!Owner().IsActive())
        return;
    // The wish changed during the load, so this model is dropped and the latest one requested with
    // the same options.
    if (loadedVehicle != requestVehicle || requestVehicle != vehicle) {
        isLoading = false;
        SetPodiumVehicleInternal(requestVehicle, std::move(request));
        return;
    }
    if (!original) {
        // Nothing to show; the bundles have logged why.
        isLoading = false;
        if (request.onComplete)
            request.onComplete();
        return;
    }

    Node& model = Instantiate(*original, rewardHolder ? rewardHolder.Get() : &Owner());
    // A world rotation, so the won vehicle faces the same way however far the podium has turned.
    if (request.rotation)
        model.SetRotation(*request.rotation);
    const std::shared_ptr<CConfigVehicle> config = GetVehicleConfig(vehicle);
    // The size and height from the config are only the start; the fitting below measures the model
    // with them applied. Without a config they are 1 and 0.
    model.SetLocalScale(Vec3(config ? config->PodiumScale() : 1.0f));
    model.SetLocalPosition(Vec3(0, config ? config->PodiumYOffset() : 0.0f, 0));

    // Drawn with the podium's dissolving copies of their materials, so that the dissolve touches no other user of
    // them; a part that is not drawn with `lit` keeps its own look and does not dissolve.
    vehicleRenderers.clear();
    vehicleMaterials.clear();
    for (MeshRenderer* const renderer : model.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->Owner().layer = CLayer::PlanarReflection;
        renderer->Component::SetEnabled(true);
        vehicleRenderers.emplace_back(renderer);
        // No material of its own draws it with the default, which is `lit`.
        const std::shared_ptr<Material> copy =
            DissolveCopy(renderer->material ? renderer->material : Material::Require(MeshRenderer::defaultMaterial));
        if (!copy)
            continue;
        // Parts that share a material share its copy, which is listed once so that the dissolve
        // sets it once per frame.
        if (std::ranges::find(vehicleMaterials, copy) == vehicleMaterials.end())
            vehicleMaterials.push_back(copy);
        renderer->material = copy;
    }
    // The copies serve every model in turn: this one starts whole, however the last one ended.
    for (const std::shared_ptr<Material>& material : vehicleMaterials) {
        material->SetFloat(DissolveSlider, 0);
        material->SetFloat(SlideTextureIntensity, 0);
    }
    if (CVehicleModelController* const controller = model.Get<CVehicleModelController>()) {
        controller->Init(podiumAttributes);
        vehicleReward = controller;
    } else {
        vehicleReward = nullptr;
    }
    // Measured once the controller has chosen which of the model's parts show, in the holder's units. The holder is
    // upright, so the model's upright is the podium's axis, about which it turns. The podium's units come to the
    // holder's through the scales between them alone: the scene may arrive scaled, or not yet in its place.
    float holderScale = 1;
    // Multiplies the scales from the holder up to, but without, the podium's own node. Scales of 2
    // and 1.5 give 3, so a reach of 6 becomes 2 in the holder's units. Only x is read, so these
    // nodes need even scales.
    for (const Node* node = model.Parent(); node && node != &Owner(); node = node->Parent())
        holderScale *= node->LocalScale().x;
    FitModelReach(model, holderScale > 0 ? maxVehicleReach / holderScale : 0);
    StandModelOnItsLowestPoint(model);
    // An earlier load of the same vehicle can arrive after a forced one has placed its model. The
    // older copy then goes, so that one model stands on the podium.
    if (vehicleNode)
        vehicleNode->Destroy();
    vehicleNode = &model;
    // Cleared before onComplete, so that the callback can request another vehicle.
    isLoading = false;
    if (request.onComplete)
        request.onComplete();
}

Node* CCrateOpeningPodiumVehicle::VehicleModel() const {
    return vehicleNode.Get();
}

// ShowScrews needs the list and the renderer to hide the screws and give the material back, so
// both are cleared only after it.
void CCrateOpeningPodiumVehicle::ReleaseReward() {
    CCrateOpeningPodiumBase::ReleaseReward();
    waitingRoutine = {};
    ReleaseVehicle();
    ShowScrews(false);
    screwCompensationRewards.clear();
    screwCompensationRenderer = nullptr;
    isLoading = false;
    loadedVehicle = EVehicleId::None;
}

void CCrateOpeningPodiumVehicle::ReleaseVehicle() {
    if (vehicleNode) {
        // The material copies outlive the model, so a half-finished dissolve is taken off them
        // here.
        if (!isLoading)
            UpdateVehicleDissolveUniforms(0, 0);
        vehicleNode->Destroy();
    }
    vehicleNode = nullptr;
    vehicleReward = nullptr;
    vehicleRenderers.clear();
    vehicleMaterials.clear();
}

// A queued reward goes before the data of the opening; without either the list is empty.
std::vector<SCurrency> CCrateOpeningPodiumVehicle::CompensationList() const {
    const CCrateOpeningWheelBase* const wheel = Wheel();
    if (!wheel)
        return {};
    if (wheel->Manager().QueuedReward)
        return wheel->Manager().QueuedReward->CurrencyCompensation;
    return wheel->CrateOpeningData() ? wheel->CrateOpeningData()->CurrencyCompensation : std::vector<SCurrency>();
}

// True only for a real opening, not a mere showcase, whose vehicle the player owns and for which
// there is something to pay out.
bool CCrateOpeningPodiumVehicle::IsCompensated() const {
    const CCrateOpeningWheelBase* const wheel = Wheel();
    return wheel && wheel->CrateOpeningData() && !wheel->CrateOpeningData()->ShowcaseOnly &&
           wheel->Manager().OwnsVehicle(EVehicleId(wheel->Manager().GetRewardId())) && !CompensationList().empty();
}

void CCrateOpeningPodiumVehicle::SetPodiumScrewCompensation() {
    // Gives back the screws of an earlier compensation while the old list still names them.
    ShowScrews(false);
    const std::vector<SCurrency> list = CompensationList();
    // Sized like the list with empty entries, so index j means the same in both even when a model
    // is missing.
    screwCompensationRewards.assign(list.size(), nullptr);
    CCrateOpeningWheelBase* const wheel = Wheel();
    ICrateOpeningRewardModels* const models = RewardModels();
    if (wheel && models && wheel->Type() == ECrateOpeningType::Vehicle) {
        for (size_t j = 0; j < list.size(); ++j) {
            const ERarity rarity = CConfigStaticRewards::GetRarityFromScrew(list[j].Id);
            const CCrateOpeningItemScrew* const screw = models->GetScrew(CCrateRules::ScrewId(rarity, EScrewSize::M));
            Node* const model = screw ? screw->Reward.Get() : nullptr;
            if (!model)
                continue;
            // One screw stands on the single spot, two on the double spots 0 and 1. A screw beyond
            // the double spots is still shown, but stays where it hangs.
            Node* const spot = list.size() == 1 ? screwCompensationSingleTransform.Get()
                               : j < screwCompensationDoubleTransforms.size()
                                   ? screwCompensationDoubleTransforms[j].Get()
                                   : nullptr;
            if (spot)
                model->SetParent(spot, Keep::LocalPose);
            screwCompensationRewards[j] = model;
        }
    }
    ShowScrews(true);
}

void CCrateOpeningPodiumVehicle::ShowScrews(bool state) {
    if (!state) {
        // The borrowed screws get their own material back as they go.
        if (screwCompensationRenderer && screwOwnMaterial)
            screwCompensationRenderer->material = screwOwnMaterial;
        screwOwnMaterial = nullptr;
        for (const Ref<Node>& screw : screwCompensationRewards)
            if (screw)
                screw->SetActive(false);
        return;
    }
    for (const Ref<Node>& screw : screwCompensationRewards)
        if (screw)
            screw->SetActive(true);
    // Only the first screw's renderer gets the dissolving material; the others keep their look.
    screwCompensationRenderer = nullptr;
    if (!screwCompensationRewards.empty() && screwCompensationRewards.front())
        screwCompensationRenderer = screwCompensationRewards.front()->GetInChildren<MeshRenderer>();
    if (!screwCompensationRenderer)
        return;
    // A screw without a material is drawn with the default, so that is what gets copied and later
    // put back.
    std::shared_ptr<const Material> own = screwCompensationRenderer->material;
    if (!own)
        own = Material::Require(MeshRenderer::defaultMaterial);
    screwMaterial = DissolveCopy(own);
    if (screwMaterial) {
        // Also serves as the sign that the screw wears the copy: ShowScrews(false) restores the
        // material only when this is set, and UpdateScrewDissolveUniforms does nothing without it.
        screwOwnMaterial = std::const_pointer_cast<Material>(own);
        screwMaterial->SetFloat(DissolveSlider, 0);
        screwMaterial->SetFloat(SlideTextureIntensity, 0);
        screwCompensationRenderer->material = screwMaterial;
    }
}

// Waits for the model, then starts the vehicle's and the screws' dissolve side by side. A list of
// one plays the single state, a longer one the double state.
Routine CCrateOpeningPodiumVehicle::DissolveVehicle() {
    co_await Until([this] { return vehicleNode && !isLoading; });
    const std::vector<SCurrency> list = CompensationList();
    PlayCompensationState(list.size() == 1 ? AnimatorSingleState : AnimatorDoubleState);
    Start(VehicleDissolve());
    Start(ScrewDissolve());
}

Routine CCrateOpeningPodiumVehicle::VehicleDissolve() {
    PlayDecompose(1);
    float t = 0;
    bool second = false;
    bool third = false;
    while (t < VehicleDissolveDuration) {
        t += Time::Delta();
        // The exchange sets the flag as it reads it, so each sound plays once, in the first frame
        // past its time.
        if (t > 0.6f && !std::exchange(second, true))
            PlayDecompose(2);
        if (t > 1.6f && !std::exchange(third, true))
            PlayDecompose(3);
        // Halfway through, the slider is at 0.5 and the intensity at 1; they end at about 1 and 2,
        // a little above when the last frame oversteps the duration.
        UpdateVehicleDissolveUniforms(t / VehicleDissolveDuration, 2 * t / VehicleDissolveDuration);
        co_await NextFrame();
    }
    CCrateOpeningWheelBase* const wheel = Wheel();
    // Opened only after the loop, so the menu appears once the vehicle has dissolved. The list is
    // read again at that moment.
    if (wheel && wheel->Manager().Menus()) {
        const std::vector<SCurrency> list = CompensationList();
        wheel->Manager().Menus()->OpenShowcaseScrewCompensation(wheel->CrateOpeningData(), list);
    }
    co_await NextFrame();
}

// Starts one second after the vehicle's dissolve. The intensity is the time left in seconds, so it
// falls evenly to about zero, while the slider stays at 0.
Routine CCrateOpeningPodiumVehicle::ScrewDissolve() {
    co_await WaitSeconds(1);
    float t = 0;
    while (t < ScrewDissolveDuration) {
        t += Time::Delta();
        UpdateScrewDissolveUniforms(ScrewDissolveDuration - t);
        co_await NextFrame();
    }
    co_await NextFrame();
}

// Plays the exchange backwards: the screws fade and a vehicle forms again. Without screws on the
// podium there is nothing to undo.
void CCrateOpeningPodiumVehicle::ResetScrewCompensation() {
    if (screwCompensationRewards.empty())
        return;
    CCrateOpeningWheelBase* const wheel = Wheel();
    const CCrateOpeningItemBase* const middle = wheel ? wheel->MiddleItem() : nullptr;
    if (middle && EVehicleId(middle->Id) != loadedVehicle) {
        // The forced request below runs ReleaseReward, which hides the screws and empties their
        // list. The copy lets them be shown again until ResetDissolve has finished.
        std::vector<Ref<Node>> kept = screwCompensationRewards;
        SetPodiumVehicleInternal(EVehicleId(middle->Id), {.async = false, .force = true});
        // The new model arrives whole and is already there, as it was loaded at once. It is set to
        // fully dissolved so that it does not flash up before the routine brings it in.
        UpdateVehicleDissolveUniforms(1, 1);
        screwCompensationRewards = std::move(kept);
        ShowScrews(true);
    }
    PlayCompensationState(AnimatorResetState);
    // Started after the request, because ReleaseReward stops all routines.
    Start(ResetDissolve());
}

Routine CCrateOpeningPodiumVehicle::ResetDissolve() {
    PlayDecompose(1);
    float t = 0;
    while (t < VehicleDissolveDuration) {
        t += Time::Delta();
        // The slider falls over the whole duration, the intensity by one per second from 2: after
        // half a second it is 1.5. Both stop at 0, even when the last frame oversteps.
        UpdateVehicleDissolveUniforms(std::max(1 - t / VehicleDissolveDuration, 0.0f), std::max(2 - t, 0.0f));
        co_await NextFrame();
    }
    // Hidden before the list is cleared, so that the first screw gets its own material back.
    ShowScrews(false);
    screwCompensationRewards.clear();
    screwCompensationRenderer = nullptr;
    co_await NextFrame();
}

// Does nothing during a load, when the listed materials may not yet belong to the model to come.
void CCrateOpeningPodiumVehicle::UpdateVehicleDissolveUniforms(float slider, float intensity) {
    if (!vehicleNode || isLoading)
        return;
    for (const std::shared_ptr<Material>& material : vehicleMaterials) {
        material->SetFloat(DissolveSlider, slider);
        material->SetFloat(SlideTextureIntensity, intensity);
    }
}

void CCrateOpeningPodiumVehicle::UpdateScrewDissolveUniforms(float intensity) {
    if (screwCompensationRenderer && screwOwnMaterial && screwMaterial)
        screwMaterial->SetFloat(SlideTextureIntensity, intensity);
}

// Time 0 plays the state from its start and 1 puts it at its end. A missing animator, machine or
// state is passed over.
void CCrateOpeningPodiumVehicle::PlayCompensationState(std::string_view state, float normalizedTime) {
    if (screwCompensationAnimator && screwCompensationAnimator->machine &&
        screwCompensationAnimator->HasState(std::string(state)))
        screwCompensationAnimator->Play(std::string(state), 0, normalizedTime);
}

void CCrateOpeningPodiumVehicle::PlayDecompose(int stage) const {
    if (const CCrateOpeningWheelBase* const wheel = Wheel())
        wheel->Manager().PlaySound(stage == 1   ? EAudioSound::ModelDecompose1
                                   : stage == 2 ? EAudioSound::ModelDecompose2
                                                : EAudioSound::ModelDecompose3);
}

// Can be null, so callers check the result before they read from it.
std::shared_ptr<CConfigVehicle> CCrateOpeningPodiumVehicle::GetVehicleConfig(EVehicleId vehicle) const {
    const CResources* const resources = CResources::Instance();
    return resources ? resources->Vehicles().GetConfig(vehicle, false) : nullptr;
}

// Reports through `arrived` in each case: with null at once when the game or config is missing,
// before returning for a direct load, and later for an async one.
void CCrateOpeningPodiumVehicle::LoadModel(EVehicleId vehicle, bool async, Callback<Node*> arrived) {
    const std::shared_ptr<CConfigVehicle> config = GetVehicleConfig(vehicle);
    if (!Game() || !config) {
        arrived(nullptr);
        return;
    }
    CBundleManager& bundles = Game()->BundleManager();
    if (async)
        bundles.LoadItemAsync<Node>(
            config->MenuModel(), {this, [arrived](Node* original, const std::shared_ptr<void>&) { arrived(original); }},
            OrvelEngine::EBundleCacheType::TemporaryCache);
    else
        arrived(bundles.LoadItem<Node>(config->MenuModel(), OrvelEngine::EBundleCacheType::TemporaryCache));
}

// Returns the same copy for the same original each time, so showing a vehicle again makes no new
// materials. Null means that the part has to keep its own material.
std::shared_ptr<Material> CCrateOpeningPodiumVehicle::DissolveCopy(const std::shared_ptr<const Material>& original) {
    // The dissolve lights as `lit` does, so it can stand only for a material of that shader, whose values it takes.
    if (!original || original->GetShader().name != LitShader)
        return nullptr;
    for (const SDissolveCopy& made : dissolveCopies)
        if (made.original == original)
            return made.copy;
    std::shared_ptr<Material> copy = MakeDissolveMaterial();
    if (!copy)
        return nullptr;
    // Assigns only the base part of the material, so what Material itself holds stays that of the
    // dissolve. Blend and order are therefore taken over separately.
    static_cast<ShaderValues&>(*copy) = *original;
    if (original->IsTransparent())
        copy->blend = original->Pass().blend;
    copy->order = original->order;
    // Set after the assignment, which could have replaced them with values of the original.
    copy->SetFloat(DissolveSlider, 0);
    copy->SetFloat(SlideTextureIntensity, 0);
    dissolveCopies.push_back({original, copy});
    return copy;
}

// A copy, so that the values set for one vehicle do not reach the shared dissolve material.
std::shared_ptr<Material> CCrateOpeningPodiumVehicle::MakeDissolveMaterial() const {
    return Material::Require(DissolveMaterial)->Copy();
}

}  // namespace Brinmoor
