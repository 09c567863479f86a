/*
 * Drives a traffic vehicle, a chain of parts led by a root part, along the path of one leg after
 * another. Init builds the chain and the states, ConnectVehicleComponents joins any added parts,
 * and InitVehicleSimulation then places the vehicle on a leg and enters the Spawn state. Each
 * frame goes through the active state, and UpdateMovement turns the speed limit and the free
 * distance ahead into a speed and then a step along the path. The surface variant overrides
 * arrival, speed and position for roads that end at a station.
 */
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"

#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/stations/CTrafficStations.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::ETutorialState;

DEFINE_COMPONENT(CTrafficVehicleTruck)
DEFINE_COMPONENT(CTrafficVehicleTrain)
DEFINE_COMPONENT(CTrafficVehicleShip)
DEFINE_COMPONENT(CTrafficVehiclePlane)
DEFINE_COMPONENT(CTrafficVehicleHelicopter)

void CTrafficVehicleBase::Init(int id, ETrafficEnviroType type, CTrafficVehicleManager& manager) {
    // A vehicle set up this way has the id None, so InitVehicleSimulation gives it no dispatcher.
    // Its enviroType shapes the speed factors in UpdateMaxSpeed.
    enviroType = type;
    Init(id, ServerData::EVehicleId::None, manager);
}

void CTrafficVehicleBase::Init(int id, ServerData::EVehicleId vehicle, CTrafficVehicleManager& manager) {
    vehicleManager = &manager;
    trafficManager = &manager.TrafficManager();
    vehicleId = vehicle;
    trafficId = id;
    audio.Init(*this);
    const std::vector<CTrafficVehicleComponent*> parts =
        Owner().GetAllInChildren<CTrafficVehicleComponent>(Search::IncludeInactive);
    if (parts.empty()) {
        Log::Error("Vehicle {0} has zero components", vehicleId);
        return;
    }
    // A part whose place is taken or lies outside the chain is left out, so the chain has no holes.
    std::vector<CTrafficVehicleComponent*> slots(parts.size(), nullptr);
    // Each part claims the slot of its own order, whatever order the search returned. With three
    // parts of orders 0, 2 and 2, the second 2 is logged and dropped, slot 1 stays null, and the
    // erase below leaves a chain of two.
    for (CTrafficVehicleComponent* part : parts) {
        part->Init(*trafficManager, manager.AssetsPool());
        const int order = part->VehicleOrder();
        if (order < 0 || size_t(order) >= slots.size() || slots[size_t(order)]) {
            Log::Error("Traffic {0} Error - Vehicle {1} has incorrect component order in prefab", TrafficType(),
                       vehicleId);
            continue;
        }
        slots[size_t(order)] = part;
    }
    std::erase(slots, nullptr);
    baseComponents = std::move(slots);
    // Off the road it shows nothing, until its first leg puts it on one.
    for (CTrafficVehicleComponent* part : baseComponents)
        part->SetState(false, false);
    rootComponent = baseComponents.empty() ? nullptr : baseComponents.front();
    // The states are made once and reused on every leg; ChangeState only switches which of them is
    // active.
    vehicleStates.emplace(ETrafficVehicleState::Move, std::make_unique<CTrafficVehicleStateMove>(*this));
    vehicleStates.emplace(ETrafficVehicleState::Wait, std::make_unique<CTrafficVehicleStateWait>(*this));
    vehicleStates.emplace(ETrafficVehicleState::Release, std::make_unique<CTrafficVehicleStateRelease>(*this));
    vehicleStates.emplace(ETrafficVehicleState::Spawn, std::make_unique<CTrafficVehicleStateSpawn>(*this));
    vehicleStates.emplace(ETrafficVehicleState::SpeedUp, std::make_unique<CTrafficVehicleStateSpeedUp>(*this));
}

// Rebuilds the whole chain from the base parts, so a second call replaces the earlier added parts
// instead of stacking on them. The first part gets a null predecessor and the last a null
// successor. It must run before InitVehicleSimulation, which works on components and
// vehicleLength.
void CTrafficVehicleBase::ConnectVehicleComponents(std::vector<CTrafficVehicleComponent*> parts) {
    addedComponents = std::move(parts);
    components = baseComponents;
    components.insert(components.end(), addedComponents.begin(), addedComponents.end());
    vehicleLength = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->ConnectComponent(*this, i > 0 ? components[i - 1] : nullptr,
                                        i + 1 < components.size() ? components[i + 1] : nullptr);
        vehicleLength += components[i]->Length();
    }
}

