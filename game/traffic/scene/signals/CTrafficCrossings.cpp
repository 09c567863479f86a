/*
 * Runs the crossings where one kind of traffic has priority over another: it closes them on
 * request, blocks the crossing curves, and moves the graphics and sound to match. Init gathers the
 * blocked curves and the approach zone, and InitData then sets the starting state. Priority
 * traffic in the zone keeps calling CreateRequest, which refreshes a frame counter; UpdateFrame
 * counts it down, opens the crossing when requests cease, and then runs a release time.
 * GetActiveCollisions reports the blocks while either counter runs, independently of the displayed
 * state.
 */
#include "game/traffic/scene/signals/CTrafficCrossings.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/resources/CAudioController.h"
#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <array>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficSemaphoreGraphics)

namespace {

// TrafficTypes returns spans over these arrays, so they need static lifetime; a local array would
// leave the span dangling.
constexpr std::array levelCrossingTypes{ETrafficVehicleType::Train, ETrafficVehicleType::Truck};
constexpr std::array basculeBridgeTypes{ETrafficVehicleType::Ship, ETrafficVehicleType::Truck};
constexpr std::array liftingBridgeTypes{ETrafficVehicleType::Ship, ETrafficVehicleType::Train};

/// Where the warning sound is heard from, as a scaled traffic length.
constexpr float SoundDistance = 200;
constexpr float SoundFade = 0.5f;

}  // namespace

void CTrafficSemaphoreIntersection::Init() {
    CTrafficSignal::Init();
    crossingCollisions.clear();
    // The block names no vehicle, so one already on a blocked curve drives on and clears it.
    for (int index : record.blockedCurves)
        if (CCurveSegmentBase* curve = Curve(index))
            crossingCollisions.push_back(Whole(*curve));
    std::vector<CCurveSegmentBase*> priority;
    for (int index : record.priorityCurves)
        if (CCurveSegmentBase* curve = Curve(index))
            priority.push_back(curve);
    // The zone is kept as curve ids, and the same set decides which requests count, whether
    // InitData starts closed and what IsInApproachZone answers.
    prioritySet = ApproachZone(priority, MaxIteration(), MaxPathLength());
    state = ETrafficCrossingState::None;
}

bool CTrafficSemaphoreIntersection::IsInApproachZone(const CCurveSegmentBase& segment) const {
    return prioritySet.contains(segment.CurveId);
}

void CTrafficSemaphoreIntersection::BindGraphics(Node* signals) {
    renderers.clear();
    animators.clear();
    // Without a signals node, or without a child named by the record's key, both lists stay empty
    // and the crossing works without graphics.
    if (Node* node = signals ? signals->Find(record.key) : nullptr)
        TakeGraphics(*node);
    RefreshGraphics();
}

void CTrafficSemaphoreIntersection::TakeGraphics(Node& node) {
    renderers.clear();
    animators.clear();
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderers.emplace_back(*renderer);
    for (Animator* animator : node.GetAllInChildren<Animator>(Search::IncludeInactive))
        animators.emplace_back(*animator);
}

void CTrafficSemaphoreIntersection::InitData() {
    for (const Ref<Animator>& animator : animators)
        if (animator)
            animator->SetEnabled(true);
    // A crossing that is already closed is left alone, so its running request is not cut short by
    // the opening below.
    if (state == ETrafficCrossingState::Close)
        return;
    // Time 1 goes to the animators as the start time, where requests pass 0, so that setting up
    // the scene does not play the whole movement.
    SetState(ETrafficCrossingState::Open, 1);
    // Priority traffic that already stands in the approach zone finds the crossing closed.
    const bool occupied = trafficManager && std::ranges::any_of(prioritySet, [this](int curve) {
                              return trafficManager->IsCollision(curve);
                          });
    if (occupied) {
        SetState(ETrafficCrossingState::Close, 1);
        // The counter is set along with the state because it is what produces the blocks and later
        // triggers the opening.
        requestCounter = FrameSync;
    }
}

void CTrafficSemaphoreIntersection::CreateRequest(int trafficId, CCurveSegmentBase& origin, int) {
    if (!prioritySet.contains(origin.CurveId))
        return;
    // The counter is tested, not the state, since a locked level crossing stays at None while it
    // serves requests. Only the first request of a series closes the crossing and sounds the horn.
    if (requestCounter == 0) {
        SetState(ETrafficCrossingState::Close, 0);
        if (trafficManager)
            trafficManager->PlayHornSound(trafficId);
    }
    // Each further request restarts the countdown. If FrameSync were 10, the crossing would open
    // on the tenth update after the last request.
    requestCounter = FrameSync;
}

void CTrafficSemaphoreIntersection::UpdateFrame() {
    if (!isInited)
        return;
    if (requestCounter > 0) {
        // Opening starts the release time, which is first reduced in the next frame because of the
        // else branch. A release of 2 seconds at 0.5 seconds a frame then takes four more frames.
        if (--requestCounter == 0)
            SetState(ETrafficCrossingState::Open, 0);
    } else if (releaseCounter > 0) {
        releaseCounter -= Time::Delta();
    }
    UpdateSound();
}

std::span<const STrafficCollision> CTrafficSemaphoreIntersection::GetActiveCollisions() const {
    // Blocks outlast the change to Open by the release time, so waiting traffic does not start
    // while the crossing is still opening. The span refers to the member list, which Init
    // rebuilds.
    if (requestCounter > 0 || releaseCounter > 0)
        return crossingCollisions;
    return {};
}

