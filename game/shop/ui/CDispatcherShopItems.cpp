/*
 * Sells dispatchers on five cards, for hard currency, for real money through the store, or for
 * watching an advert. A tap runs through the card's checks to a confirm overlay, the store or the
 * ads manager, and their callback asks the dispatchers manager to book the purchase. The cards do
 * not book anything themselves: Set reads the manager again and compares the answer with what the
 * card last showed, to choose between a plain refresh and an animation. Ids, products and prices
 * that a tap uses are those that the last SetAppearance stored, so a card needs one refresh before
 * it can sell. Listeners added in Init go in Dispose, and those of an open tab go when it closes
 * as well.
 */
#include "game/shop/ui/CDispatcherShopItems.h"

#include "engine/base/CMath.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CDispatcherProducts.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CShopMenuDispatchersContent.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CDispatcherPermanentShopItem)
DEFINE_COMPONENT(CDispatcherPermanentShopPack)
DEFINE_COMPONENT(CDispatcherForAdShopItem)
DEFINE_COMPONENT(CDispatcherTemporaryShopPack)
DEFINE_COMPONENT(CDispatcherTemporaryShopItem)

namespace {

constexpr std::array packDispatchers{EDispatcher::Caroline, EDispatcher::Maurice, EDispatcher::Oliver};

// Picks the dispatcher's products of one kind by their dynamic type and keeps the order of the
// product list. Callers rely on that order: SetPrices takes the first two, and the permanent cards
// keep the last.
template <class Kind>
std::vector<const Kind*> ProductsOf(EDispatcher id) {
    std::vector<const Kind*> found;
    for (const CProductBase* product : CDispatcherProducts::DispatcherToProduct(id))
        if (const auto* kind = dynamic_cast<const Kind*>(product))
            found.push_back(kind);
    return found;
}

// A dispatcher without a config counts as unlocked from level 0.
int UnlockLevel(EDispatcher id) {
    const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[id];
    return config ? config->unlockLevel : 0;
}

std::string DispatcherName(EDispatcher id) {
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Dispatchers().GetConfig(id) : nullptr;
    return config ? TextOrEmpty(config->Name(), {}) : std::string();
}

bool Contains(std::span<const EDispatcher> dispatchers, EDispatcher id) {
    return std::ranges::find(dispatchers, id) != dispatchers.end();
}

/// The sidebar's flight of a bought dispatcher, where there is a HUD.
void FlyToSidebar(CMainMenu* mainMenu, EDispatcher id, Node* source) {
    if (mainMenu && source)
        mainMenu->CurrenciesSidebar().RunDispatcher(id, RectTransform::Of(*source));
}

/// Starts the store's purchase of `product`, whose validated receipt `bought` receives.
void BuyFromStore(CBaseGame& game, const CInAppPricer& pricer, EProductId product,
                  Callback<const CValidatePurchaseResponse&> bought) {
    CPurchasingBq& purchasing = game.Purchasing();
    const CProductStore* store = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(product);
    // The store's id for the product comes from its price id. The purchase starts when that id is
    // found and the store has metadata for it; an unknown product, a price without an id or
    // missing metadata ends in the failed tooltip, and `bought` is not called from here.
    const std::optional<std::string> storeId = store ? pricer.GetPrice(store->priceId) : std::nullopt;
    if (!storeId || !purchasing.GetProductMetadata(*storeId)) {
        CShopMenuItemBase::ShowFailedTooltip();
        return;
    }
    purchasing.BuyProduct(SProductPurchase{
        .productId = product, .inAppPricer = &pricer, .validatePurchaseResponseCallback = std::move(bought)});
}

void KaChing() {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChing);
}

}  // namespace

// --- the next permanent dispatcher, for hard currency

void CDispatcherPermanentShopItem::Construct(CMainMenu* hud, CPulseController* pulseController) {
    mainMenu = hud;
    pulse = pulseController;
}

void CDispatcherPermanentShopItem::Init() {
    CDispatcherShopItemBase::Init();
    confirmOverlay->Init();
    buyButton->Clicked.Add(this, &CDispatcherPermanentShopItem::OnBuy);
}

void CDispatcherPermanentShopItem::Dispose() {
    buyButton->Clicked.RemoveAllOf(*this);
    // The price display is registered exactly while `listening` is on, so the same flag tells
    // whether there is anything to unregister when the card goes while its tab is open.
    if (listening.IsOn()) {
        listening.Stop();
        priceDisplay->UnregisterRefresh();
    }
}

