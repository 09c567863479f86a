/*
 * Runs the film as one coroutine, from InitData to Release. InitData switches the set on, asks for
 * the model and starts the routine; the model arrives on its own time, and the film doesn't wait
 * for it. The film's natural end and the skip both give the set back under a full black screen,
 * then report completion, then fade out and release. OnDisable is the abrupt way out and reports
 * nothing. The flag `cameraTaken` and the routine handle tell these paths what is still to be
 * undone.
 */
#include "game/crates/film/CCrateOpeningShowcaseManager.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "engine/render/CPlanarReflections.h"
#include "game/core/base/CLayers.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CPostProcessControllerQuenta.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/crates/film/CUiCrateOpeningShowcase.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <map>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningShowcaseManager)

SCENE_OBJECT(CrateOpening, CCrateOpeningShowcaseManager, ICrateOpeningVehicleShowcase);

namespace {

/// The film's model stands still and shows only its smoke.
constexpr VehicleAttributes showcaseAttributes{
    .canRotateWheels = false, .particleType = EParticleType::Smoke, .useMotionBlurWheels = false};

// Null when any link of the chain is missing; the film then leaves the reflection point alone.
OrvelEngine::CPlanarReflections* Reflections(CCameraController* cameras) {
    CPostProcessControllerQuenta* const post = cameras ? cameras->PostProcessController() : nullptr;
    return post ? post->PlanarReflections() : nullptr;
}

}  // namespace

void CCrateOpeningShowcaseManager::Construct(CCrateOpeningManager& pManager, CCameraController* pCameraController,
                                             ICrateOpeningMenus* pMenus, CUiCrateOpeningShowcase& pShowcaseScreen,
                                             CBaseGame* game) {
    manager = &pManager;
    cameraController = pCameraController;
    menuManager = pMenus;
    showcaseScreen = pShowcaseScreen;
    // Without a game there is no bundle manager: LoadVehicle then loads nothing and the film runs
    // without a model.
    bundles = game ? &game->BundleManager() : nullptr;
}

void CCrateOpeningShowcaseManager::Initialize() {
    animator = Owner().Get<Animator>();
    animatorStates.clear();
    if (animator)
        for (const EVehicleShowcaseAnimation move : EnumValues<EVehicleShowcaseAnimation>()) {
            // The enum's name has to match the animator's state name exactly. A move without such
            // a state is left out of the map, and the film later skips it.
            const std::string state(EnumName(move));
            if (move != EVehicleShowcaseAnimation::None && animator->HasState(state))
                animatorStates.emplace(move, state);
        }
    Owner().SetActive(false);
    // The backdrop gets a material of its own, because InitData recolours it for each vehicle and
    // a shared one would carry the tint to its other users.
    if (skyBoxRenderer)
        material = skyBoxRenderer->material ? skyBoxRenderer->material->Copy()
                                            : Material::Require(MeshRenderer::defaultMaterial)->Copy();
    if (skyBoxRenderer)
        skyBoxRenderer->material = material;
}

void CCrateOpeningShowcaseManager::Dispose() {
    material = nullptr;
}

void CCrateOpeningShowcaseManager::InitData(EVehicleId vehicle, Action onComplete) {
    // Has to come before the load: OnModelArrived throws away a model that arrives while this node
    // is inactive.
    Owner().SetActive(true);
    const CResources* const resources = CResources::Instance();
    const CConfigStaticVehicleItem* const row = CConfigStatic::Vehicles().GetVehicle(vehicle);
    // If the row, the rarity or the material is missing, the backdrop keeps the tint of the film
    // before.
    if (const auto rarity = resources && row ? resources->Rarity().GetConfig(row->Rarity) : nullptr; rarity && material)
        material->SetColor(TintColor, rarity->RarityColorSkyBox());
    LoadVehicle(vehicle);
    // Stored before the routine starts, since a film without moves calls Complete before its first
    // wait.
    completeAction = std::move(onComplete);
    routine = Start(PlayVehicleShowcase(vehicle));
}

void CCrateOpeningShowcaseManager::LoadVehicle(EVehicleId vehicle) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    // Counted up even when nothing can be loaded, so that an older load still on its way is
    // outdated too. If film A asks with 1 and film B with 2, A's model arrives with 1, no longer
    // equals `loadRequest`, and is ignored.
    const uint32_t request = ++loadRequest;
    if (!config || !bundles) {
        if (!config)
            OrvelEngine::CDebug::LogError(fmt::format("The vehicle {} has no presentation", EnumName(vehicle)));
        return;
    }
    const float scale = config->PodiumScale();
    const float yOffset = config->PodiumYOffset();
    bundles->LoadItemAsync<Node>(config->MenuModel(),
                                 {this,
                                  [this, request, scale, yOffset](Node* original, const std::shared_ptr<void>&) {
                                      if (request == loadRequest)
                                          OnModelArrived(original, scale, yOffset);
                                  }},
                                 OrvelEngine::EBundleCacheType::TemporaryCache);
}

