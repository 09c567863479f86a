/// The screen that presents a revealed reward and claims it: the vehicle's, the screws', the compensation's and the
/// special item's showcases derive from it. Its claim button asks the crate-opening manager to claim.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"

#include <memory>

namespace Brinmoor {

class CCrateOpeningManager;
class CGameModeDataCrateOpening;

class CMenuShowcaseBase : public CMenuQuentaBase {
public:
    void Construct(CCrateOpeningManager& manager) { crateOpeningManager = &manager; }

    /// On every open or re-open, with the visit's data.
    virtual void InitData(std::shared_ptr<CGameModeDataCrateOpening> data) { requestData = std::move(data); }

protected:
    CCrateOpeningManager* crateOpeningManager = nullptr;
    std::shared_ptr<CGameModeDataCrateOpening> requestData;

private:
    COMPONENT(CMenuShowcaseBase, CMenuQuentaBase)
};

}  // namespace Brinmoor
