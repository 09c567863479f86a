/// Which of the city's arrows shows, if any: the city hall's once its reward has grown past two fifths of the most it
/// can hold (from level 12 on), else the hyperloop's while the train can be started or sent. The city hall wins. The
/// first opening of the hyperloop's menu after the city has loaded dismisses the hyperloop's arrow until its state
/// changes again.
#pragma once

#include "engine/base/CListening.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <map>
#include <vector>

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CCityBuildingManager;
class CHyperloopController;
class CMenuManagerCity;
class CPlayerDataCityManager;
class CPlayerDataProgressManager;
class CSmartArrowCity;

ENUM(ESmartArrowType, None = 0, Hyperloop = 1, CityHall = 2);

/// An object that an arrow may point at, the hyperloop's or the city hall's; one of each type at most.
struct SHyperloopCandidate {
    ESmartArrowType Type = ESmartArrowType::None;
    int Priority = 0;
    Platform::Vec3 Target{0};

    bool operator==(const SHyperloopCandidate& other) const { return Type == other.Type; }
};

/// The candidates, in the order they came; a change calls back, and only a change.
class CSmartArrowCandidates {
public:
    explicit CSmartArrowCandidates(Platform::Action onChange) : onChange(std::move(onChange)) { candidates.reserve(3); }
    /// Keeps the present one, with its priority and target, when its type is there already.
    void Add(const SHyperloopCandidate& candidate);
    void Remove(ESmartArrowType type);
    void Dispose() { onChange = {}; }
    /// The candidate of the highest priority above 0, the earliest of equals; `None` when there is none.
    SHyperloopCandidate MostImportant() const;
    bool Contains(ESmartArrowType type) const;

private:
    std::vector<SHyperloopCandidate> candidates;
    Platform::Action onChange;
};

class CSmartArrowsController : public Platform::Component,
                               public Platform::IInitializable,
                               public Platform::ITickable,
                               public Platform::IDisposable {
public:
    static constexpr float CityHallShare = 0.4f;
    static constexpr int CityHallLevel = 12;
    static constexpr int CityHallPriority = 10;
    static constexpr int HyperloopPriority = 1;

    void Construct(CPlayerDataHyperloopManager& hyperloop, CHyperloopController* hyperloopController,
                   CMenuManagerCity& menus, CPlayerDataCityManager& city, CCityBuildingManager* buildings,
                   CPlayerDataProgressManager& progress);
    void Initialize() override;
    void Tick() override { TryShowCityHallArrow(); }
    void Dispose() override;

    /// Whether the city hall's arrow is wanted: its reward has grown past two fifths of the most it can hold, at
    /// the level that opens the city or later.
    static bool IsCityHallRewardPiledUp(int maxReward, int currentReward, int level) {
        return CityHallShare * float(maxReward) < float(currentReward) && level >= CityHallLevel;
    }
    void AddSmartArrow(ESmartArrowType type, CSmartArrowCity& arrow) { smartArrowsDb[type] = &arrow; }
    void RefreshArrows();
    void TryShowCityHallArrow();
    void OnCityLoaded();
    void OnHyperloopStateChanged(EHyperloopState state);
    void OnInitialHyperloopMenuOpenStart(OrvelEngine::CMenuBase& menu);
    void UnregisterInitialVisibilitySet();

    ESmartArrowType ActiveArrow() const { return activeArrow; }
    const CSmartArrowCandidates& Candidates() const { return smartArrowCandidates; }

private:
    void AddHyperloopCandidate();
    OrvelEngine::CMenuBase* HyperloopMenu() const;

    COMPONENT(CSmartArrowsController, Platform::Component)

    std::map<ESmartArrowType, CSmartArrowCity*> smartArrowsDb;
    ESmartArrowType activeArrow = ESmartArrowType::None;
    CPlayerDataHyperloopManager* playerDataHyperloopManager = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CPlayerDataCityManager* playerDataCityManager = nullptr;
    CCityBuildingManager* cityBuildingManager = nullptr;
    CHyperloopController* hyperloopController = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CSmartArrowCandidates smartArrowCandidates{Platform::Action(this, &CSmartArrowsController::RefreshArrows)};
    OrvelEngine::CListening listening;
    bool listeningHyperloop = false;
    bool listeningMenu = false;
};

}  // namespace Brinmoor
