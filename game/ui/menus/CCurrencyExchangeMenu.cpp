/*
 * Opens and runs the menu for a currency shortfall. The registered opener asks the menu manager
 * for the menu and fills it through SetMenu, which works out the missing amount and the price and
 * keeps both for the buttons. DoExchange pays with those stored values, while GoToShop passes the
 * stored currency on to the go-to action. Construct has to come before SetMenu, which reads the
 * currencies and the progress without a null check.
 */
#include "game/ui/menus/CCurrencyExchangeMenu.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ECurrency;

DEFINE_COMPONENT(CCurrencyExchangeMenu)

namespace {

void OpenCurrencyExchangeMenu(CMenuManagerGlobal& menus, ECurrency currency, int totalRequiredAmount,
                              bool closeCurrent) {
    menus.OpenMenu<CCurrencyExchangeMenu>(int(EGlobalMenuId::CurrencyExchange),
                                          Unowned([currency, totalRequiredAmount](CCurrencyExchangeMenu* menu) {
                                              // Without a menu there is nothing to fill, so the
                                              // request ends here.
                                              if (menu)
                                                  menu->SetMenu(currency, totalRequiredAmount);
                                          }),
                                          nullptr, closeCurrent);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenCurrencyExchangeMenu, OpenCurrencyExchangeMenu)

void CCurrencyExchangeMenu::Construct(CPlayerDataCurrencyManager& currencyManager, IGameModeState& modes,
                                      CPlayerDataProgressManager& progressManager, IGoToActions* goToActions) {
    // The menu keeps plain pointers and owns none of these objects, so they have to outlive it.
    // Only goToActions may be null: GoToShop then just dismisses the menu.
    goTo = goToActions;
    currencies = &currencyManager;
    gameModes = &modes;
    progress = &progressManager;
}

OrvelEngine::CMenuBase& CCurrencyExchangeMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // A repeated Init collects the backgrounds afresh instead of listing them twice. Inactive
    // children count too, so a background that is hidden now is still resized later.
    resizers.clear();
    for (OrvelEngine::CUiResizableTextBg* resizer :
         Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Platform::Search::IncludeInactive)) {
        resizer->Init();
        resizers.emplace_back(resizer);
    }
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*goToShopButton, {this, &CCurrencyExchangeMenu::GoToShop});
    CButtonDebugger::OnClickAddListener(*hcExchangeButton, {this, &CCurrencyExchangeMenu::DoExchange});
    currencyValue->Init();
    for (OrvelEngine::CUiText* text : {&titleText, &infoText})
        text->Init();
    return CMenuQuentaBase::Init(owner);
}

void CCurrencyExchangeMenu::SetMenu(ECurrency currency, int totalRequiredAmount) {
    currencyType = currency;
    const int owned = currencies->GetCurrencyAmount(currency, EPlayerDataType::Local);
    // Needing 500 with 120 owned gives 380. With 500 or more owned the full 500 is used, so for a
    // positive requirement the result stays above zero.
    missingCurrencyAmount = owned < totalRequiredAmount ? totalRequiredAmount - owned : totalRequiredAmount;

    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
    const std::string name = config ? config->LocalizedName().value_or(std::string()) : std::string();
    // Only soft currency is sold for hard currency: the exchange pays out soft currency whatever was missing.
    const bool offered = currency == ECurrency::SoftCurrency;
    if (const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance()) {
        titleText.SetValue(translation->GetText("CurrencyExchange.Title", name).value_or(std::string()));
        // What no exchange sells, only the shop does.
        infoText.SetValue(translation->GetText(offered ? "CurrencyExchange.Info" : "CurrencyExchange.InfoShop", name)
                              .value_or(std::string()));
    }
    if (config)
        currencyImage->SetSprite(CImageData::GetImage(config->Images(), EImageSize::S_or_M));
    currencyValue->SetValue(missingCurrencyAmount);

    // The price covers the missing amount, not the whole requirement, and depends on the highest
    // region unlocked. It is stored so that DoExchange checks the balance against the same number
    // that the button shows.
    exchangePrice = offered ? ServerData::CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(
                                  missingCurrencyAmount, progress->HighestUnlockedRegion())
                            : 0;
    OrvelEngine::CExtension::SetActiveObject(*hcExchangeButtonObject, offered);
    if (offered)
        hcExchangeButtonVisuals->SetPrice(ECurrency::HardCurrency, exchangePrice);
    // The backgrounds take their size from the texts, so this has to follow the last text change.
    for (const Platform::Ref<OrvelEngine::CUiResizableTextBg>& resizer : resizers)
        if (resizer)
            resizer->Resize();
}

void CCurrencyExchangeMenu::DoExchange() {
    // Taps while the menu is still opening or already closing are ignored, as are calls for a
    // currency that has no exchange.
    if (currencyType != ECurrency::SoftCurrency || MenuState() != OrvelEngine::EMenuState::Opened)
        return;
    // The balance is read again at the tap, since it may have changed after SetMenu. A refusal
    // leaves the menu open, with the way to the shop still at hand.
    if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < exchangePrice) {
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughMoney");
        return;
    }
    // The argument is the soft currency to receive, not the hard-currency price; the particles
    // start at the currency's picture.
    currencies->DoHcToScCurrencyExchange(missingCurrencyAmount,
                                         CParticleSource(&RectTransform::Of(currencyImage->Owner())));
    QueuCloseThisMenu();
}

void CCurrencyExchangeMenu::GoToShop() {
    // City and World queue the closing, the other modes call KillMenu; in both cases the menu is
    // dismissed before the go-to action is requested.
    const EGameMode mode = gameModes->ActiveGameMode();
    if (mode == EGameMode::City || mode == EGameMode::World)
        QueuCloseThisMenu();
    else
        KillMenu();
    if (goTo)
        goTo->DoAction(std::make_shared<CGoToShop>(CGoToShop().SetGoToShopCurrency(currencyType)));
}

}  // namespace Brinmoor
