/*
 * Runs two kinds of offer card through showing, previewing, buying and claiming, with a shared
 * base for the common steps. Set clears a card's reward slots and fills them from a layout worked
 * out from the product, its override and the highest unlocked region. A validated purchase credits
 * the currencies, starts the claim animation and only then goes on to the base class. While
 * claimTween is active a refresh leaves the eye buttons alone. The live event card also freezes
 * itself after a purchase until the game enters the crate opening mode.
 */
#include "game/shop/ui/CSpecialOfferMonthlyAndEvent.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CMenuParts.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CSpecialOfferLayouts.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CSpecialOfferRewardsCardBase)
DEFINE_COMPONENT(CSpecialOfferMonthlySmart)
DEFINE_COMPONENT(CSpecialOfferLiveEvent)

namespace {

// Alpha alone would leave an invisible group clickable, so interaction and raycasts are switched
// along with it.
void ShowGroup(CanvasGroup& group, bool state) {
    group.SetAlpha(state ? 1.0f : 0.0f);
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

/// The live events' packs show the Halloween event's art, which comes with its bundle.
bool IsHalloweenArtLoaded() {
    // Each test guards the next: without the event's config there is no bundle to ask about, and
    // without a game instance no bundle manager. Either case counts as not loaded.
    const auto* event = CConfigStatic::LiveEvents().GetEventConfig(ELiveEvent::Halloween);
    return event && !CBaseGame::IsNull() &&
           CBaseGame::Instance()->BundleManager().IsBundleLoaded(static_cast<int>(event->Bundle));
}

}  // namespace

// --- what both cards share

void CSpecialOfferRewardsCardBase::Construct(CPlayerDataProgressManager& progressManager,
                                             CPlayerDataCurrencyManager& currencyManager,
                                             CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                                             CGameModeManager* gameModeManager) {
    progress = &progressManager;
    currencies = &currencyManager;
    queuedRewards = &queuedRewardsManager;
    // The one dependency that may be null; Preview and ListenToGameModes test it and then do
    // nothing.
    gameModes = gameModeManager;
}

void CSpecialOfferRewardsCardBase::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuSpecialOfferForMoneyItem::Init(content);
    // May be null on a card without a tweener; PlayAnimation and AnimateClaim allow for that.
    anim = Owner().Get<OrvelEngine::CTweener>();
    // Inactive children are gathered too, as SetTextBackgrounds works on this list alone and a
    // background left out here would never be switched.
    resizableTextBgs = Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
}

bool CSpecialOfferRewardsCardBase::ShouldBeVisible() const {
    // The guaranteed offer shows even when the store does not list it as available.
    // ShouldBeInstantiated and OnBuyButton make the same exception, and the three have to agree,
    // or a card could show and refuse its purchase.
    return productId == GuaranteedSpecialOffer() || storeManager->IsSpecialOfferAvailable(productId);
}

bool CSpecialOfferRewardsCardBase::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    // Asks the content for the store manager and not the card's own member, so the answer does not
    // depend on that member being set.
    return productId == GuaranteedSpecialOffer() || content.StoreManager().IsSpecialOfferAvailable(productId);
}

void CSpecialOfferRewardsCardBase::OnBuyButton() {
    if (productId != GuaranteedSpecialOffer() && !storeManager->IsSpecialOfferAvailable(productId))
        return;
    CShopMenuSpecialOfferForMoneyItem::OnBuyButton();
}

// Gives the nine listed currencies the card itself as their starting point, so that queued rewards
// of these kinds have a place to come from. A currency missing from the list gets no source here.
void CSpecialOfferRewardsCardBase::ExpectRewards() {
    CCurrencyParticleSources sources;
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::CommonScrew,
                                     ECurrency::UncommonScrew, ECurrency::RareScrew, ECurrency::EpicScrew,
                                     ECurrency::LegendaryScrew, ECurrency::SoftKey, ECurrency::HardKey})
        sources.emplace(currency, CParticleSource(&RectTransform()));
    queuedRewards->SetLastSource(sources);
    queuedRewards->InsertDelay(2);
}

