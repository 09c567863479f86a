/*
 * Draws the daily deal cards and carries a tap through to a purchase. Set fetches the card's deal
 * into localInfoDeal and redraws from it; Claim checks that deal against what the player holds,
 * and UpdateDailyDealData buys it and calls the virtual Set again so the card shows the new count.
 * Boxes leave this path for the crate opening, whose requests come back through
 * UpdateDailyDealData. The free card adds a second state, isForAd, which decides whether
 * localInfoDeal is the free deal or the advert deal. Construct must run before Init, and Init
 * before a card is shown or animated, because the managers and canvasGroup are used without null
 * checks.
 */
#include "game/shop/ui/CShopMenuDailyDealItems.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/protocol/ITimeProvider.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CShopMenuDailyDealItemBase)
DEFINE_COMPONENT(CShopMenuDailyDealFreeItem)
DEFINE_COMPONENT(CShopMenuDailyDealItem)

namespace {

/// The picture of a screw among the card's icons: one for each rarity, from the common screw.
int ScrewImage(ECurrency currency) {
    // The image index is the distance from the common screw, so the currency two places after it
    // gets image 2. A currency with a lower id is clamped to image 0 instead of giving a negative
    // index.
    return std::max(0, int(currency) - int(ECurrency::CommonScrew));
}

std::string AmountText(const CDailyDeal& deal) {
    return fmt::format("x{0}", deal.CurrencyReward.Reward.Value);
}

void PlaySound(EAudioSound sound) {
    // Without an audio controller the sound is skipped and the purchase goes on.
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(sound);
}

}  // namespace

// --- the base of the cards

void CShopMenuDailyDealItemBase::Construct(CPlayerDataDailyDealsManager& dailyDealsManager,
                                           CPlayerDataCurrencyManager& currencyManager,
                                           CPlayerDataProgressManager& progressManager,
                                           CMenuManagerGlobal& menuManagerGlobal, CGameModeManager* gameModeManager,
                                           CHintArrowController* hintArrowController) {
    dailyDeals = &dailyDealsManager;
    currencies = &currencyManager;
    progress = &progressManager;
    menus = &menuManagerGlobal;
    // The game mode manager and the hint arrows may be null and are tested before use. The four
    // references above are kept as plain pointers, so those objects must outlive the card.
    gameModes = gameModeManager;
    hintArrows = hintArrowController;
}

void CShopMenuDailyDealItemBase::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    if (confirmOverlay)
        confirmOverlay->Init();
}

void CShopMenuDailyDealItemBase::SetActive(bool state) {
    active = state;
    // A card hidden in mid-fall has its fade-in ended at once, so that the tween doesn't go on
    // moving a card that is no longer shown.
    if (!state && fadeInTween.IsActive())
        fadeInTween.Complete();
}

void CShopMenuDailyDealItemBase::Dispose() {
    // The call is virtual, so a derived card also undoes its own activation here, such as its
    // price refresh or its marker.
    SetActive(false);
    punchTween.Kill();
    if (confirmOverlay)
        confirmOverlay->Dispose();
}

void CShopMenuDailyDealItemBase::Set() {
    // A confirmation still open belongs to the deal as it was before this refresh, so it is
    // withdrawn first.
    if (confirmOverlay)
        confirmOverlay->Unset();
}

void CShopMenuDailyDealItemBase::AnimateFadeIn(int index) {
    Platform::RectTransform& rect = RectTransform();
    // Ends a running fall before the position is read. A position taken in mid-fall would become
    // the new resting place, and the card would settle too high.
    fadeInTween.Complete();
    const Vec2 place = rect.AnchoredPosition();
    OnFadeInDelayStart();
    SetEnableCanvas(*canvasGroup, false);
    // The wait grows by 0.025 s a card: the card at index 4 waits 0.1 s, then drops 100 units
    // while fading in for 0.2 s, and rests 0.3 s after the start.
    fadeInTween = Sequence(Owner())
                      .AppendInterval(float(index) * 0.025f)
                      .AppendCallback(Unowned([this, &rect, place] {
                          OnFadeInDelayEnd();
                          rect.SetAnchoredPosition(place + Vec2(0, 100));
                          canvasGroup->SetAlpha(0);
                      }))
                      .Append(Tweens::MoveAnchored(rect, place, 0.2f))
                      .Join(Tweens::FadeTo(*canvasGroup, 1, 0.2f));
    fadeInTween.OnComplete(Unowned([this, &rect, place] {
        // Sets the exact resting place again and turns the canvas, switched off at the start, back
        // on.
        rect.SetAnchoredPosition(place);
        SetEnableCanvas(*canvasGroup, true);
        fadeInTween = {};
    }));
}

