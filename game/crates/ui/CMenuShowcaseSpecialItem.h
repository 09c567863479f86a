/// The showcase of a won special item: the workshop materials that it holds, with their counts.
#pragma once

#include "game/crates/ui/CCrateOpeningSpecialItemInfoManager.h"
#include "game/crates/ui/CMenuShowcaseBase.h"

namespace Brinmoor {

class CCrateOpeningItemBase;

class CMenuShowcaseSpecialItem final : public CMenuShowcaseBase {
public:
    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void InitData(std::shared_ptr<CGameModeDataCrateOpening> data) override { CMenuShowcaseBase::InitData(data); }
    void UpdateSpecialItem(const CCrateOpeningItemBase& item);

    CCrateOpeningSpecialItemInfoManager& InfoManager() const { return *infoManager; }

private:
    Platform::Ref<CCrateOpeningSpecialItemInfoManager> infoManager;
    COMPONENT(CMenuShowcaseSpecialItem, CMenuShowcaseBase, infoManager)
};

}  // namespace Brinmoor
