/*
 * Keeps the base scene's map from game mode to tag manager and runs the city manager's lock tag.
 * Changes of the player's level and of the game mode both lead to ProcessCityNameTag, which
 * compares what should be shown with cityNameTagId and spawns or releases to match. Construct must
 * run before Init, because Init uses progressManager without a null check.
 */
#include "game/ui/nametags/CUiNameTagManagers.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CModeSteps.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/ids/Bundles.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagManagerGlobal)
DEFINE_COMPONENT(CUiNameTagManagerCity)
DEFINE_COMPONENT(CUiNameTagManagerWorld)

SCENE_OBJECT(Base, CUiNameTagManagerGlobal, INameTagsVisibility);
SCENE_OBJECT(City, CUiNameTagManagerCity);
SCENE_OBJECT(World, CUiNameTagManagerWorld);
// The contracts' tags go back to their pools here: their manager has only forgotten their ids.
MODE_STEP(World, Disabled, CUiNameTagManagerWorld, ReleaseNameTags);

void CUiNameTagManagerGlobal::RegisterManager(CUiNameTagManagerBase& manager) {
    managers[manager.GameMode()] = &manager;
}

void CUiNameTagManagerGlobal::HideNameTags(bool state) {
    // One shared hideLock goes to each manager, so the call that shows the tags again names the
    // same lock as the call that hid them.
    for (const auto& [mode, manager] : managers)
        if (manager)
            manager->HideNameTags(state, hideLock);
}

bool CUiNameTagManagerGlobal::ExtendedFontsLoaded() const {
    return bundles && bundles->IsBundleLoaded(static_cast<int>(ServerData::EBundleId::ExtendedFonts));
}

CUiNameTagManagerBase* CUiNameTagManagerGlobal::Manager(EGameMode mode) const {
    // A mode that has no entry gives null, so callers must test the result.
    const auto found = managers.find(mode);
    return found == managers.end() ? nullptr : found->second.Get();
}

void CUiNameTagManagerCity::Construct(CPlayerDataProgressManager& progress, CMenuManagerCity* menuManager,
                                      CPlayerDataCityManager* city, CPlayerDataProfileManager* profile,
                                      ICityBuildings* buildings, IWasteDumpNameTags* wasteTags) {
    progressManager = &progress;
    wasteDumpNameTagManager = wasteTags;
    cityBuildings = buildings;
    menuManagerCity = menuManager;
    cityManager = city;
    profileManager = profile;
}

bool CUiNameTagManagerCity::GivesWayToTagsOverIt(const CUiNameTagBase& tag) const {
    return tag.Type() == ENameTagType::BuildingState;
}

void CUiNameTagManagerCity::Init() {
    CUiNameTagManagerBase::Init();
    // Without a mode manager there is no event to listen to, and ProcessCityNameTag then counts
    // the city as not active.
    if (IGameModeState* modes = GameModeManager())
        modes->GameModeChanged().AddListener(this, &CUiNameTagManagerCity::OnGameModeChange);
    progressManager->OnLevelChanged.AddListener(this, &CUiNameTagManagerCity::OnLevelChanged);
    // The city may be the mode already, and then no change would bring the lock.
    ProcessCityNameTag();
}

CNameTagDataRegion CUiNameTagManagerCity::GetRegionData() const {
    CNameTagDataRegion data;
    // Region1 is what makes CUiNameTagRegion draw this tag as the city's lock, with the city's
    // level, no number and no cloud.
    data.SetWorldRegion(ServerData::ERegion::Region1).SetWorldPosition(CityTagPosition);
    return data;
}

void CUiNameTagManagerCity::ProcessCityNameTag() {
    // Can be called any number of times: in the city at level 11 the first call spawns the lock
    // and later ones find its id and do nothing; at level 12 the lock is released.
    const bool inCity = GameModeManager() && GameModeManager()->ActiveGameMode() == EGameMode::City;
    if (inCity && progressManager->Level() < CityUnlockLevel) {
        if (!cityNameTagId) {
            const int id = SpawnNameTag(ENameTagType::Region, GetRegionData());
            // A negative id means that no tag was spawned. The id then stays empty, so the next
            // level or mode event tries again.
            if (id >= 0)
                cityNameTagId = id;
        }
    } else {
        ReleaseCityNameTag();
    }
}

void CUiNameTagManagerCity::ReleaseCityNameTag() {
    // The id is emptied before the release call, so a repeated call finds nothing to release.
    if (cityNameTagId)
        ReleaseNameTag(*std::exchange(cityNameTagId, std::nullopt));
}

void CUiNameTagManagerCity::OnLevelChanged([[maybe_unused]] int level) {
    ProcessCityNameTag();
}

void CUiNameTagManagerCity::OnGameModeChange(EGameMode mode) {
    if (mode != EGameMode::City) {
        // The lock goes first, by its own id. After ReleaseNameTags alone, cityNameTagId would
        // still name a released tag and keep the lock from being spawned on the next visit.
        ReleaseCityNameTag();
        ReleaseNameTags();  // the city's tags go with the city
    }
    ProcessCityNameTag();
}

}  // namespace Brinmoor
