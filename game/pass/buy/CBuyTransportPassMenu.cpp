/*
 * Sells a pass's premium track, from showing two products and a headline reward to granting what
 * was bought. Construct must run before Init, which already reads the stored managers, and every
 * opening then refreshes the prices, bonus tokens and headline from the adapter. A click goes
 * through Buy, which resolves the store id and starts the purchase; its callback lands in
 * OnBought, which grants the tokens and the premium track and queues the close. The headline
 * component also works in two steps: Set picks a look and remembers the ids, and OnEye later
 * chooses a game mode by them.
 */
#include "game/pass/buy/CBuyTransportPassMenu.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/ui/CBuyTransportPassRewards.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CBuyTransportPassMainReward)
DEFINE_COMPONENT(CBuyTransportPassMenu)

namespace {

using OrvelEngine::TextOrEmpty;

void OpenBuyTransportPass(CMenuManagerCity& menus) {
    menus.OpenMenu<CBuyTransportPassMenu>(int(ECityMenuId::TransportPassBuyPremium), nullptr);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuyTransportPass, OpenBuyTransportPass)

ERewardId BuyPassMainReward(const std::vector<CTransportPassItem>& premium) {
    // The emptiness test has to come before front(), which must not be called on an empty vector.
    // A carousel tier whose first reward is None is passed over, so the search goes on to the next
    // one.
    const auto shown = std::ranges::find_if(premium, [](const CTransportPassItem& item) {
        return item.ShowInCarousel && !item.Rewards.empty() && item.Rewards.front() != ERewardId::None;
    });
    if (shown != premium.end())
        return shown->Rewards.front();
    // The fallback ignores ShowInCarousel. With three tiers and none of them shown, the third
    // tier's first reward is taken; an empty list, or a last tier without rewards, gives None,
    // which Set turns into an empty look.
    return premium.empty() || premium.back().Rewards.empty() ? ERewardId::None : premium.back().Rewards.front();
}

// The headline reward

void CBuyTransportPassMainReward::Init() {
    if (eyeButton)
        eyeButton->Clicked.Add(this, &CBuyTransportPassMainReward::OnEye);
}

void CBuyTransportPassMainReward::Dispose() {
    if (eyeButton)
        eyeButton->Clicked.RemoveAllOf(*this);
}

// Switches on the one group that matches the look, or none of the four for ELook::None. The rarity
// group is only ever switched off here: for a vehicle or a crate it is left as it stands, because
// the rarity lambda in Set is what fills it and turns it on.
void CBuyTransportPassMainReward::Show(ELook look) {
    SetEnableCanvas(*vehicleCG, look == ELook::Vehicle);
    SetEnableCanvas(*crateCG, look == ELook::Crate);
    SetEnableCanvas(*buildingCG, look == ELook::Building);
    SetEnableCanvas(*currencyCG, look == ELook::Currency);
    if (rarityCG && look != ELook::Vehicle && look != ELook::Crate)
        SetEnableCanvas(*rarityCG, false);
    // OnEye treats a reward with neither a building nor a vehicle id as a crate, so hiding the eye
    // here keeps a currency, a frame or an empty look from being opened as one.
    if (eyeButton)
        eyeButton->Owner().SetActive(look != ELook::None && look != ELook::Currency);
}

void CBuyTransportPassMainReward::Set(ERewardId reward) {
    // The component is filled again at each opening of the menu, and OnEye chooses its branch by
    // these two ids. Without the reset, a vehicle left from an earlier reward would open when the
    // eye of a crate is clicked.
    vehicleId = EVehicleId{};
    buildingId = ECityBuildingId::None;
    rewardId = reward;
    const CResources* const resources = CResources::Instance();
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    // The reward is looked up only when it is defined. An undefined one leaves a null definition,
    // each dynamic_cast below then gives null as well, and the method ends at Show(ELook::None).
    const CRewardDataBase* const definition = rewards.IsRewardDefined(reward) ? &rewards[reward] : nullptr;
    // Fills and shows the rarity badge for both vehicles and crates. Without a config the text is
    // emptied and the flag cleared, so nothing of the previous reward's rarity stays on screen.
    const auto rarity = [this](ERarity value) {
        const auto config = CResources::Instance() ? CResources::Instance()->Rarity().GetConfig(value) : nullptr;
        if (rarityText)
            rarityText->SetText(config ? Unicode::ToUpper(config->RarityName().value_or("")) : std::string());
        if (rarityIcon)
            rarityIcon->SetSprite(config ? config->RarityHorizontalFlag() : nullptr);
        if (rarityCG)
            SetEnableCanvas(*rarityCG, true);
    };
    // A constant reward can hold several kinds at once, and only one is shown: the first entry of
    // the first list that isn't empty, in the order building, vehicle, currency, frame. A reward
    // with one vehicle and two currencies therefore shows just the vehicle.
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(definition)) {
        if (!constant->buildings.empty()) {
            buildingId = constant->buildings.front().buildingId;
            const auto config = resources ? resources->CityBuildings().GetConfig(buildingId) : nullptr;
            title->SetText(config ? config->BuildingName().value_or("") : std::string());
            buildingIcon->SetSprite(config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl)
                                           : nullptr);
            Show(ELook::Building);
            return;
        }
        if (!constant->vehicles.empty()) {
            vehicleId = constant->vehicles.front().vehicleId;
            const auto config = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
            vehicleIcon->SetSprite(config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr);
            title->SetText(config ? TextOrEmpty(config->VehicleName()) : std::string());
            if (const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicleId)) {
                // Reads as the starting capacity over the highest one: a vehicle that starts at 20
                // and can reach 50 shows "20/50". The start depends on the rarity alone, the
                // maximum on the vehicle's own item.
                if (capacity)
                    capacity->SetText(fmt::format("{}/{}", CConfigStatic::Vehicles().GetInitialCapacity(item->Rarity),
                                                  CConfigStatic::Vehicles().GetMaxCapacity(*item)));
                rarity(item->Rarity);
            }
            if (regionNumber)
                regionNumber->SetText(fmt::format("{}", int(vehicles->GetVehicleRegion(vehicleId))));
            Show(ELook::Vehicle);
            return;
        }
        if (!constant->reward.empty()) {
            const ECurrency currency = constant->reward.front().currency;
            const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
            currencyIcon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr);
            title->SetText(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CurrencyName, currency)
                               .value_or(""));
            Show(ELook::Currency);
            return;
        }
        // A company frame, the live event pass's last reward, stands where a currency would.
        if (!constant->frames.empty()) {
            const auto config =
                resources ? resources->PlayerFrames().GetConfig(constant->frames.front().frameId) : nullptr;
            currencyIcon->SetSprite(config ? config->Frame() : nullptr);
            title->SetText(TextOrEmpty("BuildingDetail.Tab.Headquarters.CompanyFrame"));
            Show(ELook::Currency);
            return;
        }
        Show(ELook::None);
        return;
    }
    // Both generated kinds count as crates. Their contents aren't known from the definition here,
    // so the look comes from the crate config stored under the reward's own id.
    if (dynamic_cast<const CRewardGeneratedScrew*>(definition) ||
        dynamic_cast<const CRewardGeneratedVehicle*>(definition)) {
        const auto config = resources ? resources->Crates().GetConfig(reward) : nullptr;
        crateIcon->SetSprite(config ? config->CrateIcon() : nullptr);
        title->SetText(config ? config->Name().value_or("") : std::string());
        Show(ELook::Crate);
        // A crate's rarity is read as a set of bits, and bit_floor keeps the highest one: 6,
        // binary 110, gives 4. Zero, also used when there is no config, has no highest rarity to
        // show, so the badge is hidden by hand, as Show leaves it alone for crates.
        const unsigned flags = config ? static_cast<unsigned>(config->Rarity()) : 0u;
        if (flags != 0)
            rarity(static_cast<ERarity>(std::bit_floor(flags)));
        else if (rarityCG)
            SetEnableCanvas(*rarityCG, false);
        return;
    }
    // A special item's box, and anything else, has no look of its own.
    Show(ELook::None);
}