// The order matters here: the speed limit is set before InitSpeed takes a share of it, and the
// distance is known before the holders are placed. Needs a chain with at least one part, as
// rootComponent is used unchecked.
void CTrafficVehicleBase::InitVehicleSimulation(std::shared_ptr<CTrafficVehicleData> data) {
    for (CTrafficVehicleComponent* part : baseComponents)
        part->InitAssets();
    dispatcher = vehicleId == ServerData::EVehicleId::None
                     ? nullptr
                     : trafficManager->Dispatchers().GetDispatcherAssignedTo(vehicleId, false);
    UpdateMaxSpeed(ETrafficSpeedModifier::Road);
    float s = STrafficFloat::TrafficScale;
    // Outside the city the multiplier of 1 is still passed to the parts, which undoes a city
    // factor from an earlier leg.
    float m = 1;
    if (trafficManager->ActiveWorld == ETrafficWorld::City) {
        m = trafficManager->TrafficData().GetCityScaleModifier(TrafficType());
        s *= m;
    }
    Owner().SetLocalScale(Vec3(s));
    for (CTrafficVehicleComponent* part : components)
        part->SetMultiplier(m);
    // Must come before vehicleData is replaced, because it reads the previous leg from there to
    // see whether the vehicle simply drives on.
    InitDistance(*data);
    vehicleData = std::move(data);
    rootComponent->InitHolders(currentDistance);
    InitSpeed();
    for (CTrafficVehicleComponent* part : components)
        part->InitVehicleSimulation();
    ChangeState(ETrafficVehicleState::Spawn);
    vehicleManager->OnVehicleStart(*this);
}

// Finds where on the new leg the front of the vehicle starts. legStart keeps that base value,
// while currentDistance may add a stored distance on top.
void CTrafficVehicleBase::InitDistance(const CTrafficVehicleData& data) {
    const CTrafficStationBase& origin = *data.OriginStation;
    float start = 0;
    if (vehicleData && &vehicleData->DestinationStation->CurveSegment() == &origin.DepartureSegment()) {
        // It goes on from where it stands on the segment where the last leg ended.
        const float segmentStart =
            vehicleData->PathDistance - vehicleData->DestinationStation->CurveSegment().curveLength;
        // Converts the front's distance on the old path into one on the shared segment. If the old
        // path was 500 long and its last segment 80, that segment began at 420, so a front at 470
        // starts the new leg at 50.
        start = rootComponent->FrontHolder().Distance - segmentStart;
    } else {
        // With road behind the stop, or a stop more than 0.1 short of the segment's end, the whole
        // vehicle starts on the road. A vehicle of length 12 with a root of 5 then starts at 13;
        // otherwise, or from a garage, it starts at 5.
        const bool offset = origin.Type() != ETrafficStationType::Garage &&
                            (!origin.DepartureSegment().previousSegmentData.empty() ||
                             origin.CurveSegment().curveLength - origin.StationStopDistance() > 0.1f);
        start = offset ? vehicleLength + 1 : float(rootComponent->Length());
    }
    legStart = start;
    if (data.VehicleDistance)
        start += *data.VehicleDistance;
    // In this tutorial step the vehicle starts halfway along the leg, overriding everything worked
    // out above.
    if (trafficManager->TutorialState() == ETutorialState::DispatcherIsGoingForMaterial &&
        data.DestinationStation->Type() == ETrafficStationType::Material) {
        start = data.TargetDistance * 0.5f;
        legStart = 0;
    }
    // Keeps the start short of the target by a tenth of the root's length, even if the stored
    // distance lies beyond it. For a target of 100 and a root of 5 the limit is 99.5.
    currentDistance = std::min(start, data.TargetDistance - 0.1f * rootComponent->Length());
    requiredDistance = 0;
}

void CTrafficVehicleBase::InitSpeed() {
    // An interpolated distance means the vehicle is already under way, so it starts at half its
    // limit rather than from a standstill.
    currentSpeed = vehicleData->VehicleDistanceType == ETrafficDistanceType::Interpolation ? MaxSpeed() * 0.5f : 0.0f;
}

void CTrafficVehicleBase::UpdateVehicle() {
    if (state)
        state->Update();
}

// Each step feeds the next: the limit caps the speed, the speed gives the step, and the engines
// follow the new speed.
void CTrafficVehicleBase::UpdateMovement() {
    UpdatePathMaxSpeed();
    UpdateSpeed();
    UpdatePosition();
    UpdateEngines();
    audio.UpdateSounds();
}