void CShopMenuDailyDealItemBase::ShowHintArrowAt(Node& target) {
    if (hintArrows)
        hintArrows->ShowAt(target, EArrowDirection::Down);
}

void CShopMenuDailyDealItemBase::Claim() {
    // The local shared pointer keeps the deal alive for the whole method, even if a refresh
    // replaces localInfoDeal meanwhile.
    const std::shared_ptr<CDailyDeal> deal = localInfoDeal;
    if (!deal || deal->RemainingCount.LocalValue < 1)
        return;
    // Boxes branch off before the price check below, so a box is not held back here when the
    // player is short of its price.
    if (CPlayerDataDailyDealsManager::IsBoxDeal(deal->DealType)) {
        ClaimBox();
        return;
    }
    for (const SCurrency& price : deal->Price) {
        // Holding exactly the price is enough: 50 held against a price of 50 passes, while 49
        // stops the claim. The first price that falls short decides what the player sees, and
        // later ones aren't looked at.
        if (currencies->GetCurrencyAmount(price.Id, EPlayerDataType::Local) >= price.Value)
            continue;
        if (price.Id == ECurrency::HardCurrency || price.Id == ECurrency::SoftCurrency) {
            ShopUi::PlayClick();
            menus->OpenCurrencyExchangeMenu(price.Id, price.Value, false);
        } else {
            PulseSecondaryPrice();
        }
        return;
    }
    ShopUi::PlayClick();
    const SCurrency shown = CPlayerDataDailyDealsManager::GetPriorityPrice(*deal, true);
    // A deal whose shown price is zero skips the confirmation. Otherwise nothing is bought until
    // the overlay runs its callback.
    if (confirmOverlay && shown.Value > 0)
        confirmOverlay->Set(Unowned([this] { UpdateDailyDealData(ERegion::None); }), shown.Id, shown.Value);
    else
        UpdateDailyDealData(ERegion::None);
}

// Expects localInfoDeal to be set, which Claim has checked. With no game mode manager the tap only
// clicks.
void CShopMenuDailyDealItemBase::ClaimBox() {
    const ERewardId crate = CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(localInfoDeal->DealType);
    ShopUi::PlayClick();
    if (gameModes)
        gameModes->LoadGameMode(EGameMode::CrateOpening, GetCrateOpeningData(crate));
}

std::shared_ptr<CGameModeDataCrateOpening> CShopMenuDailyDealItemBase::GetCrateOpeningData(ERewardId crate) {
    const std::shared_ptr<CDailyDeal> deal = localInfoDeal;
    // Only the first price goes into the requests; a deal without a price gets a default
    // SCurrency.
    const SCurrency price = deal->Price.empty() ? SCurrency() : deal->Price.front();
    // Each crate opened buys one of the purchases that the day has left.
    CGameModeDataCrateOpening::CRequests requests;
    // With 3 purchases left this makes 3 requests, each with its own callback into
    // UpdateDailyDealData, so the count falls by what is actually opened.
    for (int left = 0; left < deal->RemainingCount.LocalValue; ++left)
        requests.push_back(std::make_shared<CCrateOpeningRequest>(
            crate, price, Callback<ERegion>{this, [this](ERegion region) { UpdateDailyDealData(region); }}, false));
    const ERegion region = deal->Region != ERegion::None ? deal->Region : progress->HighestUnlockedRegion();
    return std::make_shared<CGameModeDataCrateOpening>(region, std::move(requests), true);
}

