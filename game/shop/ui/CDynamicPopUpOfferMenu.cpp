/*
 * Runs the pop-up that sells one server-made offer or a set of several, from opening to fly-out.
 * OpenDynamicPopUpOffer picks the menu by the kind of offer, and Set fills the lists guid,
 * analyticsId and realPriceId, which share one index. That index travels from a slot's button
 * through OnBuy to ValidatePurchase, which applies the rewards, updates the store and decides
 * whether to close. Set must come before a purchase, since OnBuy refuses an index beyond guid.
 * Sets are looked up again by guid when needed, because the store can change between the steps.
 */
#include "game/shop/ui/CDynamicPopUpOfferMenu.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CDynamicOfferLooks.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/shop/ui/CSpecialPackMenus.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CTrayIconBar.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CDynamicPopUpOfferPartial)
DEFINE_COMPONENT(CDynamicPopUpOfferMenu)

namespace {

// Null when there is no game; AnalyticsPrice tests for it, and OnBuy passes the pointer on as it
// is.
CPurchasingBq* Purchasing() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->Purchasing();
}

// Fills in the price and the currency code and leaves ProductId at None. Without a game or a store
// id both keep their defaults, and without metadata the code alone does.
CAnalytics::SProductPrice AnalyticsPrice(const std::optional<std::string>& storeId) {
    CAnalytics::SProductPrice price{.ProductId = EProductId::None};
    if (const CPurchasingBq* purchasing = Purchasing(); purchasing && storeId) {
        price.Price = purchasing->GetProductPrice(*storeId);
        if (const auto metadata = purchasing->GetProductMetadata(*storeId))
            price.CurrencyCode = metadata->isoCurrencyCode;
    }
    return price;
}

}  // namespace

// --- one offer of several

void CDynamicPopUpOfferPartial::Construct(Container& container, const CInAppPricer& pricer) {
    // Must run before Init, which hands the container to the reward pool. Both objects are kept by
    // address and have to outlive the slot.
    diContainer = &container;
    inAppPricer = &pricer;
}

// Meant to run once for a slot, as it adds a click listener each time. The index is the slot's
// place in the set, the same one that the menu's lists use.
void CDynamicPopUpOfferPartial::Init(size_t index, CDynamicPopUpOfferMenu& menu) {
    offerIndex = index;
    parentMenu = &menu;
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    valueSticker->Init();
    buyButtonCg = buyButton->Owner().GetOrAdd<CanvasGroup>();
    internalPriceCg = internalPriceDisplay->Owner().GetOrAdd<CanvasGroup>();
    buyButton->Clicked.Add(this, [this] { parentMenu->OnBuy(offerIndex); });
    rewardsPool.Init(*rewardTemplate, diContainer, &menu);
}

// Two switches must both be on: canvasGroup goes off when the slot has no offer, buyButtonCg when
// the offer is sold out. Before Init both are null and the answer is no.
bool CDynamicPopUpOfferPartial::CanBuy() const {
    return buyButtonCg && buyButtonCg->IsInteractable() && canvasGroup && canvasGroup->IsInteractable();
}

