/*
 * Keeps smog over the built-up parts of the city in step with its pollution. Events from the city
 * model lead to a refresh, which sends the smog in use off to fade, walks the grid chunk by chunk
 * and places pooled objects anew; a fade that ends calls back to hand its object to the pool. Smog
 * in use and smog that fades sit in two separate lists. Construct has to run before Initialize,
 * which subscribes through the pointers it stores.
 */
#include "game/world/scene/pollution/CPollutionManager.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/base/CObjectList.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/world/scene/pollution/CPollutionParticle.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <limits>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CPollutionManager)

SCENE_OBJECT(City, CPollutionManager);

namespace {
constexpr size_t InitialCapacity = 100;
}

void CPollutionManager::Construct(CPlayerDataCityManager& city, CCityGrid& grid, CGameModeManager& modes,
                                  CPoolHolderCity* pool) {
    cityManager = &city;
    cityGrid = &grid;
    gameModeManager = &modes;
    poolHolder = pool;
}

void CPollutionManager::Initialize() {
    // 100 / 10 by 100 / 10 chunks with at most one smog object each make 100 entries, so the list
    // does not have to grow.
    pollutions.reserve(InitialCapacity);
    listening.Add(cityManager->OnPollutionChange, this, &CPollutionManager::OnPollutionChanged);
    listening.Add(cityManager->OnCityLoaded, this, &CPollutionManager::OnCityLoaded);
    listening.Add(gameModeManager->OnGameModeChange, this, &CPollutionManager::OnGameModeChanged);
}

void CPollutionManager::Dispose() {
    disposed = true;
    listening.Stop();
}

void CPollutionManager::OnPollutionChanged([[maybe_unused]] double pollution) {
    // A change told while the city still loads is dropped; OnCityLoaded refreshes afterwards.
    if (cityManager->IsCityLoaded())
        RefreshPollution();
}

void CPollutionManager::OnCityLoaded() {
    if (cityManager->IsCityLoaded())
        RefreshPollution();
}

void CPollutionManager::OnGameModeChanged(EGameMode mode) {
    // The smog's particles go while the city is switched off; they come back as they were after a minute.
    if (mode != EGameMode::City)
        return;
    for (CPollutionParticle* particle : pollutions)
        particle->Simulate();
}

void CPollutionManager::RefreshPollution() {
    for (CPollutionParticle* particle : pollutions) {
        // Listed before the fade starts: smog without parts ends its fade inside FadeOut, and
        // ReturnPollutionToPool must find the entry to erase it.
        fadingOut.emplace_back(particle);
        particle->FadeOut({this, &CPollutionManager::ReturnPollutionToPool});
    }
    // Smog that replaces smog starts from nothing while the old fades; only an empty city's first smog is shown as
    // if it had been there for a while.
    simulateParticles = pollutions.empty();
    pollutions.clear();
    closedSet.clear();
    // The list stays empty here, so the next refresh with pollution above 0 pre-simulates its
    // smog.
    if (cityManager->Pollution() <= 0)
        return;
    for (int chunkY = 0; chunkY < CityHeight; chunkY += ChunkSize)
        for (int chunkX = 0; chunkX < CityWidth; chunkX += ChunkSize)
            ProcessChunk(chunkY, chunkX);
}

void CPollutionManager::ProcessChunk(int chunkY, int chunkX) {
    // Inverted limits, so that the first building replaces both corners; `found` keeps them from
    // being used as they are.
    Int2 min(std::numeric_limits<int>::max());
    Int2 max(std::numeric_limits<int>::min());
    bool found = false;
    for (int i = 0; i < ChunkSize; ++i)
        for (int j = 0; j < ChunkSize; ++j) {
            CCityBuildingBase* building = nullptr;
            // The insert fails for a building already taken, whether by another cell of this chunk
            // or by an earlier chunk, so each one widens a single box.
            if (!cityGrid->IsBuildingOnGridPosition(chunkY + i, chunkX + j, building) ||
                !closedSet.insert(building->BuildingUid()).second)
                continue;
            found = true;
            const Int3 corner = building->GridPosition();
            const Int2 size = building->Size();
            // The y of the box is the grid's z. A building at x 8, z 3 of size 4 by 2 gives (8, 3)
            // to (12, 5), with the far corner exclusive.
            min = {std::min(min.x, corner.x), std::min(min.y, corner.z)};
            max = {std::max(max.x, corner.x + size.x), std::max(max.y, corner.z + size.y)};
        }
    if (found)
        CreatePollution(min, max);
}

void CPollutionManager::CreatePollution(Int2 min, Int2 max) {
    CPollutionParticle* const particle = GetPollutionFromPool();
    if (!particle)
        return;
    particle->Owner().SetParent(&Owner());
    particle->Init(static_cast<float>(cityManager->Pollution()), min, max, simulateParticles);
    pollutions.push_back(particle);
}

CPollutionParticle* CPollutionManager::GetPollutionFromPool() {
    OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->Others() : nullptr;
    CPollutionParticle* const particle =
        pool ? pool->Get<CPollutionParticle>(static_cast<int>(EPoolOthers::PollutionParticle), true) : nullptr;
    if (!particle)
        Log::Error("The city's pool has no smog to show its pollution with");
    return particle;
}

void CPollutionManager::ReturnPollutionToPool(CPollutionParticle& particle) {
    std::erase_if(fadingOut, [&](const Ref<CPollutionParticle>& fading) { return fading.Get() == &particle; });
    if (OrvelEngine::CPoolControllerBase* const pool = poolHolder ? poolHolder->Others() : nullptr)
        pool->Return(particle.Owner(), true);
}

void CPollutionManager::OnDisable() {
    if (disposed)
        return;
    // Walks a copy, because ReturnPollutionToPool erases from the list itself.
    for (const Ref<CPollutionParticle>& fading : std::vector(fadingOut))
        if (fading)
            ReturnPollutionToPool(*fading);
    fadingOut.clear();
}

}  // namespace Brinmoor