void CTrafficVehicleBase::UpdateEngines() {
    const float max = MaxSpeed();
    // Runs from 0.6 at a standstill to 1.6 at the limit, so 5 out of 10 gives 1.1. A limit of 0
    // counts as standing and avoids the division.
    const float parameter = (max > 0 ? currentSpeed / max : 0.0f) + 0.6f;
    for (CTrafficVehicleComponent* part : components)
        part->UpdateEngines(parameter);
}

void CTrafficVehicleBase::UpdatePathMaxSpeed() {
    // The limit is looked up only on the frames the manager grants; in between the last one holds.
    if (!trafficManager->ShouldUpdateVehicle(*this))
        return;
    float end = 0;
    const int index = vehicleData->GetPathCurveIndex(rootComponent->FrontHolder().Distance, end);
    const ETrafficSpeedModifier modifier =
        trafficManager->TrafficData().GetSpeedModifier(*vehicleData->Path()[size_t(index)]);
    // A curve without a modifier keeps the limit of the curve before it.
    if (modifier != ETrafficSpeedModifier::None)
        UpdateMaxSpeed(modifier);
}

void CTrafficVehicleBase::UpdateMaxSpeed(ETrafficSpeedModifier modifier) {
    float factor = 1;
    switch (modifier) {
    case ETrafficSpeedModifier::Road:
        // A random roll spreads the speeds of otherwise equal vehicles. A roll of 1.0 gives a
        // sedan 1.1 and a van 1.05, while a vehicle of type None ignores the roll and gets exactly
        // 1.
        factor = VisualRandom::Range(0.8f, 1.2f);
        switch (enviroType) {
        case ETrafficEnviroType::None: factor = 1; break;
        case ETrafficEnviroType::Van: factor *= 1.05f; break;
        case ETrafficEnviroType::Sedan: factor *= 1.1f; break;
        default: break;
        }
        break;
    case ETrafficSpeedModifier::Highway:
        // Type None keeps the random roll here, unlike on a road. A roll of 2.0 gives a sedan 2.6
        // and a van 2.2.
        factor = VisualRandom::Range(1.6f, 2.4f);
        if (enviroType == ETrafficEnviroType::Sedan)
            factor *= 1.3f;
        else if (enviroType == ETrafficEnviroType::Van)
            factor *= 1.1f;
        break;
    case ETrafficSpeedModifier::Airport: factor = 0.5f; break;
    default: break;
    }
    // Replaces the factor chosen above, so during this tutorial step neither the road nor the
    // random roll matters.
    if (trafficManager->TutorialState() == ETutorialState::DispatcherIsGoingForMaterial)
        factor = 1.2f;
    maxSpeed = STrafficFloat(maxSpeed, factor);
}

// Between granted frames it returns the stored value, which Advance shortens by every step and so
// keeps current. Passing force measures afresh.
float CTrafficVehicleBase::GetRequiredDistance(bool force) {
    if (!force && !trafficManager->ShouldUpdateVehicle(*this))
        return requiredDistance;
    // An obstacle reported by the manager takes precedence over the distance left to the target.
    if (const std::optional<float> obstacle = vehicleManager->RequestDistance(*this))
        return *obstacle;
    return vehicleData->TargetDistance - currentDistance - distanceSyncOffset;
}

float CTrafficVehicleBase::Dt() const {
    return Time::SmoothDelta();
}

// Picks between speeding up and braking by comparing the free distance d with the brake distance
// b, then eases any excess over the limit.
void CTrafficVehicleBase::UpdateSpeed() {
    const float vmax = MaxSpeed();
    const float a = Acceleration();
    const float b = BrakeDistance();
    const float dt = Dt();
    float v = currentSpeed;
    const float d = GetRequiredDistance(false);
    requiredDistance = d;
    if (d >= b) {
        // The gain is twice a * dt from a standstill and fades to once a * dt near the limit. With
        // a limit of 10, a of 2 and dt of 0.1, a speed of 0 becomes 0.4 and 5 becomes 5.3. A gain
        // that would reach the limit is dropped, so 9.9 stays 9.9.
        const float faster = v + a * dt + (1 - v / vmax) * a * dt;
        if (faster < vmax)
            v = faster;
    } else if (std::abs(2 * d) < 0.000001f) {
        // At the obstacle: a hard stop, and nothing else this frame.
        currentSpeed = std::max(0.0f, v - 10 * a * dt);
        // Leaving here also keeps a near-zero d out of the division by 2 * d below.
        return;
    } else {
        if (d > 0) {
            // Inside the brake distance the vehicle may still gain speed, less so the closer it
            // is, which lets a slow one creep up to its stop.
            const float faster = v + dt * (d / b) * a * 3;
            if (faster < vmax)
                v = faster;
        }
        const float k = v < vmax / 2 ? 2.0f : 0.5f;
        // v * v / (2 * d) is the deceleration that stops the vehicle within d: at speed 6 with d
        // of 9 it is 2, so a dt of 0.1 takes off 0.2. The k term matters only for a negative d,
        // where both values are negative and the speed rises by at most k * a * dt.
        v = std::max(0.0f, v - std::max(dt * v * v / (2 * d), -k * a * dt));
    }
    // After a fast stretch the excess goes gradually and never below the limit. With a of 2, dt of
    // 0.1 and a limit of 10, 14 becomes 13.4 and 10.3 becomes 10.
    if (v > vmax)
        v = std::max(v - 3 * a * dt, vmax);
    currentSpeed = v;
}