void CDynamicPopUpOfferPartial::Set(const CDataDynamicOffer* offer) {
    SetEnableCanvas(*canvasGroup, offer != nullptr);
    // Reset before the early return below, so that a slot emptied with null does not keep the
    // count, the crate or the seed of its last offer.
    totalRewards = 0;
    hasCrate = false;
    buildingSeed = -1;
    if (!offer) {
        rewardsPool.DisableFrom(0);
        SetEnableCanvas(*buyButtonCg, false);
        return;
    }
    ShopUi::ShowOfferPrice(offer->Price, *inAppPricer, *realPrice, *internalPriceCg, *internalPriceDisplay);
    totalRewards = rewardsPool.Fill(*offer, false, buildingSeed);
    // An entry in Rewards is what counts as a crate here; totalRewards comes from the pool and may
    // count other things too.
    hasCrate = !offer->Rewards.empty();
    SetEnableCanvas(*plus, totalRewards > 1);
    for (int i = 0; i < totalRewards; ++i) {
        CDynamicPopUpOfferReward& view = rewardsPool.At(static_cast<size_t>(i));
        // One reward stands at full size in the single place; two or more shrink to 0.7. With
        // three rewards and two places the indexes are 0, 1 and 1, so the last place is shared
        // instead of read past the end. A template without double places falls back to the single
        // one.
        if (totalRewards < 2 || doublePositions.empty())
            view.SetTransform(1, singlePosition->LocalPosition());
        else
            view.SetTransform(
                0.7f, doublePositions[std::min(static_cast<size_t>(i), doublePositions.size() - 1)]->LocalPosition());
    }
    // The pool's views are reused: after an offer with three rewards, one with a single reward
    // switches off the views from index 1 on.
    rewardsPool.DisableFrom(static_cast<size_t>(totalRewards));
    PaintOfferColor(foregrounds, offer->Color1);
    PaintOfferColor(backgrounds, offer->Color2);
    SetBought(offer->RemainingBuys < 1);
    // A multiplier of 1 is no bonus, so the sticker appears from above 1 and is hidden otherwise.
    if (offer->FrontendBonusValue > 1)
        valueSticker->Set(offer->FrontendBonusValue);
    else
        valueSticker->SetVisible(false);
}

// Exactly one of the button and the overlay is on. The reward views are not touched, so this can
// be called while a crate is still moving.
void CDynamicPopUpOfferPartial::SetBought(bool bought) {
    SetEnableCanvas(*buyButtonCg, !bought);
    SetEnableCanvas(*purchasedOverlay, bought);
}

void CDynamicPopUpOfferPartial::ApplyRewards(int64_t buildingChangeTime, const Action& onCrateAnimComplete) {
    rewardsPool.Apply(buildingChangeTime, onCrateAnimComplete);
}

void CDynamicPopUpOfferPartial::OnOpen() {
    // Paired with the call in OnClose, one registration for one opening.
    internalPriceDisplay->RegisterRefresh();
}

void CDynamicPopUpOfferPartial::OnClose() {
    internalPriceDisplay->UnregisterRefresh();
}

// --- the menu

void CDynamicPopUpOfferMenu::Construct(CPlayerDataStoreManager& storeManager, CMainMenu& hud,
                                       CPlayerDataQueuedRewardsManager& queuedRewards, const CInAppPricer& pricer,
                                       CPlayerDataCurrencyManager& currencies, CMenuManagerGlobal& menus,
                                       IEscapeHandlers& escape, CServerHits& hits,
                                       CPlayerDataDispatchersManager& dispatchers, ISceneLoader* scenes) {
    // The scene loader comes as a pointer and may be null, which Init and OnDestroy test. The rest
    // come as references and must outlive the menu.
    store = &storeManager;
    mainMenu = &hud;
    queuedRewardsManager = &queuedRewards;
    inAppPricer = &pricer;
    currencyManager = &currencies;
    globalMenus = &menus;
    escapeController = &escape;
    serverHits = &hits;
    dispatchersManager = &dispatchers;
    sceneLoader = scenes;
}

OrvelEngine::CMenuBase& CDynamicPopUpOfferMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Remembered before a fly-out can shrink and move the holder; MenuOpenStart puts it back to
    // these values.
    originalPosition = menuHolder->LocalPosition();
    originalScale = menuHolder->LocalScale();
    // The group sits on the parent of the text and not on the text itself, so whatever else lies
    // under that parent is hidden along with the price.
    fakePriceCG = fakePrice->Owner().Parent()->GetOrAdd<CanvasGroup>();
    internalPriceCG = internalPriceDisplay->Owner().GetOrAdd<CanvasGroup>();
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CDynamicPopUpOfferMenu::OnClose});
    // When the time runs out the menu closes directly, without the flight to the tray that OnClose
    // makes.
    countdown->Init(
        [](int64_t left) {
            return OrvelEngine::SOrvelTimeSpan(left, OrvelEngine::SOrvelTimeSpan::DefaultFormat).GetTime();
        },
        nullptr, {this, [this] { QueuCloseThisMenu(); }});
    rewardsLayoutSingle->Init(*this);
    rewardsLayoutMultiple->Init(*this);
    // Stays subscribed while the menu is closed or hidden, since the call that brings it back
    // arrives while its node is inactive. OnDestroy unsubscribes.
    if (sceneLoader)
        sceneLoader->OnLoadingStart().AddListener(this, &CDynamicPopUpOfferMenu::OnLoadingStart);
    return CMenuQuentaBase::Init(owner);
}

