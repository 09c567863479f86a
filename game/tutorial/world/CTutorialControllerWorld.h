/// The main tutorial's controller on the world map: from the first screen until the player is sent to the city. It
/// holds the map's tutorial phases, blocks the HUD until the map's first load is done, and after every load in the
/// world starts the step of the stored state.
#pragma once

#include "game/core/model/CPlayerDataProgress.h"
#include "game/tutorial/base/CTutorialControllerBase.h"
#include "serverdata/config/ids/Tutorials.h"

#include <array>
#include <optional>
#include <string_view>

namespace Brinmoor {

class CBuildingManagerWorld;
class CContractsPositionsManager;
class CMenuManagerWorld;
class CRegionManager;
class CTrafficManager;
class CTutorialContext;
class CTutorialTextTooltipsPoolForDispatchersButton;
class CUiNameTagManagerWorld;
class CWorldContractNameTagManager;
class ITutorialSmartArrow;

/// It also answers the player data's questions about the tutorial while the map is loaded: whether the commentator or
/// the highlight is up, and how far a story contract is, which decide whether the coal mine's menu may open.
class CTutorialControllerWorld final : public CTutorialControllerBase, public ITutorialContext {
public:
    /// The order in which the phases are made.
    static constexpr std::array<std::string_view, 4> phaseOrder = {"CTutorialPhaseWorld1", "CTutorialPhaseWorld2",
                                                                   "CTutorialPhaseWorld3", "CTutorialPhaseWorld4"};
    /// The last state that the map's tutorial leads; above it the controller makes no phase and takes no lock.
    static constexpr ServerData::ETutorialState lastWorldState = ServerData::ETutorialState::GoToCity;

    /// The step that a state starts on the map, "CClass.Step", and whether it is told of the first processing after
    /// a load; none for a state that starts nothing here.
    struct SStep {
        std::string_view step;
        bool passesInitialSet = false;
    };
    static std::optional<SStep> StepOf(ServerData::ETutorialState state);

    void Construct(CMenuManagerWorld& menusWorld, CWorldContractNameTagManager& contractNameTags,
                   CRegionManager& regions, CUiNameTagManagerWorld& nameTags,
                   CContractsPositionsManager& contractPositions, ITutorialSmartArrow* smartArrow,
                   CTrafficManager& traffic, CBuildingManagerWorld& buildings,
                   CTutorialTextTooltipsPoolForDispatchersButton* dispatcherTooltips, CMovement* movement,
                   CTutorialContext* context);
    void Initialize() override;
    void Dispose() override;

    const CInputLock& GetInputLock() const override { return inputLock; }

    bool IsCommentatorShown() const override;
    bool IsHighlightActive() const override;
    EStoryContractState StoryContractState(ServerData::EStoryContract contract) const override;
    void ProcessTutorialState(bool isInitialSet) override;

    CMenuManagerWorld& MenuManagerWorld() const { return *menuManagerWorld; }
    CWorldContractNameTagManager& WorldContractNameTagManager() const { return *worldContractNameTagManager; }
    CRegionManager& RegionManager() const { return *regionManager; }
    CUiNameTagManagerWorld& NameTagManager() const { return *nameTagManager; }
    CContractsPositionsManager& ContractsPositionsManager() const { return *contractsPositionsManager; }
    /// Null until the map brings its arrow.
    ITutorialSmartArrow* TutorialSmartArrow() const { return tutorialSmartArrow; }
    CTrafficManager& TrafficManager() const { return *trafficManager; }
    CBuildingManagerWorld& BuildingsManagerWorld() const { return *buildingsManagerWorld; }
    CTutorialTextTooltipsPoolForDispatchersButton* TooltipsPoolForDispatchers() const { return dispatcherTooltips; }

private:
    void OnLoadingDone();

    COMPONENT(CTutorialControllerWorld, CTutorialControllerBase)

    CInputLock inputLock{"TutorialWorld"};
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CWorldContractNameTagManager* worldContractNameTagManager = nullptr;
    CRegionManager* regionManager = nullptr;
    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    ITutorialSmartArrow* tutorialSmartArrow = nullptr;
    CTrafficManager* trafficManager = nullptr;
    CBuildingManagerWorld* buildingsManagerWorld = nullptr;
    CTutorialTextTooltipsPoolForDispatchersButton* dispatcherTooltips = nullptr;
    CTutorialContext* tutorialContext = nullptr;
    bool listensToLoadingDone = false;
};

}  // namespace Brinmoor
