/*
 * Runs a pack pop-up from opening to purchase and close. `Set` picks the offer set by its guid,
 * and `MenuOpenStart` restores the card and has `SetAppearance` fill it from the set's first
 * offer; a change in the store fills it again while the menu is open. `OnBuy` sends the purchase,
 * and the server's answer credits the amounts on the reward lines, so what those lines hold is
 * also what the player receives. `realPriceId` separates the two ways to pay: it is empty for the
 * game's own currency. `fadingOut` blocks further buys and closes while the card shrinks towards
 * its tray icon.
 */
#include "game/shop/ui/CSpecialPackBase.h"

#include "engine/base/CMath.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CDynamicOfferPurchase.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CDynamicOfferLooks.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CTrayIconBar.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CSpecialPackBase)

namespace {

// Gives null when no game is running, so callers have to cope without the purchasing service.
CPurchasingBq* Purchasing() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->Purchasing();
}

}  // namespace

// Stores the addresses of its arguments without owning them, so they have to outlive the menu's
// use of them. It must run before the menu is given an offer or opened.
void CSpecialPackBase::Construct(CPlayerDataStoreManager& store, CMainMenu& hud, CPlayerDataProgressManager& progress,
                                 CPlayerDataCurrencyManager& currencies, CPlayerDataPityGatchaManager& pity,
                                 CPlayerDataDispatchersManager& dispatchers,
                                 CPlayerDataQueuedRewardsManager& queuedRewards, const CInAppPricer& pricer,
                                 CMenuManagerGlobal& menus, IEscapeHandlers& escape, CServerHits& hits) {
    storeManager = &store;
    mainMenu = &hud;
    progressManager = &progress;
    currencyManager = &currencies;
    pityGatchaManager = &pity;
    dispatchersManager = &dispatchers;
    queuedRewardsManager = &queuedRewards;
    inAppPricer = &pricer;
    globalMenuManager = &menus;
    escapeController = &escape;
    serverHits = &hits;
}

OrvelEngine::CMenuBase& CSpecialPackBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The reward lines look up their canvas groups here; without that, `SetVisible` in `SetMoney`
    // would only log an error and the lines would stay hidden.
    softReward->Init();
    hardReward->Init();
    sticker->Init();
    rewardsLayoutGroup = softReward->Owner().GetInParents<HorizontalLayout>();
    fakePriceCG = fakePrice->Owner().GetInParents<CanvasGroup>();
    anim = Owner().Get<ClipPlayer>();
    realPrice = buyButton->Owner().GetInChildren<Text>(Search::IncludeInactive);
    internalPriceCG = internalPriceDisplay->Owner().GetOrAdd<CanvasGroup>();
    // The resting place and size are read before any fly-out has moved or shrunk the holder;
    // `MenuOpenStart` goes back to these values.
    originalPosition = menuHolder->LocalPosition();
    originalScale = menuHolder->LocalScale();
    // When the offer's time runs out, the menu closes directly, without the flight to the tray
    // icon that `OnClose` makes.
    countdown->Init(
        [](int64_t left) {
            return OrvelEngine::SOrvelTimeSpan(left, OrvelEngine::SOrvelTimeSpan::DefaultFormat).GetTime();
        },
        nullptr, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { OnClose(); }});
    CButtonDebugger::OnClickAddListener(*buyButton, {this, &CSpecialPackBase::OnBuy});
    return CMenuQuentaBase::Init(owner);
}

void CSpecialPackBase::Set(const std::string& offerGuid) {
    guid = offerGuid;
    // A new offer starts without a pending buy, so an unanswered purchase of the previous one does
    // not block its button.
    internalPurchasePending = false;
    if (const CDataDynamicOfferSet* set = ShownSet(); set && !set->Offers.empty())
        CAnalytics::ShowNewPopupOffer(set->Offers.front().AnalyticsId);
}

// A set without offers counts as gone, like an empty or unknown guid, so callers may take
// `Offers.front()` from any result that is not null.
const CDataDynamicOfferSet* CSpecialPackBase::ShownSet() const {
    const CDataDynamicOfferSet* set = guid.empty() ? nullptr : storeManager->GetDynamicPopUpOffer(guid);
    return set && !set->Offers.empty() ? set : nullptr;
}

