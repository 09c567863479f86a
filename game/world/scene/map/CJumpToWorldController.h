/// Takes the player to a world building or a contract on the map, wherever the wish comes from: a tap on the map, an
/// item of a menu, or a world mode that was just loaded with a target. A target on the shown continent gets the camera
/// and then its menu; one elsewhere reloads the world mode for it. First it checks whether the target still waits for a
/// story contract or a level, and then points the player at what comes first. Every refusal clears the world's action
/// and gives the map's input back.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/ui/IJumpToWorld.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <memory>
#include <string>

namespace ServerData {
struct CConfigStaticStoryContractItem;
}

namespace Brinmoor {

class CAudioController;
class CBuildingManagerWorld;
class CCameraEffectController;
class CContractsPositionsManager;
class CGameModeManager;
class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataContractDecorator;
class CPlayerDataContractsManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPulseController;
class CRegionManager;
class CStoryContractsManager;
class CWorldContractNameTagManager;
class IGoToActions;
class ILoadingScreen;

class CJumpToWorldController final : public Platform::Component, public IJumpToWorld {
public:
    static constexpr float MoveToBuildingMenusWait = 0.2f;
    static constexpr float DelayedMenuOpen = 0.3f;
    static constexpr float LockedInputRelease = 0.5f;

    void Construct(IGoToActions* goTo, CStoryContractsManager& storyContracts,
                   CWorldContractNameTagManager* contractNameTags, CCameraEffectController& cameraEffects,
                   CPulseController* pulse, CMainMenu* mainMenu, CMenuManagerGlobal& menusGlobal,
                   CRegionManager& regions, CGameModeManager& modes, CPlayerDataContractsManager& contracts,
                   CPlayerDataProgressManager& progress, CPlayerDataMaterialsManager& materials,
                   ILoadingScreen& loading, CAudioController* audio, CBuildingManagerWorld& buildings,
                   CContractsPositionsManager& positions);

    void Init(CGameModeControllerWorld& controller) override { gameModeControllerWorld = &controller; }
    void HandleGoTo(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnWorldBuildingClick(ServerData::EWorldBuildingId building) override;
    void OnMaterialMenuItemButtonClicked(ServerData::EMaterialId material) override;
    void MoveToBuilding(ServerData::EMaterialId material) override;
    void OnContractClicked(const std::string& contractId) override;
    void OnContractMenuItemButtonClicked(const std::string& contractId) override;

private:
    using StoryRow = ServerData::CConfigStaticStoryContractItem;
    using Contract = std::shared_ptr<CPlayerDataContractDecorator>;

    void ShowSpecificWorldMenu(const CGameModeDataBase* data);
    /// With `underOthers`, also beneath the menus of every mode that stand over the map, so long as none of the map's
    /// own is open or on its way.
    void OpenMaterialMenuIfNothingIsShown(bool underOthers = false);
    /// The map comes back from a crate opening or a live view, which a menu of every mode (the shop) may have led to
    /// and which it stays open over: the map is then as it was left, its materials under that menu, or once it
    /// closed the map would have no way into the city.
    bool BackFromAVisit() const;
    /// The new-region pop-up is open, opening, closing or waiting to open.
    bool NewRegionIsShown() const;
    Platform::Routine OpenMaterialMenuAfterNewRegion();
    void OpenMaterialMenu();
    void OnGoToWorldBuilding(ServerData::EWorldBuildingId id, ServerData::ERegion region,
                             ServerData::EMaterialId material, const std::string& contractId,
                             ServerData::EContractPosition position, bool delayedMoveToBuilding,
                             const CInputLock* buttonsLock);
    Platform::Routine MoveToBuildingAfterMenus(ServerData::EMaterialId material, bool waitForMenus);
    Platform::Routine OpenBuildingMenuLater(ServerData::EWorldBuildingId id, const CInputLock* buttonsLock);
    void OpenBuildingMenu(ServerData::EWorldBuildingId id, const CInputLock* buttonsLock);
    void OnContractClickedInternal(const std::string& id, bool fromMenu, bool modeChanged);

    // The checks: each gives true when the target is locked, and has then taken care of the input lock.
    bool OnWorldBuildingNotUnlocked(ServerData::EWorldBuildingId id, ServerData::ERegion region);
    bool OnContractNotUnlocked(const CPlayerDataContractDecorator& contract, ServerData::ERegion region);
    bool OnStoryContractNotUnlocked(const StoryRow& row, bool isWorldBuilding, ServerData::ERegion region);
    void LevelPulse(const StoryRow& row);
    void LockedTooltip();
    void ContractPulse(const CPlayerDataContractDecorator& contract);
    /// True when it reloaded the world for a region that is not shown.
    bool OtherRegionReload(const CPlayerDataContractDecorator& contract, ServerData::EContractPosition position,
                           bool isWorldBuilding, ServerData::ERegion region);
    Platform::Routine ReleaseInputLater();
    void ReleaseInput();
    void ShowAllMainMenuButtons(const CInputLock* buttonsLock);

    COMPONENT(CJumpToWorldController, Component)

    CGameModeControllerWorld* gameModeControllerWorld = nullptr;
    IGoToActions* goToController = nullptr;
    CStoryContractsManager* storyContractsManager = nullptr;
    CWorldContractNameTagManager* contractNameTagManager = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    CPulseController* pulseController = nullptr;
    CMainMenu* mainMenu = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CRegionManager* regionManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
    CAudioController* audioController = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    bool goToWorldBuildingFromAnotherRegionOrCity = false;
    const CInputLock moveToBuildingLock{"MoveToWorldBuilding"};
};

}  // namespace Brinmoor