// Tests the ids in the same order as Set: building, then vehicle, then whatever is left as a crate
// by its reward id. Set fills at most one of the two ids, so the branches can't compete.
void CBuyTransportPassMainReward::OnEye() {
    const ERegion highest = progress->HighestUnlockedRegion();
    if (buildingId != ECityBuildingId::None) {
        gameModes->LoadGameMode(EGameMode::BuildingLive, std::make_shared<CGameModeDataBuildingLive>(buildingId));
        return;
    }
    if (vehicleId != EVehicleId{}) {
        auto mode = std::make_shared<CGameModeDataCrateOpening>(vehicleId, highest, nullptr, true);
        mode->SetShowcaseOnly(false);
        gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
        return;
    }
    auto mode = std::make_shared<CGameModeDataCrateOpening>(rewardId, highest, SCurrency{}, nullptr, true, false);
    mode->SetShowcaseOnly(true);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
}

// The menu

void CBuyTransportPassMenu::Construct(CPlayerDataTransportPassManager& pass,
                                      CPlayerDataCurrencyManager& currencyManager, const CInAppPricer& pricer,
                                      CBaseGame& baseGame, CPlayerDataProgressManager& progressManager,
                                      CMainMenu& hud) {
    // Only pointers are kept, so the objects passed in must outlive the menu. The pass is held
    // through its adapter interface, which is all that the rest of this class uses.
    mainMenu = &hud;
    adapter = &pass;
    currencies = &currencyManager;
    inAppPricer = &pricer;
    game = &baseGame;
    progress = &progressManager;
}