void CCrateOpeningShowcaseManager::OnModelArrived(Node* original, float scale, float yOffset) {
    // A film that is over, or never was, has no use for it.
    if (!original || !Owner().IsActive())
        return;
    // A model left from an earlier film goes before the new one takes its place.
    if (Node* const old = showcaseObject.Get())
        old->Destroy();
    Node& model = Instantiate(*original, modelHolder.Get());
    model.SetLocalScale(Vec3(scale));
    model.SetLocalPosition({0, yOffset, 0});
    // One private copy per material, shared by the renderers that shared it, so that nothing done to the film's model
    // reaches the models on the podium or in the traffic.
    std::map<const Material*, std::shared_ptr<Material>> copies;
    model.VisitTree(Search::IncludeInactive, [this, &copies](Node& node) {
        MeshRenderer* const renderer = node.Get<MeshRenderer>();
        if (!renderer)
            return;
        const std::shared_ptr<Material> source =
            renderer->material ? renderer->material : Material::Require(MeshRenderer::defaultMaterial);
        // The lookup makes an empty entry for a material seen for the first time, and the
        // reference fills it in place. Three renderers that share one material thus cause one Copy
        // and end up sharing that copy.
        std::shared_ptr<Material>& copy = copies[source.get()];
        if (!copy) {
            copy = source->Copy();
            createdMaterials.push_back(copy);
        }
        renderer->material = copy;
        // Only nodes with a renderer get here; the others returned above and keep their layer.
        node.layer = CLayer::PlanarReflection;
    });
    if (CVehicleModelController* const controller = model.Get<CVehicleModelController>())
        controller->Init(showcaseAttributes);
    showcaseObject = model;
}

Routine CCrateOpeningShowcaseManager::PlayVehicleShowcase(EVehicleId vehicle) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
    // Missing resources or a missing config count as a vehicle without moves.
    const std::vector<EVehicleShowcaseAnimation> moves =
        config ? config->ShowcaseAnimations() : std::vector<EVehicleShowcaseAnimation>();
    if (moves.empty()) {
        // No film: the camera was never taken, so it stays where it is, and the podium keeps its reflection.
        Complete();
        // The handle is emptied before Release, whose SetActive(false) brings on OnDisable; that
        // then finds neither a camera nor a running film and returns early.
        routine = {};
        ReturnCamera();
        if (manager)
            manager->RefreshReflectionData();
        Release();
        co_return;
    }

    if (menuManager)
        menuManager->CloseAllMenus();
    showcaseScreen->UpdateBlackScreen(true, BlackScreenDuration, nullptr);
    // 0.4 s of fade plus 0.2 s of margin. The fade must be over before the set changes and before
    // the next one is asked for, since the overlay drops a fade requested during another.
    co_await WaitSeconds(BlackScreenDuration + SyncDelay);

    // The camera, the reflection and the vehicle's panel all change while the screen is black, so
    // the jump isn't seen.
    TakeCamera();
    if (OrvelEngine::CPlanarReflections* const reflections = Reflections(cameraController))
        reflections->SetReflectionPoint(reflectionPoint);
    showcaseScreen->InitData(vehicle);

    for (const EVehicleShowcaseAnimation move : moves) {
        const auto state = animatorStates.find(move);
        if (state == animatorStates.end() || !animator)
            continue;
        animator->Play(state->second);
        // The length is read a frame after Play, when the animator has entered the new state; read
        // at once, it could still be that of the previous move.
        co_await NextFrame();
        const float length = animator->LengthOf(animator->CurrentState(0));
        showcaseScreen->UpdateBlackScreen(false, BlackScreenDuration, nullptr);
        // The closing fade covers the move's last 0.4 s. A move of 3 s waits 2.6 s here, then
        // fades for 0.4 s. A move needs more than 0.8 s to hold both fades; in a shorter one the
        // fade in meets the running fade out and is dropped.
        co_await WaitSeconds(std::max(length - BlackScreenDuration, 0.0f));
        showcaseScreen->UpdateBlackScreen(true, BlackScreenDuration, nullptr);
        co_await WaitSeconds(BlackScreenDuration);
        // Holds the black for another 0.4 s after the fade, so a 3 s move takes about 3.4 s in all
        // and the next fade finds the overlay idle.
        co_await WaitSeconds(BlackScreenDuration);
    }

    GiveBackSet();
    showcaseScreen->UpdateBlackScreen(false, BlackScreenDuration, nullptr);
    // The caller hears of the end as the picture starts to clear; the model is released only after
    // the fade.
    Complete();
    co_await WaitSeconds(BlackScreenDuration + SyncDelay);
    routine = {};
    CAnalytics::SkipVehicleShowcase(false);
    co_await NextFrame();
    Release();
}