void CDynamicPopUpOfferMenu::OnLoadingStart(EGameMode mode) {
    CMenuUnderlay* const veil =
        globalMenus ? globalMenus->Underlay() : nullptr;
    const bool away =
        mode == EGameMode::CrateOpening || mode == EGameMode::BuildingLive || mode == EGameMode::VehicleLive;
    if (away) {
        const bool shown = Owner().IsActiveSelf() && IsActive();
        // The flag is kept, not overwritten. If one live view leads to another, the menu is
        // already inactive at the second call and shown is false; a plain assignment would forget
        // the first hiding and the menu would not come back.
        hiddenForMode = hiddenForMode || shown;
        // Hiding the node does not close the menu, so the underlay has to be told by hand, here
        // and again on return.
        if (shown && veil)
            veil->OnMenuClose(*this);
        if (shown)
            Owner().SetActive(false);
    } else if (std::exchange(hiddenForMode, false)) {
        // Reached just when the menu was hidden by this handler, and the exchange has cleared the
        // flag, so a menu that was closed beforehand is not opened by a change of scene.
        Owner().SetActive(true);
        if (veil)
            veil->OnMenuOpen(*this);
    }
}

void CDynamicPopUpOfferMenu::AdoptPart(Node& part) {
    // Inactive buttons are included, so those of a slot that is switched off at the moment are
    // registered too.
    std::vector<Button*> found = part.GetAllInChildren<Button>(Search::IncludeInactive);
    if (!found.empty())
        AddButtons(found);
}

// Loads the set with this guid into the menu. The three lists are emptied first, so when the set
// is gone or has no offers the early return leaves a menu on which OnBuy refuses every index.
void CDynamicPopUpOfferMenu::Set(const std::string& offerGuid) {
    internalPurchasePending = false;
    guid.clear();
    analyticsId.clear();
    realPriceId.clear();
    const CDataDynamicOfferSet* set = store->GetDynamicPopUpOffer(offerGuid);
    if (!set || set->Offers.empty())
        return;
    // One layout gets the offers and the other gets null, so that nothing of a set shown earlier
    // stays visible in the unused one.
    if (set->Offers.size() == 1) {
        rewardsLayoutSingle->Set(&set->Offers.front());
        rewardsLayoutMultiple->Set(nullptr);
    } else {
        rewardsLayoutSingle->Set(nullptr);
        rewardsLayoutMultiple->Set(set);
    }
    for (const CDataDynamicOffer& offer : set->Offers) {
        guid.push_back(offer.OfferGuid);
        analyticsId.push_back(offer.AnalyticsId);
        // Empty for an offer priced in the game's currency. OnBuy and ValidatePurchase tell the
        // two kinds of purchase apart by this.
        realPriceId.push_back(offer.Price.PriceId != EInAppPrice::None ? inAppPricer->GetPrice(offer.Price.PriceId)
                                                                       : std::nullopt);
        // One report for each offer and each run of Set: a set of three sends three.
        CAnalytics::ShowNewPopupOffer(offer.AnalyticsId);
    }
    // Title, subtitle, countdown, colours and background belong to the menu as a whole and are
    // taken from the first offer, also for a set of several.
    const CDataDynamicOffer& first = set->Offers.front();
    // A title sent by the server wins; the translation key is used when it is empty.
    const std::string titleText = !first.LocalizedTitle.empty() ? first.LocalizedTitle : TextOrEmpty(first.LangKey, {});
    // Read after the layouts were filled above, because the count comes from the single one: two
    // rewards allow a title size of 100, three bring it down to 80.
    const float maxSize = rewardsLayoutSingle->TotalRewards() <= 2 ? 100.0f : 80.0f;
    for (const Ref<Text>& text : title) {
        text->style.maxSize = maxSize;
        text->SetText(titleText);
    }
    subtitle->SetText(first.LocalizedSubtitle);
    countdown->SetTargetTime(first.ExpirationTime);
    // MenuCloseEnd switches the countdown off, so it has to be switched on again for the next
    // showing.
    countdown->SetEnabled(true);
    SetPrice(first);
    PaintOfferColor(coloredBackground1, first.Color1);
    PaintOfferColor(coloredBackground2, first.Color2);
    SetBackground(first);
}

