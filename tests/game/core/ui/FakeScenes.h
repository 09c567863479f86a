/// The scene manager and the loading screen as the modes and the menus see them, driven by the test: a load is
/// recorded, and the test raises the events the real ones would.
#pragma once

#include "game/core/ui/IGameScenes.h"

#include <map>
#include <string>
#include <vector>

namespace Brinmoor::Testing {

// A load leaves a line of text in `loads` and returns a null progress, so the caller has nothing
// to wait on. The live events, vehicle ids and building ids passed in are dropped, so a test
// cannot check them here. No load raises an event by itself: the test invokes the public event
// fields, which the accessors hand out by reference, when it wants the load to move on.
class CFakeSceneLoader final : public ISceneLoader {
public:
    LoadingProgress LoadCity(int level, std::vector<ServerData::ELiveEvent>, std::vector<ServerData::EVehicleId>,
                             std::vector<ServerData::ECityBuildingId>) override {
        loads.push_back(fmt::format("City {}", level));
        return nullptr;
    }
    LoadingProgress LoadContinent(ServerData::EContinent continent, int level, std::vector<ServerData::ELiveEvent>,
                                  std::vector<ServerData::EVehicleId>,
                                  std::vector<ServerData::ECityBuildingId>) override {
        // The line opens with the continent itself and not with a fixed word as the other loads
        // do, so a test expects the continent's formatted value, a space and the level.
        loads.push_back(fmt::format("{} {}", continent, level));
        return nullptr;
    }
    LoadingProgress LoadCrateOpening(int level, std::vector<ServerData::ELiveEvent>,
                                     std::vector<ServerData::EVehicleId>,
                                     std::vector<ServerData::ECityBuildingId>) override {
        loads.push_back(fmt::format("CrateOpening {}", level));
        return nullptr;
    }
    LoadingProgress LoadVehicleLive(ServerData::ETransportType type) override {
        loads.push_back(fmt::format("VehicleLive {}", type));
        return nullptr;
    }
    LoadingProgress LoadBuildingLive() override {
        loads.emplace_back("BuildingLive");
        return nullptr;
    }
    std::vector<ServerData::ELiveEvent> GetLiveEventsNeededForPlayer(const std::vector<ServerData::EVehicleId>&,
                                                                     const std::vector<ServerData::ECityBuildingId>&,
                                                                     ServerData::ELiveEvent) override {
        return {};
    }
    EGameMode GetSceneGameMode(ESceneId sceneId) const override {
        const auto found = sceneModes.find(sceneId);
        // A scene missing from `sceneModes` belongs to no mode; a test that needs another one adds
        // it to the public map.
        return found == sceneModes.end() ? EGameMode::None : found->second;
    }

    OrvelEngine::CEvent<ESceneId>& OnSceneUnloadStart() override { return sceneUnloadStart; }
    OrvelEngine::CEvent<EGameMode>& OnLoadingStart() override { return loadingStart; }
    OrvelEngine::CEvent<EGameMode, ServerData::EContinent>& OnLoadingDone() override { return loadingDone; }
    OrvelEngine::CEvent<>& OnLoadConnectionScreen() override { return loadConnectionScreen; }

    std::vector<std::string> loads;
    OrvelEngine::CEvent<ESceneId> sceneUnloadStart;
    OrvelEngine::CEvent<EGameMode> loadingStart;
    OrvelEngine::CEvent<EGameMode, ServerData::EContinent> loadingDone;
    OrvelEngine::CEvent<> loadConnectionScreen;
    std::map<ESceneId, EGameMode> sceneModes{{ESceneId::City, EGameMode::City},
                                             {ESceneId::World, EGameMode::World},
                                             {ESceneId::VehicleLiveBase, EGameMode::VehicleLive},
                                             {ESceneId::CrateOpening, EGameMode::CrateOpening},
                                             {ESceneId::BuildingLive, EGameMode::BuildingLive}};
};

/// Shows itself at once when asked, unless `busy`; pending actions run when the test calls `FinishLoading`.
class CFakeLoadingScreen final : public ILoadingScreen {
public:
    void ShowLoadingScreen(Platform::Action onComplete) override {
        // A show while the screen is up is dropped whole: no event, and `onComplete` is neither
        // run nor kept. A test can set `busy` itself to play a screen that refuses.
        if (busy)
            return;
        // Set before the event and the callback, so that both find the screen shown and an action
        // added from inside `onComplete` waits for `FinishLoading`.
        busy = true;
        loadingStarted.Invoke();
        onComplete();
    }
    void SetData(std::shared_ptr<CLoadingProgressData>) override {}
    void AddActionToOneTimeExecuteOnLoadingDone(Platform::Action action) override {
        pending.push_back(std::move(action));
        if (!busy)
            RunPending();
    }
    bool IsLoadingScreenShown() const override { return busy; }
    OrvelEngine::CEvent<>& LoadingStarted() override { return loadingStarted; }
    OrvelEngine::CEvent<>& LoadingDoneBeforeAnimation() override { return loadingDoneBeforeAnimation; }
    OrvelEngine::CEvent<>& LoadingDone() override { return loadingDone; }

    void FinishLoading() {
        // Listeners of this event still find the screen shown; the pending actions start after
        // `busy` is cleared, and `loadingDone` comes last.
        loadingDoneBeforeAnimation.Invoke();
        busy = false;
        RunPending();
        loadingDone.Invoke();
    }

    bool busy = false;

private:
    void RunPending() {
        // The list is emptied before the first action runs, since an action may add another. That
        // one goes into the fresh `pending` and, with the screen down, runs at once in a nested
        // call, while the loop's own vector stays as it was.
        const std::vector<Platform::Action> due = std::exchange(pending, {});
        for (const Platform::Action& action : due)
            action();
    }

    std::vector<Platform::Action> pending;
    OrvelEngine::CEvent<> loadingStarted;
    OrvelEngine::CEvent<> loadingDoneBeforeAnimation;
    OrvelEngine::CEvent<> loadingDone;
};

}  // namespace Brinmoor::Testing
