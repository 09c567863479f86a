#include "game/crates/ui/CMenuWheelBase.h"

#include "game/crates/model/CGameModeDataCrateOpening.h"

namespace Brinmoor {

void CMenuWheelBase::InitData(std::shared_ptr<CGameModeDataCrateOpening> data) {
    requestData = std::move(data);
    isProcessing = false;
    isSpeedUp = false;
    speedUpShown = false;
    const std::shared_ptr<CCrateOpeningRequest> request = requestData ? requestData->Request() : nullptr;
    if (request && request->ForAd)
        claimType = ECrateOpeningClaimType::Ad;
    else if (request && request->Price.Id != ServerData::ECurrency::None)
        claimType = ECrateOpeningClaimType::Currency;
    else
        claimType = ECrateOpeningClaimType::Free;
    // TODO(crates): the crate's icon, price, balance, rarities and the available label.
}

void CMenuWheelBase::SetSpeedUpState(bool state) {
    // TODO(crates): the speed-up button's fade.
    speedUpShown = state;
}

}  // namespace Brinmoor
