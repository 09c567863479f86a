/// The world tutorial's third phase: from the second claim to the next level's claim. It waits for the level-up,
/// shows the silver keys and leads through the shop to the vehicle box that keys open, and then guides the player
/// through the story's next contracts with the map's arrow, arrows over free vehicles in the dispatch menus and an
/// arrow at the dispatchers' button whenever fetched material waits. A guided contract that lacks material leads the
/// player through the need-more-resources menu to the material's source. The next level's claim hands over to the
/// last phase with `GoToCity`.
///
/// From the arrows on, no highlight holds the player: each arrow is placed anew on every change that may move it.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/camera/CInputLock.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "game/tutorial/world/CTutorialPhaseWorld.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CDispatchMenuBaseBase;
class CMenuManagerWorld;
class CPlayerDataContractsManager;
class CPlayerDataVehiclesManager;

class CTutorialPhaseWorld3 final : public CTutorialPhaseWorld {
public:
    /// One guided task of a story contract.
    struct SContractToHighlight {
        ServerData::EStoryContract ContractId{};
        int Task = 0;
        /// Before the map's arrow shows.
        float Delay = 0;
        bool ShowMissingMaterialOnContract = false;
    };

    /// Arrows over chosen vehicles of a dispatch menu whose strip scrolls and pools its cards: an arrow follows its
    /// vehicle's card onto the screen and off it.
    class CArrowOverVehicleInVehiclesMenu {
    public:
        void Bind(const std::vector<ServerData::EVehicleId>& vehicleIds, CDispatchMenuBaseBase& dispatchMenu,
                  CTutorialTextTooltipsPoolBase& tooltipsPool, std::function<bool()> arrowsShouldBeVisible);
        /// Lets go and takes the arrows away.
        void UnBind();
        /// Lets go of the menu and forgets the vehicles.
        void Dispoze();

        bool IsBound() const { return static_cast<bool>(listening); }
        size_t ArrowCount() const;

        /// Arrow-only, above the card; shared by every controller.
        static const CTutorialTextTooltip::STutorialTooltipData tooltipData;

    private:
        void OnVehicleBecameVisible(const CDispatchMenuVehicleItem::SEntry& entry);
        void OnVehicleReturnedToPool(const CDispatchMenuVehicleItem::SEntry& entry);
        void AddArrow(ServerData::EVehicleId vehicle, CDispatchMenuVehicleItem& card);

        std::map<ServerData::EVehicleId, Platform::Ref<CTutorialTextTooltip>> vehicles;
        Platform::Ref<CDispatchMenuBaseBase> dispatchMenu;
        CTutorialTextTooltipsPoolBase* tooltipsPool = nullptr;
        std::function<bool()> arrowsShouldBeVisible;
        /// Owns the two listeners on the menu; gone, they are gone.
        std::unique_ptr<CHold> listening;
    };

    /// Arrows over the free vehicles of an open contract menu, while its contract still wants material.
    class HighlightVehiclesInContract {
    public:
        HighlightVehiclesInContract(ServerData::EStoryContract contractId, CDispatchMenuBaseBase& dispatchMenu,
                                    CArrowOverVehicleInVehiclesMenu& arrowOverVehicleInVehiclesMenuController,
                                    CPlayerDataVehiclesManager& playerDataVehiclesManager,
                                    CPlayerDataContractsManager& contractsManager,
                                    std::function<bool()> shouldBeArrowVisible,
                                    CTutorialTextTooltipsPoolBase& tooltipsPool);
        void TryStart();
        void TryShowArrows();
        void RepaintArrows();
        void Unbind();

    private:
        void OnVehicleChanged() { TryShowArrows(); }
        void MenuCloseStart() { Unbind(); }

        ServerData::EStoryContract contractId;
        Platform::Ref<CDispatchMenuBaseBase> dispatchMenu;
        CArrowOverVehicleInVehiclesMenu* arrowOverVehicleInVehiclesMenuController;
        CPlayerDataVehiclesManager* playerDataVehiclesManager;
        CPlayerDataContractsManager* contractsManager;
        std::function<bool()> shouldBeArrowVisible;
        CTutorialTextTooltipsPoolBase* tooltipsPool;
        /// Owns the two listeners; gone, they are gone.
        std::unique_ptr<CHold> listening;
    };

    /// The contracts whose dispatch menu leads to the missing material, each at most once.
    class CSubscribedShowMissingMaterialOnContractActions {
    public:
        struct CSubscribedMissingMaterialAction {
            ServerData::EStoryContract ContractId{};
            HoldId Action = nullptr;
        };
        void Add(ServerData::EStoryContract contractId, HoldId action) { actions.push_back({contractId, action}); }
        bool Contains(ServerData::EStoryContract id) const;
        /// The handlers go, the last first.
        void Clear(CTutorialPhaseWorld3& phase);
        size_t Count() const { return actions.size(); }

    private:
        std::vector<CSubscribedMissingMaterialAction> actions;
    };

    static const std::vector<SContractToHighlight>& OrderedContractsToHighlight();