OrvelEngine::CMenuBase& CBuyTransportPassMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CMenuQuentaBase::Init(owner);
    if (mainReward)
        mainReward->Init();
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    // Both handlers are virtual, and a call through a pointer to a virtual member still reaches
    // the override, so a derived menu can change what the buttons do without binding them again.
    buyButton->Clicked.Add(this, &CBuyTransportPassMenu::OnBuy);
    buyBonusButton->Clicked.Add(this, &CBuyTransportPassMenu::OnBuyBonus);
    rewards->Init(*adapter, progress->HighestUnlockedRegion());
    // Tells Dispose that there are listeners and a rewards strip to take down; until this is set,
    // Dispose does nothing.
    initialized = true;
    return *this;
}

void CBuyTransportPassMenu::MenuOpenStart() {
    std::string price;
    CShopMenuItemBase::TryGetStoreProductPriceString(adapter->GetPremiumProduct(), *inAppPricer, game->Purchasing(),
                                                     price);
    buyPrice->SetText(price);
    // The same string serves both products. Clearing it keeps the first product's price from
    // appearing under the second button if the second lookup writes nothing.
    price.clear();
    CShopMenuItemBase::TryGetStoreProductPriceString(adapter->GetPremiumWithBonusProduct(), *inAppPricer,
                                                     game->Purchasing(), price);
    buyBonusPrice->SetText(price);
    bonusTokens->SetText(fmt::format("+{}", adapter->PremiumBonusTokens()));
    if (mainReward)
        mainReward->Set(BuyPassMainReward(adapter->GetPremiumRewards()));
    rewards->SetRewards(progress->HighestUnlockedRegion());
    // The sticker's translation key ends in the premium product's enum name, so renaming that
    // enumerator, or adding a product, calls for a matching translation key.
    if (valueSticker)
        valueSticker->SetText(
            TextOrEmpty(fmt::format("TransportPassMenu.Value.{}", EnumName(adapter->GetPremiumProduct()))));
    mainMenu->HideAllButtonsAnim(true, nullptr);
    CMenuQuentaBase::MenuOpenStart();
    rewards->OnMenuOpenStart();
    game->AudioController().PlayClip(EAudioSound::SpecialOffers);
    SetButtons(true);
}

void CBuyTransportPassMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    rewards->OnMenuOpenEnd();
}

void CBuyTransportPassMenu::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    // The HUD counts the menus that hide it, so it stays out of the way while the pass's menu is still open.
    mainMenu->HideAllButtonsAnim(false, nullptr);
}

