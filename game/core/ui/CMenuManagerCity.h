/// The city's menu manager (`ECityMenuId`), in the city scene. It counts the global manager's menus as its own and
/// takes the back key while the city is shown. A feature's city menus open through the openers that the feature
/// registers.
#pragma once

#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/IGameScenes.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

namespace Brinmoor {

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
struct SOpenFactoryMenu : SMenuOperation<CMenuManagerCity, void(ServerData::EFactoryBuildingId, bool, bool)> {
    static constexpr std::string_view missing = "factory menu";
};
/// The factory, with the material highlighted unless it is `None`.
struct SOpenFactoryMenuHighlighting
    : SMenuOperation<CMenuManagerCity, void(ServerData::EFactoryBuildingId, ServerData::EMaterialId)> {
    static constexpr std::string_view missing = "factory menu";
};
/// The factory that makes the material, with the material highlighted.
struct SOpenFactoryMenuByMaterial : SMenuOperation<CMenuManagerCity, void(ServerData::EMaterialId)> {
    static constexpr std::string_view missing = "factory menu";
};

/// The purchase of a plot of land, which the city's plots open when tapped.
struct SOpenBuyLandDialog : SMenuOperation<CMenuManagerCity, void(ServerData::ELandForSale)> {
    static constexpr std::string_view missing = "buy-land dialog";
};

}  // namespace Brinmoor