void CSpecialPackBase::SetAppearance([[maybe_unused]] int newOffers) {
    const CDataDynamicOfferSet* set = ShownSet();
    // When the set has gone from the store, the menu keeps what it last showed.
    if (!set)
        return;
    const CDataDynamicOffer& offer = set->Offers.front();
    // Kept for later steps: `OnBuy`, the analytics and `FinishPurchase` all tell real money from
    // the game's currency by whether this holds a value.
    realPriceId = offer.Price.PriceId != EInAppPrice::None ? inAppPricer->GetPrice(offer.Price.PriceId) : std::nullopt;
    analyticsId = offer.AnalyticsId;
    SetRewards(offer);
    // The sticker shows only for a bonus above 1: a value of 1 hides it, a value of 2 shows it.
    if (offer.FrontendBonusValue > 1)
        sticker->Set(offer.FrontendBonusValue);
    else
        sticker->SetVisible(false);
    SetPrice(offer);
    countdown->SetTargetTime(offer.ExpirationTime);
    countdown->SetEnabled(true);
}

void CSpecialPackBase::SetRewards(const CDataDynamicOffer& offer) {
    SetMoney(offer);
    SetDispatchers(offer);
}

void CSpecialPackBase::SetMoney(const CDataDynamicOffer& offer) {
    // Both lines are emptied first, since this also runs on a menu that is already filled: a
    // currency that the new offer lacks must not stay visible, or it would be credited after a
    // buy.
    for (CSpecialOfferRewardVisual* visual : {softReward.Get(), hardReward.Get()}) {
        visual->SetVisible(false);
        visual->Set(ECurrency::None, 0, EImageSize::L_or_Xl, false);
        visual->Owner().Parent()->SetActive(false);
    }
    const ERegion highest = progressManager->HighestUnlockedRegion();
    for (const SCurrency& currency : offer.Currencies) {
        // Only hard and soft currency have a line here; any other currency in the offer is
        // skipped. If one of the two came twice, the later entry would replace the earlier one.
        CSpecialOfferRewardVisual* visual = currency.Id == ECurrency::HardCurrency   ? hardReward.Get()
                                            : currency.Id == ECurrency::SoftCurrency ? softReward.Get()
                                                                                     : nullptr;
        if (!visual)
            continue;
        visual->Owner().Parent()->SetActive(true);
        // The line is made visible before `Set`, which draws nothing on a hidden line.
        visual->SetVisible(true);
        // The amount is adjusted for the highest region the player has unlocked. The adjusted
        // amount is stored in the line and is later the one credited.
        const SCurrency shown = CConfigStatic::Regions().GetModifiedCurrency(currency, highest, true);
        visual->Set(shown.Id, shown.Value, EImageSize::L_or_Xl, false);
    }
}

void CSpecialPackBase::SetDispatchers(const CDataDynamicOffer& offer) {
    // An offer may name fewer dispatchers than there are faces: those left over stay empty.
    const CResources* const resources = CResources::Instance();
    for (size_t face = 0; face < dispatcherFaceCount; ++face) {
        const EDispatcher id = face < offer.Dispatchers.size() ? offer.Dispatchers[face].Id : EDispatcher::None;
        // The id is recorded even when the layout has no image for this face, so `DispatcherIds`
        // describes the offer and not the layout. With two dispatchers, the third entry becomes
        // `None`.
        dispatcherIds[face] = id;
        if (face >= dispatcherFaces.size())
            continue;
        const auto config = resources && id != EDispatcher::None ? resources->Dispatchers().GetConfig(id) : nullptr;
        Image& image = *dispatcherFaces[face];
        image.SetSprite(config ? config->Sprite() : nullptr);
        // An image without a sprite would still draw as a plain rectangle, so an empty face is
        // made transparent.
        image.SetColor(config ? Color::white : Color::clear);
    }
    // The offer can change while the menu is open. The old spin is stopped and the angle reset, so
    // that two endless rotations do not add up.
    raysTween.Kill();
    dispatchersRays->Owner().SetLocalRotation(Quat());
    // Linear easing keeps the speed even, so the start of each new turn is not visible.
    raysTween = Tweens::RotateBy(dispatchersRays->Owner(), Vec3(0, 0, -360), raysSecondsPerTurn)
                    .SetEase(Ease::Linear)
                    .SetLoops(forever);
    // The first dispatcher's duration stands for all of them: 259200 seconds divided by 86400
    // gives 3 days. Without dispatchers the label is hidden below.
    const float days = offer.Dispatchers.empty() ? 0.0f : float(offer.Dispatchers.front().DurationInSeconds) / 86400.0f;
    dispatchersDuration->SetText(ShopUi::DispatcherDurationText(OrvelEngine::CMath::RoundToInt(days), true, false));
    dispatchersDuration->Owner().SetActive(!offer.Dispatchers.empty());
}

