/*
 * Tells a vehicle how far it can drive before it meets a stretch that another vehicle holds or a
 * signal blocks. The stretches are rebuilt on every tenth frame from the active vehicles and the
 * signals. Between rebuilds each query reads them and may add the asker's own claim, so the order
 * of asking decides who yields. The same query passes requests to the signals listed in the
 * vehicle's grid cell. Init has to run first, since those requests read the active world through
 * the vehicle manager.
 */
#include "game/traffic/scene/collision/CTrafficCollisionManager.h"

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/collision/CTrafficSemaphoreBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficCollisionManager)
DEFINE_COMPONENT(CTrafficCollisionManagerTruck)
DEFINE_COMPONENT(CTrafficCollisionManagerShip)
DEFINE_COMPONENT(CTrafficCollisionManagerTrain)
DEFINE_COMPONENT(CTrafficCollisionManagerHelicopter)
DEFINE_COMPONENT(CTrafficCollisionManagerPlane)

void CTrafficCollisionManager::Init(CTrafficVehicleManager& manager) {
    vehicleManager = &manager;
    collisionData.reserve(DataSize);
    SetEnabled(true);
}

void CTrafficCollisionManager::AddVehicleCollision(const STrafficCollision& collision) {
    // A rebuild empties the lists but keeps their entries, so IsCollision stays true for a curve
    // until Release.
    auto [list, added] = collisionData.try_emplace(collision.CurveSegment->CurveId);
    if (added)
        list->second.reserve(30);
    list->second.push_back(collision);
}

std::span<const STrafficCollision> CTrafficCollisionManager::Collisions(int curveId) const {
    const auto found = collisionData.find(curveId);
    if (found == collisionData.end())
        return {};
    return found->second;
}

void CTrafficCollisionManager::UpdateCollisions(bool force) {
    const int64_t frame = Time::Frame();
    // Queries and the end of the frame both come here, and one rebuild gets through on every tenth
    // frame. A second one in that frame would wipe the claims made since the first.
    if (!force && (frame % 10 != 0 || frame == updateFrame))
        return;
    updateFrame = frame;
    for (auto& [curve, list] : collisionData)
        list.clear();
    if (!vehicleManager)
        return;
    for (CTrafficVehicleBase* vehicle : vehicleManager->GetActiveVehicles()) {
        const float front = vehicle->CurrentDistance();
        // With the front at 25 and a length of 19, the extra 1 puts the rear at 5. On segments of
        // 10, 10 and 20 the branches record 5 to 10, then 0 to 10 for the segment covered whole,
        // then 0 to 5 for the one that holds the front.
        const float rear = front - vehicle->VehicleLength() - 1;
        float start = 0;
        for (CCurveSegmentBase* segment : vehicle->VehicleData()->Path()) {
            const float length = segment->curveLength;
            const float end = start + length;
            if (rear < start && front > end)
                AddVehicleCollision({vehicle->TrafficId(), segment, {0, length}});
            else if (start < front && front < end)
                AddVehicleCollision(
                    {vehicle->TrafficId(), segment, {start < rear && rear < end ? rear - start : 0, front - start}});
            else if (start < rear && rear < end)
                AddVehicleCollision({vehicle->TrafficId(), segment, {rear - start, length}});
            start = end;
        }
    }
    for (CTrafficSemaphoreBase* semaphore : semaphores)
        for (const STrafficCollision& block : semaphore->GetActiveCollisions())
            AddVehicleCollision(block);
}

float CTrafficCollisionManager::RequestCollisionDistance(CTrafficVehicleBase& vehicle) {
    UpdateCollisions(false);
    const CTrafficVehicleData& leg = *vehicle.VehicleData();
    const std::vector<CCurveSegmentBase*>& path = leg.Path();
    float segmentEnd = 0;
    size_t index = size_t(leg.GetPathCurveIndex(vehicle.CurrentDistance(), segmentEnd));
    // Distance from the start of the current segment. It turns negative when the walk moves on: 35
    // along a segment of 40 becomes -5 on the next, where a stretch starting at 4 leaves 4 + 5 - 3
    // = 6 free at a traffic scale of 1.
    float along = vehicle.CurrentDistance() - (segmentEnd - path[index]->curveLength);
    const float safe = SafeDistance;
    const float stop = CollisionStopDistance;
    bool touchesBlock = false;
    for (;;) {
        CCurveSegmentBase& segment = *path[index];
        const float length = segment.curveLength;
        // The nearest stretch ahead on this segment. Its start is kept apart from the flag, so that no comparison
        // relies on an infinite float.
        bool ahead = false;
        float result = 0;
        float nearest = 0;
        for (const STrafficCollision& entry : Collisions(segment.CurveId)) {
            if (entry.TrafficId == vehicle.TrafficId())
                continue;
            const float x = entry.CollisionDistance.x;
            const float y = entry.CollisionDistance.y;
            if (along < 0 || along < x) {
                const float distance = x - along - stop;
                result = ahead ? std::min(result, distance) : distance;
                nearest = ahead ? std::min(nearest, x) : x;
                ahead = true;
            }
            if (x < along && along < y) {
                // Inside another vehicle's stretch, or one with id -1, the vehicle stops at once
                // and claims nothing. Inside a block with id 0 it is only flagged and the search
                // goes on, so it can still drive off a crossing.
                if (entry.TrafficId != 0) {
                    vehicle.IsCollision = true;
                    return 0;
                }
                touchesBlock = true;
            }
        }
        if (ahead) {
            // Claims the way up to the obstacle against vehicles that ask later. This has to
            // follow the loop, as adding to the curve's list may move the storage that the loop's
            // span views.
            AddVehicleCollision({vehicle.TrafficId(), &segment, {std::max(0.0f, along), nearest}});
            ProcessSemaphores(vehicle);
            vehicle.IsCollision = touchesBlock;
            return result;
        }
        AddVehicleCollision({vehicle.TrafficId(), &segment, {std::max(0.0f, along), std::min(along + safe, length)}});
        if (along + safe > length && index + 1 < path.size()) {
            ++index;
            along -= length;
            continue;
        }
        break;
    }
    ProcessSemaphores(vehicle);
    vehicle.IsCollision = touchesBlock;
    return std::numeric_limits<float>::max();
}