    explicit CTutorialPhaseWorld3(CTutorialControllerWorld& owner);
    void Dispose() override;

    /// State `SecondContractClaimed`.
    void ProcessLevelUp();
    /// State `LevelClaimed`.
    void HighlightKeys();
    /// States `TrainClaimed` and `MaterialToIronOrePassed`.
    void WaitForLevelUp();
    /// Closes the shop that the crate's way back left open, and brings the map's materials strip back after it.
    void CloseShopBackToTheMap();

    /// Where the map's arrow points now, and whether it is still to be moved by the player's changes.
    bool TryMoveSmartArrow();
    bool AreAllContractsComplete() const;
    /// Some guided contract that is open holds less in the warehouse than it still wants.
    bool IsActiveContractWithArrow() const;
    void UpdateArrowAtCompletedDispatchersButton();
    /// Installs the contract's way to its missing material, once per contract.
    void ShowMissingMaterialOnContract(ServerData::EStoryContract contractId);

    ServerData::EStoryContract ActualHighlightedStoryContract() const { return actualHighlightedStoryContract; }
    const CArrowOverVehicleInVehiclesMenu& VehicleArrows() const { return arrowOverVehicleInVehiclesMenuController; }
    size_t MissingMaterialHandlerCount() const { return subscribedShowMissingMaterialOnContractActions.Count(); }

private:
    // The level-up and the keys.
    void SetLevelClaimed();
    void ShowShopButton();
    void OpenVehiclesTab_temp();
    // The guided contracts.
    void ProcessSmartArrowOverAdditionalContracts();
    void ShowArrowAtContract(ServerData::EStoryContract contractId, float delay);
    void OnDispatchMenuOpenedWhileCoalForWaterPurifierRunning();
    void UpdateArrows();
    void OnDispatchersChange() { UpdateArrowAtCompletedDispatchersButton(); }
    void OnAnyMenuUpdated() { UpdateArrowAtCompletedDispatchersButton(); }
    void ClearAllTooltips();
    void UnregisterMenuUpdate();
    void OnLoadingDone();
    void SubscribeWaterPurifierArrows();
    // The missing material.
    bool HasEnoughMaterial(const CPlayerDataContractDecorator& contract) const;
    void OnDispatchMenuOpened(ServerData::EStoryContract contractId);
    void TryShowVuzir(ServerData::EStoryContract contractId, std::function<void()> continuation);
    void StartArrowNavigation(ServerData::EStoryContract contractId);
    void OnGoToFactoryClicked(ServerData::EStoryContract contractId);
    void RefreshArrows(ServerData::EStoryContract contractId);
    /// Free vehicles with a card in the menu, from the strip's end.
    static std::vector<ServerData::EVehicleId> FreeVehiclesWithCards(const CDispatchMenuBaseBase& menu);
    void ReleaseMaterialsLock();

    std::vector<SContractToHighlight> orderedContractsToHighlight;
    ServerData::EStoryContract actualHighlightedStoryContract = ServerData::EStoryContract::None;
    CSubscribedShowMissingMaterialOnContractActions subscribedShowMissingMaterialOnContractActions;
    CInputLock escapeMenuLock{"TutorialWorldPhase3"};
    CInputLock smartArrowLock{"TutorialWorldPhase3_MoveToFactory"};
    CArrowOverVehicleInVehiclesMenu arrowOverVehicleInVehiclesMenuController;
    bool waitForLevelUpVuzirSeen = false;

    // What the phase holds from its making on: the dispatchers' and the menus' changes, the loads.
    std::vector<HoldId> menuUpdates;
    HoldId dispatchersChange = nullptr;
    HoldId vehiclesChange = nullptr;
    HoldId loadingDone = nullptr;
    // What its steps hold, so that a step that runs again holds each once.
    HoldId waterPurifierArrows = nullptr;
    HoldId seenLevel = nullptr;
    HoldId moreCoalDialogue = nullptr;
    HoldId arrowOnContracts = nullptr;
    HoldId arrowOnDispatchers = nullptr;
    HoldId waterPurifierVehicles = nullptr;
    HoldId waterPurifierClose = nullptr;
    Platform::Action levelUpClosed;
    std::unique_ptr<CHold> levelUpHold;
    /// The lock that the materials menu's close put into the HUD's blocker, until a dispatch menu or a load frees it.
    bool holdsMaterialsLock = false;
    HoldId materialsCloseStart = nullptr;
    HoldId materialDispatchOpenEnd = nullptr;
    std::vector<HoldId> materialsLockReleases;
    // One dispatch menu's visit on the way to the missing material.
    std::unique_ptr<HighlightVehiclesInContract> highlightVehiclesInContract;
    HoldId needOpenStart = nullptr;
    HoldId needCloseStart = nullptr;
    HoldId needCloseEnd = nullptr;
    HoldId needJump = nullptr;
    HoldId factoryOpenEnd = nullptr;
    HoldId factoryVehiclesChange = nullptr;
};

}  // namespace Brinmoor