// Both distances change by the same step, so the stored requiredDistance remains usable until the
// next measurement.
void CTrafficVehicleBase::Advance(float step, bool force) {
    currentDistance += step;
    requiredDistance -= step;
    if (force)
        rootComponent->ForcePosition(step);
    else
        rootComponent->MoveChain(step);
}

void CTrafficVehicleBase::UpdatePosition() {
    Advance(currentSpeed * Dt(), false);
}

bool CTrafficVehicleBase::IsAtStation() const {
    // The vehicle aims for one offset before the target, so arrival is counted from two offsets
    // before it. With a target of 200 and an offset of 2 it aims for 198 and has arrived beyond
    // 196.
    return currentDistance > vehicleData->TargetDistance - 2 * distanceSyncOffset;
}

void CTrafficVehicleBase::RequestDispatch() {
    vehicleManager->RequestDispatch(*this);
}

void CTrafficVehicleBase::ChangeState(ETrafficVehicleState next) {
    if (next == activeState)
        return;
    if (state) {
        CTrafficVehicleState* const ending = state;
        // Cleared before Release runs, so a state change made from within it does not release the
        // same state again.
        activeState = ETrafficVehicleState::None;
        state = nullptr;
        ending->Release();
    }
    const auto found = vehicleStates.find(next);
    // Init makes no entry for None, so asking for None just ends the current state.
    if (found == vehicleStates.end())
        return;
    // Set before Start, so that a state that moves on from within Start is found active and
    // released.
    activeState = found->second->State();
    state = found->second.get();
    state->Start();
}

void CTrafficVehicleBase::Release() {
    audio.Release();
    StopScaling();
    ChangeState(ETrafficVehicleState::None);
    for (CTrafficVehicleComponent* part : baseComponents) {
        part->Release();
        part->SetState(false, false);
    }
    // The manager hears of it last, when sounds, scaling and state have ended and the base parts
    // are hidden.
    vehicleManager->OnVehicleRelease(*this);
}

void CTrafficVehicleBase::Cull(bool culled) {
    // Stored even for an inactive vehicle, although its parts are left as they are.
    IsCulled = culled;
    if (!IsActive())
        return;
    // Back in view a part shows only if it is itself enabled: a trailer still inside a depot's mouth stays hidden,
    // and its cargo and trails are left alone.
    for (CTrafficVehicleComponent* part : components)
        part->SetState(!culled && part->IsEnabled(), true);
    // Moves at once on returning to view instead of waiting for the next update.
    if (!culled)
        UpdateMovement();
}

std::vector<CTrafficMaterialHolder*> CTrafficVehicleBase::GetMaterialHolders(ETrafficMaterialType kind) const {
    std::vector<CTrafficMaterialHolder*> found;
    for (const CTrafficVehicleComponent* part : components)
        for (const auto& [type, holder] : part->MaterialHolders())
            if (kind == ETrafficMaterialType::None || type == kind)
                found.push_back(holder);
    return found;
}

std::vector<CTrafficParticleHolder*> CTrafficVehicleBase::GetParticleHolders() const {
    std::vector<CTrafficParticleHolder*> found;
    for (const CTrafficVehicleComponent* part : components)
        found.insert(found.end(), part->GetParticleHolders().begin(), part->GetParticleHolders().end());
    return found;
}

void CTrafficVehicleBase::SetComponentsScale(float scale) {
    for (CTrafficVehicleComponent* part : components)
        part->Owner().SetLocalScale(Vec3(scale));
}

void CTrafficVehicleBase::ScaleComponents(bool grow, float duration, float gap, Action onComplete) {
    // Ends an earlier run first, so that two routines never write the scale of one part.
    StopScaling();
    scaling = Start(ScaleRoutine(grow, duration, gap, std::move(onComplete)));
}