void CShopMenuDailyDealItemBase::UpdateDailyDealData(ERegion region) {
    // Set at the end replaces localInfoDeal, and the prices and type are still read after the
    // purchase, so the deal is held here.
    const std::shared_ptr<CDailyDeal> deal = localInfoDeal;
    if (!deal)
        return;
    // The crate opening shows what is spent on its own.
    const bool inCrateOpening = gameModes && gameModes->ActiveGameMode() == EGameMode::CrateOpening;
    const CParticleSource spendTarget =
        spendParticleSource && !inCrateOpening ? CParticleSource(spendParticleSource.Get()) : CParticleSource();
    // The result tells whether the purchase spent something; if it did not, the reward sound plays
    // below in place of a till sound.
    const bool spent =
        dailyDeals->BuyDeal(deal, region, IsFreeCard(), CParticleSource(particleSource.Get()), spendTarget);
    bool hard = false;
    bool soft = false;
    for (const SCurrency& price : deal->Price) {
        // Collects flags over all prices first, so each sound plays at most once. An entry with
        // value 0 counts as not paid.
        hard = hard || (price.Id == ECurrency::HardCurrency && price.Value >= 1);
        soft = soft || (price.Id == ECurrency::SoftCurrency && price.Value >= 1);
    }
    if (hard)
        PlaySound(EAudioSound::KaChing);
    if (soft)
        PlaySound(EAudioSound::KaChingCoins);
    if (!spent)
        PlaySound(EAudioSound::DailyReward);
    if (deal->DealType == EDailyDealType::Screw) {
        // Ends the last punch and restores full scale, so quick repeated purchases don't start
        // from an already swollen card.
        punchTween.Complete();
        Owner().SetLocalScale(Vec3(1));
        punchTween = Tweens::PunchScale(Owner(), Vec3(0.1f, 0.1f, 0), 0.5f);
    }
    Set();
}

// --- the free card

void CShopMenuDailyDealFreeItem::Construct(CPlayerDataAdsManager& adsDataManager, const ITimeProvider& clock,
                                           CAdsManagerFacade* adsManager, CMainMenu* hud) {
    adsData = &adsDataManager;
    serverTime = &clock;
    ads = adsManager;
    mainMenu = hud;
}

void CShopMenuDailyDealFreeItem::Init(Action adFinished) {
    CShopMenuDailyDealItemBase::Init();
    // The callback is kept until Dispose and run by AdFinished after each claim or ended advert.
    onAdFinished = std::move(adFinished);
    buyButton->Clicked.Add(this, &CShopMenuDailyDealFreeItem::OnButton);
    const std::shared_ptr<CDailyDeal> freeDeal = dailyDeals->GetDeal(CPlayerDataDailyDealsManager::freeDealIndex);
    // Starts in the advert state when the free deal is already gone. Otherwise the first Set would
    // take it for a fresh claim and play the flip as the tab opens.
    isForAd = freeDeal && freeDeal->RemainingCount.LocalValue < 1;
}

void CShopMenuDailyDealFreeItem::Dispose() {
    // Cleared first, so that nothing in the teardown can call back into the tab.
    onAdFinished = {};
    buyButton->Clicked.RemoveAllOf(*this);
    SetActive(false);
    listening.Stop();
    flipTween.Kill();
    buyButtonTween.Kill();
    CShopMenuDailyDealItemBase::Dispose();
}

void CShopMenuDailyDealFreeItem::SetActive(bool state) {
    // The base overwrites active, so the old value is saved to tell a real change from a repeated
    // call. A second call with true only refreshes and does not subscribe twice.
    const bool was = active;
    CShopMenuDailyDealItemBase::SetActive(state);
    if (state) {
        if (!was) {
            if (ads)
                listening.Add(ads->OnAdReady, this, [this](const auto&) { Set(); });
            listening.Add(adsData->OnAdsChange, this, [this] { Set(); });
        }
        Set();
    } else {
        if (was)
            listening.Stop();
        // By now active is false, so MarkerValue gives 0 and the marker is cleared.
        SetMarker();
        SetPulse(false);
    }
}

bool CShopMenuDailyDealFreeItem::IsAdUsable() const {
    const CRemainingAds* record = adsData->Get(EAdType::DailyDeal);
    return record && record->IsUsable(serverTime->GetTime());
}

void CShopMenuDailyDealFreeItem::Set() {
    CShopMenuDailyDealItemBase::Set();
    localInfoDeal = dailyDeals->GetDeal(CPlayerDataDailyDealsManager::freeDealIndex);
    const bool freeUsedUp = !localInfoDeal || localInfoDeal->RemainingCount.LocalValue < 1;
    // The flip runs once, on the change from free to used up. AnimateSet sets animating and calls
    // Set again when the card is edge-on; that call passes this test, sets isForAd and draws the
    // advert side.
    if (!isForAd && freeUsedUp && !animating) {
        AnimateSet();
        return;
    }
    // A new day brings the free deal back.
    isForAd = freeUsedUp;
    Show();
}