void CSpecialOfferRewardsCardBase::PlayAnimation(bool state) {
    if (!anim)
        return;
    if (state) {
        // The tweener is enabled before it starts and stopped before it is disabled. One that is
        // already running is left alone, so repeated activations do not restart the animation.
        anim->SetEnabled(true);
        if (!anim->IsTweening())
            anim->Tween();
    } else {
        anim->Stop();
        anim->SetEnabled(false);
    }
}

void CSpecialOfferRewardsCardBase::SetTextBackgrounds(bool state) {
    for (OrvelEngine::CUiResizableTextBg* background : resizableTextBgs)
        background->SetEnabled(state);
}

void CSpecialOfferRewardsCardBase::Preview(ERewardId crate) {
    // An empty crate slot holds ERewardId::None, so its eye button ends here without loading a
    // mode.
    if (!gameModes || crate == ERewardId::None || inputLock)
        return;
    auto data = std::make_shared<CGameModeDataCrateOpening>(crate, progress->HighestUnlockedRegion(), SCurrency(),
                                                            Callback<ERegion>(), true, false);
    data->SetShowcaseOnly(true);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

// Null when the store has no such offer or the offer has no override. The pointer leads into the
// store's own offer, so use it at once and do not keep it.
const COverrideProduct* CSpecialOfferRewardsCardBase::OverrideOf() const {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    return offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
}

// The amounts come from SpecialOfferCredit and not from the lines, which only supply the starting
// points. The first visible line of a currency wins, and a currency without a line gets a default
// source. The callback holds the lines by reference and is valid only during this call.
void CSpecialOfferRewardsCardBase::AddShownCurrencies(const std::vector<Ref<CSpecialOfferRewardVisual>>& lines) {
    // What the lines show is what the purchase credits; each amount flies from its line.
    CreditSpecialOffer(*currencies, SpecialOfferCredit(*storeManager, productId, progress->HighestUnlockedRegion()),
                       [&lines](ECurrency currency) {
                           for (const Ref<CSpecialOfferRewardVisual>& line : lines)
                               if (line->IsVisible() && line->CurrencyType() == currency)
                                   return CParticleSource(&line->RectTransform());
                           return CParticleSource();
                       });
}

void CSpecialOfferRewardsCardBase::AnimateClaim(const std::vector<CanvasGroup*>& eyes,
                                                const std::vector<Ref<CCrateRewardVisual>>& crates) {
    Owner().SetAsLastSibling();
    if (anim)
        anim->Stop();
    // A claim still running is ended first, so that two sequences do not fade the same eyes.
    claimTween.Kill();
    claimTween = Sequence(Owner()).AppendInterval(1.3f);
    // Appended fades follow each other: with two eyes the first fades from 1.3 to 1.5 s and the
    // second from 1.5 to 1.7 s.
    for (CanvasGroup* eye : eyes)
        claimTween.Append(Tweens::FadeTo(*eye, 0, 0.2f));
    for (const Ref<CCrateRewardVisual>& crate : crates)
        if (crate->RewardId != ERewardId::None)
            crate->AnimateClaim(1.3f, {});
}

// --- monthly and smart

void CSpecialOfferMonthlySmart::Init(CShopMenuSpecialOffersContent& content) {
    CSpecialOfferRewardsCardBase::Init(content);
    eyeButton1->Clicked.Add(this, [this] { OnEyeButton(0); });
    eyeButton2->Clicked.Add(this, [this] { OnEyeButton(1); });
    eyeButton1CG = &eyeButton1->Owner().GetOrAdd<CanvasGroup>();
    eyeButton2CG = &eyeButton2->Owner().GetOrAdd<CanvasGroup>();
    for (const Ref<CSpecialOfferRewardVisual>& line : currencyVisuals)
        line->Init();
    for (const Ref<CCrateRewardVisual>& crate : crateVisuals)
        crate->Init();
    // Must come before SetActive, which returns at once while this is false; otherwise the card
    // would not be put into its inactive state here.
    inited = true;
    SetActive(false);
}

void CSpecialOfferMonthlySmart::SetActive(bool state) {
    if (!inited)
        return;
    CSpecialOfferRewardsCardBase::SetActive(state);
    if (!state)
        PlayAnimation(false);
    else if (IsHidden())
        PlayAnimation(overlay && overlay->IsFadingOut());
    else
        PlayAnimation(true);
    SetTextBackgrounds(state);
}

bool CSpecialOfferMonthlySmart::IsHidden() const {
    return overlay && overlay->IsAvailable();
}

void CSpecialOfferMonthlySmart::Set(bool animate) {
    CSpecialOfferRewardsCardBase::Set(animate);
    SetRewardsAppearance();
}

void CSpecialOfferMonthlySmart::SetRewardsAppearance() {
    // Every slot is emptied first, because a new layout may fill fewer than the last: with four
    // lines and two currencies, the last two must stay hidden.
    for (const Ref<CSpecialOfferRewardVisual>& line : currencyVisuals) {
        line->SetVisible(false);
        line->Set(ECurrency::None, 0, EImageSize::S_or_M, false);
    }
    for (const Ref<CCrateRewardVisual>& crate : crateVisuals)
        crate->Set(ERewardId::None, ERegion::None, 0);
    // The slot counts go in as limits. The loops below index the visuals by the layout's sizes
    // without a check, so the layout must not exceed them.
    const OfferLayouts::SPackLayout layout = OfferLayouts::MonthlyPack(
        productId, OverrideOf(), progress->HighestUnlockedRegion(), crateVisuals.size(), currencyVisuals.size());
    for (size_t index = 0; index < layout.crates.size(); ++index)
        crateVisuals[index]->Set(layout.crates[index].first, ERegion::None, layout.crates[index].second);
    for (size_t index = 0; index < layout.currencies.size(); ++index) {
        currencyVisuals[index]->SetVisible(true);
        currencyVisuals[index]->Set(layout.currencies[index].Id, layout.currencies[index].Value, EImageSize::S_or_M,
                                    false);
    }
    // During a claim the eyes are fading out, and a refresh would bring them back at full alpha.
    // The first refresh after the claim shows them again.
    if (!claimTween.IsActive()) {
        ShowGroup(*eyeButton1CG, true);
        ShowGroup(*eyeButton2CG, true);
    }
}

void CSpecialOfferMonthlySmart::OnOverlayFadeOut() {
    PlayAnimation(true);
}

void CSpecialOfferMonthlySmart::OnEyeButton(size_t index) {
    // There are always two eye buttons but the list of crate visuals may be shorter, hence the
    // bounds check.
    if (index < crateVisuals.size())
        Preview(crateVisuals[index]->RewardId);
}

void CSpecialOfferMonthlySmart::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChingCoins);
    // The lines and crates are read before the base callback runs, so whatever that does to the
    // card, the claim starts from what was shown at purchase.
    AddShownCurrencies(currencyVisuals);
    AnimateClaim({eyeButton1CG, eyeButton2CG}, crateVisuals);
    CSpecialOfferRewardsCardBase::ValidatePurchaseResponseCallback(response);
}

