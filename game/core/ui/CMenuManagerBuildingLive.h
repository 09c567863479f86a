/// The manager of the close-up view of one city building (`EBuildingLiveMenuId`). It opens through the engine's plain
/// open, so it neither takes the back key nor drives the underlay.
#pragma once

#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CMenuManagerBuildingLive final : public CMenuManagerQuenta {
public:
    EGameMode GetParentGameMode() const override { return EGameMode::BuildingLive; }
    /// The building's menu, through the opener that its feature registered (CMenuOpeners.h).
    template <class TOperation, class... Args>
    typename TOperation::Result Open(Args&&... args) {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }
    /// The building's menu for that kind of building: repainted when it is open or on its way, else opened.
    void OpenBuildingLiveMenu(ServerData::ECityBuildingId building);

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

/// The building's menu (1), which the city's live view registers beside the menu.
struct SOpenBuildingLiveMenu : SMenuOperation<CMenuManagerBuildingLive, void(ServerData::ECityBuildingId)> {};

inline void CMenuManagerBuildingLive::OpenBuildingLiveMenu(ServerData::ECityBuildingId building) {
    Open<SOpenBuildingLiveMenu>(building);
}

}  // namespace Brinmoor
