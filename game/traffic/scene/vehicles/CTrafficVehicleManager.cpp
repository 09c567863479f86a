/*
 * Fills two stores at Init, the player's vehicles by id and one pool for each ambient kind, and
 * after that moves vehicles between these stores and the active list. OnVehicleStart enters a
 * vehicle in the active list, the map by traffic id and the culling; OnVehicleRelease takes it out
 * of all three and puts an ambient one back into its pool. UpdateVehicles walks the active list
 * while those two may be changing it. Init has to come first, since most methods use
 * trafficManager without a check.
 */
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"

#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/collision/CTrafficCollisionManager.h"
#include "game/traffic/scene/culling/CViewFrustumCullingTraffic.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "platform/base/VisualRandom.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CTrafficVehicleManagerPlane)
DEFINE_COMPONENT(CTrafficVehicleManagerShip)
DEFINE_COMPONENT(CTrafficVehicleManagerTruck)
DEFINE_COMPONENT(CTrafficVehicleManagerTrain)
DEFINE_COMPONENT(CTrafficVehicleManagerHelicopter)

CTrafficVehicleManager::CTrafficVehicleManager() = default;
CTrafficVehicleManager::~CTrafficVehicleManager() = default;

// The order matters: both makers at the end read trafficManager, and each vehicle is handed this
// manager in its own Init, when the collision manager is already in place.
void CTrafficVehicleManager::Init(CTrafficManager& manager) {
    trafficManager = &manager;
    collisionManager = Owner().GetInChildren<CTrafficCollisionManager>(Search::IncludeInactive);
    if (collisionManager)
        collisionManager->Init(*this);
    InitVehicles();
    InitEnviro();
}

void CTrafficVehicleManager::InitVehicles() {
    for (EVehicleId id : trafficManager->GetTrafficVehicles(TransportType()))
        MakePlayerVehicle(id);
}

// A vehicle is stored only once it is complete, so an id that failed here is tried again by the
// next GetOrMakeVehicle.
CTrafficVehicleBase* CTrafficVehicleManager::MakePlayerVehicle(EVehicleId id) {
    const std::shared_ptr<const CConfigVehicle> config = trafficManager->Content().GetVehicleConfig(id);
    // The transport type alone does not tell planes from helicopters.
    if (!config || config->TrafficType() != TrafficType())
        return nullptr;
    CTrafficVehicleBase* const vehicle = MakeVehicle(config->InGameModel(), false);
    if (!vehicle)
        return nullptr;
    // A player vehicle's traffic id is the number of its vehicle id. It shares the `vehicles` map
    // with the ambient ids that InitEnviro hands out, so the two ranges must not meet, or one
    // vehicle would replace the other there.
    vehicle->Init(int(id), id, *this);
    playerVehicles[id] = vehicle;
    return vehicle;
}

CTrafficVehicleBase* CTrafficVehicleManager::GetOrMakeVehicle(EVehicleId vehicle) {
    if (CTrafficVehicleBase* const made = GetVehicle(vehicle))
        return made;
    return trafficManager ? MakePlayerVehicle(vehicle) : nullptr;
}

CTrafficVehicleBase* CTrafficVehicleManager::MakeVehicle(const OrvelEngine::SBundleLink& link, bool ambient) {
    Node* const model = trafficManager->Content().InstantiateModel(link, Owner(), TrafficType(), ambient);
    if (!model)
        return nullptr;
    // A model without the traffic's parts is not a traffic vehicle, and goes again.
    CTrafficVehicleBase* const vehicle = model->Get<CTrafficVehicleBase>();
    if (!vehicle)
        model->Destroy();
    return vehicle;
}

// The pool size is read for VeryHigh whatever the current quality, and each kind gets a whole pool
// of it: three kinds at a size of 10 make 30 vehicles up front.
void CTrafficVehicleManager::InitEnviro() {
    ITrafficContent& content = trafficManager->Content();
    const int poolSize =
        trafficManager->TrafficData().GetTrafficDensity(EQualitySettings::VeryHigh, ETrafficWorld::None);
    // Ambient ids start at a multiple of 100000 and run on across the kinds, which keeps the types
    // apart while each makes fewer than 100000.
    int nextId = int(TrafficType()) * 100000;
    float sum = 0;
    for (const std::shared_ptr<const CConfigTrafficEnviro>& config : content.GetEnviroConfigs(TrafficType())) {
        CDataQueue& pool = enviroVehicles.try_emplace(config->Id(), size_t(poolSize)).first->second;
        for (int i = 0; i < poolSize; ++i) {
            CTrafficVehicleBase* const vehicle = MakeVehicle(config->Vehicle(), true);
            // A failure ends this kind's pool but not its row: the weight still counts in the sum,
            // and GetEnviro passes over the pool when it is empty.
            if (!vehicle)
                break;
            vehicle->Init(nextId++, config->Id(), *this);
            pool.Add(vehicle);
        }
        enviroData.push_back({config->Id(), float(config->Density())});
        sum += float(config->Density());
    }
    // Heaviest first; the order of equal weights is of no matter.
    std::ranges::stable_sort(enviroData, CTrafficEnviroComparer());
    // Weights of 3 and 1 become shares of 0.75 and 0.25. When the weights add up to nothing the
    // shares are 0, which avoids a division by zero.
    for (CTrafficEnviroData& entry : enviroData)
        entry.Density = sum > 0 ? entry.Density / sum : 0.0f;
}

void CTrafficVehicleManager::InitData() {
    if (collisionManager)
        collisionManager->InitData();
}

