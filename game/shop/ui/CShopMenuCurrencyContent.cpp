/*
 * Fills the shop's currency tab with pack cards, shows and hides them, and starts their purchases.
 * The tab picks its set of cards once in Init, pairs them with products by position, and then
 * drives them as a group through validItems. A card looks its product up through CCurrencyPacks
 * when it is shown and again when it is bought, so its content follows the player's highest
 * unlocked region. The price kept by Fill decides whether a tap leads to the hard-currency
 * confirmation or to a store purchase. The card's background owns the colours, the spinning rays
 * and the fade, which relies on the row having been laid out first.
 */
#include "game/shop/ui/CShopMenuCurrencyContent.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPlayerDataOfferwall.h"
#include "game/shop/ui/COfferwallShopItem.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

#include <regex>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CCurrencyShopItemBackground)
DEFINE_COMPONENT(CCurrencyShopItem)
DEFINE_COMPONENT(CShopMenuCurrencyContent)

// --- a card's background

void CCurrencyShopItemBackground::Init(bool hard, bool favourite) {
    isHard = hard;
    isFavourite = favourite;
    rectTransform = &RectTransform::Of(Owner());
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    if (rays) {
        // Saved before SetVisual can paint the rays clear, so that a favourite card can show their
        // own colour.
        raysOriginalColor = rays->GetColor();
        Node* above = rays->Owner().Parent();
        // Finds the nearest ancestor of the rays that carries a RectMask. If there is none, mask
        // stays null and SetMask does nothing.
        while (above && !above->Get<RectMask>())
            above = above->Parent();
        mask = above ? above->Get<RectMask>() : nullptr;
    }
}

void CCurrencyShopItemBackground::SetActive(bool state) {
    isActive = state;
    if (state) {
        SetVisual();
        return;
    }
    SetSpin(false);
    if (fadeInTween.IsActive())
        fadeInTween.Complete();
    SetMask(false);
}

void CCurrencyShopItemBackground::SetVisual() {
    // The favourite look takes precedence over the currency: isHard matters only for the other
    // cards, where it picks one of two colour pairs.
    if (isFavourite) {
        bg->SetColor(populatColor1);
        for (const Ref<Image>& fx : bgFx)
            fx->SetColor(Color::clear);
        if (rays)
            rays->SetColor(raysOriginalColor);
        SetSpin(true);
        SetEnableCanvas(*mostPopular, true);
        return;
    }
    bg->SetColor(isHard ? hardCurrencyColor1 : softCurrencyColor1);
    for (const Ref<Image>& fx : bgFx)
        fx->SetColor(isHard ? hardCurrencyColor2 : softCurrencyColor2);
    if (rays)
        rays->SetColor(Color::clear);
    SetEnableCanvas(*mostPopular, false);
}

void CCurrencyShopItemBackground::SetSpin(bool state) {
    if (!rays)
        return;
    if (!state) {
        // The handle is emptied before the kill, so the member already counts as not spinning.
        // Killing leaves the rays at whatever angle they had reached, hence the reset to zero.
        std::exchange(raysSpinTween, Tween()).Kill();
        rays->Owner().SetLocalEuler(Vec3(0));
        return;
    }
    // Both SetVisual and OnFadeInDelayEnd ask for the spin, so a second request must not start
    // another endless tween on the same node.
    if (raysSpinTween.IsActive())
        return;
    // One full turn takes 12 s, or 30 degrees a second. The linear ease keeps the speed constant
    // where one loop meets the next, and the spin goes on until SetSpin(false) kills it.
    raysSpinTween = Tweens::RotateBy(rays->Owner(), Vec3(0, 0, -360), 12).SetEase(Ease::Linear).SetLoops(forever);
}

void CCurrencyShopItemBackground::SetMask(bool state) {
    if (mask)
        mask->SetEnabled(state);
}

void CCurrencyShopItemBackground::OnFadeInDelayStart() {
    SetMask(false);
    SetSpin(false);
}