void CDispatcherPermanentShopItem::SetActive(bool state) {
    CDispatcherShopItemBase::SetActive(state);
    // The guards let SetActive be called twice with the same state without a second listener or a
    // second registration of the price display. The marker is set on each call, whatever the
    // guards say.
    if (state && !listening.IsOn()) {
        listening.Add(progress->OnLevelChanged, this, &CDispatcherPermanentShopItem::OnLevelChanged);
        priceDisplay->RegisterRefresh();
    } else if (!state && listening.IsOn()) {
        listening.Stop();
        priceDisplay->UnregisterRefresh();
    }
    SetMarker(state);
}

// The player's level plays no part here: a dispatcher that is still locked by level is shown with
// its lock, while the real-money pack for the same dispatcher stays hidden until the level is
// reached.
bool CDispatcherPermanentShopItem::ShouldBeVisible() const {
    return dispatchers->NextDispatcherForSale(EDispatcherType::Permanent) != EDispatcher::None;
}

bool CDispatcherPermanentShopItem::SetVisible(bool animate, bool withDelay) {
    return FadeByVisibility(animate, withDelay);
}

// `id` holds the dispatcher on show until SetAppearance replaces it, which makes the comparison
// with the next one for sale possible. A card that has shown none yet, or a refresh without
// animation, takes its new look at once.
void CDispatcherPermanentShopItem::Set(bool animate) {
    const EDispatcher next = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    // The dispatcher on show was bought: it fades out with the bought colours and the next one comes in.
    const bool swap = animate && id != next && id != EDispatcher::None;
    if (swap)
        SetBackgrounds(true);
    if (!swap) {
        SetAppearance();
    } else {
        SwapAppearance();
    }
    SetMarker(true);
}

void CDispatcherPermanentShopItem::SetAppearance() {
    // Drops the bought colours that Set may have put on. In a swap this runs while the card is
    // scaled away, so the change back is not seen.
    SetBackgrounds(false);
    id = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    SetTitleAndSprite(id, visual.Get());
    requiredLevel = UnlockLevel(id);
    const bool levelLocked = IsLevelLocked();
    SetEnableCanvas(*levelLockCg, levelLocked);
    if (levelLocked) {
        const FormatArgument level[] = {requiredLevel};
        levelLockText->SetText(TextOrEmpty("Generic.NeedLevel", level));
    }
    if (buyButtonImage)
        buyButtonImage->SetImage(levelLocked ? 1 : 0);
    // With several matching products the last one sets the id and the price. A dispatcher without
    // one leaves both as they were.
    for (const CProductInternalStore* product : ProductsOf<CProductInternalStore>(id)) {
        productId = product->id;
        priceDisplay->SetPrice(product->price);
    }
}

bool CDispatcherPermanentShopItem::IsLevelLocked() const {
    return progress->Level() < requiredLevel;
}

void CDispatcherPermanentShopItem::SetMarker(bool state) {
    if (!mainMenu || !availableMarkerHolder)
        return;
    // The callback asks for the next dispatcher each time it is called, so it follows purchases
    // and level changes, but `state` is fixed when it is handed over. It counts 1 when the tab
    // state, the offer and the level all allow it: at level 7 a dispatcher with unlock level 8
    // gives 0.
    mainMenu->MarkerManager().SetMarker(
        [this, state] {
            const EDispatcher next = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
            return state && ShouldBeVisible() && progress->Level() >= UnlockLevel(next) ? 1 : 0;
        },
        availableMarker, *availableMarkerHolder, EUiMarkerType::Info, EUiMarkerTextType::ExclamationMark);
}

bool CDispatcherPermanentShopItem::DoPulseIfInCollection(std::span<const EDispatcher> wanted) {
    return Contains(wanted, id) && CDispatcherShopItemBase::DoPulseIfInCollection(wanted);
}

std::vector<Node*> CDispatcherPermanentShopItem::GetHintArrowTarget() {
    return {buyButtonImage ? &buyButtonImage->Owner() : &buyButton->Owner()};
}