CTrafficVehicleBase* CTrafficVehicleManager::GetVehicle(EVehicleId vehicle) const {
    const auto found = playerVehicles.find(vehicle);
    return found != playerVehicles.end() ? found->second : nullptr;
}

CTrafficVehicleBase* CTrafficVehicleManager::GetVehicle(int trafficId) const {
    const auto found = vehicles.find(trafficId);
    return found != vehicles.end() ? found->second : nullptr;
}

CTrafficVehicleBase* CTrafficVehicleManager::GetEnviro() {
    return GetEnviro(VisualRandom::Value());
}

// With shares of 0.6, 0.3 and 0.1, a draw of 0.7 passes the first kind (0.6) and takes the second
// (0.9). If that pool is empty the third is tried, since the running sum stays at or above the
// draw from there on.
CTrafficVehicleBase* CTrafficVehicleManager::GetEnviro(float r) {
    float sum = 0;
    for (const CTrafficEnviroData& entry : enviroData) {
        sum += entry.Density;
        const auto pool = enviroVehicles.find(entry.Type);
        if (r <= sum && pool != enviroVehicles.end() && pool->second.Size() > 0)
            return pool->second.Dequeue();
    }
    return nullptr;
}

void CTrafficVehicleManager::UpdateVehicles() {
    // Backwards, and reading the list anew each time: an update may release its vehicle and start its next leg,
    // which joins at the end.
    for (int i = int(activeVehicles.size()) - 1; i >= 0; --i) {
        // One update may take out several vehicles. If five are active and the update at index 4
        // leaves two, indices 3 and 2 are skipped and the walk goes on at 1.
        if (size_t(i) >= activeVehicles.size())
            continue;
        CTrafficVehicleBase& vehicle = *activeVehicles[size_t(i)];
        if (CViewFrustumCullingTraffic* view = Culling())
            view->UpdateVehicle(vehicle);
        vehicle.UpdateVehicle();
    }
    if (culling)
        culling->UpdateCullingGroup();
}

CViewFrustumCullingTraffic* CTrafficVehicleManager::Culling() {
    // The game camera comes with a scene of its own, which may load after the traffic.
    if (!culling && trafficManager)
        if (Camera* camera = trafficManager->GameCamera())
            culling = std::make_unique<CViewFrustumCullingTraffic>(*this, *camera);
    return culling.get();
}

// The count is taken after the base update, so trucks released in this frame no longer fill a
// place. It covers all active trucks, the player's included.
void CTrafficVehicleManagerTruck::UpdateVehicles() {
    CTrafficVehicleManager::UpdateVehicles();
    if (int(GetActiveVehicles().size()) >= TrafficManager().TrafficDensity)
        return;
    if (TrafficManager().ActiveWorld == ETrafficWorld::City)
        TrafficManager().DispatchCity(TrafficType(), false);
    else
        TrafficManager().DispatchEnviro(TrafficType(), false);
}

// The vehicle must not be active already: nothing here looks for a duplicate, and one listed twice
// would be updated twice a frame.
void CTrafficVehicleManager::OnVehicleStart(CTrafficVehicleBase& vehicle) {
    activeVehicles.push_back(&vehicle);
    vehicles[vehicle.TrafficId()] = &vehicle;
    if (CViewFrustumCullingTraffic* view = Culling())
        view->Add(vehicle);
    trafficManager->UpdateForce(vehicle);
}

// To be called once for each start. The erasures do no harm to a vehicle that is not listed, but
// an ambient one is queued again on each call. A player's vehicle stays in playerVehicles for its
// next trip.
void CTrafficVehicleManager::OnVehicleRelease(CTrafficVehicleBase& vehicle) {
    std::erase(activeVehicles, &vehicle);
    vehicles.erase(vehicle.TrafficId());
    // Reads the member and not Culling(), which could make the culling just to remove a vehicle
    // from it.
    if (culling)
        culling->Remove(vehicle);
    if (vehicle.EnviroType() != ETrafficEnviroType::None)
        if (const auto pool = enviroVehicles.find(vehicle.EnviroType()); pool != enviroVehicles.end())
            pool->second.Enqueue(&vehicle);
}

void CTrafficVehicleManager::Release() {
    // A copy, because returning a vehicle can lead to OnVehicleRelease, which erases from
    // activeVehicles and would invalidate the iterators.
    const std::vector<CTrafficVehicleBase*> active = activeVehicles;
    for (auto vehicle = active.rbegin(); vehicle != active.rend(); ++vehicle)
        trafficManager->ReturnVehicle(**vehicle);
    if (collisionManager)
        collisionManager->Release();
    if (culling)
        culling->Release();
}

// The limit itself does not count as close: with a SafeDistance of 10, an obstacle at 7 gives 7
// and one at 10 gives nothing.
std::optional<float> CTrafficVehicleManager::RequestDistance(CTrafficVehicleBase& vehicle) {
    if (!collisionManager)
        return std::nullopt;
    const float distance = collisionManager->RequestCollisionDistance(vehicle);
    if (distance < float(collisionManager->SafeDistance))
        return distance;
    return std::nullopt;
}

OrvelEngine::CAssetsPool* CTrafficVehicleManager::AssetsPool() const {
    return trafficManager->AssetsPool();
}

void CTrafficVehicleManager::RequestDispatch(CTrafficVehicleBase& vehicle) {
    trafficManager->RequestDispatch(vehicle);
}

}  // namespace Brinmoor