void CShopMenuDailyDealFreeItem::Show() {
    if (isForAd)
        SetForAdButton();
    else
        SetFreeButton();
    // Tested only after the button setup, because SetForAdButton replaces localInfoDeal with the
    // advert deal, which may be missing even when the free one exists.
    if (!localInfoDeal) {
        SetEnableCanvas(*buyButtonCG, false);
        SetEnableCanvas(*purchasedCG, false);
        SetMarker();
        return;
    }
    amount->SetText(AmountText(*localInfoDeal));
    icon->SetImage(ScrewImage(localInfoDeal->CurrencyReward.Reward.Id));
    const bool bought = localInfoDeal->RemainingCount.LocalValue < 1;
    SetEnableCanvas(*purchasedCG, bought);
    SetEnableCanvas(*buyButtonCG, !bought);
    SetMarker();
}

void CShopMenuDailyDealFreeItem::SetForAdButton() {
    // From here the amount, the purchased state and the claim all refer to the advert deal, until
    // Set fetches the free deal again.
    localInfoDeal = dailyDeals->GetDeal(CPlayerDataDailyDealsManager::adDealIndex);
    SetEnableCanvas(*adCG, true);
    SetEnableCanvas(*freeCG, false);
    const bool usable = IsAdUsable();
    // Grey marks an advert that can't be played now; a null material removes the grey. Inactive
    // images are included so that they are right when they appear later.
    for (Image* image : buyButtonCG->Owner().GetAllInChildren<Image>(Search::IncludeInactive))
        image->SetMaterial(usable ? nullptr : UiMaterials::Grey());
    SetPulse(usable && !markerHidden);
}

void CShopMenuDailyDealFreeItem::SetFreeButton() {
    SetEnableCanvas(*adCG, false);
    SetEnableCanvas(*freeCG, true);
    for (Image* image : buyButtonCG->Owner().GetAllInChildren<Image>(Search::IncludeInactive))
        image->SetMaterial(nullptr);
    SetPulse(!markerHidden);
}

void CShopMenuDailyDealFreeItem::SetPulse(bool state) {
    const bool on = state && active;
    // Already in the wanted state, so a refresh doesn't restart the pulse and make it jump.
    if (on == buyButtonTween.IsActive())
        return;
    Node& face = buyButtonImage->Owner();
    if (!on) {
        buyButtonTween.Kill();
        // A killed pulse stops at whatever size it had reached, so the scale is put back by hand.
        face.SetLocalScale(Vec3(1));
        return;
    }
    buyButtonTween = Tweens::Scale(face, Vec3(1.05f, 1.05f, 1), 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, Loop::YoYo);
}

int CShopMenuDailyDealFreeItem::MarkerValue() const {
    // The marker counts only the free deal; an advert on offer gives 0.
    if (!active || markerHidden || isForAd || !localInfoDeal)
        return 0;
    return localInfoDeal->RemainingCount.LocalValue > 0 ? 1 : 0;
}

void CShopMenuDailyDealFreeItem::SetMarker() {
    if (mainMenu && markerHolder)
        mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker, *markerHolder,
                                            EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark, true);
}

void CShopMenuDailyDealFreeItem::AnimateSet() {
    animating = true;
    flipTween.Kill();
    // Narrows the card to zero width in 0.3 s, swaps the content while nothing can be seen, and
    // widens it again in 0.3 s.
    flipTween = Sequence(Owner())
                    .Append(Tweens::Scale(Owner(), Vec3(0, 1, 1), 0.3f))
                    .AppendCallback(Unowned([this] { Set(); }))
                    .Append(Tweens::Scale(Owner(), Vec3(1), 0.3f));
    flipTween.OnComplete(Unowned([this] {
        Owner().SetLocalScale(Vec3(1));
        animating = false;
        flipTween = {};
    }));
}

void CShopMenuDailyDealFreeItem::OnFadeInDelayStart() {
    // Marker and pulse stay off while the card waits its turn to fall in, since Set may be called
    // meanwhile and would show them.
    markerHidden = true;
    SetMarker();
    SetPulse(false);
}

void CShopMenuDailyDealFreeItem::OnFadeInDelayEnd() {
    markerHidden = false;
    SetMarker();
    SetPulse(!isForAd || IsAdUsable());
}

void CShopMenuDailyDealFreeItem::ShowHintArrow() {
    ShowHintArrowAt(buyButtonCG->Owner());
}

