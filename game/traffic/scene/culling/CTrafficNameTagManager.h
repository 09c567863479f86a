/// Puts a tag over every premium vehicle on the world map that the player does not follow yet, five units above it,
/// hidden where the vehicle runs through a stretch without effects, and moves it with the vehicle every frame. A tag
/// goes when its vehicle leaves the traffic or is followed.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <map>

namespace Brinmoor {

class CPlayerDataStoreManager;
class CTrafficManager;
class CTrafficVehicleBase;
class CUiNameTagManagerWorld;

class CTrafficNameTagManager final : public Platform::Component,
                                     public Platform::IInitializable,
                                     public Platform::IDisposable {
public:
    static constexpr float TagHeight = 5;

    void Construct(CTrafficManager& traffic, CUiNameTagManagerWorld& tags, CPlayerDataStoreManager& store) {
        trafficManager = &traffic;
        nameTagManager = &tags;
        storeManager = &store;
    }
    void Initialize() override;
    void Dispose() override;

private:
    void OnLateUpdate() override;
    void OnVehiclePremiumDispatched(CTrafficVehicleBase& vehicle);
    void OnVehicleGone(CTrafficVehicleBase& vehicle);
    void UpdateNameTag(CTrafficVehicleBase& vehicle);

    COMPONENT(CTrafficNameTagManager, Platform::Component)

    CTrafficManager* trafficManager = nullptr;
    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CPlayerDataStoreManager* storeManager = nullptr;
    std::map<int, int> nameTags;
    std::map<int, CTrafficVehicleBase*> vehicles;
};

}  // namespace Brinmoor