void CCurrencyShopItemBackground::OnFadeInDelayEnd() {
    // isActive is tested too, so that a delay ending after the card was hidden does not switch the
    // mask back on.
    SetMask(isActive && isFavourite);
    SetSpin(isFavourite);
}

void CCurrencyShopItemBackground::AnimateFadeIn(int index, bool state) {
    if (!state) {
        if (fadeInTween.IsActive())
            fadeInTween.Complete();
        return;
    }
    // A running fade is left alone and not restarted. Restarting would read the position of a card
    // in mid-fall and take it for the resting place.
    if (fadeInTween.IsActive())
        return;
    OnFadeInDelayStart();
    SetEnableCanvas(*canvasGroup, false);
    // The card lands where it stands now, so the row must be laid out before this call. The value
    // is copied into the callbacks, and a move made during the fade is overwritten at the end.
    const Vec2 place = rectTransform->AnchoredPosition();
    // The card with index 3 waits 0.075 s, jumps up by 100 units with zero alpha, then falls and
    // fades in over 0.2 s, landing after 0.275 s.
    fadeInTween = Sequence(Owner())
                      .AppendInterval(float(index) * 0.025f)
                      .AppendCallback({this,
                                       [this, place] {
                                           OnFadeInDelayEnd();
                                           rectTransform->SetAnchoredPosition(place + Vec2(0, 100));
                                           canvasGroup->SetAlpha(0);
                                       }})
                      .Append(Tweens::MoveAnchored(*rectTransform, place, 0.2f))
                      .Join(Tweens::FadeTo(*canvasGroup, 1, 0.2f));
    fadeInTween.OnComplete({this, [this, place] {
                                rectTransform->SetAnchoredPosition(place);
                                SetEnableCanvas(*canvasGroup, true);
                                fadeInTween = {};
                            }});
}

void CCurrencyShopItemBackground::DoPulse() {
    // One pulse lasts 1.5 s: a wait of 0.7 s and two punches of 0.4 s. Calls during that time are
    // dropped, so punches do not pile up on the card's scale.
    if (pulseTween.IsActive())
        return;
    Node& card = Owner();
    pulseTween = Sequence(card)
                     .AppendInterval(0.7f)
                     .Append(Tweens::PunchScale(card, Vec3(0.1f, 0.1f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}))
                     .Append(Tweens::PunchScale(card, Vec3(0.1f, 0.1f, 0), 0.4f, {.vibrato = 0, .elasticity = 0}));
    pulseTween.OnComplete({this, [this] { pulseTween = {}; }});
}

// --- a pack's card

void CCurrencyShopItem::Construct(CMenuManagerGlobal& menuManagerGlobal, CPlayerDataCurrencyManager& currencyManager,
                                  CPlayerDataProgressManager& progressManager, const CInAppPricer& pricer,
                                  CServerHits& serverHits, CBaseGame* baseGame,
                                  CPlayerDataQueuedRewardsManager* queuedRewardsManager) {
    // The game may be null. Store packs then show an empty price, and a tap on one ends in the
    // failure tooltip.
    menus = &menuManagerGlobal;
    currencies = &currencyManager;
    progress = &progressManager;
    inAppPricer = &pricer;
    hits = &serverHits;
    game = baseGame;
    playerDataQueuedRewardsManager = queuedRewardsManager;
}

void CCurrencyShopItem::Init(EProductId product, bool isFavourite, bool isHard) {
    productId = product;
    background = Owner().Get<CCurrencyShopItemBackground>();
    if (!background)
        background = &Owner().Add<CCurrencyShopItemBackground>();
    background->Init(isHard, isFavourite);
    // The search includes inactive nodes because the price display may be switched off at this
    // point. It may also find nothing, so later uses test the pointer.
    internalPrice = internalPriceCG->Owner().GetInChildren<CUiPriceDisplay>(Search::IncludeInactive);
    confirmOverlay->Init();
    productIcon->Init();
    rewardUnit->Init();
    // Init can run again with another product; the guard keeps one tap from calling OnBuyBtn
    // twice.
    if (!inited)
        buyButton->Clicked.Add(this, &CCurrencyShopItem::OnBuyBtn);
    inited = true;
}