void CDynamicPopUpOfferMenu::SetPrice(const CDataDynamicOffer& offer) {
    ShopUi::ShowOfferPrice(offer.Price, *inAppPricer, *realPrice, *internalPriceCG, *internalPriceDisplay);
    ShopUi::ShowFakePrice(offer.Price, *inAppPricer, *fakePrice, *fakePriceCG, *fakePriceInternalIcon);
}

void CDynamicPopUpOfferMenu::SetBackground(const CDataDynamicOffer& offer) {
    // The callback looks the set up by guid when the picture arrives instead of keeping the offer,
    // since the store can replace or drop its offers in the meantime. It gives null when the menu
    // holds no set by then.
    background.Show(*spriteBackground, offer, [this]() -> const CDataDynamicOffer* {
        const CDataDynamicOfferSet* set = guid.empty() ? nullptr : store->GetDynamicPopUpOffer(guid.front());
        return set && !set->Offers.empty() ? &set->Offers.front() : nullptr;
    });
}

void CDynamicPopUpOfferMenu::MenuOpenStart() {
    // Stopped before the holder is put back, or a running flight would go on moving it. A finished
    // flight leaves the holder scaled to zero in x and y, so without the two lines below the menu
    // would open unseen.
    flyOut.Kill();
    menuHolder->SetLocalScale(originalScale);
    menuHolder->SetLocalPosition(originalPosition);
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::SpecialOffers);
    internalPriceDisplay->RegisterRefresh();
    rewardsLayoutMultiple->OnOpen();
    CMenuQuentaBase::MenuOpenStart();
    // MenuCloseEnd removes this handler again, as it does with the price refreshes registered
    // above; keep the pairs together.
    escapeController->SetActiveEscapeHandler(*this);
}

void CDynamicPopUpOfferMenu::MenuCloseEnd() {
    countdown->SetEnabled(false);
    background.Stop();
    internalPriceDisplay->UnregisterRefresh();
    rewardsLayoutMultiple->OnClose();
    escapeController->RemoveHandler(*this);
    CMenuQuentaBase::MenuCloseEnd();
}

void CDynamicPopUpOfferMenu::OnDestroy() {
    // At shutdown the game may be gone before the menu, and then the loader is left alone.
    if (sceneLoader && !CBaseGame::IsNull())
        sceneLoader->OnLoadingStart().RemoveListenersOf(*this);
    // A menu can be destroyed without having been closed, so the wait ends here too; a second Stop
    // does nothing.
    background.Stop();
    CMenuQuentaBase::OnDestroy();
}

bool CDynamicPopUpOfferMenu::ProcessEscape() {
    // Out of sight behind a live view, the key is the live view's.
    if (hiddenForMode)
        return false;
    // The key counts as handled even when OnClose returns early because the menu is already flying
    // out.
    OnClose();
    return true;
}

// With one offer the index plays no part and the single layout answers. In a set an index without
// a slot gives -1, the same as an emptied slot.
int CDynamicPopUpOfferMenu::BuildingSeedOf(size_t index) const {
    if (guid.size() == 1)
        return rewardsLayoutSingle->BuildingSeed();
    const auto& partials = rewardsLayoutMultiple->Partials();
    return index < partials.size() ? partials[index]->BuildingSeed() : -1;
}