void CSpecialPackBase::SetPrice(const CDataDynamicOffer& offer) {
    ShopUi::ShowOfferPrice(offer.Price, *inAppPricer, *realPrice, *internalPriceCG, *internalPriceDisplay);
    SetFakePrice(offer);
}

void CSpecialPackBase::SetFakePrice(const CDataDynamicOffer& offer) {
    ShopUi::ShowFakePrice(offer.Price, *inAppPricer, *fakePrice, *fakePriceCG, *fakePriceInternalIcon);
}

void CSpecialPackBase::OnBuy() {
    // A tap is ignored while the card flies out, and while a buy for the game's currency still
    // waits for its answer.
    if (fadingOut || internalPurchasePending)
        return;
    CDynamicOfferPurchase purchase({.hits = *serverHits,
                                    .store = *storeManager,
                                    .currencies = *currencyManager,
                                    .pricer = *inAppPricer,
                                    .purchasing = Purchasing()});
    const EDynamicOfferBuy result = purchase.Buy(guid, -1, {this, &CSpecialPackBase::ValidatePurchaseResponseCallback},
                                                 CParticleSource(&RectTransform::Of(internalPriceDisplay->Owner())));
    switch (result) {
    // Only a buy for the game's currency sets the flag; a purchase with real money leaves it
    // false. The answer or a new `Set` clears it.
    case EDynamicOfferBuy::Sent: internalPurchasePending = !realPriceId.has_value(); break;
    case EDynamicOfferBuy::NotOnSale: ShopUi::PlayFailedClick(); break;
    case EDynamicOfferBuy::StoreNotReady: CShopMenuItemBase::ShowFailedTooltip(); break;
    case EDynamicOfferBuy::TooLittleCurrency:
        // `Missing` tells which currency falls short and by how much, and the exchange opens with
        // that amount.
        globalMenuManager->OpenCurrencyExchangeMenu(purchase.Missing().Id, purchase.Missing().Value, false);
        ShopUi::PlayClick();
        break;
    }
}

void CSpecialPackBase::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    internalPurchasePending = false;
    std::vector<std::pair<SCurrency, CParticleSource>> shown;
    // Collects the visible lines together with their positions, so that each credited amount can
    // fly from its own line. Hidden lines hold no reward and are left out.
    for (CSpecialOfferRewardVisual* visual : {hardReward.Get(), softReward.Get()})
        if (visual->IsVisible())
            shown.emplace_back(SCurrency{visual->CurrencyType(), visual->Amount()},
                               CParticleSource(&visual->RectTransform()));
    const std::vector<EDispatcher> booked =
        CDynamicOfferPurchase::CreditPack(response, shown, *currencyManager, *pityGatchaManager, *dispatchersManager);
    // Each face flies the dispatcher it showed into the sidebar.
    for (size_t index = 0; index < std::min(booked.size(), dispatcherFaces.size()); ++index)
        if (dispatcherIds[index] != EDispatcher::None)
            mainMenu->CurrenciesSidebar().RunDispatcher(dispatcherIds[index],
                                                        RectTransform::Of(dispatcherFaces[index]->Owner()));
    OnBuyAnalytics();
    // Rewards that are still queued get the menu itself as their starting point.
    queuedRewardsManager->SetLastSource({{ECurrency::None, CParticleSource(&RectTransform::Of(Owner()))}});
    // The close comes before `FinishPurchase` because `OnClose` looks up the tray icon by the
    // offer's guid, and finishing hands that same offer back to the store.
    OnClose();
    CDynamicOfferPurchase::FinishPurchase(guid, response, !realPriceId.has_value(), *storeManager,
                                          *queuedRewardsManager);
}

