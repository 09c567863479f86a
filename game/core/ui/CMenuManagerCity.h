/// The city's menu manager (`ECityMenuId`), in the city scene. It counts the global manager's menus as its own and
/// takes the back key while the city is shown. A feature's city menus open through the openers that the feature
/// registers.
#pragma once

#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/IGameScenes.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

#include <functional>

namespace Brinmoor {

class CMenuBuildingDetail;

// The buildings menu's tabs (`EBuildingsMenuTab`, tab i shows the buildings of `ECityBuildingType` i + 1, the last
// the stash) are the go-to's, which leads to them.
/// What the company picker offers: logos (`ECompanyIcon`) or their frames (`ECompanyIconFrame`).
ENUM(ECompanyVisualKind, Icon = 0, Frame = 1);

class CMenuManagerCity final : public CMenuManagerQuenta, public IEscapeHandler, public ICityMenus {
public:
    /// The day's refresh is there wherever the player data is.
    void Construct(CPlayerDataRefreshUserManager* refreshUserManager) {
        playerDataRefreshUserManager = refreshUserManager;
    }
    /// By the city's controller.
    void Init() override;
    void Initialize() override;
    void Dispose() override;
    EGameMode GetParentGameMode() const override { return EGameMode::City; }

    /// Closes the top menu; with nothing open the key is not used here.
    bool ProcessEscape() override;
    /// Makes this manager the back key's handler first.
    void OpenPopup(int popupId, std::optional<int> strategy = std::nullopt);
    bool IsBuildBuildingMenuOpen() const override { return IsMenuActive(int(ECityMenuId::BuildBuilding)); }

    /// A feature's city menu, through the opener that its feature registered (CMenuOpeners.h).
    template <class TOperation, class... Args>
    typename TOperation::Result Open(Args&&... args) {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override;
    IEscapeHandler* EscapeHandler() override { return this; }

private:
    COMPONENT(CMenuManagerCity, CMenuManagerQuenta)

    CPlayerDataRefreshUserManager* playerDataRefreshUserManager = nullptr;
};

// The factory menu, which the production feature registers beside it. Each is refused while the city-building
// tutorial holds a player above level 11.
/// The factory; then the buy-slot ticket pulses, or what is finished (else what can be made) is highlighted.
struct SOpenFactoryMenu : SMenuOperation<CMenuManagerCity, void(ServerData::EFactoryBuildingId, bool, bool)> {};
/// The factory, with the material highlighted unless it is `None`.
struct SOpenFactoryMenuHighlighting
    : SMenuOperation<CMenuManagerCity, void(ServerData::EFactoryBuildingId, ServerData::EMaterialId)> {};
/// The factory that makes the material, with the material highlighted.
struct SOpenFactoryMenuByMaterial : SMenuOperation<CMenuManagerCity, void(ServerData::EMaterialId)> {};

// The window about one placed building (menu 7), which the building detail feature registers.
/// The window again on the building with that uid: on its upgrade tab, or on the tab it showed last when asked; then
/// `onSuccess` with the window, when given.
struct SOpenBuildingUpgradeMenu
    : SMenuOperation<CMenuManagerCity, void(int, bool, std::function<void(CMenuBuildingDetail&)>)> {};
/// The window on the player's city hall, on its own tab; nothing without one.
struct SOpenCityHallMenu : SMenuOperation<CMenuManagerCity, void()> {};
/// The window on the player's headquarters, on its own tab; nothing without one.
struct SOpenHeadquartersMenu : SMenuOperation<CMenuManagerCity, void()> {};
/// The window on the workshop with that uid, on the tab it showed last, or on the workshop's tab when forced.
struct SOpenWorkshopMenu : SMenuOperation<CMenuManagerCity, void(int, bool)> {};

/// Road drawing (menu 2), which the road feature registers.
struct SOpenBuildRoadsMenu : SMenuOperation<CMenuManagerCity, void()> {};

/// The buildings that can be bought or taken from the stash (menu 4), on that tab; `EBuildingsMenuTab::None` lets
/// the menu choose.
struct SOpenBuildingsMenu : SMenuOperation<CMenuManagerCity, void(EBuildingsMenuTab)> {};

/// The picker of the company's logo or of its frame (menu 11), which the headquarters' tab opens over itself unless
/// asked to close it.
struct SOpenCompanyVisualsMenu : SMenuOperation<CMenuManagerCity, void(ECompanyVisualKind, bool)> {};

/// The hyperloop's menu (menu 10), which the world feature registers: the station, its tag and the go-to open it.
struct SOpenHyperloopMenu : SMenuOperation<CMenuManagerCity, void()> {};

/// The transport pass (menu 8), which the pass feature registers: on its challenges when they wait to be claimed,
/// else on its rewards when those wait, else on the tab that it showed last.
struct SOpenTransportPass : SMenuOperation<CMenuManagerCity, void(bool, bool)> {};
/// The pass on its rewards, without the premium pop-up, pointing at the first reward that an advert still doubles.
struct SOpenTransportPassOnFirstAd : SMenuOperation<CMenuManagerCity, void()> {};
/// The purchase of the pass's premium track (menu 9).
struct SOpenBuyTransportPass : SMenuOperation<CMenuManagerCity, void()> {};

/// The purchase of a plot of land, which the city's plots open when tapped.
struct SOpenBuyLandDialog : SMenuOperation<CMenuManagerCity, void(ServerData::ELandForSale)> {};

}  // namespace Brinmoor