void CSpecialOfferMonthlySmart::Dispose() {
    CSpecialOfferRewardsCardBase::Dispose();
    eyeButton1->Clicked.RemoveAllOf(*this);
    eyeButton2->Clicked.RemoveAllOf(*this);
}

// --- a live event's pack

void CSpecialOfferLiveEvent::Init(CShopMenuSpecialOffersContent& content) {
    CSpecialOfferRewardsCardBase::Init(content);
    eyeButton->Clicked.Add(this, &CSpecialOfferLiveEvent::OnEyeButton);
    eyeButtonCG = &eyeButton->Owner().GetOrAdd<CanvasGroup>();
    currencyVisual->Init();
    crateVisual->Init();
    // Set before SetActive for the same reason as on the monthly card: the call would otherwise be
    // ignored.
    inited = true;
    SetActive(false);
}

void CSpecialOfferLiveEvent::SetActive(bool state) {
    if (!inited)
        return;
    CSpecialOfferRewardsCardBase::SetActive(state);
    PlayAnimation(state);
    SetTextBackgrounds(state);
}

bool CSpecialOfferLiveEvent::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    // The guaranteed offer is made without asking for the art; any other product needs both an
    // available offer and the loaded bundle.
    if (productId == GuaranteedSpecialOffer())
        return true;
    return CSpecialOfferRewardsCardBase::ShouldBeInstantiated(content) && IsHalloweenArtLoaded();
}

