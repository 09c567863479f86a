/// The world map's menu manager (`EWorldMenuId`), in the world scene. Its idle state is the material menu alone;
/// anything else counts as covering the view. While a load starts from the world, the material and dispatch menus
/// refuse to open. A feature's world menus open through the openers that the feature registers.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/IGameScenes.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <string>

namespace Brinmoor {

class CCameraEffectController;
class CMovement;

class CMenuManagerWorld final : public CMenuManagerQuenta, public IEscapeHandler {
public:
    void Construct(ILoadingScreen& loadingScreen, CCameraEffectController* cameraEffects, CMovement* movement);

    /// By the world's controller.
    void Init() override;
    void Dispose() override;
    EGameMode GetParentGameMode() const override { return EGameMode::World; }
    bool IsAnyFullscreenMenuOpened() const override;

    /// Closes any menu by showing the material menu instead; with the material menu alone the key goes on. A dispatch
    /// menu among those closed gives the camera back the zoom it had before the menu zoomed in.
    bool ProcessEscape() override;
    void OpenPopup(int popupId, std::optional<int> strategy = std::nullopt);

    /// Nothing while opening is blocked or the material menu is active; it closes the current menu.
    void OpenMaterialMenu(Platform::Callback<CMenuQuentaBase*> onSuccess = nullptr);
    void SetBlockAnyMenuToOpen(bool state) { menuOpenIsBlocked = state; }
    bool IsAnyMenuOpenBlocked() const { return menuOpenIsBlocked; }
    bool MenuOpenIsBlocked() const { return menuOpenIsBlocked; }
    /// Whether the manager has the material menu, made or still a template: a map shown without its menus has none.
    bool HasMaterialMenu() const;
    /// Only while this manager has no menu open and no camera effect runs.
    void OpenMaterialMenuIfNothingIsShown();
    /// Each of these closes the current menu.
    void OpenNewMaterialMenu(ServerData::EMaterialId material);
    void OpenNewRegionMenu(ServerData::ERegion region);

    /// A feature's world menu, through the opener that its feature registered (CMenuOpeners.h).
    template <class TOperation, class... Args>
    typename TOperation::Result Open(Args&&... args) {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }
    template <class TOperation, class... Args>
    typename TOperation::Result Ask(Args&&... args) const {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }

    /// The dispatch menu for the material of `building`; an open one turns to the new building. `onOpened` runs once
    /// the menu has finished opening (or starts to close before that).
    void OpenDispatchForMaterialMenu(ServerData::EWorldBuildingId building, Platform::Action onOpened = nullptr);
    /// The dispatch menu for `contractId`; an open one turns to the new contract. `fromMenu` when the player chose
    /// the contract in a menu rather than on the map; `onOpened` as for the material's.
    void OpenDispatchForContractMenu(const std::string& contractId, bool fromMenu, Platform::Action onOpened = nullptr);
    bool IsDispatchForContractMenuActive(const std::string& contractId) const;

    /// Raised with the contract that the dispatch menu showed when it closes.
    OrvelEngine::CEvent<std::string> OnDispatchForContractMenuChanged;

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override;
    IEscapeHandler* EscapeHandler() override { return this; }
    void OnDestroy() override;

private:
    void OnLoadingStarted();
    void OnLoadingDone();

    COMPONENT(CMenuManagerWorld, CMenuManagerQuenta)

    ILoadingScreen* loadingScreen = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    CMovement* cameraMovement = nullptr;
    bool menuOpenIsBlocked = false;
};

// The operations above, which the dispatch menus open and answer.
struct SOpenDispatchForMaterialMenu
    : SMenuOperation<CMenuManagerWorld, void(ServerData::EWorldBuildingId, Platform::Action)> {};
struct SOpenDispatchForContractMenu
    : SMenuOperation<CMenuManagerWorld, void(const std::string&, bool, Platform::Action)> {};
struct SIsDispatchForContractMenuActive : SMenuOperation<const CMenuManagerWorld, bool(const std::string&)> {};

}  // namespace Brinmoor
