/*
 * Turns a vehicle's distance along its path into the pose and visibility of each part in its
 * chain. Each step runs from the front part back through the next links: UpdateHolders sets the
 * two holder distances, then ProcessCurveSegment reads the curve there and either poses the part
 * or hides it. The order matters, because a part reads the distances, and a trailer also the node
 * pose, of the part ahead. Init prepares a part; ConnectComponent must link it to a vehicle that
 * has its leg before it can be placed, and Release undoes the links.
 */
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"

#include "engine/core/CAsyncAsset.h"
#include "game/core/base/CLayers.h"
#include "game/services/model/CAnalytics.h"
#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficVehicleComponent)
DEFINE_COMPONENT(CTrafficVehicleComponentEnviro)
DEFINE_COMPONENT(CTrafficVehicleComponentHelicopter)
DEFINE_COMPONENT(CTrafficVehicleComponentPlane)
DEFINE_COMPONENT(CTrafficVehicleComponentTrailer)
DEFINE_COMPONENT(CTrafficEngine)

namespace {

constexpr Vec3 up{0, 1, 0};

/// The pose of the curve at a distance along the vehicle's path.
void Evaluate(const CTrafficVehicleData& leg, CTrafficVehicleHolder& holder) {
    // GetPathCurveIndex returns in `end` the path length up to the end of the found segment, so
    // end minus the segment's length is where it begins. With segments of 30 and 20 and a distance
    // of 40, the index is 1 and `end` is 50, which puts the holder 10 into the second segment.
    float end = 0;
    holder.CurveIndex = leg.GetPathCurveIndex(holder.Distance, end);
    const CCurveSegmentBase& segment = *leg.Path()[size_t(holder.CurveIndex)];
    const float t = segment.EvaluateCurveParameter(holder.Distance - (end - segment.curveLength));
    holder.Position = segment.EvaluatePosition(t);
    holder.Rotation = segment.EvaluateRotation(t);
    holder.Scale = segment.EvaluateScale(t);
}

}  // namespace

void CTrafficVehicleComponent::Init(CTrafficManager& manager, OrvelEngine::CAssetsPool*) {
    trafficManager = &manager;
    parent = Owner().Parent();
    holders = {};
    // Half the unscaled length is the radius, and never less than 0.5: a part of holder distance 8
    // without spaces gets 4. It has to be set before the tap spheres below, which may be built
    // from it through Colliders.
    lengthCollider = {Vec3(0), std::max(holderDistance + frontSpace + backSpace, 1.0f) / 2};
    engines = Owner().GetAllInChildren<CTrafficEngine>(Search::IncludeInactive);
    for (CTrafficEngine* engine : engines)
        engine->Init();
    materials.clear();
    for (CTrafficMaterialHolder* holder : Owner().GetAllInChildren<CTrafficMaterialHolder>(Search::IncludeInactive)) {
        holder->Init();
        // The first holder of a kind is kept, and a later one of the same kind does not replace
        // it.
        materials.try_emplace(holder->Type(), holder);
    }
    particles = Owner().GetAllInChildren<CTrafficParticleHolder>(Search::IncludeInactive);
    for (CTrafficParticleHolder* holder : particles)
        holder->Init(*this);
    physicsColliders.clear();
    if (HasPhysicsColliders()) {
        // Each sphere on a node of its own, on the layer that taps look at; the tap finds this part above it.
        for (const STrafficVehicleCollider& collider : Colliders()) {
            Node& node = Node::Create("Tap", &Owner());
            node.layer = CLayer::Vehicle;
            SphereCollider& sphere = node.Add<SphereCollider>();
            sphere.center = collider.Position;
            sphere.radius = collider.Radius;
            physicsColliders.push_back(&sphere);
        }
    }
    isEnabled = true;
    internalState = true;
    // A part starts hidden, and ProcessCurveSegment shows it once both its holders are on a path.
    SetState(false, false);
    if (manager.TutorialState() <= ServerData::ETutorialState::DispatcherIsGoingForMaterial)
        InitAssets();
}