void CSpecialOfferLiveEvent::Set(bool animate) {
    // Skips the base refresh as well, so the count, crate and currency stay as they were bought
    // until OnGameModeChange ends the wait.
    if (waitingForSpin)
        return;
    CSpecialOfferRewardsCardBase::Set(animate);
    SetRemainingCount();
    SetRewardsAppearance();
}

void CSpecialOfferLiveEvent::SetRemainingCount() {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    // Without an offer in the store the text falls back to 3. The guaranteed product can get here
    // that way, as it is shown without an availability test.
    const FormatArgument left[] = {offer ? offer->RemainingCount.LocalValue : 3};
    numberLeft->SetText(TextOrEmpty("Generic.AvailableCount", left));
}

void CSpecialOfferLiveEvent::SetRewardsAppearance() {
    currencyVisual->SetVisible(false);
    currencyVisual->Set(ECurrency::None, 0, EImageSize::S_or_M, false);
    crateVisual->Set(ERewardId::None, ERegion::None, 0);
    const OfferLayouts::SPackLayout layout =
        OfferLayouts::LiveEventPack(productId, OverrideOf(), progress->HighestUnlockedRegion());
    // The card has one crate slot and one currency line, so only the first entry of each list is
    // used; an empty list leaves its slot cleared.
    if (!layout.crates.empty())
        crateVisual->Set(layout.crates.front().first, ERegion::None, layout.crates.front().second);
    if (!layout.currencies.empty()) {
        currencyVisual->SetVisible(true);
        currencyVisual->Set(layout.currencies.front().Id, layout.currencies.front().Value, EImageSize::S_or_M, false);
    }
    if (!claimTween.IsActive())
        ShowGroup(*eyeButtonCG, true);
}

void CSpecialOfferLiveEvent::OnEyeButton() {
    // A preview also enters the crate opening mode, which OnGameModeChange could not tell from the
    // opening of the bought crate, so it would end the wait too early.
    if (!waitingForSpin)
        Preview(crateVisual->RewardId);
}

void CSpecialOfferLiveEvent::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChingCoins);
    AddShownCurrencies({currencyVisual});
    AnimateClaim({eyeButtonCG}, {crateVisual});
    // The flag and the listener are in place before the base callback, so a refresh or a mode
    // change made from within it already finds the card waiting.
    waitingForSpin = true;
    ListenToGameModes(true);
    CSpecialOfferRewardsCardBase::ValidatePurchaseResponseCallback(response);
}

void CSpecialOfferLiveEvent::ListenToGameModes(bool state) {
    // Asking for the state already held does nothing, so a second purchase adds no second listener
    // and OnDestroy can call this without knowing whether one is set.
    if (!gameModes || state == listeningToModes)
        return;
    listeningToModes = state;
    if (state)
        gameModes->OnGameModeChange.AddListener(this, &CSpecialOfferLiveEvent::OnGameModeChange);
    else
        gameModes->OnGameModeChange.RemoveListener(this, &CSpecialOfferLiveEvent::OnGameModeChange);
}

void CSpecialOfferLiveEvent::OnGameModeChange(EGameMode mode) {
    if (mode != EGameMode::CrateOpening)
        return;
    // Only lifts the freeze; the card is not redrawn here but by the next Set. The listener has
    // done its work and is taken off until another purchase.
    waitingForSpin = false;
    ListenToGameModes(false);
}

void CSpecialOfferLiveEvent::Dispose() {
    CSpecialOfferRewardsCardBase::Dispose();
    eyeButton->Clicked.RemoveAllOf(*this);
}

void CSpecialOfferLiveEvent::OnDestroy() {
    // A card destroyed while still waiting has its listener registered, and gameModes would go on
    // calling it.
    ListenToGameModes(false);
    CSpecialOfferRewardsCardBase::OnDestroy();
}

}  // namespace Brinmoor