// The checks go from the hardest obstacle to the easiest. A level lock ends in a tooltip, too
// little currency leads to the exchange menu, and a player who passes both still has to confirm.
// Nothing is bought before Confirmed runs.
void CDispatcherPermanentShopItem::OnBuy() {
    if (IsLevelLocked()) {
        const FormatArgument level[] = {requiredLevel};
        CUiSimpleTooltip::ShowMain("Generic.NeedLevel", level);
        if (pulse)
            pulse->Pulse(EPulseTarget::Level);
        ShopUi::PlayFailedClick();
        return;
    }
    if (!priceDisplay->HasEnough()) {
        menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, priceDisplay->Value(), false);
        ShopUi::PlayClick();
        return;
    }
    confirmOverlay->Set(Unowned([this] { Confirmed(); }), ECurrency::HardCurrency, priceDisplay->Value());
}

void CDispatcherPermanentShopItem::Confirmed() {
    // A card that is fading away sells what it no longer shows.
    if (!IsFaded())
        return;
    // Copied before the purchase, because a refresh that the purchase sets off may move `id` on to
    // the next dispatcher, and the flight must show the one that was bought.
    const EDispatcher bought = id;
    Node& source = buyButtonImage ? buyButtonImage->Owner() : buyButton->Owner();
    ShopUi::PlayShopExchange();
    // The call passes no dispatcher, so the manager decides which one is sold. That is why the
    // card must not be fading from one dispatcher to the next at this point.
    if (dispatchers->BuyPermanentDispatcherForHc(CParticleSource(&RectTransform::Of(source))) !=
        EDispatcherErrorState::EverythingOk)
        return;
    FlyToSidebar(mainMenu, bought, visual ? &visual->Owner() : nullptr);
}

// --- the next permanent dispatcher with currency, for real money

void CDispatcherPermanentShopPack::Construct(CBaseGame& baseGame, const CInAppPricer& pricer, CMainMenu* hud) {
    game = &baseGame;
    inAppPricer = &pricer;
    mainMenu = hud;
}

void CDispatcherPermanentShopPack::Init() {
    CDispatcherShopItemBase::Init();
    buyButton->Clicked.Add(this, &CDispatcherPermanentShopPack::OnBuy);
}

void CDispatcherPermanentShopPack::Dispose() {
    buyButton->Clicked.RemoveAllOf(*this);
    listening.Stop();
}

void CDispatcherPermanentShopPack::SetActive(bool state) {
    CDispatcherShopItemBase::SetActive(state);
    if (state && !listening.IsOn())
        listening.Add(progress->OnLevelChanged, this, &CDispatcherPermanentShopPack::OnLevelChanged);
    else if (!state)
        listening.Stop();
    SetMarker(state);
}

// The pack stays hidden until the player's level reaches the unlock level: with an unlock level of
// 8 it is hidden at 7 and shown at 8. This is why it listens to level changes while the tab is
// open.
bool CDispatcherPermanentShopPack::ShouldBeVisible() const {
    const EDispatcher next = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    return next != EDispatcher::None && progress->Level() >= UnlockLevel(next);
}

bool CDispatcherPermanentShopPack::SetVisible(bool animate, bool withDelay) {
    return FadeByVisibility(animate, withDelay);
}

void CDispatcherPermanentShopPack::Set(bool animate) {
    const EDispatcher next = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    const bool swap = animate && dispatcherId != next && dispatcherId != EDispatcher::None;
    // The bought colours appear when this pack made the sale, not when the next dispatcher changed
    // for another reason, such as a purchase on the hard-currency card. The exchange clears the
    // flag so that one sale colours one refresh. Without a swap, SetAppearance takes the colours
    // off again at once.
    if (std::exchange(boughtIt, false))
        SetBackgrounds(true);
    if (!swap) {
        SetAppearance();
        return;
    }
    SwapAppearance();
}