void CCurrencyShopItem::SetActive(bool state) {
    // Repeated calls with the same state must stop here, or a second showing would add another
    // listener to the currency event.
    if (state == isActive)
        return;
    isActive = state;
    if (!state) {
        listening.Stop();
        background->SetActive(false);
        return;
    }
    listening.Add(currencies->OnChange, this, [this] { RefreshPriceColour(); });
    // The card is filled on each showing and not in Init, so a region unlocked in the meantime is
    // taken into account.
    Fill();
    background->SetActive(true);
}

void CCurrencyShopItem::Fill() {
    const std::optional<SCurrencyPack> pack = CCurrencyPacks::Describe(productId, progress->HighestUnlockedRegion());
    if (!pack) {
        Log::Error("The coins tab's card has no currency pack: {}", EnumName(productId));
        return;
    }
    reward = pack->reward;
    // Image lists count from zero and the ids used here from one, hence the subtraction.
    rewardUnit->SetImage(int(reward.Id) - 1);
    rewardValue->SetText(CValueFormatter::FormatInt(reward.Value));
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    // The product must be in the store configuration with at least one reward, as the first one
    // chooses the picture. MicroGoldPack2 is the exception to the id-based index and uses picture
    // 4.
    const ERewardId rewardId = product->rewards.front();
    productIcon->SetImage(rewardId == ERewardId::MicroGoldPack2 ? 4 : int(rewardId) - 1);
    if (!pack->IsStoreProduct()) {
        SetEnableCanvas(*internalPriceCG, true);
        if (internalPrice)
            internalPrice->SetPrice(pack->price);
        price->SetText("");
        // Must be set before the refresh below, which skips a card whose price has no currency.
        // OnBuyBtn reads the same field to choose its path.
        priceData = pack->price;
        RefreshPriceColour();
        return;
    }
    std::string label;
    if (game)
        TryGetStoreProductPriceString(productId, *inAppPricer, game->Purchasing(), label);
    price->SetText(label);
    // Clears any internal price left from an earlier fill, so that a tap takes the store path.
    priceData = {};
    SetEnableCanvas(*internalPriceCG, false);
    // The hidden price still gives the button its width: as many letters as the label shows, less two.
    const std::string plain = std::regex_replace(label, std::regex("<.*?>"), "");
    // Tags are stripped first because they take no room on screen: "<b>4.99</b>" leaves four
    // characters and gives "XX". The size test keeps the unsigned subtraction from wrapping on
    // labels of two characters or fewer.
    if (internalPrice)
        internalPrice->SetText(std::string(plain.size() > 2 ? plain.size() - 2 : 0, 'X'));
}

void CCurrencyShopItem::RefreshPriceColour() {
    if (internalPrice && priceData.Id != ECurrency::None)
        internalPrice->Refresh();
}

void CCurrencyShopItem::Dispose() {
    if (isActive)
        listening.Stop();
    // Undoes the handler added in Init. The inited flag stays set, so a later Init would not
    // connect the button again.
    if (buyButton)
        buyButton->Clicked.RemoveAllOf(*this);
}

void CCurrencyShopItem::OnBuyBtn() {
    if (priceData.Id == ECurrency::HardCurrency) {
        // The local balance decides. With a price of 80 and a balance of 50 the exchange menu
        // opens, and it is given the full 80, not the missing 30; a balance of exactly 80 goes on
        // to the confirmation.
        if (currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < priceData.Value) {
            menus->OpenCurrencyExchangeMenu(ECurrency::HardCurrency, priceData.Value, false);
            ShopUi::PlayClick();
            return;
        }
        // Nothing is spent yet: the overlay receives BuyForHardCurrency as its callback.
        confirmOverlay->Set({this, &CCurrencyShopItem::BuyForHardCurrency}, priceData.Id, priceData.Value);
        return;
    }
    // Reached by each card not priced in hard currency. A missing game, a missing pack or a
    // purchase that cannot be made now all end in the same tooltip.
    const std::optional<SCurrencyPack> pack = CCurrencyPacks::Describe(productId, progress->HighestUnlockedRegion());
    if (game && pack && CCurrencyPacks::CanBuyForRealMoney(*pack, *inAppPricer, game->Purchasing()))
        BuyForRealMoney();
    else
        ShowFailedTooltip();
}