void CTrafficVehicleComponent::InitAssets() {
    OrvelEngine::CAssetsPool* const pool = trafficManager ? trafficManager->AssetsPool() : nullptr;
    if (!pool)
        return;
    // Pieces that already have their object are skipped, so a repeated call asks just for what is
    // still missing.
    for (OrvelEngine::CAsyncAsset* piece : Owner().GetAllInChildren<OrvelEngine::CAsyncAsset>(Search::IncludeInactive))
        if (!piece->CurrentObject()) {
            piece->Init(*pool);
            piece->DoLoad(nullptr);
        }
}

void CTrafficVehicleComponent::ConnectComponent(CTrafficVehicleBase& owner, CTrafficVehicleComponent* previousPart,
                                                CTrafficVehicleComponent* nextPart) {
    vehicle = &owner;
    previousComponent = previousPart;
    nextComponent = nextPart;
    // A part on the vehicle's own node stays where it is, since a node cannot become its own
    // child.
    if (&Owner() != &owner.Owner() && Owner().Parent() != &owner.Owner())
        Owner().SetParent(&owner.Owner(), Keep::LocalPose);
}

void CTrafficVehicleComponent::ProcessCustomColor() {
    if (!vehicle || vehicle->EnviroType() == ETrafficEnviroType::None || !trafficManager)
        return;
    Color paint(0, 0.768f, 0.905f, 1);
    if (vehicle->EnviroType() != ETrafficEnviroType::DeliveryGuy) {
        const std::vector<Color> colors = trafficManager->Content().GetEnviroColors();
        if (colors.empty())
            return;
        paint = colors[size_t(VisualRandom::Range(0, int(colors.size())))];
    }
    // Renderers that only cast shadows are left out, as their tint is not seen.
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->shadows != Shadows::Only)
            renderer->tint = paint;
}

void CTrafficVehicleComponent::InitVehicleSimulation() {
    ProcessCustomColor();
    // The tap spheres follow the vehicle's scale with their node.
    const std::span<const STrafficVehicleCollider> configured = Colliders();
    // The spheres were made in the order of Colliders, so one index serves both lists. A part
    // without tap spheres has an empty list and skips the loop.
    for (size_t i = 0; i < physicsColliders.size() && i < configured.size(); ++i)
        physicsColliders[i]->radius = configured[i].Radius;
}

void CTrafficVehicleComponent::Release() {
    for (const auto& [kind, holder] : materials)
        holder->Release();
    for (CTrafficParticleHolder* holder : particles)
        holder->Release();
    // Without a part ahead UpdateHolders treats this part as a front part, and without a vehicle
    // ProcessCurveSegment leaves it alone, so nothing of the finished leg can place it again.
    vehicle = nullptr;
    previousComponent = nullptr;
    nextComponent = nullptr;
    if (parent && Owner().Parent() != parent)
        Owner().SetParent(parent, Keep::LocalPose);
    // The curve may have left its own scale on the node, so it is set back to full size for the
    // next leg.
    Owner().SetLocalScale(Vec3(1));
    SetState(false, false);
}

// The span points into this part, so it holds only while the part lives and `colliders` is
// unchanged.
std::span<const STrafficVehicleCollider> CTrafficVehicleComponent::Colliders() const {
    if (!colliders.empty())
        return colliders;
    return {&lengthCollider, 1};
}

// To be called on the front part: a part with another ahead of it would have this distance
// overwritten by UpdateHolders. The step of 0 keeps the distance just set and still works out the
// rear holder and the parts behind.
void CTrafficVehicleComponent::InitHolders(float distance) {
    holders[0].Distance = distance;
    for (CTrafficVehicleComponent* part = this; part; part = part->nextComponent) {
        part->UpdateHolders(0);
        part->ProcessCurveSegment();
    }
}

void CTrafficVehicleComponent::MoveChain(float step) {
    for (CTrafficVehicleComponent* part = this; part; part = part->nextComponent) {
        part->UpdateHolders(step);
        part->ProcessCurveSegment();
    }
}

void CTrafficVehicleComponent::ForcePosition(float step) {
    // The holders run on past the path's end on their own; each part vanishes as its front passes it.
    holders[0].Distance += step;
    holders[1].Distance += step;
    ProcessCurveSegment();
    for (CTrafficVehicleComponent* part = nextComponent; part; part = part->nextComponent) {
        part->UpdateHolders(step);
        part->ProcessCurveSegment();
    }
}

