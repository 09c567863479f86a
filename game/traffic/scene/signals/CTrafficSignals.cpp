/*
 * Decides which stretches of curve are blocked in the current frame, for junctions, lights,
 * priority roads and airports, and drives the lamps. Init turns the indices of a record into
 * curves and tables of blocks. After that, CreateRequest notes who asks, UpdateFrame lets old
 * requests lapse or moves the lights on, and GetActiveCollisions reads the result. Requests age by
 * frame number or by counted steps, while the phases of lights are also timed in seconds. Lamps
 * only display the state and never influence what is blocked.
 */
#include "game/traffic/scene/signals/CTrafficSignals.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/signals/CTrafficLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficLight)
DEFINE_COMPONENT(CTrafficLightComponent)

CTrafficSignal::CTrafficSignal(const STrafficSignalRecord& record, const CTrafficNetwork& network,
                               CTrafficManager* manager)
    : record(record), network(network), trafficManager(manager), world(network.World()) {}

CCurveSegmentBase* CTrafficSignal::Curve(int index) const {
    // The network has checked every index of its signals as it was made.
    return network.Segment(index);
}

STrafficCollision CTrafficSignal::Whole(CCurveSegmentBase& segment, int trafficId) {
    return {trafficId, &segment, {0, segment.curveLength}};
}

// The length of a segment counts once the search goes past it, the starting curves included. With
// a limit of 200, a curve of 120 lets its predecessors in; one of those with 90 brings the sum to
// 210, so it belongs to the zone itself but nothing behind it is reached through it. The id set
// also ends loops in the network, as each segment is queued at most once.
std::set<int> CTrafficSignal::ApproachZone(const std::vector<CCurveSegmentBase*>& curves, int maxIteration,
                                           float maxLength) {
    std::set<int> zone;
    // Breadth first, so that a segment reached by a short way back is not left out because a long way came first.
    struct SStep {
        CCurveSegmentBase* segment;
        int hops;
        float length;
    };
    std::vector<SStep> open;
    for (CCurveSegmentBase* curve : curves)
        if (curve && zone.insert(curve->CurveId).second)
            open.push_back({curve, 0, 0});
    for (size_t i = 0; i < open.size(); ++i) {
        // A copy, because the push_back below may move the vector's storage while this step is
        // still in use; the loop counts by index for the same reason.
        const SStep step = open[i];
        const float passed = step.length + step.segment->curveLength;
        if (step.hops + 1 > maxIteration || passed > maxLength)
            continue;
        for (CCurveSegmentBase* previous : step.segment->previousSegmentData)
            if (zone.insert(previous->CurveId).second)
                open.push_back({previous, step.hops + 1, passed});
    }
    return zone;
}

// Simple signals.

void CTrafficSemaphoreSimple::Init() {
    CTrafficSignal::Init();
    collisions.clear();
    for (const STrafficSignalCollisionRecord& entry : record.collisionData) {
        CCurveSegmentBase* const origin = Curve(entry.origin);
        CCurveSegmentBase* const target = Curve(entry.target);
        // An origin gets an entry only together with its first conflict, so a list that RecordsOf
        // returns is never empty.
        if (origin && target)
            collisions[origin->CurveId].push_back({origin, target, entry.collisionDistance});
    }
}

const std::vector<CTrafficSemaphoreCollision>*
CTrafficSemaphoreSimple::RecordsOf(const CCurveSegmentBase& origin) const {
    const auto found = collisions.find(origin.CurveId);
    return found != collisions.end() ? &found->second : nullptr;
}

// A vehicle is either admitted, waiting or new, and has at most one request. Every accepted call
// ends by trying the queue, and this is the only place where that happens, so a freed junction is
// given to the next vehicle when somebody asks again.
void CTrafficSemaphoreSimple::CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) {
    if (!RecordsOf(origin))
        return;
    const int64_t now = Time::Frame();
    const auto ofVehicle = [trafficId](const CTrafficSemaphoreRequest& request) {
        return request.TrafficId == trafficId;
    };
    if (activeSet.contains(trafficId)) {
        // Each set holds exactly the ids of its list, so the search always finds the request; both
        // must change together.
        std::ranges::find_if(activeRequests, ofVehicle)->RefreshFrame = now;
    } else if (requestSet.contains(trafficId)) {
        CTrafficSemaphoreRequest& waiting = *std::ranges::find_if(requestQueue, ofVehicle);
        waiting.Priority = priority;
        waiting.RefreshFrame = now;
    } else {
        requestQueue.push_back({trafficId, &origin, priority, now});
        requestSet.insert(trafficId);
    }
    ProcessQueue();
}