void CCurrencyShopItem::BuyForHardCurrency() {
    const std::optional<SCurrencyPack> pack = CCurrencyPacks::Describe(productId, progress->HighestUnlockedRegion());
    // The pack is looked up afresh, since time may have passed while the overlay was open. A false
    // result from the purchase ends the method before any sound is played.
    if (!pack || !CCurrencyPacks::BuyForHardCurrency(*pack, *hits, *currencies, playerDataQueuedRewardsManager,
                                                     CParticleSource(&RectTransform::Of(price->Owner())),
                                                     CParticleSource(&RectTransform::Of(productIcon->Owner()))))
        return;
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClipOnCurrencyBought(ECurrency::SoftCurrency);
    ShopUi::PlayShopExchange();
}

void CCurrencyShopItem::BuyForRealMoney() {
    const std::optional<SCurrencyPack> pack = CCurrencyPacks::Describe(productId, progress->HighestUnlockedRegion());
    if (!pack || !game)
        return;
    // The gold's flight and its sounds belong to the card; the gold itself is the model's.
    CCurrencyPacks::BuyForRealMoney(*pack, *inAppPricer, game->Purchasing(), *currencies,
                                    CParticleSource(&RectTransform::Of(productIcon->Owner())),
                                    {this, [](const CValidatePurchaseResponse&) {
                                         // The sounds wait for the callback that brings the
                                         // validation response and do not play at the tap.
                                         if (CAudioController* audio = ShopUi::Audio()) {
                                             audio->PlayClip(EAudioSound::KaChing);
                                             audio->PlayClipOnCurrencyBought(ECurrency::HardCurrency);
                                         }
                                     }});
}

// --- the tab

void CShopMenuCurrencyContent::Construct(CPlayerDataOfferwallManager& offerwall,
                                         const CRemoteConfigQuenta* remoteConfigQuenta) {
    offerwallManager = &offerwall;
    remoteConfig = remoteConfigQuenta;
}

void CShopMenuCurrencyContent::Init(CTabMenuBase& menu) {
    CTabContent::Init(menu);
    // The base class is initialised on each call, but the cards are chosen and paired only on the
    // first.
    if (std::exchange(inited, true))
        return;
    // Stays 0 without a remote config or without a value for the key. For the choice of cards only
    // 1 makes a difference; TabProducts receives the number as it is.
    int variant = 0;
    if (remoteConfig)
        if (const std::optional<CRemoteConfigValue> value = remoteConfig->GetValue(ERemoteConfigKey::NoMicroPackAB))
            variant = value->IntValue;
    offerwallItem->Init();

    validItems.clear();
    Node& sharedSlot = *micropack->Owner().Parent();
    // Leaving a slot out takes two steps: the layout flag makes LayOut skip it so that it takes no
    // width, and the disabled canvas hides it.
    const auto exclude = [](Node& slot) {
        if (LayoutElement* element = slot.GetInParents<LayoutElement>())
            element->SetIgnoreLayout(true);
        SetEnableCanvas(slot.GetOrAdd<Platform::CanvasGroup>(), false);
    };
    // Variant 1 shows the one big card in place of the two small ones, whose slot is then left
    // out; otherwise the big card is left out.
    if (variant == 1) {
        validItems.push_back(tinyPackBig.Get());
        exclude(sharedSlot);
    } else {
        validItems.push_back(micropack.Get());
        validItems.push_back(tinyPackSmall.Get());
        exclude(tinyPackBig->Owner());
    }
    for (const Ref<CCurrencyShopItem>& item : items)
        validItems.push_back(item.Get());

    const std::vector<EProductId> products = CCurrencyPacks::TabProducts(variant);
    // Products and cards are matched by index, so the order in which validItems was filled has to
    // follow that of TabProducts. There should be a product for each card, because SetActive later
    // reaches all of validItems and a card needs Init before that.
    for (size_t index = 0; index < products.size() && index < validItems.size(); ++index) {
        // The region is fixed because only the kind of currency is wanted here, for the
        // background's colours. Amounts come later, from Fill.
        const std::optional<SCurrencyPack> pack = CCurrencyPacks::Describe(products[index], ERegion::Region1);
        validItems[index]->Init(products[index], products[index] == EProductId::NormalGoldPack,
                                pack && pack->reward.Id == ECurrency::HardCurrency);
    }
    fullContentSize = LayOut();
}

