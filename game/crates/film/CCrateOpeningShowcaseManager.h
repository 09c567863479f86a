/// The film of a newly won vehicle. The game camera is lent to a set of its own, away from the turntable: an
/// animated camera rig, a backdrop tinted by the vehicle's rarity, a holder for the model and the point of the floor's
/// reflection. The vehicle's camera moves (`showcaseAnimations`) play one after the other, each cut hidden behind the
/// overlay's black screen, and the player may skip. The camera goes back to where it was taken from, and only if it
/// was taken: a vehicle without moves gets no film and leaves the camera alone.
#pragma once

#include "game/core/resources/CConfigVehicle.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "platform/base/Callback.h"
#include "platform/motion/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CBaseGame;
class CCameraController;
class CCrateOpeningManager;
class CUiCrateOpeningShowcase;

class CCrateOpeningShowcaseManager final : public Platform::Component,
                                           public ICrateOpeningVehicleShowcase,
                                           public Platform::IInitializable,
                                           public Platform::IDisposable {
public:
    /// Each fade of the black screen.
    static constexpr float BlackScreenDuration = 0.4f;
    /// Added to the wait after the film's first and last fades.
    static constexpr float SyncDelay = 0.2f;
    static constexpr std::string_view TintColor = "_TintColor";

    /// Without a camera controller the film plays with the camera where it is; without menus nothing is closed.
    void Construct(CCrateOpeningManager& pManager, CCameraController* pCameraController, ICrateOpeningMenus* pMenus,
                   CUiCrateOpeningShowcase& pShowcaseScreen, CBaseGame* game);
    void Initialize() override;
    void Dispose() override;

    void InitData(ServerData::EVehicleId vehicle, Platform::Action onComplete) override;
    /// The skip button: refused while no film runs and while the black screen fades.
    void StopVehicleShowcase();

    bool IsPlaying() const { return routine.IsRunning(); }
    bool HoldsCamera() const { return cameraTaken; }
    /// The state that each camera move plays, for the moves that the rig has.
    const std::map<EVehicleShowcaseAnimation, std::string>& AnimatorStates() const { return animatorStates; }

private:
    void LoadVehicle(ServerData::EVehicleId vehicle);
    void OnModelArrived(Platform::Node* original, float scale, float yOffset);
    Platform::Routine PlayVehicleShowcase(ServerData::EVehicleId vehicle);
    void TakeCamera();
    void ReturnCamera();
    /// The camera back, the floor's reflection back on the podium and the vehicle's panel hidden.
    void GiveBackSet();
    void Complete();
    void Release();
    void OnDisable() override;

    Platform::Ref<Platform::Node> cameraRoot;
    Platform::Ref<Platform::Node> modelHolder;
    Platform::Ref<Platform::Node> reflectionPoint;
    Platform::Ref<Platform::MeshRenderer> skyBoxRenderer;
    COMPONENT(CCrateOpeningShowcaseManager, Platform::Component, cameraRoot, modelHolder, reflectionPoint,
              skyBoxRenderer)

    CCrateOpeningManager* manager = nullptr;
    CCameraController* cameraController = nullptr;
    ICrateOpeningMenus* menuManager = nullptr;
    /// Its scene may take it down first.
    Platform::Ref<CUiCrateOpeningShowcase> showcaseScreen;
    OrvelEngine::CBundleManagerBase* bundles = nullptr;

    Platform::OptionalRef<Platform::Animator> animator;
    std::map<EVehicleShowcaseAnimation, std::string> animatorStates;
    Platform::RoutineHandle routine;
    Platform::Action completeAction;
    /// Where the camera hung before the film; meaningful only while `cameraTaken`.
    Platform::OptionalRef<Platform::Node> cameraParent;
    bool cameraTaken = false;
    Platform::OptionalRef<Platform::Node> showcaseObject;
    std::vector<std::shared_ptr<Platform::Material>> createdMaterials;
    std::shared_ptr<Platform::Material> material;
    /// Counts the loads, so that a model that arrives for an earlier film is dropped.
    uint32_t loadRequest = 0;
};

}  // namespace Brinmoor
