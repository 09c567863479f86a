/// One part of a traffic vehicle's chain: a cab, a trailer, a wagon, a hull. Each part stands on the path between its
/// front and its rear holder, `holderDistance` apart, with room before and behind it; the parts follow one another
/// along the path, so a chain bends where the road does. The front part's front holder is the vehicle's place on its
/// path. A part is hidden while a holder is off the path, and while its vehicle is out of view. Parts are tapped
/// through their colliders, which are also the spheres that view culling tests.
#pragma once

#include "game/core/ui/ICollisionHandler.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "platform/scene/Component.h"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Platform {
class SphereCollider;
}

namespace Brinmoor {

class CTrafficEngine;
class CTrafficMaterialHolder;
class CTrafficParticleHolder;
class CTrafficManager;
class CTrafficVehicleBase;

/// One axle point of a part: where it is along the vehicle's path, and the curve's pose there.
struct CTrafficVehicleHolder {
    /// The segment of the vehicle's path that it is on, as of its last placing.
    int CurveIndex = 0;
    /// Along the whole path.
    float Distance = 0;
    Platform::Vec3 Position{};
    Platform::Quat Rotation = Platform::noRotation;
    Platform::Vec3 Scale{1};
    bool OnPath = true;
};

/// A sphere of a part, from the part's centre.
struct STrafficVehicleCollider {
    Platform::Vec3 Position{};
    float Radius = 1;
    FIELDS(Position, Radius)
};

class CTrafficVehicleComponent : public Platform::Component, public ICollisionHandler {
public:
    void OnPointerClick() override;
    void OnPointerHold() override {}
    virtual void Init(CTrafficManager& manager, OrvelEngine::CAssetsPool* pool);
    /// At the start of each leg.
    virtual void InitVehicleSimulation();
    virtual void Release();

    /// The parts of the model that load later.
    void InitAssets();
    /// An ambient vehicle's part takes a paint of the content's list at random (a delivery rider always the same
    /// blue), as the tint of every renderer that is seen; the paint shows on the model's tinted faces, and the cars of
    /// one model still share a draw call.
    void ProcessCustomColor();
    /// Links the part into the vehicle's chain for a leg, below the vehicle.
    void ConnectComponent(CTrafficVehicleBase& owner, CTrafficVehicleComponent* previousPart,
                          CTrafficVehicleComponent* nextPart);
    /// The multiplier of the part's lengths: the city's scale of its vehicle type.
    void SetMultiplier(float value) { multiplier = value; }

    /// Puts the front holder at `distance` along the path and the parts behind after it.
    void InitHolders(float distance);
    /// Moves the whole chain on by `step`.
    void MoveChain(float step);
    /// The same at the path's end, where the holders run past it and the parts vanish into a tunnel or depot.
    void ForcePosition(float step);
    /// `cull` says that view culling asks, which leaves the part's own wish as it is.
    void SetState(bool state, bool cull);
    void UpdateEngines(float parameter);
    /// The cargo holder of the kind, or null.
    CTrafficMaterialHolder* GetMaterialHolder(ETrafficMaterialType kind) const;
    const std::map<ETrafficMaterialType, CTrafficMaterialHolder*>& MaterialHolders() const { return materials; }
    const std::vector<CTrafficParticleHolder*>& GetParticleHolders() const { return particles; }

    /// Front space, holder distance and back space, scaled.
    STrafficFloat Length() const { return {frontSpace + holderDistance + backSpace, multiplier}; }
    STrafficFloat HolderDistance() const { return {holderDistance, multiplier}; }
    STrafficFloat FrontSpace() const { return {frontSpace, multiplier}; }
    STrafficFloat BackSpace() const { return {backSpace, multiplier}; }
    ETrafficComponentType Type() const { return type; }
    int VehicleOrder() const { return vehicleOrder; }
    bool IsEnabled() const { return isEnabled; }
    CTrafficVehicleBase* Vehicle() const { return vehicle; }
    /// The configured spheres; a part without any has one around its length as it was at `Init`.
    std::span<const STrafficVehicleCollider> Colliders() const;
    const CTrafficVehicleHolder& FrontHolder() const { return holders[0]; }
    const CTrafficVehicleHolder& BackHolder() const { return holders[1]; }
    float CurrentDistance() const { return holders[0].Distance; }
    Platform::Vec3 CenterPosition() const { return centerPosition; }
    /// What one unit of the part's lengths is in the world now.
    float WorldScale() const { return STrafficFloat(1, multiplier); }