// The first test protects the lists read below, which are as long as guid. While the menu flies
// out a purchase is refused, since the menu is about to close.
void CDynamicPopUpOfferMenu::OnBuy(size_t index) {
    // A purchase for the game's currency that the server has not answered yet still counts as a buy left.
    if (index >= guid.size() || flyOut.IsActive() || internalPurchasePending)
        return;
    // This object lives for the length of the call. The answer comes later, through an action tied
    // to the menu with the index captured, so nothing of purchase may be needed by then.
    CDynamicOfferPurchase purchase({.hits = *serverHits,
                                    .store = *store,
                                    .currencies = *currencyManager,
                                    .pricer = *inAppPricer,
                                    .purchasing = Purchasing()});
    const EDynamicOfferBuy result = purchase.Buy(
        guid[index], BuildingSeedOf(index),
        {this, [this, index](const CValidatePurchaseResponse& response) { ValidatePurchase(response, index); }},
        CParticleSource(internalPriceDisplay.Get()));
    switch (result) {
    // A purchase without a store id sets the flag and blocks further buys until ValidatePurchase
    // or Set clears it. One with a store id leaves it false.
    case EDynamicOfferBuy::Sent: internalPurchasePending = !realPriceId[index].has_value(); break;
    case EDynamicOfferBuy::NotOnSale: ShopUi::PlayFailedClick(); break;
    case EDynamicOfferBuy::StoreNotReady: CShopMenuItemBase::ShowFailedTooltip(); break;
    case EDynamicOfferBuy::TooLittleCurrency:
        // Missing is read right after Buy, from the same purchase object, and carries both the
        // currency and the amount to offer.
        globalMenus->OpenCurrencyExchangeMenu(purchase.Missing().Id, purchase.Missing().Value, false);
        ShopUi::PlayClick();
        break;
    }
}

