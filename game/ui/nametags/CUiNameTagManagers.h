/// The name-tag managers of the two modes that have tags, and the registry of the base scene that hides the tags of
/// every mode together. The city's manager also shows a lock over the city while the player is below level 12.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/ui/IMenuScreens.h"
#include "game/ui/nametags/CUiNameTagManagerBase.h"
#include "platform/scene/Container.h"

#include <map>
#include <optional>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CGameModeControllerWorld;
class CGameModeManager;
class CMenuManagerCity;
class CMenuManagerWorld;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class ICityBuildings;
class IWasteDumpNameTags;

/// Lives in the base scene, so it outlives the modes' scenes, and knows the manager of each mode.
class CUiNameTagManagerGlobal : public Platform::Component, public INameTagsVisibility {
public:
    void Construct(OrvelEngine::CBundleManagerBase* bundleManager) { bundles = bundleManager; }
    bool ExtendedFontsLoaded() const;
    /// A later manager of a mode takes the place of the earlier one.
    void RegisterManager(CUiNameTagManagerBase& manager);
    /// Adds or removes this registry's one lock on every manager; their own locks still hold.
    void HideNameTags(bool state) override;

    CUiNameTagManagerBase* Manager(EGameMode mode) const;

private:
    COMPONENT(CUiNameTagManagerGlobal, Platform::Component)

    std::map<EGameMode, Platform::Ref<CUiNameTagManagerBase>> managers;
    CInputLock hideLock{"NameTagManagerGlobal"};
    OrvelEngine::CBundleManagerBase* bundles = nullptr;
};

/// Made with the city scene and started by its installer's list, after the city's mode controller.
class CUiNameTagManagerCity : public CUiNameTagManagerBase, public Platform::IInitializable {
public:
    /// Where the lock over the city stands.
    static constexpr Platform::Vec3 CityTagPosition{6.4f, 6.8f, -16.2f};
    static constexpr int CityUnlockLevel = 12;

    void Construct(CPlayerDataProgressManager& progress, CMenuManagerCity* menuManager,
                   CPlayerDataCityManager* cityManager, CPlayerDataProfileManager* profile,
                   ICityBuildings* buildings = nullptr, IWasteDumpNameTags* wasteTags = nullptr);

    EGameMode GameMode() const override { return EGameMode::City; }
    void Initialize() override { Init(); }
    /// The city's buildings stand close, and a late city's state icons (packages, upgrades) would pile up over each
    /// other and over the tags of its landmarks.
    bool GivesWayToTagsOverIt(const CUiNameTagBase& tag) const override;
    bool Crowded() const override { return true; }
    void Init() override;
    /// Shows the lock in the city while the level is below 12, and takes it away otherwise.
    void ProcessCityNameTag();
    CNameTagDataRegion GetRegionData() const;
    std::optional<int> CityNameTagId() const { return cityNameTagId; }

    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    CPlayerDataCityManager* CityManager() const { return cityManager; }
    CPlayerDataProfileManager* ProfileManager() const { return profileManager; }
    /// The placed buildings; null while the city scene has none.
    ICityBuildings* CityBuildings() const { return cityBuildings; }
    /// The city's waste tags; null while the city scene has none.
    IWasteDumpNameTags* WasteDumpNameTagManager() const { return wasteDumpNameTagManager; }

private:
    void OnLevelChanged(int level);
    void OnGameModeChange(EGameMode mode);
    void ReleaseCityNameTag();

    COMPONENT(CUiNameTagManagerCity, CUiNameTagManagerBase)

    std::optional<int> cityNameTagId;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    ICityBuildings* cityBuildings = nullptr;
    IWasteDumpNameTags* wasteDumpNameTagManager = nullptr;
};

/// Made with the world scene and started by its installer's list, before anything on the map asks for a tag.
class CUiNameTagManagerWorld : public CUiNameTagManagerBase, public Platform::IInitializable {
public:
    void Construct(CGameModeControllerWorld* controller, CPlayerDataContractsManager* contracts,
                   CMenuManagerWorld* menuManager, const ServerData::ITimeProvider* time, CGameModeManager* modes,
                   IWasteDumpNameTags* wasteTags = nullptr) {
        gameModeControllerWorld = controller;
        wasteDumpNameTagManager = wasteTags;
        contractsManager = contracts;
        menuManagerWorld = menuManager;
        serverTime = time;
        gameModeManager = modes;
    }

    EGameMode GameMode() const override { return EGameMode::World; }
    void Initialize() override { Init(); }

    CGameModeControllerWorld* GameModeControllerWorld() const { return gameModeControllerWorld; }
    CPlayerDataContractsManager* ContractsManager() const { return contractsManager; }
    CMenuManagerWorld* MenuManagerWorld() const { return menuManagerWorld; }
    /// The server's clock, by which the contracts' tags count down.
    const ServerData::ITimeProvider* ServerTime() const { return serverTime; }
    /// Where the player's city tag loads the city.
    CGameModeManager* ModeManager() const { return gameModeManager; }
    /// The map's waste tags; null while the world scene has none.
    IWasteDumpNameTags* WasteDumpNameTagManager() const { return wasteDumpNameTagManager; }

private:
    COMPONENT(CUiNameTagManagerWorld, CUiNameTagManagerBase)

    CGameModeControllerWorld* gameModeControllerWorld = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    IWasteDumpNameTags* wasteDumpNameTagManager = nullptr;
};

}  // namespace Brinmoor