void CTrafficCollisionManager::ProcessSemaphores(CTrafficVehicleBase& vehicle) {
    // Spreads requests over five frames by id: vehicle 7 passes on frames 2, 7 and 12. A culled
    // vehicle passes on every call.
    if (!vehicle.IsCulled && Time::Frame() % 5 != vehicle.TrafficId() % 5)
        return;
    const CTrafficVehicleData& leg = *vehicle.VehicleData();
    const std::vector<CCurveSegmentBase*>& path = leg.Path();
    const float rear = std::max(0.0f, vehicle.CurrentDistance() - vehicle.VehicleLength());
    const float horizon = vehicle.CurrentDistance() + float(SafeDistance);
    float segmentEnd = 0;
    size_t index = size_t(leg.GetPathCurveIndex(rear, segmentEnd));
    float start = segmentEnd - path[index]->curveLength;
    const Vec3 position = vehicle.RootComponent()->CenterPosition();
    // The path distance where the segment under the rear starts: with the rear at 25 on segments
    // of 10, 10 and 20 it is 20. Segments further on are requested with 0.
    const int priority = int(std::lround(start));
    for (bool first = true; index < path.size() && start <= horizon; ++index, first = false) {
        AddSemaphoreRequest(vehicle.TrafficId(), position, *path[index], first ? priority : 0);
        start += path[index]->curveLength;
    }
}

int CTrafficCollisionManager::GetSemaphoreId(Vec3 position) const {
    // Column plus 10000 times row, both counted from -1000. With cells of 50, x 120 and z -30 give
    // column 22 and row 19, so 190022. Ids stay unique while columns lie within 0 to 9999.
    const float size = float(TreeNodeSize());
    return int(std::floor((position.x + float(WorldSize)) / size)) +
           10000 * int(std::floor((position.z + float(WorldSize)) / size));
}

void CTrafficCollisionManager::AddSemaphoreRequest(int trafficId, Vec3 position, CCurveSegmentBase& origin,
                                                   int priority) {
    const auto world = semaphoreTree.find(vehicleManager->TrafficManager().ActiveWorld);
    if (world == semaphoreTree.end())
        return;
    const auto cell = world->second.find(GetSemaphoreId(position));
    if (cell == world->second.end())
        return;
    for (CTrafficSemaphoreBase* semaphore : cell->second)
        semaphore->CreateRequest(trafficId, origin, priority);
}

bool CTrafficCollisionManager::InitSemaphores(std::span<CTrafficSemaphoreBase* const> added) {
    const float half = float(TreeNodeSize()) / 2;
    // Lists a signal in the nearer neighbouring cell on each axis too, so that vehicles just over
    // the border reach it. With cells of 50, one at x 60 also stands in the cell from 0 to 50, as
    // 60 - 25 falls there.
    const Vec3 offsets[] = {{0, 0, 0}, {-half, 0, 0}, {half, 0, 0}, {0, 0, -half}, {0, 0, half}};
    std::vector<CTrafficSemaphoreBase*> candidates(added.begin(), added.end());
    candidates.insert(candidates.end(), semaphores.begin(), semaphores.end());
    std::vector<CTrafficSemaphoreBase*> kept;
    std::map<ETrafficWorld, std::map<int, std::vector<CTrafficSemaphoreBase*>>> tree;
    const ETrafficVehicleType type = vehicleManager ? vehicleManager->TrafficType() : ETrafficVehicleType::None;
    for (CTrafficSemaphoreBase* semaphore : candidates) {
        if (!semaphore->IsAvailable() ||
            std::ranges::find(semaphore->TrafficTypes(), type) == semaphore->TrafficTypes().end()) {
            // One kept before that is no longer in use, such as a temporary airport, lets go of what it holds.
            if (std::ranges::find(semaphores, semaphore) != semaphores.end())
                semaphore->Release();
            continue;
        }
        kept.push_back(semaphore);
        std::set<int> cells;
        for (const Vec3& offset : offsets)
            if (cells.insert(GetSemaphoreId(semaphore->Position() + offset)).second)
                tree[semaphore->TrafficWorld()][GetSemaphoreId(semaphore->Position() + offset)].push_back(semaphore);
    }
    semaphoreTree = std::move(tree);
    // A signal is met once for each cell that lists it, so the test keeps Init from running again.
    for (auto& [world, cells] : semaphoreTree)
        for (auto& [cell, list] : cells)
            for (CTrafficSemaphoreBase* semaphore : list)
                if (!semaphore->IsInited())
                    semaphore->Init();
    const bool changed = kept != semaphores;
    semaphores = std::move(kept);
    return changed;
}

void CTrafficCollisionManager::InitData() {
    // Forced, so that the signals start from the traffic as it stands now and not from an earlier
    // rebuild.
    UpdateCollisions(true);
    const auto world = semaphoreTree.find(vehicleManager->TrafficManager().ActiveWorld);
    if (world == semaphoreTree.end())
        return;
    for (auto& [cell, list] : world->second)
        for (CTrafficSemaphoreBase* semaphore : list)
            semaphore->InitData();
}

void CTrafficCollisionManager::Release() {
    for (CTrafficSemaphoreBase* semaphore : semaphores)
        semaphore->Release();
    collisionData.clear();
}

}  // namespace Brinmoor