// Takes the answer to a purchase. The order matters: the price for analytics is read while the
// store still has the offer, then the purchase is booked, and after that the set is looked up
// again to see what is left.
void CDynamicPopUpOfferMenu::ValidatePurchase(const CValidatePurchaseResponse& response, size_t productIndex) {
    // Checked again, because Set may have loaded a shorter set, or none, between the purchase and
    // the answer.
    if (productIndex >= guid.size())
        return;
    internalPurchasePending = false;
    // Stays at -1 unless the response holds a building with bonuses; then it is the change time of
    // the last bonus of the first building.
    int64_t buildingChangeTime = -1;
    if (response.ModifiedData && !response.ModifiedData->Buildings.empty() &&
        !response.ModifiedData->Buildings.front().Item.Bonusses.empty())
        buildingChangeTime = response.ModifiedData->Buildings.front().Item.Bonusses.front().LastChangeTime;
    // Two separate questions: whether the layout holds a crate, and whether the bought slot does.
    // If slot 0 has a crate and slot 1, without one, is bought, the values are true and false, and
    // the menu stays open while the set remains in the store. Without rewards in either layout
    // both stay false and the menu closes.
    bool hasCrate = false;
    bool boughtSlotHasCrate = false;
    const Action closeAfterCrate{this, [this] { OnClose(); }};
    if (guid.size() == 1 && rewardsLayoutSingle->TotalRewards() > 0) {
        hasCrate = boughtSlotHasCrate = rewardsLayoutSingle->HasCrate();
        rewardsLayoutSingle->ApplyRewards(buildingChangeTime, closeAfterCrate);
    } else if (rewardsLayoutMultiple->TotalRewards() > 0) {
        // While a slot of the set holds a crate, the menu stays open after a purchase for the others.
        hasCrate = rewardsLayoutMultiple->HasCrate();
        const auto& partials = rewardsLayoutMultiple->Partials();
        boughtSlotHasCrate = productIndex < partials.size() && partials[productIndex]->HasCrate();
        rewardsLayoutMultiple->ApplyRewards(productIndex, buildingChangeTime, closeAfterCrate);
    }
    // Dispatchers are hired into the delta, not queued.
    CDynamicOfferPurchase::BookDispatchers(response, *dispatchersManager);
    // A reference into realPriceId, read again at the very end, so nothing in between may run Set,
    // which empties that list.
    const std::optional<std::string>& storeId = realPriceId[productIndex];
    const CDataDynamicOfferSet* set = store->GetDynamicPopUpOffer(guid[productIndex]);
    if (!storeId && set) {
        // Searched by guid and not by productIndex, as the store's set may have lost offers since
        // Set filled the lists.
        const auto offer = std::ranges::find(set->Offers, guid[productIndex], &CDataDynamicOffer::OfferGuid);
        if (offer != set->Offers.end())
            CAnalytics::BuyNewPopupOfferForInternalCurrency(
                analyticsId[productIndex], offer->Price.InGameCurrencyPrice.Id, offer->Price.InGameCurrencyPrice.Value);
    } else if (storeId) {
        CAnalytics::BuyNewPopupOffer(analyticsId[productIndex], AnalyticsPrice(storeId));
    }
    queuedRewardsManager->SetLastSource({{ECurrency::None, CParticleSource(&RectTransform::Of(Owner()))}});
    queuedRewardsManager->InsertDelay(crateDelaySeconds);
    // The last purchase of a set takes its tray icon away; the menu still flies to where it stood.
    iconPlace = TrayIconPlace();
    store->SetDynamicPopUpOfferBought(guid[productIndex]);
    // Comes after the local booking, so when the response carries its own list of offers, that
    // list has the last word.
    if (response.ModifiedSpecialOffers)
        store->ReplaceSpecialOffers(*response.ModifiedSpecialOffers, EPlayerDataType::All);
    // What is left of the set shows as it now stands: a sold-out slot loses its buy button. Only the bought state
    // changes; the slots' views stay, so the bought crate flies on and its building keeps the seed it was sent with.
    const CDataDynamicOfferSet* left = store->GetDynamicPopUpOffer(guid.front());
    if (left && left->Offers.size() > 1)
        rewardsLayoutMultiple->SetBought(*left);
    // An offer with buys left builds another building at its next buy, from a seed of its own.
    const CDataDynamicOffer* bought = nullptr;
    if (left)
        if (const auto found = std::ranges::find(left->Offers, guid[productIndex], &CDataDynamicOffer::OfferGuid);
            found != left->Offers.end())
            bought = &*found;
    // An offer that went from 2 buys to 1 gets a new seed; one that went from 1 to 0 keeps the
    // old.
    if (bought && bought->RemainingBuys >= 1) {
        if (guid.size() == 1)
            rewardsLayoutSingle->RenewBuildingSeed();
        else if (productIndex < rewardsLayoutMultiple->Partials().size())
            rewardsLayoutMultiple->Partials()[productIndex]->RenewBuildingSeed();
    }
    // The crate of the bought slot closes the menu as it opens. Without one the menu closes now, unless another slot
    // of the set still holds a crate to buy: a set bought out leaves nothing to stay open for.
    if (!boughtSlotHasCrate && (!hasCrate || !left))
        OnClose();
    // Rewards of a purchase in the game's currency are queued here, after the source and the delay
    // were set. For a store purchase this method leaves that step out.
    if (!storeId)
        queuedRewardsManager->HandlePurchase(response, true);
}

// The first guid stands for the whole set. No tray bar, no loaded set or no icon gives an empty
// result, and OnClose then falls back to the remembered place.
std::optional<Vec3> CDynamicPopUpOfferMenu::TrayIconPlace() const {
    CTrayIconBar* bar = mainMenu->ButtonsLayout().TrayIconBar();
    CDynamicPopUpOfferTrayIcon* icon = bar && !guid.empty() ? bar->GetDynamicTrayIcon(guid.front()) : nullptr;
    return icon ? std::optional(icon->Owner().Position()) : std::nullopt;
}