void CSpecialPackBase::OnBuyAnalytics() {
    if (!realPriceId) {
        CAnalytics::BuyNewPopupOfferForInternalCurrency(analyticsId, internalPriceDisplay->CurrencyType(),
                                                        internalPriceDisplay->Value());
        return;
    }
    // The price stays at its defaults when the purchasing service is absent, and the currency code
    // stays empty without metadata; the event is sent either way.
    CAnalytics::SProductPrice price{.ProductId = EProductId::None};
    if (const CPurchasingBq* purchasing = Purchasing()) {
        price.Price = purchasing->GetProductPrice(*realPriceId);
        if (const auto metadata = purchasing->GetProductMetadata(*realPriceId))
            price.CurrencyCode = metadata->isoCurrencyCode;
    }
    CAnalytics::BuyNewPopupOffer(analyticsId, price);
}

void CSpecialPackBase::OnClose() {
    // The close button, the escape key and the server's answer all end up here; a second call
    // during the flight must not start another one.
    if (fadingOut)
        return;
    CTrayIconBar* bar = mainMenu->ButtonsLayout().TrayIconBar();
    CDynamicPopUpOfferTrayIcon* icon = bar && !guid.empty() ? bar->GetDynamicTrayIcon(guid) : nullptr;
    // Without a tray icon there is nowhere to fly to, so the menu closes at once.
    if (!icon) {
        QueuCloseThisMenu();
        return;
    }
    CloseFadeOut(icon->Owner().Position());
}

void CSpecialPackBase::CloseFadeOut(Vec3 target) {
    fadingOut = true;
    // The opening's settle would pull the card back to its size under the shrink.
    if (anim)
        anim->Stop();
    // Shrinking and moving run side by side for a quarter of a second, and only then is the close
    // queued. The depth scale stays at 1 while width and height go to 0.
    flyOut = Sequence(*this)
                 .Append(Tweens::Scale(*menuHolder, Vec3(0, 0, 1), flyOutSeconds))
                 .Join(Tweens::Move(*menuHolder, target, flyOutSeconds))
                 .AppendCallback({this, [this] {
                                      QueuCloseThisMenu();
                                      fadingOut = false;
                                  }});
}

void CSpecialPackBase::MenuOpenStart() {
    internalPriceDisplay->RegisterRefresh();
    // A fly-out that is still running would go on shrinking the card and then close the freshly
    // opened menu. It is stopped before the scale and position are restored.
    flyOut.Kill();
    // Cleared by hand, since the callback that normally does this belongs to the sequence just
    // killed. Left set, it would block buying and closing.
    fadingOut = false;
    // The last fly-out left the holder at zero size on top of the tray icon.
    menuHolder->SetLocalScale(originalScale);
    menuHolder->SetLocalPosition(originalPosition);
    SetAppearance(0);
    if (anim) {
        anim->SetEnabled(true);
        anim->Play();
    }
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::SpecialOffers);
    // Closing does not unsubscribe, so the old listener is dropped before the new one is added;
    // otherwise each opening would add another refill per change.
    storeManager->OnPopUpOffersChanged.RemoveListenersOf(*this);
    storeManager->OnPopUpOffersChanged.AddListener(this, &CSpecialPackBase::OnOffersChanged);
    CMenuQuentaBase::MenuOpenStart();
    if (rewardsLayoutGroup)
        rewardsLayoutGroup->SetEnabled(true);
    escapeController->SetActiveEscapeHandler(*this);
}

// Undoes what the opening switched on: the price refresh, the countdown, the clip, the layout, the
// spinning rays and the escape handler. The store listener stays, and `OnOffersChanged` ignores it
// while the menu is inactive.
void CSpecialPackBase::MenuCloseEnd() {
    internalPriceDisplay->UnregisterRefresh();
    countdown->SetEnabled(false);
    if (anim) {
        anim->Stop();
        anim->SetEnabled(false);
    }
    if (rewardsLayoutGroup)
        rewardsLayoutGroup->SetEnabled(false);
    raysTween.Kill();
    escapeController->RemoveHandler(*this);
    CMenuQuentaBase::MenuCloseEnd();
}

void CSpecialPackBase::OnDestroy() {
    // `storeManager` is null if `Construct` never ran, and it is not touched once the game itself
    // is gone, as happens at shutdown.
    if (storeManager && !CBaseGame::IsNull())
        storeManager->OnPopUpOffersChanged.RemoveListenersOf(*this);
    CMenuQuentaBase::OnDestroy();
}

// Escape takes the same way out as the close button, fly-out included, and always reports the key
// as handled, even when a flight is already under way.
bool CSpecialPackBase::ProcessEscape() {
    OnClose();
    return true;
}

}  // namespace Brinmoor