// Two requests conflict when the admitted one blocks the candidate's curve or when both block the
// same target. Two vehicles from one curve share all their targets, so they too pass one after the
// other. Both lists exist because CreateRequest turns away origins without records.
bool CTrafficSemaphoreSimple::Conflicts(const CTrafficSemaphoreRequest& admitted,
                                        const CTrafficSemaphoreRequest& candidate) const {
    const std::vector<CTrafficSemaphoreCollision>* const own = RecordsOf(*admitted.CurveSegment);
    const std::vector<CTrafficSemaphoreCollision>* const theirs = RecordsOf(*candidate.CurveSegment);
    for (const CTrafficSemaphoreCollision& entry : *own) {
        if (entry.Target == candidate.CurveSegment)
            return true;
        for (const CTrafficSemaphoreCollision& other : *theirs)
            if (other.Target == entry.Target)
                return true;
    }
    return false;
}

// Admits at most one request per call. The strict comparison leaves equal priorities in order of
// arrival. If the chosen request conflicts with an admitted one, nobody else is tried, so a lower
// priority cannot slip past it.
void CTrafficSemaphoreSimple::ProcessQueue() {
    if (requestQueue.empty())
        return;
    auto candidate = requestQueue.begin();
    for (auto request = requestQueue.begin(); request != requestQueue.end(); ++request)
        if (request->Priority > candidate->Priority)
            candidate = request;
    for (const CTrafficSemaphoreRequest& admitted : activeRequests)
        if (Conflicts(admitted, *candidate))
            return;
    // The hold counts from admission; with the frame of its last renewal while waiting, the
    // request could lapse in the next UpdateFrame.
    candidate->RefreshFrame = Time::Frame();
    requestSet.erase(candidate->TrafficId);
    activeSet.insert(candidate->TrafficId);
    activeRequests.splice(activeRequests.end(), requestQueue, candidate);
}

void CTrafficSemaphoreSimple::UpdateFrame() {
    const int64_t now = Time::Frame();
    for (auto request = activeRequests.begin(); request != activeRequests.end();) {
        // A request renewed in frame 100 is kept through frame 112 and dropped in frame 113.
        if (request->RefreshFrame + FrameSync < now) {
            activeSet.erase(request->TrafficId);
            request = activeRequests.erase(request);
        } else {
            ++request;
        }
    }
}

// The span views a buffer that the next call refills, so it must not be kept.
std::span<const STrafficCollision> CTrafficSemaphoreSimple::GetActiveCollisions() const {
    activeCollisions.clear();
    for (const CTrafficSemaphoreRequest& request : activeRequests)
        for (const CTrafficSemaphoreCollision& entry : *RecordsOf(*request.CurveSegment))
            activeCollisions.push_back({request.TrafficId, entry.Target, entry.CollisionDistance});
    return activeCollisions;
}

void CTrafficSemaphoreSimple::Release() {
    activeRequests.clear();
    activeSet.clear();
    requestQueue.clear();
    requestSet.clear();
}

// Traffic lights.

void CTrafficSemaphoreLights::Init() {
    CTrafficSignal::Init();
    sequences.clear();
    curveMap.clear();
    curveSet.clear();
    std::vector<CCurveSegmentBase*> curves;
    for (const STrafficSignalSequenceRecord& phase : record.sequences) {
        STrafficSemaphoreSequence& sequence = sequences.emplace_back();
        sequence.Order = phase.order;
        for (int index : phase.curveSegments)
            if (CCurveSegmentBase* curve = Curve(index)) {
                sequence.CurveSegments.push_back(curve);
                // A curve that several phases share is listed once and counts its demand for the
                // first of them.
                if (curveSet.insert(curve->CurveId).second) {
                    curves.push_back(curve);
                    curveMap.emplace_back(curve->CurveId, phase.order);
                }
            }
    }
    sequenceCollisions.clear();
    // With phase 1 holding curves A and B and phase 2 holding B and C, phase 1 blocks C, phase 2
    // blocks A, and the change between them blocks all three.
    for (const STrafficSemaphoreSequence& sequence : sequences) {
        std::vector<STrafficCollision>& blocks = sequenceCollisions[sequence.Order];
        for (CCurveSegmentBase* curve : curves)
            if (std::ranges::find(sequence.CurveSegments, curve) == sequence.CurveSegments.end())
                blocks.push_back(Whole(*curve));
    }
    fullCollisions.clear();
    for (CCurveSegmentBase* curve : curves)
        fullCollisions.push_back(Whole(*curve));
}

