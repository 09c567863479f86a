/// The announcement of a region whose clouds have just cleared: its name, over the map, while the pop-up opens and
/// closes by itself. The map and the whole interface take no touches in between.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/IWorldMenus.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

class CMainMenu;
class CMovement;
class CUiInputBlocker;

class CMenuNewRegion final : public CMenuQuentaBase, public INewRegionMenu {
public:
    void Construct(CMainMenu* mainMenu, CMovement& movement);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EWorldMenuId::NewRegion); }
    bool CanBeClosedByEscape() const override { return false; }
    void InitData(ServerData::ERegion region) override;
    const CInputLock& InputLock() const { return inputLock; }
    const std::string& RegionName() const { return regionName.Text(); }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    OrvelEngine::CUiText regionName;
    COMPONENT(CMenuNewRegion, CMenuQuentaBase, regionName)

    CMainMenu* mainMenu = nullptr;
    CMovement* movement = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    const CInputLock inputLock{"NewRegion"};
};

}  // namespace Brinmoor