// Only the front part uses `step`; the others are measured from the part ahead, so gaps cannot
// drift over time. At scale 1, a front part at 20 with holder distance 8 has its rear holder at
// 12; with a back space of 1 there and a front space of 1 here, this part's front holder is at 10.
void CTrafficVehicleComponent::UpdateHolders(float step) {
    if (previousComponent)
        holders[0].Distance = previousComponent->holders[1].Distance - previousComponent->BackSpace() - FrontSpace();
    else
        holders[0].Distance += step;
    holders[1].Distance = holders[0].Distance - HolderDistance();
}

void CTrafficVehicleComponentTrailer::UpdateHolders(float step) {
    if (!previousComponent) {
        CTrafficVehicleComponent::UpdateHolders(step);
        return;
    }
    // Hitched to the rear axle of the part ahead.
    holders[0].Distance = previousComponent->BackHolder().Distance;
    holders[1].Distance = holders[0].Distance - HolderDistance();
}

void CTrafficVehicleComponent::ProcessCurveSegment() {
    if (!vehicle || !vehicle->VehicleData())
        return;
    const CTrafficVehicleData& leg = *vehicle->VehicleData();
    for (CTrafficVehicleHolder& holder : holders) {
        // Both ends of the path count as on it. One holder outside is enough to hide the part, and
        // its pose then stays as it was last set.
        holder.OnPath = holder.Distance >= 0 && holder.Distance <= leg.PathDistance;
        if (!holder.OnPath) {
            // Off the path, as inside a depot or before the start: hidden until both holders are back on it.
            SetState(false, false);
            return;
        }
    }
    if (vehicle->IsCulled) {
        // Out of view only the centre counts, for the culling spheres.
        CTrafficVehicleHolder center{.Distance = std::max(0.0f, holders[0].Distance - holderDistance * 0.5f)};
        Evaluate(leg, center);
        centerPosition = center.Position;
        Owner().SetPosition(centerPosition);
        return;
    }
    for (CTrafficVehicleHolder& holder : holders)
        Evaluate(leg, holder);
    centerPosition = Midpoint();
    UpdateTransforms(false);
    // This comes after the holders were evaluated because a part that reappears is snapped to
    // their pose in SetState, instead of turning slowly out of an old rotation.
    SetState(true, false);
}

float CTrafficVehicleComponent::TurnFactor() const {
    const float speed = vehicle ? vehicle->CurrentSpeed() : 0.0f;
    // The added 2 lets a standing vehicle finish its turn, and from speed 8 on the rate stays at
    // 10. With a TrafficScale of 1, speed 4 and a frame of 0.02 s give 6 * 0.02 = 0.12 of the
    // remaining turn. The clamp keeps a long frame from turning past the target.
    return std::clamp(std::min(speed + 2, 10.0f) * Time::SmoothDelta() / STrafficFloat::TrafficScale, 0.0f, 1.0f);
}

void CTrafficVehicleComponent::UpdateTransforms(bool force) {
    Owner().SetPosition(Midpoint());
    const Quat target = glm::slerp(holders[0].Rotation, holders[1].Rotation, 0.5f);
    // Trains take the curve's direction at once, so their parts do not lag behind the track in a
    // bend.
    const bool snap = force || (vehicle && vehicle->TrafficType() == ETrafficVehicleType::Train);
    Owner().SetRotation(snap ? target : glm::slerp(Owner().Rotation(), target, TurnFactor()));
    // The curve grows and shrinks vehicles, as at take-off and landing.
    if (vehicle && vehicle->ActiveState() == ETrafficVehicleState::Move)
        Owner().SetLocalScale(holders[0].Scale);
}

