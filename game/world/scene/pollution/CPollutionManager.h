/// Shows the city's pollution as smog over its blocks. The 100 by 100 grid is cut into chunks of 10 by 10 cells; over
/// every chunk in which a building stands, one smog object from the city's pool covers the box around that chunk's
/// buildings. A building that reaches into several chunks belongs to the first of them, row by row, so the box always
/// holds whole buildings. Each change of the pollution, and the city's end of loading, replaces the smog: the old
/// fades out while the new starts; at a pollution of 0 there is none.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <unordered_set>
#include <vector>

namespace Brinmoor {

class CCityGrid;
class CGameModeManager;
class CPlayerDataCityManager;
class CPollutionParticle;
class CPoolHolderCity;

class CPollutionManager final : public Platform::Component,
                                public Platform::IInitializable,
                                public Platform::IDisposable {
public:
    static constexpr int CityWidth = 100;
    static constexpr int CityHeight = 100;
    static constexpr int ChunkSize = 10;

    void Construct(CPlayerDataCityManager& city, CCityGrid& grid, CGameModeManager& modes,
                   CPoolHolderCity* pool = nullptr);
    void Initialize() override;
    void Dispose() override;

    /// Lets the smog in use fade out, and places new smog over every chunk with a building by the city's pollution.
    void RefreshPollution();

    /// The smog placed by the last refresh.
    const std::vector<CPollutionParticle*>& Pollutions() const { return pollutions; }
    /// Whether the last refresh pre-simulated what it placed: only a refresh that found no smog in use does.
    bool SimulateParticles() const { return simulateParticles; }

private:
    void OnPollutionChanged(double pollution);
    void OnCityLoaded();
    void OnGameModeChanged(EGameMode mode);
    void ProcessChunk(int chunkY, int chunkX);
    void CreatePollution(Platform::Int2 min, Platform::Int2 max);
    CPollutionParticle* GetPollutionFromPool();
    void ReturnPollutionToPool(CPollutionParticle& particle);
    /// The city switched off stops the fades under way; what they faded goes back to the pool at once.
    void OnDisable() override;

    COMPONENT(CPollutionManager, Component)

    CPlayerDataCityManager* cityManager = nullptr;
    CCityGrid* cityGrid = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPoolHolderCity* poolHolder = nullptr;

    /// The buildings that a chunk of the refresh under way has taken already.
    std::unordered_set<int> closedSet;
    std::vector<CPollutionParticle*> pollutions;
    /// The smog of earlier refreshes that fades out now.
    std::vector<Platform::Ref<CPollutionParticle>> fadingOut;
    bool disposed = false;
    bool simulateParticles = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