void CShopMenuDailyDealFreeItem::OnButton() {
    // In the advert state this is the advert deal, so a tap after its last purchase starts no
    // advert.
    if (!localInfoDeal || localInfoDeal->RemainingCount.LocalValue < 1)
        return;
    if (isForAd)
        OnAd();
    else
        Claim();
}

void CShopMenuDailyDealFreeItem::OnAd() {
    if (!IsAdUsable()) {
        ShopUi::PlayFailedClick();
        CUiSimpleTooltip::ShowMain("Ads.Depleted");
        return;
    }
    if (!ads)
        return;
    // Set before the call because both callbacks clear it. The first claims the deal, and the
    // second only reports the end without a claim.
    isAdRunning = true;
    ads->TryPlayAd(EAdUnit::Rewarded, {this, [this] { Claim(); }},
                   {this,
                    [this] {
                        isAdRunning = false;
                        AdFinished();
                    }},
                   ERewardedVideoSource::DailyDealFreeOffer1);
}

// Serves both the free button and the advert's reward. AdFinished runs even when the base refuses
// the claim, so the tab is told in each case.
void CShopMenuDailyDealFreeItem::Claim() {
    // The advert has paid out: the server takes its use with the claim.
    if (isForAd)
        adsData->MarkUsed(EAdType::DailyDeal);
    CShopMenuDailyDealItemBase::Claim();
    isAdRunning = false;
    AdFinished();
}

void CShopMenuDailyDealFreeItem::AdFinished() {
    if (onAdFinished)
        onAdFinished();
}

// --- a card of one deal

void CShopMenuDailyDealItem::Init() {
    CShopMenuDailyDealItemBase::Init();
    crateVisual->Init();
    if (fgBox)
        fgBoxImages = fgBox->GetAllInChildren<CMultiImage>(Search::IncludeInactive);
    buyButton->Clicked.Add(this, [this] { Claim(); });
    inited = true;
}

void CShopMenuDailyDealItem::Dispose() {
    // Makes a second Dispose, or one without Init, do nothing.
    if (!inited)
        return;
    inited = false;
    buyButton->Clicked.RemoveAllOf(*this);
    raysSpinTween.Kill();
    secondaryPulse.Kill();
    CShopMenuDailyDealItemBase::Dispose();
}

void CShopMenuDailyDealItem::SetActive(bool state) {
    CShopMenuDailyDealItemBase::SetActive(state);
    if (state) {
        // The deal is fetched and the prices are set before the displays register for refreshes.
        Set();
        price->RegisterRefresh();
        if (secondaryPrice)
            secondaryPrice->RegisterRefresh();
    } else {
        SetSpecial(false);
        price->UnregisterRefresh();
        if (secondaryPrice)
            secondaryPrice->UnregisterRefresh();
    }
}

void CShopMenuDailyDealItem::AnimateFadeIn(int index) {
    // A card without a deal must stay out: the end of the fade-in turns the canvas on and would
    // show an empty card.
    if (isVisible)
        CShopMenuDailyDealItemBase::AnimateFadeIn(index);
}

void CShopMenuDailyDealItem::ShowHintArrow() {
    ShowHintArrowAt(buyButtonCG->Owner());
}

void CShopMenuDailyDealItem::SetSpecial(bool state) {
    if (mask)
        mask->SetActive(state);
    if (fgBox)
        fgBox->SetActive(!state);
    if (fgRays) {
        fgRays->SetActive(state);
        raysSpinTween.Kill();
        // The killed spin leaves the rays at some angle, so they are turned back to rest.
        fgRays->SetLocalRotation(noRotation);
    }
}

// Used for the crate's picture only; the opening picks its region in GetCrateOpeningData. Screw
// boxes return the deal's region even when it is None, so they don't reach the fallback to the
// highest unlocked region.
ERegion CShopMenuDailyDealItem::CrateRegion() const {
    const EDailyDealType type = localInfoDeal->DealType;
    if (type == EDailyDealType::ScrewBox || type == EDailyDealType::AdvancedScrewBox ||
        localInfoDeal->Region != ERegion::None)
        return localInfoDeal->Region;
    if (type == EDailyDealType::VehicleBox || type == EDailyDealType::AdvancedVehicleBox)
        return ERegion::None;
    return progress->HighestUnlockedRegion();
}