void CBuyTransportPassMenu::MenuCloseEnd() {
    rewards->OnMenuCloseEnd();
    // The pulses are started by SetButtons at each opening and end here, once the closing is over.
    // Both tweens are optional, hence the null test.
    for (OrvelEngine::CTweener* tween : {buyTween.Get(), buyBonusTween.Get()})
        if (tween)
            tween->Stop();
    CMenuQuentaBase::MenuCloseEnd();
}

void CBuyTransportPassMenu::SetButtons(bool active) {
    buyButton->SetInteractable(active);
    buyBonusButton->SetInteractable(active);
    SetPulses(active);
}

void CBuyTransportPassMenu::SetPulses(bool state) {
    for (OrvelEngine::CTweener* tween : {buyTween.Get(), buyBonusTween.Get()})
        if (tween) {
            // A pulse that is already running is left alone, so calling this twice with true
            // doesn't start it over.
            if (state && !tween->IsTweening())
                tween->Tween();
            else if (!state)
                tween->Stop();
        }
}

void CBuyTransportPassMenu::OnBuy() {
    Buy(adapter->GetPremiumProduct(), false);
}

void CBuyTransportPassMenu::OnBuyBonus() {
    Buy(adapter->GetPremiumWithBonusProduct(), true);
}

// Follows the product to its price id, from there to the store id, and checks that the store has
// metadata for it. If any link is missing, the player gets the failure tooltip and no purchase is
// started.
void CBuyTransportPassMenu::Buy(EProductId product, bool bonus) {
    CPurchasingBq& purchasing = game->Purchasing();
    const CProductStore* const store = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(product);
    const std::optional<std::string> storeId = store ? inAppPricer->GetPrice(store->priceId) : std::nullopt;
    if (!storeId || !purchasing.GetProductMetadata(*storeId)) {
        CShopMenuItemBase::ShowFailedTooltip();
        return;
    }
    // Recorded before the purchase because the bonus tokens added in OnBought may move the tier
    // on, while the analytics call needs the tier at which the player decided to buy.
    tierAtPurchase = adapter->GetCurrentTierIndex(false);
    // The answer arrives later, so product and bonus are captured by value; Buy's own parameters
    // are gone by then.
    purchasing.BuyProduct(SProductPurchase{
        .productId = product,
        .inAppPricer = inAppPricer,
        .validatePurchaseResponseCallback = {
            this, [this, product, bonus](const CValidatePurchaseResponse&) { OnBought(product, bonus); }}});
}

void CBuyTransportPassMenu::OnBought(EProductId product, bool bonus) {
    // The bonus tokens come first, so the tier may jump in the same frame as the premium track opens.
    if (bonus)
        currencies->AddCurrencyAmount(adapter->GetTokensType(), adapter->PremiumBonusTokens(),
                                      CParticleSource(&RectTransform::Of(buyBonusPrice->Owner())));
    // Looked up again only for the analytics. By now the purchase has gone through, so missing
    // metadata doesn't stop the grant: it is reported with a price of 0 and an empty currency
    // code.
    const CProductStore* const store = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(product);
    const std::optional<std::string> storeId = store ? inAppPricer->GetPrice(store->priceId) : std::nullopt;
    const std::optional<PurchasingService::Metadata> metadata =
        storeId ? game->Purchasing().GetProductMetadata(*storeId) : std::nullopt;
    QueuCloseThisMenu();
    game->AudioController().PlayClip(EAudioSound::BuyTicketPass);
    adapter->SetPremiumBought(true, EPlayerDataType::Local);
    adapter->AnalyticsPremiumBought(tierAtPurchase, metadata ? static_cast<float>(metadata->localizedPrice) : 0.f,
                                    metadata ? metadata->isoCurrencyCode : std::string(), bonus);
}

// May be called more than once: the flag is cleared first, so the call from OnDestroy after an
// earlier Dispose returns at once. The buttons are tested because they may already be gone during
// teardown.
void CBuyTransportPassMenu::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    for (Button* button : {closeButton.Get(), buyButton.Get(), buyBonusButton.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
    rewards->Dispose();
}

void CBuyTransportPassMenu::OnDestroy() {
    Dispose();
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
