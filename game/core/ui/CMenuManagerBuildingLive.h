/// The manager of the close-up view of one city building (`EBuildingLiveMenuId`). It opens through the engine's plain
/// open, so it neither takes the back key nor drives the underlay.
#pragma once

#include "game/core/ui/CMenuManagerQuenta.h"

namespace Brinmoor {

class CMenuManagerBuildingLive final : public CMenuManagerQuenta {
public:
    EGameMode GetParentGameMode() const override { return EGameMode::BuildingLive; }
    // TODO(city): OpenBuildingLiveMenu, which repaints the building's menu or opens it in the current one's place

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override { return {}; }
    void OpenAnyMenu(int id, Platform::Callback<OrvelEngine::CMenuBase&> onSuccess, Platform::Action onFail,
                     bool closeCurrent, std::optional<int> strategy) override {
        CMenuManagerBase::OpenAnyMenu(id, std::move(onSuccess), std::move(onFail), closeCurrent, strategy);
    }
    void OnMenuCloseStart(OrvelEngine::CMenuBase& menu) override { CMenuManagerBase::OnMenuCloseStart(menu); }

private:
    COMPONENT(CMenuManagerBuildingLive, CMenuManagerQuenta)
};

}  // namespace Brinmoor