void CDispatcherPermanentShopPack::SetAppearance() {
    dispatcherId = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    SetTitleAndSprite(dispatcherId, dispatcherVisual.Get());
    SetBackgrounds(false);
    const CProductStore* pack = nullptr;
    // The last store product of the dispatcher wins. Without one the product id becomes `None`, so
    // that a tap cannot buy the pack shown before.
    for (const CProductStore* product : ProductsOf<CProductStore>(dispatcherId))
        pack = product;
    productId = pack ? pack->id : EProductId::None;
    std::string label;
    CShopMenuItemBase::TryGetStoreProductPriceString(productId, *inAppPricer, game->Purchasing(), label);
    price->SetText(label);
    // Reset first, so that a pack without a currency reward does not keep the amount of the one
    // before. Otherwise the card shows the first currency of the pack's first reward, in the
    // amount that belongs to the highest region the player has unlocked.
    currencyReward = {};
    const CRewardConstant* reward =
        pack && !pack->rewards.empty() ? CConfigStatic::Rewards().Get<CRewardConstant>(pack->rewards.front()) : nullptr;
    if (reward && !reward->reward.empty()) {
        const SCurrencyReward& first = reward->reward.front();
        currencyReward = SCurrency(first.currency, first.GetCurrency(progress->HighestUnlockedRegion(), false).Value());
    }
    currencyRewardText->SetText(CValueFormatter::FormatInt(currencyReward.Value));
}

void CDispatcherPermanentShopPack::SetMarker(bool state) {
    if (!mainMenu || !availableMarkerHolder)
        return;
    mainMenu->MarkerManager().SetMarker([this, state] { return state && ShouldBeVisible() ? 1 : 0; }, availableMarker,
                                        *availableMarkerHolder, EUiMarkerType::Info,
                                        EUiMarkerTextType::ExclamationMark);
}

bool CDispatcherPermanentShopPack::DoPulseIfInCollection(std::span<const EDispatcher> wanted) {
    return Contains(wanted, dispatcherId) && CDispatcherShopItemBase::DoPulseIfInCollection(wanted);
}

std::vector<Node*> CDispatcherPermanentShopPack::GetHintArrowTarget() {
    return {&price->Owner()};
}

void CDispatcherPermanentShopPack::OnBuy() {
    // A pack that is scaling out still has the old product id, and a tap on it must not start that
    // purchase.
    if (!IsFaded())
        return;
    BuyFromStore(*game, *inAppPricer, productId,
                 Unowned([this](const CValidatePurchaseResponse& response) { OnBought(response); }));
}

void CDispatcherPermanentShopPack::OnBought(const CValidatePurchaseResponse& response) {
    KaChing();
    // Set before the manager books the pack, so that a refresh that the booking sets off already
    // finds the flag. The dispatcher is copied for the same reason, as that refresh may replace
    // `dispatcherId`.
    boughtIt = true;
    const EDispatcher bought = dispatcherId;
    // The reward's currency flies from the amount that the card showed.
    dispatchers->OnDispatcherPackBought(productId, response,
                                        CParticleSource(&RectTransform::Of(currencyRewardText->Owner())));
    FlyToSidebar(mainMenu, bought, dispatcherVisual ? &dispatcherVisual->Owner() : nullptr);
}

// --- Jacob, for an advert

void CDispatcherForAdShopItem::Init() {
    CDispatcherShopItemBase::Init();
    countdown->Init(id);
    // The label ignores the seconds that the countdown passes in and works out the rest from the
    // advert record, so it follows a changed NextUseTime even before a new target time is set.
    buyButtonText->Init(
        [this](int64_t) {
            const CRemainingAds* record = adsData->Get(EAdType::DispatcherJacob);
            const int64_t next = record ? record->NextUseTime.LocalValue : 0;
            return OrvelEngine::SOrvelTimeSpan(next - Now()).GetTime();
        },
        {}, Unowned([this] { Set(true); }));
    buyButton->Clicked.Add(this, &CDispatcherForAdShopItem::OnBuy);
}

void CDispatcherForAdShopItem::Dispose() {
    buyButton->Clicked.RemoveAllOf(*this);
    listening.Stop();
}

void CDispatcherForAdShopItem::SetActive(bool state) {
    // Both listeners hang on one `listening`, so a single Stop removes them. The ads manager may
    // be null, and then the card follows the player's advert data alone.
    if (state && !listening.IsOn()) {
        listening.Add(adsData->OnAdsChange, this, &CDispatcherForAdShopItem::OnAdsChanged);
        if (ads)
            listening.Add(ads->OnAdReady, this, [this](SAdReadyData) { Set(false); });
    } else if (!state)
        listening.Stop();
    CDispatcherShopItemBase::SetActive(state);
    // Closing stops both countdowns. Opening does not start them again; that takes a Set, which
    // gives them their target times.
    countdown->SetActive(state);
    if (!state)
        buyButtonText->SetEnabled(false);
}

// The card stays on show and keeps its slot whether Jacob runs or not, so both arguments are
// ignored and the canvas is left alone.
bool CDispatcherForAdShopItem::SetVisible(bool, bool) {
    return true;
}