float CShopMenuCurrencyContent::LayOut() {
    // The row's slots stand side by side in their order, but for those that the layout leaves out.
    RectTransform& row = *scrollRect->content;
    float x = spacing;
    for (const auto& slot : row.Owner().Children()) {
        if (!slot->IsActiveSelf())
            continue;
        if (const LayoutElement* element = slot->Get<LayoutElement>(); element && element->IgnoresLayout())
            continue;
        RectTransform& rect = RectTransform::Of(*slot);
        // x is the slot's left edge, and the pivot term turns it into an anchored position. With a
        // spacing of 20 and two slots 300 wide with pivot 0.5, the slots go to 170 and 490, and
        // the row becomes 660 wide, with a gap at both ends.
        rect.SetAnchoredPosition(Vec2(x + rect.Size().x * rect.Pivot().x, rect.AnchoredPosition().y));
        x += rect.Size().x + spacing;
    }
    row.SetSizeDelta(Vec2(x, row.SizeDelta().y));
    return x;
}

void CShopMenuCurrencyContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    const bool offerwall = offerwallManager->IsAvailable();
    offerwallItem->SetActive(state);
    for (size_t index = 0; index < validItems.size(); ++index)
        validItems[index]->SetActive(state);
    scrollRect->SetEnabled(state);
    if (!state) {
        // Passing false completes any fade still running, so no card is left halfway when the tab
        // goes; the index plays no part then.
        offerwallItem->AnimateFadeIn(offerwallIndex, false);
        for (CCurrencyShopItem* item : validItems)
            item->AnimateFadeIn(0, false);
        return;
    }
    // Without the offerwall its card is switched off, and the row comes out shorter by its width.
    LayOut();
    // The fades come after LayOut because a card's background takes its current position as the
    // place to land.
    offerwallItem->AnimateFadeIn(offerwallIndex, true);
    for (size_t index = 0; index < validItems.size(); ++index) {
        const int i = int(index);
        validItems[index]->AnimateFadeIn(offerwall && i <= offerwallIndex ? i + 1 : i, true);
    }
}

void CShopMenuCurrencyContent::ScrollToCurrency(ECurrency currency) {
    // Other currencies have no end of the row to go to and are ignored. Soft currency scrolls to
    // 1, hard currency to 0, and the vertical position is kept.
    if (currency != ECurrency::SoftCurrency && currency != ECurrency::HardCurrency)
        return;
    const float to = currency == ECurrency::SoftCurrency ? 1.f : 0.f;
    Tweens::ScrollTo(*scrollRect, Vec2(to, scrollRect->NormalizedPosition().y), 0.2f);
}

void CShopMenuCurrencyContent::PulseSoftCurrencyItems() {
    // All pulses start in this one pass with the same delay, so the cards bounce in step, except
    // one that was already pulsing and keeps its own timing.
    for (auto item = validItems.rbegin(); item != validItems.rend(); ++item)
        if ((*item)->RewardType() == ECurrency::SoftCurrency)
            (*item)->DoPulse();
}

void CShopMenuCurrencyContent::OnDestroy() {
    // Disposing detaches the cards from the button and currency events before the base class is
    // torn down. Cards left out by the variant were not set up in Init and need no such step.
    for (CCurrencyShopItem* item : validItems)
        if (item)
            item->Dispose();
    CTabContent::OnDestroy();
}

}  // namespace Brinmoor
