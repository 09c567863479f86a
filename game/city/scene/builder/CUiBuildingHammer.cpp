/*
 * Runs a long press on a building and draws the hammer widget for it. StartHammerAnimation records
 * the pointer and enables the per-frame update; OnUpdate then ends the press on release, on too
 * much movement or, in the Base look, after the hold time, when the building goes to the builder's
 * Edit. Starting and stopping both go through SetHammerState, which swaps the pooled outline and
 * switches the widget found through the building's manager. Until Init has given a building with a
 * manager, a start does nothing.
 */
#include "game/city/scene/builder/CUiBuildingHammer.h"

#include "engine/core/CPoolControllerBase.h"
#include "engine/core/audio/CAudioSourcePool.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/ranges/CBuildingRangeManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/input/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingHammerController)
DEFINE_COMPONENT(CUiBuildingHammer)

SCENE_OBJECT(City, CUiBuildingHammer);

// The press on a building

void CBuildingHammerController::Init(CCityBuildingBase& pBuilding) {
    building = &pBuilding;
    // Hundreds of buildings carry one; only a running press needs the frame.
    SetEnabled(isHammerAnimation);
}

void CBuildingHammerController::StartHammerAnimation(EBuildingHammerState state) {
    if (isHammerAnimation || !building || !building->Manager())
        return;
    hammerTimer = 0;
    isHammerAnimation = true;
    hammerState = state;
    // Travel is measured from this first point, not from the last frame, so a slow drift adds up
    // and ends the press too.
    hammerPosition = PointerFraction();
    SetEnabled(true);
    SetHammerState(state, building->Manager()->CameraController().GetPointerForwardIntersection());
}

void CBuildingHammerController::StopHammerAnimation() {
    hammerTimer = 0;
    isHammerAnimation = false;
    SetHammerState(EBuildingHammerState::None, Owner().Position());
    SetEnabled(false);
}

// The widget and the pool are both reached through the building, so its pointer is cleared last;
// cleared earlier, the hammer would stay shown and the outline would not go back to its pool.
void CBuildingHammerController::Release() {
    if (CUiBuildingHammer* const hammer = isHammerAnimation ? Hammer() : nullptr)
        hammer->DisableBuildingHammer();
    ReturnOutline();
    isHammerAnimation = false;
    hammerTimer = 0;
    building = nullptr;
}

void CBuildingHammerController::OnUpdate() {
    if (!isHammerAnimation)
        return;
    if (!building || !building->Manager()) {
        StopHammerAnimation();
        return;
    }
    hammerTimer += Time::Delta();
    CInputController& input = building->Manager()->InputController();
    const Vec2 step = PointerFraction() - hammerPosition;
    // Both cancels are tested before the hold time, so letting go in the very frame that passes
    // 0.8 s does not lift the building. The distance is compared squared (0.05 * 0.05 = 0.0025),
    // which spares a square root.
    if (input.IsInputKeyUp(EInputKey::LeftMouseButton) ||
        glm::dot(step, step) > HammerMovementThreshold * HammerMovementThreshold) {
        StopHammerAnimation();
        return;
    }
    // Time ends a Base press alone; an Error press goes on past the hold time.
    if (hammerState == EBuildingHammerState::Base && hammerTimer > HammerAnimationTime) {
        CCityBuildingBase& held = *building;
        // The press ends first, so the outline is let go and the widget hidden before the builder
        // takes the building.
        StopHammerAnimation();
        held.Manager()->BuildingBuilder().Edit(held);
    }
}

void CBuildingHammerController::SetHammerState(EBuildingHammerState state, Vec3 worldPosition) {
    // The old outline goes back before a new one is taken, so a controller holds at most one.
    ReturnOutline();
    CUiBuildingHammer* const hammer = Hammer();
    if (!hammer)
        return;
    if (state == EBuildingHammerState::None) {
        hammer->DisableBuildingHammer();
        return;
    }
    if (OrvelEngine::CPoolControllerBase* const others = Others())
        if (CBuildingOutline* const outline = others->Get<CBuildingOutline>(int(EPoolOthers::HammerOutline), true)) {
            outline->SetBuilding(*building);
            buildingOutline = outline;
        }
    hammer->EnableBuildingHammer(state, worldPosition);
}

void CBuildingHammerController::ReturnOutline() {
    // The field is emptied before anything else, so a second call finds nothing and cannot return
    // the same outline twice.
    CBuildingOutline* const outline = std::exchange(buildingOutline, nullptr).Get();
    if (!outline)
        return;
    outline->Release();
    // Once the building or the city has gone, the outline went with it.
    if (OrvelEngine::CPoolControllerBase* const others = building && building->Manager() ? Others() : nullptr)
        others->Return(outline->Owner(), true);
}

