/// Leads a warehouse go-to to the warehouse, or to its upgrade dialog with arrows at the adverts of what the upgrade
/// lacks; and a description go-to to the help page on warehouse increases. Both work in every game mode.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

namespace Brinmoor {

class CGoToHandlerWarehouse final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;
};

class CGoToHandlerWarehouseUpgradeDescription final : public CGoToHandlerBase {
public:
    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;
};

}  // namespace Brinmoor
