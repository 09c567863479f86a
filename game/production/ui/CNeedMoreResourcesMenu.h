/// The menu that tells the player how much of a material they lack and offers every way to get it: pay the missing
/// amount with hard currency, go to the building that yields it, or to the dispatchers whose loads of it wait to be
/// collected; for special and evolution items also the shop or league shop that sells them and where they are won.
/// It follows the stock while it is open, so that the amount shown and the price paid stay one.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CGameModeManager;
class CGoToController;
class CPlayerDataDispatchersManager;
class CPlayerDataFactoriesManager;
class CPlayerDataLeagueManager;
class CPlayerDataProgressManager;

class CNeedMoreResourcesMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// Where the go-to button leads.
    struct CTargetBuilding {
        bool IsWorldBuilding = false;
        ServerData::EMaterialId GeneratedMaterial{};
    };
    void Construct(CPlayerDataCurrencyManager& currencyManager, CGameModeManager& gameModeManager,
                   CPlayerDataMaterialsManager& materialsManager, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& menuManagerGlobal, CGoToController* goToController,
                   CPlayerDataFactoriesManager* factoriesManager, CPlayerDataDispatchersManager* dispatchersManager,
                   CPlayerDataLeagueManager* leagueManager);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::NeedMoreResources); }
    /// Made with the global menus, so that go-to requests for a missing material find their handler.
    int GetPreloadLevel() const override { return AlwaysPreloadMenu; }
    bool CanBeClosedByEscape() const override;

    void SetMenuData(ServerData::EMaterialId material, int amount, Platform::Action onMoveToOtherScene);
    void DoPayWithHc();
    void OnGoToButtonClick();
    /// Closes the menu and goes to the shop's box of special items, or to the league shop's offer of the item.
    void JumpToShopAndShowSpecialItemBox();
    /// Goes to where the item is won: the VIP contracts, or the hyperloop.
    void GoToSpecialItemSource();

    int MissingMaterialAmount() const { return missingMaterialAmount; }
    int Price() const { return price; }
    const std::optional<CTargetBuilding>& TargetBuilding() const { return targetBuildingData; }
    Platform::RectTransform* GoToFactoryButton() const;

    /// The shown amount after a change of the stock: a gain lowers what is missing, a loss raises it.
    static int MissingAfterChange(int missing, int signedChange) { return std::max(0, missing - signedChange); }

    /// Raised when the go-to button leads to a factory or a world building.
    OrvelEngine::CEvent<> OnJumpToFactoryClicked;

protected:
    /// The menu tells in full what is missing, so a refusal's line that the tap before left on the screen goes.
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void OnDestroy() override;

private:
    void SetMissingMaterial();
    void SetPayWithHcButton();
    void SetGoToBuildingButton();
    void SetShopButton();
    void SetSpecialItemsSourceButton();
    /// An evolution item that the player can get from the first tier up, where the VIP contracts give it.
    bool IsLowestTierEvolutionItem() const;
    void CheckMaterialValue(const CPlayerDataMaterialsManager::CMaterialChangeData& change);
    void CheckHcValue();
    void DoMoveToBuilding();
    void MoveToWorldBuilding();
    void MoveToCityFactory();
    void RunOnMoveToOtherScene();

    Platform::OptionalRef<Platform::Image> materialIcon;
    Platform::OptionalRef<Platform::Text> titleText;
    Platform::OptionalRef<Platform::Text> resourcesAmountText;
    Platform::OptionalRef<Platform::Text> resourcesNameText;
    Platform::OptionalRef<Platform::Text> hcValueText;
    Platform::OptionalRef<Platform::Text> goToButtonText;
    Platform::OptionalRef<Platform::Button> closeButton;
    Platform::OptionalRef<Platform::Button> goToButton;
    Platform::OptionalRef<Platform::Button> payWithHcButton;
    Platform::OptionalRef<Platform::Button> specialButton;
    /// 1 when the player can pay the offer behind the shop button, else 0.
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> specialButtonMi;
    Platform::OptionalRef<Platform::Text> specialButtonText;
    Platform::OptionalRef<Platform::Button> specialItemsButton;
    Platform::OptionalRef<Platform::Text> specialItemsButtonText;
    COMPONENT(CNeedMoreResourcesMenu, CMenuQuentaBase, materialIcon, titleText, resourcesAmountText, resourcesNameText,
              hcValueText, goToButtonText, closeButton, goToButton, payWithHcButton, specialButton, specialButtonMi,
              specialButtonText, specialItemsButton, specialItemsButtonText)

    CPlayerDataCurrencyManager* currencies = nullptr;
    CGameModeManager* modes = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CGoToController* goTo = nullptr;
    CPlayerDataFactoriesManager* factories = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataLeagueManager* league = nullptr;

    ServerData::EMaterialId missingMaterial{};
    bool isSpecialItem = false;
    bool isEvolutionItem = false;
    int missingMaterialAmount = 0;
    int price = 0;
    Platform::Action onMoveToOtherScene;
    bool hasEnoughHc = false;
    /// The price in hard currency on its gold button, ringed while the player is short of it.
    CShortPriceLook hcPriceLook;
    bool isProcessingAction = false;
    OrvelEngine::CListening listening;
    std::optional<CTargetBuilding> targetBuildingData;
};

/// Opens the need-more-resources menu for the material and amount of the request, in any mode.
class CGoToHandlerMissingMaterial final : public CGoToHandlerBase {
public:
    CGoToHandlerMissingMaterial(CGoToController& controller, CMenuManagerGlobal& menus)
        : CGoToHandlerBase(controller), menuManagerGlobal(&menus) {}
    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

private:
    CMenuManagerGlobal* menuManagerGlobal;
};

}  // namespace Brinmoor
