/// A factory's building in the city's industrial zone, or the construction site of one not yet unlocked: a tap on the
/// building opens the factory's menu, a tap on a site says at which level it opens; the machines and the smoke run
/// while the city is shown and the factory makes something.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/ui/ICollisionHandler.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace Platform {
class ClipPlayer;
class ParticleSystem;
}  // namespace Platform

namespace Brinmoor {

struct CFactoryDataPrototype;
class CCityBuildingBatchBase;
class CIndustrialZoneController;
class CPlayerDataFactoryDecorator;

/// The machines and the smoke of one building.
class CFactoryBuildingAnimationController : public Platform::Component {
public:
    /// Rests the machines, then runs them when the factory makes something.
    void Init(CPlayerDataFactoryDecorator& decorator);
    void UpdateAnimationsAndParticles();
    void StartFactoryAnimationAndParticles();
    void StopFactoryAnimationAndParticles();
    void OnDisableFactoryAnimationsAndParticles() { StopFactoryAnimationAndParticles(); }
    /// Every machine at the first frame of its clips, still.
    void ResetAnimations();

    /// The machines move and the smoke rises.
    bool IsActive() const { return isActive; }

    std::vector<Platform::Ref<Platform::ParticleSystem>> particleSystems;
    std::vector<Platform::Ref<Platform::ClipPlayer>> animations;

private:
    COMPONENT(CFactoryBuildingAnimationController, Platform::Component, particleSystems, animations)

    CPlayerDataFactoryDecorator* factoryDecorator = nullptr;
    bool isActive = false;
};

class CFactoryBuildingController : public Platform::Component, public ICollisionHandler {
public:
    /// A factory's building follows its factory and the game mode; a site only says when it opens.
    void Init(CIndustrialZoneController& zone, ServerData::EFactoryBuildingId factory, bool isConstructionSite);
    void InternalFieldsInit(ServerData::EFactoryBuildingId factory, bool isConstructionSite);

    void OnPointerClick() override;
    void OnPointerHold() override {}

    ServerData::EFactoryBuildingId FactoryBuildingId() const { return factoryBuildingId; }
    bool IsConstructionSite() const { return isConstructionSite; }
    CFactoryBuildingAnimationController* AnimationController() const { return animationController.Get(); }
    /// Null on a model without batched parts.
    CCityBuildingBatchBase* BatchBase() const { return batchBase.Get(); }

    Platform::OptionalRef<CFactoryBuildingAnimationController> animationController;

private:
    void OnFactoryChanged(CPlayerDataFactoryDecorator& decorator, const CFactoryDataPrototype& before);
    void OnGameModeChange(EGameMode mode);
    void UpdateFactoryAnimations();
    void DisableFactoryAnimations();
    void OnDestroy() override;

    COMPONENT(CFactoryBuildingController, Platform::Component, animationController)

    ServerData::EFactoryBuildingId factoryBuildingId = ServerData::EFactoryBuildingId::None;
    bool isConstructionSite = false;
    CPlayerDataFactoryDecorator* factoryDecorator = nullptr;
    CIndustrialZoneController* industrialZoneController = nullptr;
    bool isListeningToGameModeChange = false;
    /// The building's batched parts, which the city's building batcher combines; none on a model without them.
    Platform::Ref<CCityBuildingBatchBase> batchBase;
};

}  // namespace Brinmoor