void CDispatcherForAdShopItem::Set(bool animate) {
    SetAppearance();
    const bool wasRunning = countdown->IsRunning();
    countdown->Set(animate);
    // The bubble names the hour that an advert brings, and is open while no time is running. When
    // Jacob's time has run out it opens with +1, and when an advert has just started him it folds
    // away with -1.
    if (animate && wasRunning != countdown->IsRunning())
        durationBubble->AnimatePopout(wasRunning ? 1 : -1);
}

void CDispatcherForAdShopItem::SetAppearance() {
    const bool running = countdown->IsRunning();
    SetTitleAndSprite(id, visual.Get());
    SetBackgrounds(running);
    SetAdvertCountdown();
    SetBuyButton(!running);
    durationBubble->Text().SetText("1 " + TextOrEmpty("Generic.Hour", {}));
    durationBubble->ShowDuration(!running);
}

bool CDispatcherForAdShopItem::IsAdUsable() const {
    // A missing record means that no advert is available.
    const CRemainingAds* record = adsData->Get(EAdType::DispatcherJacob);
    return record && record->IsUsable(Now());
}

void CDispatcherForAdShopItem::SetAdvertCountdown() {
    const CRemainingAds* record = adsData->Get(EAdType::DispatcherJacob);
    // Without a record the next use is at 0, so the card does not wait and shows the plain advert
    // text. With a next use at 500 it counts down at 499 and stops at 500.
    const int64_t next = record ? record->NextUseTime.LocalValue : 0;
    const bool waiting = Now() < next;
    if (waiting) {
        buyButtonText->SetTargetTime(next);
        buyButtonText->SetEnabled(true);
    } else {
        // The countdown is switched off before the fixed text goes in, so that it does not write a
        // time over it.
        buyButtonText->SetEnabled(false);
        buyButtonText->SetText(TextOrEmpty("Generic.Ads", {}));
    }
    for (const Ref<Image>& image : buttonGraphics)
        image->SetMaterial(waiting ? UiMaterials::Grey() : nullptr);
}

// The button stays visible in any case; `show` decides about its colour. It is grey while Jacob
// runs or when no advert is usable. SetAppearance calls this after SetAdvertCountdown, so the
// colour chosen here is the one that stays. Grey is a look and not a lock: OnBuy asks about the
// advert and not about the running time.
void CDispatcherForAdShopItem::SetBuyButton(bool show) {
    SetEnableCanvas(*buttonCG, true);
    const bool grey = !show || !IsAdUsable();
    for (const Ref<Image>& image : buttonGraphics)
        image->SetMaterial(grey ? UiMaterials::Grey() : nullptr);
}

bool CDispatcherForAdShopItem::DoPulseIfInCollection(std::span<const EDispatcher> wanted) {
    return Contains(wanted, id) && CDispatcherShopItemBase::DoPulseIfInCollection(wanted);
}

std::vector<Node*> CDispatcherForAdShopItem::GetHintArrowTarget() {
    return {&buyButtonText->Owner()};
}

void CDispatcherForAdShopItem::OnBuy() {
    if (!IsAdUsable() || !ads) {
        CUiSimpleTooltip::ShowMain("Ads.Depleted");
        return;
    }
    // The dispatcher is not granted here. SendBuyHit goes to the ads manager as a callback and
    // asks for the hour when it is called.
    ads->TryPlayAd(EAdUnit::Rewarded, {this, &CDispatcherForAdShopItem::SendBuyHit},
                   Unowned([] { ShopUi::PlayFailedClick(); }), ERewardedVideoSource::DispatcherJacob);
}

void CDispatcherForAdShopItem::SendBuyHit() {
    const CPlayerDataDispatcherDecorator* record = dispatchers->GetDispatcher(id);
    // Read before the booking, which may change the record. A dispatcher who was missing or whose
    // time had fully run out flies to the sidebar, while one who merely gets more time does not.
    const bool wasGone = !record || record->IsExpiredAndRemainingTimeRanOut();
    if (dispatchers->AddDispatcherForAd() != EDispatcherErrorState::EverythingOk)
        return;
    if (wasGone)
        FlyToSidebar(mainMenu, id, visual ? &visual->Owner() : nullptr);
}

// --- Caroline, Maurice and Oliver together, for real money

