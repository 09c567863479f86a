/// Runs the city's build mode and the city's first appearance. In build mode the player places a new building, places
/// one from the stash, or picks a placed one up to move it, turn it or stash it; the builder owns the request being
/// edited, the place the building had before a move, the grey-out of the rest of the city, the building particles
/// and the messages that tell the server. At start it builds every placed building of the player data.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/city/scene/CCityTypes.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"

#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

class CBuildingBuilder;
class CCityBuildingBase;

/// A part of build mode that the builder drives: the pointer movement, the ranges, the arrows and the pedestals.
class IBuildingBuilderComponent {
public:
    virtual ~IBuildingBuilderComponent() = default;
    virtual void Init(CBuildingBuilder& builder) = 0;
    virtual void InitData() = 0;
    virtual void ChangeState(EBuildBuildingState state) = 0;
    virtual void Release() = 0;
    virtual void UpdateComponent() = 0;
};

/// Keeps the builder; the rest does nothing until a component needs it.
class CBuildingBuilderComponent : public Platform::Component, public IBuildingBuilderComponent {
public:
    void Init(CBuildingBuilder& pBuilder) override { builder = &pBuilder; }
    void InitData() override {}
    void ChangeState([[maybe_unused]] EBuildBuildingState state) override {}
    void Release() override {}
    void UpdateComponent() override {}

protected:
    CBuildingBuilder* builder = nullptr;

    COMPONENT(CBuildingBuilderComponent, Platform::Component)
};

struct SBuildingBuilderRequest {
    EBuilderRequestType Type = EBuilderRequestType::None;
    Platform::Ref<CCityBuildingBase> Building;
    std::string OfferGuid;
};

/// Where a moved building stood before.
struct SBuildingBuilderCache {
    Platform::Int3 PositionGrid{};
    int Rotation = 0;
    Platform::Vec3 GeometryOffset{};
};

class CBuildingBuilder : public Platform::Component {
public:
    // Construct(...) takes the services that the builder's Parts name; its owner declares it.

    void Init();
    void Dispose();

    /// A new building of that kind, bought or claimed from the daily offer `offerGuid`.
    void Build(ServerData::ECityBuildingId building, const std::string& offerGuid);
    /// The stashed building with that uid, back into the city.
    void Build(int buildingId);
    /// Picks a placed building up.
    void Edit(CCityBuildingBase& building);
    void AcceptEdit(Platform::Action onComplete);
    void CancelEdit(Platform::Action onComplete);
    void StashEdit(Platform::Action onComplete);
    void CancelGlobal();
    void ChangeState(EBuildBuildingState state);
    void UpdateAcceptButton();
    bool IsBuildingPositionValid() const;
    bool IsBuildingMovementValid(Platform::Int3 position, Platform::Int2 size) const;
    void PlayParticleSystem(EBuildingParticleType type, const CCityBuildingBase& target);
    void StartTutorial(Platform::Action onComplete);
    /// Builds every placed building of the player data, a step a frame, and tells the city manager when all are in.
    Platform::Routine BuildBuildingsServer();
    static ServerData::EBuildingRotation ConvertBuildingRotationServer(int rotation);
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    bool IsActive() const { return isActive; }
    EBuildBuildingState ActiveState() const { return activeState; }
    const SBuildingBuilderRequest& ActiveRequest() const { return activeRequest; }
    /// The held building's position, after each change the movement makes.
    OrvelEngine::CEvent<Platform::Int3> OnBuildingPositionChange;

private:
    COMPONENT(CBuildingBuilder, Platform::Component)

    // The rest is the builder's own; its owner fills it in.
    SBuildingBuilderRequest activeRequest;
    std::optional<SBuildingBuilderCache> cache;
    EBuildBuildingState activeState = EBuildBuildingState::None;
    bool isActive = false;
};

}  // namespace Brinmoor