// Called by the close button, the escape key, an opening crate and ValidatePurchase, so a second
// call during the flight must not start another one.
void CDynamicPopUpOfferMenu::OnClose() {
    if (flyOut.IsActive())
        return;
    // The icon's present place wins. If the icon is gone, the place that ValidatePurchase
    // remembered is used and cleared, so it cannot serve a later closing.
    const std::optional<Vec3> place = TrayIconPlace() ? TrayIconPlace() : std::exchange(iconPlace, std::nullopt);
    if (!place) {
        QueuCloseThisMenu();
        return;
    }
    // Shrinking and moving run side by side for the same time; the menu is closed after both, so
    // it stays open during the flight and flyOut.IsActive can hold off purchases.
    flyOut = Sequence(*this)
                 .Append(Tweens::Scale(*menuHolder, Vec3(0, 0, 1), flyOutSeconds))
                 .Join(Tweens::Move(*menuHolder, *place, flyOutSeconds))
                 .AppendCallback({this, [this] { QueuCloseThisMenu(); }});
}

namespace {

/// A pack's menu keeps the offer and fills itself from it as it opens, in place of the menus open.
template <class TPack>
void OpenPack(CMenuManagerGlobal& menus, EGlobalMenuId id, const std::string& guid) {
    // The guid is copied into the lambda, which may run after the caller's string is gone. The
    // menu handed to it can be null.
    menus.OpenMenu<TPack>(int(id), Unowned([guid](TPack* menu) {
                              if (menu)
                                  menu->Set(guid);
                          }),
                          nullptr, true);
}

/// The menu of the set's kind: the pop-up of offers for the plain kinds, a pack's own menu for the packs.
void OpenDynamicPopUpOffer(CMenuManagerGlobal& menus, const std::string& guid) {
    // Both the container and the store may be absent; either way the set is null and the warning
    // below is the result.
    const CPlayerDataStoreManager* store =
        menus.DiContainer() ? menus.DiContainer()->Find<CPlayerDataStoreManager>() : nullptr;
    const CDataDynamicOfferSet* set = store ? store->GetDynamicPopUpOffer(guid) : nullptr;
    if (!set || set->Offers.empty()) {
        // Ended or sold out since it was asked for: the menu would show the last set it held.
        Log::Warning("The dynamic offer {0} is gone: no menu opens", guid);
        return;
    }
    // The first offer decides for the set, so offers of different kinds in one set would still
    // open a single menu.
    const EDynamicOfferType type = set->Offers.front().OfferType;
    switch (type) {
    case EDynamicOfferType::None:
    case EDynamicOfferType::Normal:
    case EDynamicOfferType::VehicleOne:
    case EDynamicOfferType::BuildingOne:
    case EDynamicOfferType::NormalOnlyHorizontal:
        // Unlike OpenPack this does not pass the last flag, so the pop-up does not ask to take the
        // place of the menus already open.
        menus.OpenMenu<CDynamicPopUpOfferMenu>(int(EGlobalMenuId::DynamicOffer),
                                               Unowned([guid](CDynamicPopUpOfferMenu* menu) {
                                                   if (menu)
                                                       menu->Set(guid);
                                               }));
        return;
    case EDynamicOfferType::StarterPack1: OpenPack<CStarterPack>(menus, EGlobalMenuId::StarterPack, guid); return;
    case EDynamicOfferType::DispatcherPack:
        OpenPack<CSpecialDispatchersPack>(menus, EGlobalMenuId::SpecialDispatchersPack, guid);
        return;
    }
    // Each case above returns, so this is reached by a value that the switch does not list.
    Log::Error("A dynamic offer of the kind {0} has no menu", static_cast<int>(type));
}

}  // namespace

// The function has internal linkage and cannot be called by name from other source files; this
// registration is its way out.
REGISTER_MENU_OPENER(SOpenDynamicPopUpOffer, OpenDynamicPopUpOffer)

}  // namespace Brinmoor