void CTrafficVehicleComponentHelicopter::UpdateTransforms(bool force) {
    Owner().SetPosition(holders[0].Position);
    Vec3 heading = glm::slerp(holders[0].Rotation, holders[1].Rotation, 0.5f) * Vec3(0, 0, 1);
    heading.y = 0;
    // A path going straight up or down leaves nothing once flattened, and normalising a zero
    // vector would give an invalid rotation, so the present heading serves instead.
    heading = glm::length(heading) > 0 ? glm::normalize(heading) : Owner().Forward();
    const float max = vehicle ? float(vehicle->MaxSpeed()) : 0.0f;
    // The tilt grows with speed up to 0.2 at full speed, which lowers the nose by about 11
    // degrees; at half speed it is 0.1, about 6 degrees.
    const float tilt = vehicle && max > 0 ? vehicle->CurrentSpeed() / max * 0.2f : 0.0f;
    const Quat target = LookRotation(heading - up * tilt, up);
    Owner().SetRotation(
        force ? target : glm::slerp(Owner().Rotation(), target, std::clamp(2 * Time::SmoothDelta(), 0.0f, 1.0f)));
    if (vehicle && vehicle->ActiveState() == ETrafficVehicleState::Move)
        Owner().SetLocalScale(holders[0].Scale);
}

void CTrafficVehicleComponentTrailer::UpdateTransforms(bool force) {
    if (!previousComponent) {
        CTrafficVehicleComponent::UpdateTransforms(force);
        return;
    }
    // The hitch is the rear axle of the part ahead; the trailer hangs from it towards its own rear holder.
    const Node& ahead = previousComponent->Owner();
    // The hitch comes from the posed node ahead and not from the curve, since that node may still
    // be turning towards its target; the trailer thus stays joined to the model as drawn.
    const Vec3 hitch = ahead.Position() - ahead.Forward() * (previousComponent->HolderDistance() * 0.5f);
    holders[0].Position = hitch;
    const Vec3 back = holders[1].Position - hitch;
    // The rear holder gives only the direction, and the length is always HolderDistance. If it
    // coincides with the hitch, the trailer hangs straight behind the part ahead.
    const Vec3 direction = glm::length(back) > 0 ? glm::normalize(back) : -ahead.Forward();
    Owner().SetPosition(hitch + direction * (HolderDistance() * 0.5f));
    Owner().SetRotation(LookRotation(-direction, up));
    centerPosition = Owner().Position();
}

void CTrafficVehicleComponent::SetState(bool state, bool cull) {
    // A hide for culling leaves isEnabled true, so IsEnabled still tells that the part itself
    // wants to be seen.
    if (!cull)
        isEnabled = state;
    ShowNode(state);
    for (const auto& [kind, holder] : materials)
        holder->SetState(state);
    for (CTrafficParticleHolder* holder : particles)
        holder->SetState(state);
    // Runs only when the shown state changes, so internalState must be updated after it. A part
    // hidden by its own wish is not posed, because its holders may be off the path.
    if (isEnabled && state != internalState && vehicle && vehicle->VehicleData())
        UpdateTransforms(true);
    internalState = state;
}

void CTrafficVehicleComponent::ShowNode(bool state) {
    // A part on the vehicle's own node stays active, or the vehicle's routines would end with it.
    if (Owner().Get<CTrafficVehicleBase>())
        return;
    if (Owner().IsActiveSelf() != state)
        Owner().SetActive(state);
}

CTrafficMaterialHolder* CTrafficVehicleComponent::GetMaterialHolder(ETrafficMaterialType kind) const {
    const auto found = materials.find(kind);
    return found != materials.end() ? found->second : nullptr;
}

void CTrafficVehicleComponent::UpdateEngines(float parameter) {
    for (CTrafficEngine* engine : engines)
        engine->UpdateEngine(parameter);
}

void CTrafficVehicleComponent::OnPointerClick() {
    // Only the player's own and the premium vehicles can be followed.
    if (!vehicle || !trafficManager || vehicle->EnviroType() != ETrafficEnviroType::None)
        return;
    trafficManager->FollowVehicle(vehicle->VehicleId(), true);
    CAnalytics::FollowVehicle(vehicle->VehicleId());
}

void CTrafficEngine::UpdateEngine(float parameter) {
    // The angle is summed here, starting from the configured eulerRotation: with 10 on Y and
    // parameter 2, half a second adds 10.
    eulerRotation += rotationVector * (Time::Delta() * parameter);
    Owner().SetLocalEuler(eulerRotation);
}

}  // namespace Brinmoor