void CTrafficVehicleBase::StopScaling() {
    scaling.Stop();
    for (RoutineHandle& part : partScaling)
        part.Stop();
    partScaling.clear();
}

Routine CTrafficVehicleBase::ScaleRoutine(bool grow, float duration, float gap, Action onComplete) {
    // A copy, because the routine spans many frames and components may be rebuilt in the meantime.
    const std::vector<CTrafficVehicleComponent*> parts = components;
    for (size_t i = 0; i < parts.size(); ++i) {
        partScaling.push_back(Start(grow ? ScaleUp(parts[i], duration) : ScaleDown(parts[i], duration)));
        if (i + 1 < parts.size() && gap > 0)
            co_await WaitSeconds(gap);
    }
    // Waits for the part started last. Three parts with a gap of 0.5 and a duration of 1 reach
    // onComplete after about 2 seconds.
    co_await WaitSeconds(duration);
    onComplete();
    co_await NextFrame();
}

Routine CTrafficVehicleBase::ScaleUp(CTrafficVehicleComponent* part, float duration) {
    // Growth takes 60% of the time and the closing arch 40%; ScaleDown plays the same two in
    // reverse order.
    co_await ScaleQuadratic(part, true, duration * 0.6f);
    co_await ScaleArch(part, duration * 0.4f);
}

Routine CTrafficVehicleBase::ScaleDown(CTrafficVehicleComponent* part, float duration) {
    co_await ScaleArch(part, duration * 0.4f);
    co_await ScaleQuadratic(part, false, duration * 0.6f);
}

Routine CTrafficVehicleBase::ScaleQuadratic(CTrafficVehicleComponent* part, bool grow, float duration) {
    // Starts at one frame's delta, so the first write already shows progress. A duration no longer
    // than that frame writes nothing.
    for (float t = Time::Delta(); t < duration; t += Time::Delta()) {
        const float q = InterpolateQuadratic(t, duration);
        part->Owner().SetLocalScale(Vec3(grow ? q : 1 - q));
        co_await NextFrame();
    }
}

Routine CTrafficVehicleBase::ScaleArch(CTrafficVehicleComponent* part, float duration) {
    for (float t = Time::Delta(); t < duration; t += Time::Delta()) {
        part->Owner().SetLocalScale(Vec3(InterpolateSmoothArch(t / duration)));
        co_await NextFrame();
    }
}

// True when the road ends at the destination, with its stop within 0.1 of the segment's end, and
// the vehicle is less than 20 from the end of the path. For a path of 300 that is beyond 280.
bool CTrafficVehicleSurface::ShouldForcePosition() const {
    const CTrafficStationBase& destination = *VehicleData()->DestinationStation;
    const CCurveSegmentBase& segment = destination.CurveSegment();
    return segment.nextSegmentData.empty() && segment.curveLength - destination.StationStopDistance() < 0.1f &&
           VehicleData()->PathDistance < currentDistance + 20;
}

bool CTrafficVehicleSurface::IsAtStation() const {
    // Here the vehicle must drive its full length past the target before it has arrived: with a
    // target of 300 and a length of 12, beyond 312.
    if (ShouldForcePosition())
        return currentDistance > VehicleData()->TargetDistance + VehicleLength();
    return CTrafficVehicleBase::IsAtStation();
}

void CTrafficVehicleSurface::InitSpeed() {
    CTrafficVehicleBase::InitSpeed();
    // On a segment with nothing before it, a vehicle that is not yet fully on the road rolls out
    // at half its limit instead of standing still.
    if (VehicleData()->OriginStation->DepartureSegment().previousSegmentData.empty() &&
        currentDistance < VehicleLength())
        currentSpeed = MaxSpeed() * 0.5f;
}

void CTrafficVehicleSurface::UpdateSpeed() {
    if (!ShouldForcePosition()) {
        CTrafficVehicleBase::UpdateSpeed();
        return;
    }
    GetRequiredDistance(false);
    // Ignores obstacles and the target so that the vehicle drives on out of the road's end. Speed
    // above the limit is cut at once, not eased as in the base class.
    currentSpeed = std::min(currentSpeed + float(Acceleration()) * Dt(), float(MaxSpeed()));
}

void CTrafficVehicleSurface::UpdatePosition() {
    // For a depot the chain is forced along from half a vehicle length before the target, so with
    // a target of 300 and a length of 12 beyond 294.
    const bool intoDepot =
        currentDistance > VehicleData()->TargetDistance - 0.5f * VehicleLength() && VehicleData()->IsDestinationDepo();
    Advance(currentSpeed * Dt(), intoDepot);
}

}  // namespace Brinmoor