OrvelEngine::CPoolControllerBase* CBuildingHammerController::Others() {
    CPoolHolderCity* const pools = CPoolHolderCity::Current();
    return pools ? pools->Others() : nullptr;
}

CUiBuildingHammer* CBuildingHammerController::Hammer() const {
    return building && building->Manager() ? &building->Manager()->BuildingHammer() : nullptr;
}

// Fractions make the threshold independent of resolution: on a 1920 x 1080 screen, 0.05 is 96
// pixels across or 54 pixels up. Sizes below 1 count as 1, against division by zero. Callers must
// have checked the building and its manager.
Vec2 CBuildingHammerController::PointerFraction() const {
    const Vec2 pointer = building->Manager()->InputController().PointerPosition();
    const Screen& screen = Screen::Current();
    return {pointer.x / float(std::max(screen.Width(), 1)), pointer.y / float(std::max(screen.Height(), 1))};
}

// The widget

std::string CUiBuildingHammer::AnimatorStateOf(EBuildingHammerState state) {
    switch (state) {
    case EBuildingHammerState::Base: return "Base";
    case EBuildingHammerState::Error: return "Error";
    default: return {};
    }
}

void CUiBuildingHammer::Initialize() {
    Init();
}

// Takes effect once, from Initialize or the first EnableBuildingHammer, whichever comes first; run
// again, it would hide a widget in use.
void CUiBuildingHammer::Init() {
    if (initialised)
        return;
    initialised = true;
    animators = Owner().GetAllInChildren<Animator>(Search::IncludeInactive);
    if (Node* parent = Owner().Parent())
        canvas = parent->GetInParents<Canvas>();
    // Raises the widget by 30% of its own height: a rect 100 high sits 30 above the converted
    // point.
    if (RectTransform* const rect = Owner().Get<RectTransform>())
        targetOffset = Vec3(0, rect->Size().y * 0.3f, 0);
    SetState(false);
}

void CUiBuildingHammer::EnableBuildingHammer(EBuildingHammerState state, Vec3 worldPosition) {
    Init();
    if (state == EBuildingHammerState::Base) {
        ReleaseAudio();
        if (CBaseGame* const game = CBaseGame::IsNull() ? nullptr : CBaseGame::Instance()) {
            audioSource = dynamic_cast<OrvelEngine::CAudioSourceWrapper*>(
                &game->AudioController().PlayClip(EAudioSound::Jackhammer, true));
            // When the source stops by itself the listener drops the pointer, so a later
            // ReleaseAudio does not fade a source that has already ended.
            if (audioSource)
                audioSource->OnStoppedPlaying().AddListener(
                    this, [this](OrvelEngine::IAudioSourceHandler*) { audioSource = nullptr; });
        }
    }
    targetPosition = worldPosition;
    SetState(true);
    SetAnimatorState(state);
}

void CUiBuildingHammer::DisableBuildingHammer() {
    ReleaseAudio();
    SetState(false);
}

// Switches the children and this component, not the owner node itself. Hiding also resets
// shownState here, because SetAnimatorState ignores None.
void CUiBuildingHammer::SetState(bool enabled) {
    isShown = enabled;
    if (!enabled)
        shownState = EBuildingHammerState::None;
    for (Animator* animator : animators)
        animator->SetEnabled(enabled);
    for (const std::unique_ptr<Node>& child : Owner().Children())
        child->SetActive(enabled);
    SetEnabled(enabled);
}

void CUiBuildingHammer::SetAnimatorState(EBuildingHammerState state) {
    if (state == EBuildingHammerState::None)
        return;
    shownState = state;
    const std::string name = AnimatorStateOf(state);
    for (Animator* animator : animators)
        if (animator->HasState(name))
            animator->Play(name);
}

void CUiBuildingHammer::ReleaseAudio() {
    OrvelEngine::CAudioSourceWrapper* const source = std::exchange(audioSource, nullptr);
    if (!source)
        return;
    // The listener goes before the fade: the stop comes half a second later, when audioSource may
    // already hold the next press's loop, and the listener would clear that one.
    source->OnStoppedPlaying().RemoveListenersOf(*this);
    // The callback captures the source alone, so it does not touch the widget if that is destroyed
    // during the fade.
    source->FadeOut(0.5f, 0, {source, [source] { source->StopPlaying(); }});
}

void CUiBuildingHammer::OnLateUpdate() {
    // Converted anew each frame, so the widget stays over its world point while the camera moves.
    if (isShown && cameraController && canvas)
        Owner().SetLocalPosition(cameraController->ConvertWorldToScreenLocal(targetPosition, *canvas) + targetOffset);
}

}  // namespace Brinmoor