// The IsProcessing test does more than refuse impatient taps: if the fade below were dropped, its
// callback would go with it, and the camera and the completion would never be given back.
void CCrateOpeningShowcaseManager::StopVehicleShowcase() {
    if (!routine.IsRunning() || !showcaseScreen || showcaseScreen->IsProcessing())
        return;
    routine.Stop();
    routine = {};
    CAnalytics::SkipVehicleShowcase(true);
    // Two chained fades replace the rest of the routine. Until the first ends, `cameraTaken` stays
    // set, so OnDisable can still return the camera if the mode goes off meanwhile.
    showcaseScreen->UpdateBlackScreen(true, BlackScreenDuration,
                                      {this, [this] {
                                           GiveBackSet();
                                           Complete();
                                           showcaseScreen->UpdateBlackScreen(false, BlackScreenDuration,
                                                                             {this, [this] { Release(); }});
                                       }});
}

void CCrateOpeningShowcaseManager::TakeCamera() {
    Camera* const camera = cameraController ? cameraController->ActiveCamera() : nullptr;
    // A second take would record the rig itself as the parent to return to.
    if (!camera || cameraTaken)
        return;
    Node& node = camera->Owner();
    cameraParent = node.Parent();
    cameraTaken = true;
    // The local pose is kept, so the camera jumps to the rig and moves with it from then on.
    node.SetParent(cameraRoot.Get(), Keep::LocalPose);
}

void CCrateOpeningShowcaseManager::ReturnCamera() {
    // Only what was taken goes back: a camera that the film never held stays with whoever holds it now.
    if (!cameraTaken)
        return;
    cameraTaken = false;
    Camera* const camera = cameraController ? cameraController->ActiveCamera() : nullptr;
    Node* const node = camera ? &camera->Owner() : nullptr;
    // A camera that another has taken back since (the podium's movement, as the mode unloads) stays where it is.
    if (!node || node->Parent() != cameraRoot.Get()) {
        cameraParent = nullptr;
        return;
    }
    node->SetParent(cameraParent.Get(), Keep::LocalPose);
    // The pose isn't recorded when the camera is taken. It returns to zero offset and no rotation,
    // so its old parent has to carry the placement.
    node->SetLocalPosition({});
    node->SetLocalRotation(noRotation);
    cameraParent = nullptr;
}

void CCrateOpeningShowcaseManager::GiveBackSet() {
    ReturnCamera();
    if (manager)
        manager->RefreshReflectionData();
    showcaseScreen->ReleaseVehicleCanvas();
}

void CCrateOpeningShowcaseManager::Complete() {
    // Emptied before the call, so the action runs at most once, and one that starts another film
    // from inside can store its own without losing it.
    if (Action done = std::exchange(completeAction, nullptr))
        done();
}

// The last step of a film. The node goes off at the end, which also makes OnModelArrived refuse a
// model that is still loading.
void CCrateOpeningShowcaseManager::Release() {
    for (std::shared_ptr<Material>& copy : createdMaterials)
        copy = nullptr;
    createdMaterials.clear();
    if (Node* const model = showcaseObject.Get())
        model->Destroy();
    showcaseObject = nullptr;
    Owner().SetActive(false);
}

void CCrateOpeningShowcaseManager::OnDisable() {
    // Switched off with the mode while the film ran: the camera goes back and the overlay clears, or the next mode
    // would look through a rig that is off, under a black screen.
    if (!cameraTaken && !routine.IsRunning())
        return;
    routine = {};
    // Dropped without being called: whoever waited for the film gets no completion when it is cut
    // off.
    completeAction = nullptr;
    ReturnCamera();
    if (CUiCrateOpeningShowcase* const screen = showcaseScreen.Get())
        screen->ClearAtOnce();
    // The same clean-up as in Release, but without SetActive(false), as the node is already going
    // off.
    createdMaterials.clear();
    if (Node* const model = showcaseObject.Get())
        model->Destroy();
    showcaseObject = nullptr;
}

}  // namespace Brinmoor