// The old lamps are dropped before the null test, so none are left bound when the scene is gone.
// Phases and records pair up by index, because Init builds them in the record's order.
void CTrafficSemaphoreLights::BindGraphics(Node* signals) {
    for (size_t i = 0; i < sequences.size() && i < record.sequences.size(); ++i) {
        sequences[i].TrafficLights.clear();
        if (!signals)
            continue;
        for (const std::string& name : record.sequences[i].trafficLights)
            if (Node* post = signals->Find(name))
                if (CTrafficLight* light = post->Get<CTrafficLight>())
                    sequences[i].TrafficLights.emplace_back(*light);
    }
    InitLights();
    UpdateLights();
}

void CTrafficSemaphoreLights::InitLights() {
    const bool shown = !trafficManager || trafficManager->HighestUnlockedRegion() >= record.region;
    for (STrafficSemaphoreSequence& sequence : sequences)
        for (const Ref<CTrafficLight>& light : sequence.TrafficLights)
            if (light) {
                // Init marks the post as visible, so the real visibility has to be set after it.
                // The region is compared only here, so a newly unlocked one shows its posts at the
                // next binding.
                light->Init();
                light->SetVisible(shown);
            }
}

void CTrafficSemaphoreLights::InitData() {
    stateTime = 0;
    state = ETrafficSemaphoreState::Running;
    UpdateLights();
}

void CTrafficSemaphoreLights::CreateRequest(int trafficId, CCurveSegmentBase& origin, int) {
    if (!curveSet.contains(origin.CurveId))
        return;
    // Init fills the set and this list together, so the search cannot miss after the test above.
    const int order = std::ranges::find(curveMap, origin.CurveId, &std::pair<int, int>::first)->second;
    const int64_t now = Time::Frame();
    // The oldest demand wins, so a request's priority is the frame it was made in.
    if (const auto found = requests.find(order); found != requests.end())
        found->second.RefreshFrame = now;
    else
        requests.emplace(order, CTrafficSemaphoreRequest{trafficId, &origin, int(now), now});
}

void CTrafficSemaphoreLights::UpdateFrame() {
    stateTime += Time::Delta();
    if (state == ETrafficSemaphoreState::Waiting) {
        if (stateTime > WaitingDuration) {
            stateTime = 0;
            state = ETrafficSemaphoreState::Running;
            // The new phase becomes active only now; through the orange second the old and the
            // next one differ, and both show orange.
            activeSequence = nextSequence;
            UpdateLights();
        }
    } else if (state == ETrafficSemaphoreState::Running) {
        RefreshRequests();
    }
}

// Without any demand the current phase keeps its green. Demand for the active phase holds it;
// otherwise another phase's demand has to wait until the green has lasted more than three seconds.
void CTrafficSemaphoreLights::RefreshRequests() {
    if (requests.empty())
        return;
    if (const auto active = requests.find(activeSequence); active != requests.end()) {
        // Demand last renewed in frame 100 holds the green through frame 120. In frame 121 it is
        // erased and the change starts at once, without regard to SwitchTime.
        if (active->second.RefreshFrame + KeepFrames > Time::Frame())
            return;
        requests.erase(active);
    } else if (stateTime <= SwitchTime) {
        return;
    }
    ChangeState(ETrafficSemaphoreState::Waiting);
}

void CTrafficSemaphoreLights::ChangeState(ETrafficSemaphoreState next) {
    state = next;
    stateTime = 0;
    if (next == ETrafficSemaphoreState::Waiting)
        ChooseNextSequence();
    UpdateLights();
}

// No demand is left when the active phase's own was the last and has just been erased; passing the
// current choice then makes RequestSequence move to another phase.
void CTrafficSemaphoreLights::ChooseNextSequence() {
    if (requests.empty()) {
        RequestSequence(nextSequence);
        return;
    }
    stateTime = 0;
    auto oldest = requests.begin();
    // Priority is the frame of the first request, so the smallest is the oldest; on a tie the
    // lowest phase number wins.
    for (auto request = requests.begin(); request != requests.end(); ++request)
        if (request->second.Priority < oldest->second.Priority)
            oldest = request;
    RequestSequence(oldest->first);
}

void CTrafficSemaphoreLights::RequestSequence(int order) {
    if (order != nextSequence) {
        nextSequence = order;
        return;
    }
    // The same phase again would never let the others through: the first other one takes its turn.
    for (const auto& [curve, phase] : curveMap)
        if (phase != order) {
            nextSequence = phase;
            return;
        }
}

std::span<const STrafficCollision> CTrafficSemaphoreLights::GetActiveCollisions() const {
    if (state == ETrafficSemaphoreState::Waiting)
        return fullCollisions;
    const auto found = sequenceCollisions.find(activeSequence);
    if (found == sequenceCollisions.end())
        return {};
    return found->second;
}