void CShopMenuDailyDealItem::Set() {
    CShopMenuDailyDealItemBase::Set();
    localInfoDeal = dailyDeals->GetDeal(dealIndex);
    isVisible = localInfoDeal != nullptr;
    // An empty place in the day's list hides the whole card, and the rest of the method can then
    // rely on a deal.
    SetEnableCanvas(*canvasGroup, isVisible);
    if (!isVisible)
        return;
    SetSpecial(false);
    const CDailyDeal& deal = *localInfoDeal;
    const ERewardId crate = CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(deal.DealType);
    if (crate != ERewardId::None) {
        title->SetText(TextOrEmpty(fmt::format("Crate.{0}.Name", int(crate)), {}));
        SetEnableCanvas(*titleCg, true);
        SetEnableCanvas(*amountCg, false);
        SetEnableCanvas(*crateVisualCg, true);
        if (icon)
            icon->SetVisible(false);
        crateVisual->Set(crate, CrateRegion(), 0);
    } else {
        SetEnableCanvas(*titleCg, false);
        SetEnableCanvas(*amountCg, true);
        for (const Ref<Text>& each : amount)
            each->SetText(AmountText(deal));
        SetEnableCanvas(*crateVisualCg, false);
        if (icon) {
            icon->SetVisible(true);
            icon->SetImage(ScrewImage(deal.CurrencyReward.Reward.Id));
        }
    }
    const bool bought = deal.RemainingCount.LocalValue < 1;
    SetEnableCanvas(*purchasedCG, bought);
    SetEnableCanvas(*buyButtonCG, !bought);

    price->SetPrice(CPlayerDataDailyDealsManager::GetPriorityPrice(deal, true));
    // More than one price marks an exchange. This must follow the title and amount setup above,
    // since SetExchange overrides both.
    SetExchange(deal.Price.size() > 1);

    const auto& configured = CConfigStatic::DailyDeals().DailyDeals;
    // An index outside the configured list counts as one purchase a day, which leaves the label
    // empty.
    const int buyCount =
        dealIndex >= 0 && size_t(dealIndex) < configured.size() ? configured[size_t(dealIndex)]->DailyBuyCount : 1;
    // With 3 purchases a day and 2 left the label shows 2; a deal sold once a day has no label,
    // nor does a used-up one.
    if (deal.RemainingCount.LocalValue >= 1 && buyCount >= 2 && deal.DealType != EDailyDealType::ScrewBox) {
        const FormatArgument left[] = {deal.RemainingCount.LocalValue};
        remainingCount->SetText(TextOrEmpty("Generic.AvailableCount", left));
    } else {
        remainingCount->SetText("");
    }
}

void CShopMenuDailyDealItem::SetExchange(bool state) {
    if (exchangeCG)
        SetEnableCanvas(*exchangeCG, state);
    SetEnableCanvas(*standardRewardCG, !state);
    // Both states write the image index, so a card that showed an exchange goes back to its normal
    // look with the next deal.
    for (CMultiImage* image : fgBoxImages)
        image->SetImage(state ? 1 : 0);
    if (bg)
        bg->SetImage(state ? 2 : 0);
    // Leaves the title and amount as Set has just drawn them.
    if (!state)
        return;
    if (secondaryPrice)
        secondaryPrice->SetPrice(CPlayerDataDailyDealsManager::GetPriorityPrice(*localInfoDeal, false));
    title->SetText(TextOrEmpty("ShopMenu.DailyDeals.ScrewConvertor", {}));
    SetEnableCanvas(*titleCg, true);
    SetEnableCanvas(*amountCg, false);
}

void CShopMenuDailyDealItem::PulseSecondaryPrice() {
    // The sound and tooltip come before the null check, so the player learns of the shortage even
    // on a card without a second price.
    ShopUi::PlayFailedClick();
    CUiSimpleTooltip::ShowMain("Generic.NotEnoughScrews");
    if (!secondaryPrice)
        return;
    Node& node = secondaryPrice->Owner();
    // Repeated taps restart from normal size. The two punches of 0.25 s then run one after the
    // other, half a second in all.
    secondaryPulse.Complete();
    node.SetLocalScale(Vec3(1));
    secondaryPulse = Sequence(node)
                         .Append(Tweens::PunchScale(node, Vec3(0.15f, 0.15f, 0), 0.25f))
                         .Append(Tweens::PunchScale(node, Vec3(0.15f, 0.15f, 0), 0.25f));
}

}  // namespace Brinmoor