void CDispatcherTemporaryShopPack::Construct(CBaseGame& baseGame, const CInAppPricer& pricer, CMainMenu* hud) {
    game = &baseGame;
    inAppPricer = &pricer;
    mainMenu = hud;
}

void CDispatcherTemporaryShopPack::Init() {
    CDispatcherShopItemBase::Init();
    parentMenu = Owner().GetInParents<CShopMenuDispatchersContent>();
    buyButton->Clicked.Add(this, &CDispatcherTemporaryShopPack::OnBuy);
}

void CDispatcherTemporaryShopPack::Dispose() {
    buyButton->Clicked.RemoveAllOf(*this);
}

// Owning a single one of the three is enough to hide the pack: with Maurice on the books it is
// gone, even if Caroline and Oliver are not. The level has to be above 5, so the first level that
// shows it is 6.
bool CDispatcherTemporaryShopPack::ShouldBeVisible() const {
    const std::vector<EDispatcher> owned = dispatchers->GetTemporaryDispatchers();
    return progress->Level() > 5 &&
           std::ranges::none_of(packDispatchers, [&owned](EDispatcher each) { return Contains(owned, each); });
}

bool CDispatcherTemporaryShopPack::SetVisible(bool animate, bool withDelay) {
    // The colours are set here and not in Set, because a sold pack is no longer visible and leaves
    // through this method. The flag is read and cleared only when animated, so a call without
    // animation keeps it for the next one.
    if (animate && std::exchange(boughtIt, false))
        SetBackgrounds(true);
    return FadeByVisibility(animate, withDelay);
}

void CDispatcherTemporaryShopPack::Set(bool) {
    SetAppearance();
}

void CDispatcherTemporaryShopPack::SetAppearance() {
    SetBackgrounds(false);
    const CProductBase* pack = CConfigStatic::StoreSortiment().GetProduct(productId);
    const CRewardConstant* reward =
        pack && !pack->rewards.empty() ? CConfigStatic::Rewards().Get<CRewardConstant>(pack->rewards.front()) : nullptr;
    int days = 0;
    const CResources* resources = CResources::Instance();
    // Takes at most three dispatchers from the pack's first reward. The stored ids serve the pulse
    // and the flight to the sidebar later; without a reward they stay as they were and the
    // duration is 0 days. An entry without a config or without an image of its own still has its
    // id stored.
    for (size_t index = 0; reward && index < std::min<size_t>(reward->dispatchers.size(), 3); ++index) {
        const CDispatcherReward& entry = reward->dispatchers[index];
        dispatcherIds[index] = entry.dispatcherId;
        const auto config = resources ? resources->Dispatchers().GetConfig(entry.dispatcherId) : nullptr;
        if (index < visuals.size() && config)
            visuals[index]->SetSprite(config->Sprite());
        // Each entry overwrites the last, so the card shows one duration for the whole pack, that
        // of the last entry read. An entry of 10080 minutes gives 168 hours and so 7 days.
        days = OrvelEngine::CMath::RoundToInt(float(entry.durationInMinutes) / 60.0f / 24.0f);
    }
    std::string label;
    CShopMenuItemBase::TryGetStoreProductPriceString(productId, *inAppPricer, game->Purchasing(), label);
    price->SetText(label);
    duration->SetText(ShopUi::DispatcherDurationText(days, true, false));
}

bool CDispatcherTemporaryShopPack::DoPulseIfInCollection(std::span<const EDispatcher> wanted) {
    // A match with any one of the pack's dispatchers is enough, since buying the pack brings that
    // one too.
    const bool sells =
        std::ranges::any_of(dispatcherIds, [wanted](EDispatcher each) { return Contains(wanted, each); });
    return sells && CDispatcherShopItemBase::DoPulseIfInCollection(wanted);
}

std::vector<Node*> CDispatcherTemporaryShopPack::GetHintArrowTarget() {
    return {&price->Owner()};
}

void CDispatcherTemporaryShopPack::OnBuy() {
    BuyFromStore(*game, *inAppPricer, productId,
                 Unowned([this](const CValidatePurchaseResponse& response) { OnBought(response); }));
}

