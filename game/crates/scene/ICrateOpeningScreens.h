/// What the turntable's states ask of the screens above them: the mode's menus, which the menus' feature brings
/// (`CMenuManagerCrateOpening`), and the film of a newly won vehicle (`CCrateOpeningShowcaseManager`). The scene binds
/// them under these interfaces, so the states and the manager name no menu.
#pragma once

#include "game/crates/model/CCrateOpeningRewards.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <span>

namespace Brinmoor {

class CCrateOpeningItemBase;
class CGameModeDataCrateOpening;

class ICrateOpeningMenus {
public:
    virtual ~ICrateOpeningMenus() = default;
    // The wheel menu of each kind of crate, while the crate is presented, bought and spun.
    virtual void OpenWheelVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data) = 0;
    virtual void OpenWheelScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data) = 0;
    virtual void OpenWheelSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data) = 0;
    // The showcase of each kind of reward, as it is revealed.
    virtual void OpenShowcaseVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                     ServerData::EVehicleId vehicle, ServerData::ERegion overrideRegion) = 0;
    virtual void OpenShowcaseScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data, ServerData::ERarity rarity,
                                   int screwCount) = 0;
    /// The screws given in place of a vehicle owned already.
    virtual void OpenShowcaseScrewCompensation(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                               std::span<const ServerData::SCurrency> currencies) = 0;
    virtual void OpenShowcaseSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                         const CCrateOpeningItemBase& item) = 0;

    /// The item in front of the turntable changed: the wheel menu of its kind shows it.
    virtual void UpdateWheelVehicle(ServerData::EVehicleId vehicle) = 0;
    virtual void UpdateWheelScrew(int screwCount, ServerData::ERarity rarity) = 0;
    virtual void UpdateWheelSpecialItem(const CCrateOpeningItemBase& item) = 0;
    /// Every open wheel menu shows or hides its speed-up button.
    virtual void SetSpeedUpState(bool state) = 0;
    /// The vehicle wheel menu, while the turntable changes its list, takes no taps.
    virtual void SetVehicleWheelProcessing(bool state) = 0;
    /// The vehicle wheel menu's glass breaks down to `state`, from `time` seconds into its clip.
    virtual void PlayVehicleWheelGlass(EVehicleGlassState state, float time) = 0;
    /// How many of the mode's menus are opening or open: over the wheel's own, a second one takes the touches.
    virtual int OpenMenuCount() = 0;
    /// At once, as the mode goes.
    virtual void CloseAllMenus() = 0;
};

class ICrateOpeningVehicleShowcase {
public:
    virtual ~ICrateOpeningVehicleShowcase() = default;
    /// Plays the film of a newly won vehicle; `onComplete` runs when it ends or is skipped.
    virtual void InitData(ServerData::EVehicleId vehicle, Platform::Action onComplete) = 0;
};

}  // namespace Brinmoor