    ETrafficComponentType type = ETrafficComponentType::None;
    int vehicleOrder = 0;
    float holderDistance = 8;
    float frontSpace = 0;
    float backSpace = 0;
    std::vector<STrafficVehicleCollider> colliders;

protected:
    /// The holders of this part, from the part ahead or from `step` for the front part.
    virtual void UpdateHolders(float step);
    /// The model's pose from its holders; `force` snaps instead of turning smoothly.
    virtual void UpdateTransforms(bool force);
    /// Whether it carries the spheres that taps hit.
    virtual bool HasPhysicsColliders() const { return true; }
    /// Places the holders on their segments and the part on them.
    void ProcessCurveSegment();
    /// How far the vehicle may turn towards `target` this frame, from its speed.
    float TurnFactor() const;
    void ShowNode(bool state);
    Platform::Vec3 Midpoint() const { return (holders[0].Position + holders[1].Position) * 0.5f; }

    COMPONENT(CTrafficVehicleComponent, Platform::Component, type, vehicleOrder, holderDistance, frontSpace, backSpace,
              colliders)

protected:
    CTrafficManager* trafficManager = nullptr;
    CTrafficVehicleBase* vehicle = nullptr;
    CTrafficVehicleComponent* previousComponent = nullptr;
    CTrafficVehicleComponent* nextComponent = nullptr;
    /// Where the part stood when it was made; it goes back there when a leg ends.
    Platform::Node* parent = nullptr;
    std::vector<CTrafficEngine*> engines;
    std::vector<Platform::SphereCollider*> physicsColliders;
    std::map<ETrafficMaterialType, CTrafficMaterialHolder*> materials;
    std::vector<CTrafficParticleHolder*> particles;
    std::array<CTrafficVehicleHolder, 2> holders;
    Platform::Vec3 centerPosition{};
    float multiplier = 1;
    bool isEnabled = true;
    bool internalState = true;

private:
    /// The one sphere of a part without configured ones, which `Colliders` hands out with no list made each time.
    STrafficVehicleCollider lengthCollider;
};

/// A part of an ambient vehicle: no taps.
class CTrafficVehicleComponentEnviro final : public CTrafficVehicleComponent {
protected:
    bool HasPhysicsColliders() const override { return false; }
    COMPONENT(CTrafficVehicleComponentEnviro, CTrafficVehicleComponent)
};

/// A helicopter: it hangs at its front holder, level, with its nose down as it speeds.
class CTrafficVehicleComponentHelicopter final : public CTrafficVehicleComponent {
protected:
    void UpdateTransforms(bool force) override;
    COMPONENT(CTrafficVehicleComponentHelicopter, CTrafficVehicleComponent)
};

class CTrafficVehicleComponentPlane final : public CTrafficVehicleComponent {
    COMPONENT(CTrafficVehicleComponentPlane, CTrafficVehicleComponent)
};

/// A trailer or wagon: hitched to the rear axle of the part ahead, and swung round that hitch.
class CTrafficVehicleComponentTrailer final : public CTrafficVehicleComponent {
protected:
    void UpdateHolders(float step) override;
    void UpdateTransforms(bool force) override;
    COMPONENT(CTrafficVehicleComponentTrailer, CTrafficVehicleComponent)
};

/// A part of a model that turns while its vehicle drives: a wheel, a propeller, a rotor.
class CTrafficEngine final : public Platform::Component {
public:
    void Init() {}
    /// Turns by `rotationVector` per second at parameter 1.
    void UpdateEngine(float parameter);

    Platform::Vec3 rotationVector{0, 10, 0};
    Platform::Vec3 eulerRotation{};

private:
    COMPONENT(CTrafficEngine, Platform::Component, rotationVector, eulerRotation)
};

}  // namespace Brinmoor