void CDispatcherTemporaryShopPack::OnBought(const CValidatePurchaseResponse& response) {
    KaChing();
    // Set before the booking below, so that a SetVisible that the booking sets off can leave in
    // the bought colours.
    boughtIt = true;
    if (parentMenu)
        parentMenu->ScrollToEnd();
    dispatchers->OnDispatcherPackBought(productId, response);
    // The number of flights follows what the server booked and not what the card shows. Without
    // modified data nothing flies; with two dispatchers in the response the first two ids do, and
    // more than three are cut to the size of the pack.
    const size_t booked = response.ModifiedData ? response.ModifiedData->Dispatchers.Collection.size() : 0;
    for (size_t index = 0; index < std::min<size_t>(booked, 3); ++index)
        FlyToSidebar(mainMenu, dispatcherIds[index], index < visuals.size() ? &visuals[index]->Owner() : nullptr);
}

// --- one time-limited dispatcher, for hard currency

void CDispatcherTemporaryShopItem::Construct(CPulseController* pulseController, CMainMenu* hud) {
    pulse = pulseController;
    mainMenu = hud;
}

void CDispatcherTemporaryShopItem::Init() {
    CDispatcherShopItemBase::Init();
    countdown->Init(id);
    confirmOverlay->Init();
    buyShortButton->Clicked.Add(this, [this] { OnBuy(false); });
    buyLongButton->Clicked.Add(this, [this] { OnBuy(true); });
}

void CDispatcherTemporaryShopItem::Dispose() {
    buyShortButton->Clicked.RemoveAllOf(*this);
    buyLongButton->Clicked.RemoveAllOf(*this);
}

void CDispatcherTemporaryShopItem::SetActive(bool state) {
    CDispatcherShopItemBase::SetActive(state);
    countdown->SetActive(state);
}

bool CDispatcherTemporaryShopItem::ShouldBeVisible() const {
    return progress->Level() > 5;
}

bool CDispatcherTemporaryShopItem::SetVisible(bool, bool) {
    // It keeps its slot while hidden.
    EnableCanvas(ShouldBeVisible());
    return true;
}

void CDispatcherTemporaryShopItem::Set(bool animate) {
    const CPlayerDataDispatcherDecorator* record = dispatchers->GetDispatcher(id);
    // The old running state and the old expiration are read before the calls below replace them.
    // The countdown bounces when the dispatcher was already running and its expiration has moved,
    // which is how added time shows. A dispatcher who has just started does not bounce, since the
    // countdown pops in instead.
    const bool wasRunning = countdown->IsRunning();
    const int64_t expiration = record ? record->Data().ExpirationTime.LocalValue : 0;
    const bool bounce = wasRunning && record && currentExpirationTime != expiration;
    currentExpirationTime = expiration;
    SetAppearance();
    countdown->Set(animate);
    if (!animate)
        return;
    const bool running = countdown->IsRunning();
    // Gives +1 when the time has just run out, -1 when it has just started and 0 when nothing
    // changed, so a mere prolongation leaves the bubbles still.
    DurationPopout(wasRunning && !running ? 1 : !wasRunning && running ? -1 : 0);
    if (bounce)
        countdown->AnimateBounce();
}

void CDispatcherTemporaryShopItem::SetAppearance() {
    SetTitleAndSprite(id, visual.Get());
    // The prices come first, because SetPrices also stores the minutes that SetDurations turns
    // into text.
    SetPrices();
    SetBackgrounds(IsDispatcherRunning(dispatchers->GetDispatcher(id), Now()));
    SetDurations(countdown->IsRunning());
    SetLockState();
}

void CDispatcherTemporaryShopItem::SetPrices() {
    std::vector<const CProductInternalStore*> products = ProductsOf<CProductInternalStore>(id);
    // With fewer than two products there is no short and long offer to tell apart, so ids, minutes
    // and prices stay as they were.
    if (products.size() < 2)
        return;
    // The cheaper of the first two is the short offer; with equal prices the first.
    const CProductInternalStore* shorter = products[0];
    const CProductInternalStore* longer = products[1];
    if (longer->price.Value < shorter->price.Value)
        std::swap(shorter, longer);
    shortProduct = shorter->id;
    longProduct = longer->id;
    shortMinutes = CDispatcherProducts::DurationInMinutes(*shorter);
    longMinutes = CDispatcherProducts::DurationInMinutes(*longer);
    shortPrice->SetPrice(shorter->price);
    longPrice->SetPrice(longer->price);
}

