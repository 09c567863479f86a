/// The screen over the turntable while a crate is presented, bought and spun: the crate, its price and the player's
/// balance, the claim button (pay, take it free or watch an advert), a cancel button that leaves the mode, and, once
/// the server has answered, a speed-up button. The vehicle, screw and special-item wheel menus derive from it. It
/// spends nothing itself: it asks the crate-opening manager to buy, speed up or cancel.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "platform/base/Enum.h"

#include <memory>

namespace Brinmoor {

class CCrateOpeningItemBase;
class CCrateOpeningManager;
class CGameModeDataCrateOpening;
class CMenuManagerCrateOpening;

ENUM(ECrateOpeningClaimType, None = 0, Currency = 1, Free = 2, Ad = 3);

class CMenuWheelBase : public CMenuQuentaBase {
public:
    // TODO(crates): the rest of the wheel menu's collaborators (currencies, adverts, the global menus, the input and
    // the camera, the pity counts and the weekend event), in the order that the menu takes them.
    void Construct(CCrateOpeningManager& manager, CMenuManagerCrateOpening& menus) {
        crateOpeningManager = &manager;
        menuManager = &menus;
    }

    /// On every open or re-open, with the visit's data: claim type, price and buttons are set afresh.
    virtual void InitData(std::shared_ptr<CGameModeDataCrateOpening> data);
    /// Shows or hides the speed-up button.
    virtual void SetSpeedUpState(bool state);
    /// While processing, the menu takes no taps.
    virtual void SetProcessingState(bool state) { isProcessing = state; }
    /// The glass over the won vehicle breaks down to `state`; only the vehicle wheel menu has glass.
    virtual void PlayGlassAnimation([[maybe_unused]] EVehicleGlassState state, [[maybe_unused]] float time) {}
    // The item in front of the player; each wheel menu shows only the kind of its own turntable.
    virtual void UpdateVehicle([[maybe_unused]] ServerData::EVehicleId vehicle) {}
    virtual void UpdateScrew([[maybe_unused]] int screwCount, [[maybe_unused]] ServerData::ERarity rarity) {}
    virtual void UpdateSpecialItem([[maybe_unused]] const CCrateOpeningItemBase& item) {}

    bool IsProcessing() const { return isProcessing; }
    bool IsSpeedUpShown() const { return speedUpShown; }
    ECrateOpeningClaimType ClaimType() const { return claimType; }
    const std::shared_ptr<CGameModeDataCrateOpening>& RequestData() const { return requestData; }

protected:
    CCrateOpeningManager* crateOpeningManager = nullptr;
    CMenuManagerCrateOpening* menuManager = nullptr;
    std::shared_ptr<CGameModeDataCrateOpening> requestData;
    ECrateOpeningClaimType claimType = ECrateOpeningClaimType::None;
    /// Busy until the first `InitData`, so that nothing reacts before it.
    bool isProcessing = true;
    bool isSpeedUp = true;
    bool speedUpShown = false;

private:
    COMPONENT(CMenuWheelBase, CMenuQuentaBase)
};

}  // namespace Brinmoor