void CTrafficSemaphoreIntersection::SetState(ETrafficCrossingState next, float time) {
    state = next;
    if (next == ETrafficCrossingState::Close) {
        PlaySound();
    } else if (next == ETrafficCrossingState::Open) {
        // Set on opening only; None leaves the counter as it is, so it adds no release time.
        releaseCounter = ReleaseDuration();
        StopSound(SoundFade);
    }
    if (TogglesRenderers())
        ShowRenderers(next != ETrafficCrossingState::None);
    PlayAnimation(next, time);
}

void CTrafficSemaphoreIntersection::ShowRenderers(bool shown) {
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(shown);
}

void CTrafficSemaphoreIntersection::PlayAnimation(ETrafficCrossingState shown, float time) {
    if (shown == ETrafficCrossingState::None)
        return;
    const std::string name = shown == ETrafficCrossingState::Open ? "Open" : "Close";
    // The state names are a contract with the animation assets; an animator that lacks the wanted
    // state is skipped and keeps its pose.
    for (const Ref<Animator>& animator : animators)
        if (animator && animator->machine && animator->HasState(name))
            animator->Play(name, 0, time);
}

void CTrafficSemaphoreIntersection::Release() {
    state = ETrafficCrossingState::None;
    StopSound(0);
    for (const Ref<Animator>& animator : animators)
        if (animator)
            animator->SetEnabled(false);
}

void CTrafficSemaphoreIntersection::PlaySound() {
    CAudioController* const audio = trafficManager ? trafficManager->Audio() : nullptr;
    Node* const anchor = trafficManager ? &trafficManager->Owner() : nullptr;
    // A sound that is still held is not started a second time, so closing again does not stack
    // sounds.
    if (audioSource || !audio || !anchor || !trafficManager->IsActive || Sound() == EAudioSound::None)
        return;
    auto* const source = dynamic_cast<OrvelEngine::CAudioSourceWrapper*>(&audio->PlayClip3D(Sound(), *anchor, true));
    // A muted or missing sound plays nothing, and there is nothing to hold.
    if (!source)
        return;
    source->Owner().SetPosition(record.position);
    source->SetRolloff(Rolloff::Linear).SetMinDistance(0).SetMaxDistance(STrafficFloat(SoundDistance));
    audioSource = source;
    source->OnStoppedPlaying().AddListener(trafficManager, [this, source](OrvelEngine::IAudioSourceHandler*) {
        // By the time a faded source stops, a new closing may have started another one. The
        // comparison keeps the old source's late event from dropping the new one.
        if (audioSource == source)
            audioSource = nullptr;
    });
    // Sets the volume at once instead of leaving it at its starting value until the next frame.
    UpdateSound();
}

void CTrafficSemaphoreIntersection::UpdateSound() {
    OrvelEngine::CAudioSourceWrapper* const source = audioSource;
    const Camera* const camera = trafficManager ? trafficManager->GameCamera() : nullptr;
    if (!source || !source->Source || !camera)
        return;
    // Loud when the camera looks at the crossing, silent when it stands beside it.
    const Vec3 eye = camera->Owner().Position();
    const Vec3 toward = record.position - eye;
    // This is the cosine of the angle between view direction and crossing, squared below: straight
    // ahead gives 1, 60 degrees gives 0.25 and 90 degrees gives 0. A camera exactly at the
    // crossing counts as looking at it, because a zero vector cannot be normalized.
    const float c = glm::length(toward) > 0 ? glm::dot(glm::normalize(toward), camera->Owner().Forward()) : 1.0f;
    source->Source->volume = std::clamp(c * c, 0.0f, 1.0f) * source->CurrentMaxRecommendedVolume;
}

void CTrafficSemaphoreIntersection::StopSound(float fade) {
    // Letting go of the source before the fade keeps UpdateSound from overwriting the fading
    // volume, and lets a new closing start its own sound meanwhile.
    OrvelEngine::CAudioSourceWrapper* const source = std::exchange(audioSource, nullptr);
    if (!source)
        return;
    if (fade <= 0)
        source->StopPlaying();
    else
        source->FadeOut(fade, 0, Action(source, [source] { source->StopPlaying(); }));
}

std::span<const ETrafficVehicleType> CTrafficSemaphoreLevelCrossing::TrafficTypes() const {
    return levelCrossingTypes;
}

void CTrafficSemaphoreLevelCrossing::SetState(ETrafficCrossingState next, float time) {
    // Where the player has not come, the crossing is neither seen nor heard and adds no release time; its blocks
    // still follow the requests, so trucks stop for trains all the same.
    const bool locked = trafficManager && trafficManager->HighestUnlockedRegion() < record.requiredRegion;
    // With a required region of 3, a player at 2 gets None and a player at 3 gets the requested
    // state. Without a manager the crossing counts as unlocked.
    CTrafficSemaphoreIntersection::SetState(locked ? ETrafficCrossingState::None : next, time);
}

std::span<const ETrafficVehicleType> CTrafficSemaphoreBasculeBridge::TrafficTypes() const {
    return basculeBridgeTypes;
}

void CTrafficSemaphoreBasculeBridge::LoadGraphics(CTrafficSemaphoreGraphics& graphics) {
    // The graphics learn their bridge first, so that enabling them later can refresh them. Their
    // own node supplies the renderers and animators, with no lookup by key.
    graphics.Init(*this);
    TakeGraphics(graphics.Owner());
    RefreshGraphics();
}

std::span<const ETrafficVehicleType> CTrafficSemaphoreLiftingBridge::TrafficTypes() const {
    return liftingBridgeTypes;
}

void CTrafficSemaphoreGraphics::Init(CTrafficSemaphoreIntersection& bridge) {
    semaphore = &bridge;
}

void CTrafficSemaphoreGraphics::OnEnable() {
    // Shown later than its bridge moved, it takes the bridge's position at once.
    if (semaphore)
        semaphore->RefreshGraphics();
}

}  // namespace Brinmoor