void CTrafficSemaphoreLights::UpdateLights() {
    const auto setAll = [](const STrafficSemaphoreSequence& sequence, ETrafficLightState phase) {
        for (const Ref<CTrafficLight>& light : sequence.TrafficLights)
            if (light)
                light->SetState(phase);
    };
    // All go red first, so that a post listed in several phases is not turned red again by one
    // that comes after the lit phase.
    for (const STrafficSemaphoreSequence& sequence : sequences)
        setAll(sequence, ETrafficLightState::Red);
    const ETrafficLightState lit = state == ETrafficSemaphoreState::Running   ? ETrafficLightState::Green
                                   : state == ETrafficSemaphoreState::Waiting ? ETrafficLightState::Orange
                                                                              : ETrafficLightState::Red;
    for (const STrafficSemaphoreSequence& sequence : sequences)
        if (sequence.Order == activeSequence || sequence.Order == nextSequence)
            setAll(sequence, lit);
}

void CTrafficSemaphoreLights::Release() {
    stateTime = 0;
    // Without a running or waiting state UpdateLights shows red everywhere, so the phase numbers
    // may be reset after it.
    state = ETrafficSemaphoreState::None;
    UpdateLights();
    requests.clear();
    activeSequence = 0;
    nextSequence = 0;
}

// Priority roads and airports.

void CTrafficSemaphorePriority::Init() {
    CTrafficSignal::Init();
    collisions.clear();
    prioritySet.clear();
    // A priority road's block names no vehicle, so one already in the first half stops where it is.
    for (int index : record.blockedCurves)
        if (CCurveSegmentBase* curve = Curve(index))
            collisions.push_back({-1, curve, {0, curve->curveLength * 0.5f}});
    for (int index : record.priorityCurves)
        if (CCurveSegmentBase* curve = Curve(index))
            prioritySet.insert(curve->CurveId);
}

void CTrafficSemaphorePriority::CreateRequest(int, CCurveSegmentBase& origin, int) {
    // Each request refills the counter instead of adding to it, so the block ends twelve steps of
    // UpdateFrame after the last one, however many vehicles asked.
    if (prioritySet.contains(origin.CurveId))
        requestCounter = FrameSync;
}

void CTrafficSemaphorePriority::UpdateFrame() {
    if (requestCounter > 0)
        --requestCounter;
}

std::span<const STrafficCollision> CTrafficSemaphorePriority::GetActiveCollisions() const {
    if (requestCounter > 0)
        return collisions;
    return {};
}

// Without a contract or a manager the airport is always there.
bool CTrafficSemaphoreAirport::IsAvailable() const {
    return record.temporaryContract == ServerData::EStoryContract::None || !trafficManager ||
           !trafficManager->IsStoryContractFinished(record.temporaryContract);
}

void CTrafficSemaphoreAirport::Init() {
    CTrafficSignal::Init();
    // Fills the same two members as a priority road, but from the runway curves, so the inherited
    // request, step and answer work unchanged. The departure curve is blocked over its whole
    // length, not just its first half.
    collisions.clear();
    if (CCurveSegmentBase* departure = Curve(record.departureCurve))
        collisions.push_back(Whole(*departure));
    std::vector<CCurveSegmentBase*> arrival;
    if (CCurveSegmentBase* curve = Curve(record.arrivalCurve))
        arrival.push_back(curve);
    prioritySet = ApproachZone(arrival, MaxIteration, MaxPathLength);
}

// Lamps.

void CTrafficLightComponent::SetLit(bool lit) {
    if (activeMesh)
        activeMesh->SetEnabled(lit);
    if (disabledMesh)
        disabledMesh->SetEnabled(!lit);
}

void CTrafficLight::Init() {
    // Inactive children are included, since the lamps of a post hidden by an earlier binding would
    // otherwise be missed.
    components = Owner().GetAllInChildren<CTrafficLightComponent>(Search::IncludeInactive);
    isVisible = true;
}

void CTrafficLight::SetState(ETrafficLightState phase) {
    // The phase is not remembered for a hidden post, so one that is shown again needs a new
    // SetState to have the right lamps lit.
    if (!isVisible)
        return;
    lastState = phase;
    // A lamp with the mask 3, red and orange, is lit in phase 2 because they share a bit, and
    // unlit in phase 4.
    for (CTrafficLightComponent* lamp : components)
        lamp->SetLit(lamp->IsLit(phase));
}

void CTrafficLight::SetVisible(bool visible) {
    isVisible = visible;
    Owner().SetActive(visible);
}

}  // namespace Brinmoor
