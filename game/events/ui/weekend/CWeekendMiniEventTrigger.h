/// Pops the weekend event's menu up by itself once a loading is done, after the event's start and at most once in four
/// days, through the start-up queue, when the player is in the city or on the map and out of the tutorial.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/Regions.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CPlayerDataProgressManager;
class CPlayerDataWeekendMiniEventManager;
class ISceneLoader;
enum class EGameMode;

class CWeekendMiniEventTrigger final : public Platform::Component,
                                       public Platform::IInitializable,
                                       public Platform::IDisposable {
public:
    static constexpr std::string_view LastPopUpKey = "WeekendEventLastPopUpTime";
    /// Four days.
    static constexpr int64_t PopUpInterval = 345600;

    void Construct(CMenuStartupQueue& queue, CMenuManagerGlobal& menus, CGameModeManager& modes,
                   CPlayerDataProgressManager& progress, CPlayerDataWeekendMiniEventManager& miniEvents,
                   ISceneLoader& scenes, const ServerData::ITimeProvider& clock);
    void Initialize() override;
    void Dispose() override;

    /// After the start, strictly, and more than four days after the last pop-up.
    bool IsAvailable() const;
    /// In `mode`, the mode that a loading has just brought, or the active one.
    void Enqueue(std::optional<EGameMode> mode = std::nullopt);
    void PopUp();

private:
    void OnLoadingDone(EGameMode mode, ServerData::EContinent continent);

    COMPONENT(CWeekendMiniEventTrigger, Component)

    CMenuStartupQueue* startupQueue = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataWeekendMiniEventManager* miniEventManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
};

}  // namespace Brinmoor