// The short offer is named in hours and the long one in days, both rounded: 120 minutes become 2
// hours, and 4320 minutes become 72 hours and so 3 days. `prolong` chooses the wording for a
// dispatcher who already runs.
void CDispatcherTemporaryShopItem::SetDurations(bool prolong) {
    const int hours = OrvelEngine::CMath::RoundToInt(float(shortMinutes) / 60.0f);
    const int days = OrvelEngine::CMath::RoundToInt(float(longMinutes) / 60.0f / 24.0f);
    shortDuration->Text().SetText(ShopUi::DispatcherDurationText(hours, false, prolong));
    longDuration->Text().SetText(ShopUi::DispatcherDurationText(days, true, prolong));
}

void CDispatcherTemporaryShopItem::DurationPopout(int direction) {
    if (direction == 0)
        return;
    // Puts the old wording back for the first half of the animation: when the time has run out
    // that is the prolonging one, and the midpoint then writes the plain one. The short bubble's
    // callback writes both texts, and the long bubble needs none because it starts with it and is
    // folded at the same moment.
    SetDurations(direction == 1);
    shortDuration->AnimateChange(Unowned([this, direction] { SetDurations(direction != 1); }));
    longDuration->AnimateChange({});
}

void CDispatcherTemporaryShopItem::SetLockState() {
    required = dispatchers->GetRequired(id);
    // The lock holds even while the dispatcher runs. In that case the ribbon gives way to the
    // countdown, but the buttons keep their locked image and OnBuy still refuses, so that he
    // cannot be prolonged without the required dispatcher.
    isLocked = required != EDispatcher::None;
    const bool ribbon = isLocked && !countdown->IsRunning();
    SetEnableCanvas(*locked, ribbon);
    if (ribbon) {
        const FormatArgument name[] = {DispatcherName(required)};
        lockedText->SetText(Unicode::ToUpper(TextOrEmpty("DispatchersMenu.BuyRequiredFirst", name)));
    }
    if (shortButtonImage)
        shortButtonImage->SetImage(isLocked ? 1 : 0);
    if (longButtonImage)
        longButtonImage->SetImage(isLocked ? 1 : 0);
}

bool CDispatcherTemporaryShopItem::DoPulseIfInCollection(std::span<const EDispatcher> wanted) {
    return Contains(wanted, id) && CDispatcherShopItemBase::DoPulseIfInCollection(wanted);
}

std::vector<Node*> CDispatcherTemporaryShopItem::GetHintArrowTarget() {
    return {&buyLongButton->Owner(), &buyShortButton->Owner()};
}

// The lock is tested before the funds, so that a player is not sent to buy currency for an offer
// that he cannot take. Both offers share these checks and differ in the price display that they
// read.
void CDispatcherTemporaryShopItem::OnBuy(bool longOffer) {
    if (isLocked) {
        const FormatArgument name[] = {DispatcherName(required)};
        CUiSimpleTooltip::ShowMain("DispatchersMenu.BuyRequiredFirst", name);
        ShopUi::PlayFailedClick();
        return;
    }
    CUiPriceDisplay& display = longOffer ? *longPrice : *shortPrice;
    if (!display.HasEnough()) {
        menus->OpenCurrencyExchangeMenu(display.CurrencyType(), display.Value(), false);
        ShopUi::PlayClick();
        return;
    }
    // The choice of offer is captured by value, as the purchase starts later, when the player
    // confirms. Buy then reads the dispatcher's record afresh.
    confirmOverlay->Set(Unowned([this, longOffer] { Buy(longOffer); }), display.CurrencyType(), display.Value());
}

void CDispatcherTemporaryShopItem::Buy(bool longOffer) {
    const CPlayerDataDispatcherDecorator* record = dispatchers->GetDispatcher(id);
    // Has to be known before the purchase, which may renew the record. Prolonging a dispatcher who
    // is still there starts no flight to the sidebar.
    const bool wasGone = !record || record->IsExpiredAndRemainingTimeRanOut();
    Node& source = longOffer ? buyLongButton->Owner() : buyShortButton->Owner();
    if (dispatchers->BuyTemporaryDispatcherForHc(id, longOffer, CParticleSource(&RectTransform::Of(source))) !=
        EDispatcherErrorState::EverythingOk)
        return;
    ShopUi::PlayShopExchange();
    if (wasGone)
        FlyToSidebar(mainMenu, id, visual ? &visual->Owner() : nullptr);
}

}  // namespace Brinmoor
