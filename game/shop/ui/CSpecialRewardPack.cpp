/*
 * Runs a shop card whose rewards are claimed one day after another. The card's Set refreshes each
 * day from the store, where the pack's ClaimedIndex separates claimed days from those still to
 * come. A tap on a day's claim button goes up to the card's OnClaim, which claims through the
 * store and then sends the crate animation back down to the day. With a crate, waitingForSpin
 * freezes the card and its buttons until the crate opening starts; without one the card redraws at
 * once. Construct must come before any refresh, because the days reach the store through the card.
 */
#include "game/shop/ui/CSpecialRewardPack.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/scene/CWaitingScreen.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CSpecialRewardPackDay);
DEFINE_COMPONENT(CSpecialRewardPack);
DEFINE_COMPONENT(CLuckyDayPack);

namespace {

/// Shown: seen, tapped and blocking; hidden: none of them.
void ShowGroup(CanvasGroup& group, bool state) {
    // The object itself stays active, so tweens and positions still work on a hidden group. The
    // crate's alpha is also read back as the sign that a day shows a crate, in OnClaimButton and
    // AnimateCrate.
    group.SetAlpha(state ? 1.0f : 0.0f);
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

// Null when there is no base game, for instance during shutdown, so callers have to test the
// result.
CWaitingScreen* WaitingScreen() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->WaitingScreen();
}

/// Every claim chimes; gold, coins and keys have their own sound besides.
void PlayClaimSound(ECurrency currency) {
    CAudioController* audio = ShopUi::Audio();
    if (!audio)
        return;
    audio->PlayClip(EAudioSound::KaChingCoins);
    switch (currency) {
    case ECurrency::HardCurrency: audio->PlayClip(EAudioSound::Bucks); break;
    case ECurrency::SoftCurrency: audio->PlayClip(EAudioSound::Coins); break;
    case ECurrency::SoftKey:
    case ECurrency::HardKey: audio->PlayClip(EAudioSound::Keys); break;
    default: break;
    }
}

}  // namespace

// --- one day

void CSpecialRewardPackDay::Init(ESpecialRewardPack pack, int dayNumber, CSpecialRewardPack& card) {
    packId = pack;
    index = dayNumber;
    parentPack = &card;
    // Days count from 0 inside and from 1 on screen: index 0 reads "1".
    dayIndex->SetText(std::to_string(index + 1));
    // The groups are added where the buttons lack them, because every change of state below fades
    // or blocks through them.
    crateEyeCG = &crateEyeButton->Owner().GetOrAdd<CanvasGroup>();
    countdownButtonCG = &countdownButton->Owner().GetOrAdd<CanvasGroup>();
    claimButtonCG = &claimButton->Owner().GetOrAdd<CanvasGroup>();
    claimButtonTween = claimButton->Owner().Get<OrvelEngine::CTweener>();
    // The search includes inactive objects because the countdown may be switched off at this
    // point. Its last callback refreshes the whole card, not just this day, and does so with
    // animation.
    countdown = countdownButton->Owner().GetInChildren<CUiCountdown>(Search::IncludeInactive);
    if (countdown)
        countdown->Init(
            [](int64_t left) {
                return OrvelEngine::SOrvelTimeSpan(left, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
            },
            {}, {this, [this] { parentPack->Set(true); }});
    // The resting places are read once, before any tween moves the buttons. All slides are
    // measured from them and ResetPositions returns to them, so reading them in mid-slide would
    // shift the buttons for good.
    claimButtonOriginalPosition = RectTransform::Of(claimButton->Owner()).AnchoredPosition();
    countdownButtonOriginalPosition = RectTransform::Of(countdownButton->Owner()).AnchoredPosition();
    claimButton->Clicked.Add(this, &CSpecialRewardPackDay::OnClaimButton);
    countdownButton->Clicked.Add(this, &CSpecialRewardPackDay::OnCountdownButton);
    crateEyeButton->Clicked.Add(this, &CSpecialRewardPackDay::OnEye);
    for (const SCurrencyLine& line : currencyRewards)
        line.Visual->Init();
    crateReward->Init();
}

void CSpecialRewardPackDay::Set(bool animate) {
    if (!Owner().IsActive())
        return;
    SetRewards();
    SetClaimState(animate);
}

void CSpecialRewardPackDay::SetActive(bool state) {
    if (state) {
        Set(false);
        return;
    }
    if (countdown)
        countdown->Owner().SetActive(false);
    SetPulse(false);
    SetMarker(false);
    // The tween is completed, not killed, so that the fades and slides reach their end values and
    // do not stay half way when the card comes back.
    if (stateChangeTween.IsActive())
        stateChangeTween.Complete();
}

RectTransform& CSpecialRewardPackDay::GetClaimButtonRectTransform() {
    return RectTransform::Of(claimButton->Owner());
}

void CSpecialRewardPackDay::SetRewards() {
    // Everything is hidden first, so nothing of an earlier state remains visible if the day now
    // holds less.
    ShowGroup(*crateCG, false);
    for (const SCurrencyLine& line : currencyRewards)
        ShowGroup(*line.canvasGroup, false);
    const CPlayerDataStoreManager::SRewardPackDay day = parentPack->Store().RewardPackDay(packId, index);
    for (size_t line = 0; line < currencyRewards.size(); ++line) {
        CSpecialOfferRewardVisual& visual = *currencyRewards[line].Visual;
        const bool shown = line < day.currencies.size();
        ShowGroup(*currencyRewards[line].canvasGroup, shown);
        visual.SetVisible(shown);
        if (shown)
            visual.Set(day.currencies[line].Id, day.currencies[line].Value, EImageSize::S_or_M, true);
        else
            visual.Set(ECurrency::None, 0, EImageSize::S_or_M, true);
    }
    // The eye is shown again explicitly because AnimateCrate fades it out. Without a crate the id
    // is reset to None, which is what OnEye and OnClaimButton test.
    if (day.crate != ERewardId::None) {
        ShowGroup(*crateCG, true);
        crateReward->Set(day.crate, ERegion::None, 0);
        ShowGroup(*crateEyeCG, true);
    } else {
        crateReward->Set(ERewardId::None, ERegion::None, 0);
    }
}

// ClaimedIndex is the index of the last claimed day, so the next one is on turn: after a claim of
// index 1 it is index 2. Day 0 is on turn only while the value is -1.
bool CSpecialRewardPackDay::IsOnTurn() const {
    const CDataSpecialOfferPack* pack = parentPack->Store().GetPack(packId);
    return pack && index == pack->ClaimedIndex.LocalValue + 1;
}

bool CSpecialRewardPackDay::ReadyToClaim() const {
    return parentPack->Store().IsRewardPackDayReady(packId, index);
}

void CSpecialRewardPackDay::SetClaimState(bool animate) {
    const CDataSpecialOfferPack* pack = parentPack->Store().GetPack(packId);
    if (!pack)
        return;
    // Off by default; of the states below only SetInProgress switches the countdown on again.
    if (countdown)
        countdown->Owner().SetActive(false);
    // With ClaimedIndex at 1, days 0 and 1 take the claimed branch and day 2 onwards this one,
    // where the store decides between claimable and waiting.
    if (pack->ClaimedIndex.LocalValue < index) {
        const bool ready = ReadyToClaim();
        SetPulse(ready);
        if (ready)
            SetClaimable(animate);
        else
            SetInProgress();
        SetMarker(ready);
    } else {
        SetPulse(false);
        SetClaimed(animate);
        SetMarker(false);
    }
}

void CSpecialRewardPackDay::ResetPositions() {
    RectTransform::Of(claimButton->Owner()).SetAnchoredPosition(claimButtonOriginalPosition);
    RectTransform::Of(countdownButton->Owner()).SetAnchoredPosition(countdownButtonOriginalPosition);
}

// Animates only on the change into this state. A later refresh leaves a running tween alone, and
// without one it sets the final look directly.
void CSpecialRewardPackDay::SetClaimable(bool animate) {
    ShowGroup(*claimedOverlay, false);
    if (currentClaimState != EClaimState::Claimable && animate) {
        stateChangeTween.Kill();
        countdownButtonCG->SetInteractable(false);
        RectTransform& claimRect = RectTransform::Of(claimButton->Owner());
        RectTransform& countdownRect = RectTransform::Of(countdownButton->Owner());
        // The claim button starts one move distance below its resting value. With a resting y of
        // 100 and a distance of 40 it goes from 60 to 100, while a countdown button resting at 100
        // goes to 140 as it fades.
        claimRect.SetAnchoredPosition(claimButtonOriginalPosition - Vec2(0, buttonMoveDistance));
        stateChangeTween = Sequence(Owner())
                               .Append(Tweens::FadeTo(*claimButtonCG, 1, 0.3f))
                               .Join(Tweens::FadeTo(*countdownButtonCG, 0, 0.3f))
                               .Join(Tweens::MoveAnchored(claimRect, claimButtonOriginalPosition, 0.3f))
                               .Join(Tweens::MoveAnchored(
                                   countdownRect, countdownButtonOriginalPosition + Vec2(0, buttonMoveDistance), 0.3f))
                               .AppendCallback({this, [this] {
                                                    // The tween changes only alpha and position, so a
                                                    // claim button that was hidden accepts taps from
                                                    // here on. The positions are reset after the
                                                    // countdown button is hidden, which keeps its jump
                                                    // back out of sight.
                                                    ShowGroup(*claimButtonCG, true);
                                                    ShowGroup(*countdownButtonCG, false);
                                                    ResetPositions();
                                                    stateChangeTween = {};
                                                }});
    } else if (!stateChangeTween.IsActive()) {
        ShowGroup(*claimButtonCG, true);
        ShowGroup(*countdownButtonCG, false);
    }
    // Set at once and not at the tween's end, so that another animated refresh within the 0.3
    // seconds does not start the slide again.
    currentClaimState = EClaimState::Claimable;
}

void CSpecialRewardPackDay::SetClaimed(bool animate) {
    if (currentClaimState != EClaimState::Claimed && animate) {
        stateChangeTween.Kill();
        // Both buttons stop reacting before the fade begins; otherwise they could still be tapped
        // while they are on their way out.
        claimButtonCG->SetInteractable(false);
        countdownButtonCG->SetInteractable(false);
        claimedOverlay->SetInteractable(true);
        RectTransform& claimRect = RectTransform::Of(claimButton->Owner());
        RectTransform& countdownRect = RectTransform::Of(countdownButton->Owner());
        stateChangeTween =
            Sequence(Owner())
                .Append(Tweens::FadeTo(*claimedOverlay, 1, 0.3f))
                .Join(Tweens::FadeTo(*claimButtonCG, 0, 0.3f))
                .Join(Tweens::FadeTo(*countdownButtonCG, 0, 0.3f))
                .Join(Tweens::MoveAnchored(claimRect, claimButtonOriginalPosition + Vec2(0, buttonMoveDistance), 0.3f))
                .Join(Tweens::MoveAnchored(countdownRect, countdownButtonOriginalPosition + Vec2(0, buttonMoveDistance),
                                           0.3f))
                .AppendCallback({this, [this] {
                                     ShowGroup(*claimedOverlay, true);
                                     ShowGroup(*claimButtonCG, false);
                                     ShowGroup(*countdownButtonCG, false);
                                     ResetPositions();
                                     stateChangeTween = {};
                                 }});
    } else if (!stateChangeTween.IsActive()) {
        ShowGroup(*claimedOverlay, true);
        ShowGroup(*claimButtonCG, false);
        ShowGroup(*countdownButtonCG, false);
    }
    currentClaimState = EClaimState::Claimed;
}

void CSpecialRewardPackDay::SetInProgress() {
    ShowGroup(*claimedOverlay, false);
    ShowGroup(*claimButtonCG, false);
    ShowGroup(*countdownButtonCG, true);
    const CDataSpecialOfferPack* pack = parentPack->Store().GetPack(packId);
    // Only the day on turn has a time to count to: the last claim plus the interval between days.
    // A last claim at 1000 and an interval of 500 would give a target of 1500.
    if (IsOnTurn() && pack) {
        if (countdown) {
            countdown->SetTargetTime(pack->LastClaimTime + CConfigStaticRewards::SpecialPackDayInterval);
            countdown->SetEnabled(true);
            countdown->Owner().SetActive(true);
        }
        currentClaimState = EClaimState::OnCountdown;
    } else {
        // Days further ahead depend on claims not yet made, so the countdown carries a fixed text
        // and is disabled.
        if (countdown) {
            countdown->Owner().SetActive(false);
            countdown->SetText(TextOrEmpty("ShopMenu.WelcomeBackPack.InProgress", {}));
            countdown->Owner().SetActive(true);
            countdown->SetEnabled(false);
        }
        currentClaimState = EClaimState::InProgress;
    }
}

void CSpecialRewardPackDay::SetPulse(bool state) {
    if (!claimButtonTween)
        return;
    // Starting is skipped while the tween runs, so frequent refreshes do not make the pulse jump
    // back to its beginning.
    if (state && !claimButtonTween->IsTweening())
        claimButtonTween->Tween();
    else if (!state)
        claimButtonTween->Stop();
}

void CSpecialRewardPackDay::SetMarker(bool state) {
    CMainMenu* hud = parentPack ? parentPack->Hud() : nullptr;
    // With no marker yet there is nothing to clear, so a request to hide does not go to the marker
    // manager at all.
    if (!hud || (!state && !marker))
        return;
    // The lambda keeps the state by value: the marker's count changes only through the next call
    // of SetMarker, not when the day's state does.
    hud->MarkerManager().SetMarker([state] { return state ? 1 : 0; }, marker, markerHolder->Owner(),
                                   EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark, true);
}

void CSpecialRewardPackDay::OnClaimButton() {
    // Readiness is asked again at the tap, since the button shows the state of the last refresh.
    // The button is then hidden before the claim goes out, so a second tap finds nothing to press.
    if (parentPack->WaitingForSpin() || !ReadyToClaim())
        return;
    SetPulse(false);
    ShowGroup(*claimButtonCG, false);
    CCurrencyParticleSources sources;
    for (const SCurrencyLine& line : currencyRewards)
        if (line.Visual->CurrencyType() != ECurrency::None)
            sources.emplace(line.Visual->CurrencyType(), CParticleSource(&line.Visual->RectTransform()));
    parentPack->OnClaim(sources, crateReward->RewardId != ERewardId::None && crateCG->Alpha() > 0);
}

void CSpecialRewardPackDay::OnCountdownButton() {
    if (parentPack->WaitingForSpin())
        return;
    CUiSimpleTooltip::ShowMain("ShopMenu.SpecialOffersPack.NotReady");
}

void CSpecialRewardPackDay::OnEye() {
    if (parentPack->WaitingForSpin() || crateReward->RewardId == ERewardId::None || !parentPack->GameModes())
        return;
    auto data = std::make_shared<CGameModeDataCrateOpening>(crateReward->RewardId, ERegion::None, SCurrency(),
                                                            Callback<ERegion>(), true, false);
    data->SetShowcaseOnly(false);
    parentPack->GameModes()->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

void CSpecialRewardPackDay::AnimateCrate(Action onComplete) {
    // Without a visible crate, onComplete is dropped uncalled. OnClaimButton applies the same
    // alpha test before OnClaim locks the input, so a day without a crate has no lock waiting for
    // that callback.
    if (crateCG->Alpha() <= 0)
        return;
    // The eye waits one second and then fades for 0.2, so it is gone after 1.2 seconds, while the
    // crate's own animation runs beside it.
    Sequence(Owner()).AppendInterval(1).Append(Tweens::FadeTo(*crateEyeCG, 0, 0.2f));
    crateReward->AnimateClaim(1, std::move(onComplete));
}

void CSpecialRewardPackDay::OnDestroy() {
    // The buttons may go before the day in the same teardown.
    for (const Ref<Button>* button : {&claimButton, &countdownButton, &crateEyeButton})
        if (*button)
            (*button)->Clicked.RemoveAllOf(*this);
    // The marker is handed back with Recycle rather than left on a dying holder, and the pointer
    // is cleared so that it is not used again.
    if (marker)
        marker->Recycle();
    marker = nullptr;
}

// --- the card

void CSpecialRewardPack::Construct(CPlayerDataStoreManager& storeManager, CPlayerDataProgressManager& progressManager,
                                   CGameModeManager* gameModeManager, CMainMenu* mainMenu) {
    // The store and the progress are required. The game modes and the HUD may be null, and each
    // use of them is guarded.
    store = &storeManager;
    progress = &progressManager;
    gameModes = gameModeManager;
    hud = mainMenu;
}

RectTransform& CSpecialRewardPack::GetBuyButtonRectTransform(EProductId productId) {
    const CDataSpecialOfferPack* pack = store->GetPack(id);
    // After a claim of index 0 this finds day 1. Without a pack it looks for the first day, and
    // once the last day is claimed no index matches and the base's button is used.
    const int onTurn = pack ? pack->ClaimedIndex.LocalValue + 1 : 0;
    for (const Ref<CSpecialRewardPackDay>& day : days)
        if (day->Index() == onTurn)
            return day->GetClaimButtonRectTransform();
    return CShopMenuSpecialOfferItemBase::GetBuyButtonRectTransform(productId);
}

void CSpecialRewardPack::Init(CShopMenuSpecialOffersContent& content) {
    // The days are set up before the base, so whatever the base's Init triggers finds them with
    // their card, groups and positions in place.
    for (size_t day = 0; day < days.size(); ++day)
        days[day]->Init(id, static_cast<int>(day), *this);
    CShopMenuSpecialOfferItemBase::Init(content);
}

void CSpecialRewardPack::SetActive(bool state) {
    CShopMenuSpecialOfferItemBase::SetActive(state);
    for (const Ref<CSpecialRewardPackDay>& day : days)
        day->SetActive(state);
    isActive = state;
}

bool CSpecialRewardPack::ShouldBeVisible() const {
    return store->IsRewardPackShown(id);
}

bool CSpecialRewardPack::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    // The store comes from the content and not from the member, so this answer does not depend on
    // Construct having run on this object.
    return content.StoreManager().IsRewardPackShown(id);
}

void CSpecialRewardPack::Set(bool animate) {
    // Refreshes are ignored while the crate opening is awaited; one in between would redraw the
    // claimed day under its flying crate.
    if (!Owner().IsActive() || waitingForSpin)
        return;
    for (const Ref<CSpecialRewardPackDay>& day : days)
        day->Set(animate);
    CShopMenuSpecialOfferItemBase::Set(animate);
}

int CSpecialRewardPack::GetSortingOrder() const {
    const CDataSpecialOfferPack* pack = store->GetPack(id);
    return pack ? pack->SortingOrder : CShopMenuSpecialOfferItemBase::GetSortingOrder();
}

void CSpecialRewardPack::OnClaim(const CCurrencyParticleSources& sources, bool withCrate) {
    // The flag stops refreshes and the days' buttons, the lock holds input on the HUD, and the
    // listener waits for the mode change that ends the wait.
    if (withCrate) {
        waitingForSpin = true;
        if (hud)
            hud->InputBlocker().AddLock(inputLocker);
        ListenToGameModes(true);
    }
    std::vector<ECurrency> claimed;
    for (const auto& [currency, source] : sources)
        claimed.push_back(currency);
    if (!store->ClaimRewardPackDay(id, sources, {this, &CSpecialRewardPack::ValidateClaim})) {
        // Not ready after all: nothing was claimed, and nothing waits.
        waitingForSpin = false;
        if (hud)
            hud->InputBlocker().RemoveLock(inputLocker);
        ListenToGameModes(false);
        // Brings back the claim button that OnClaimButton hid, if the day is still claimable. It
        // works only after waitingForSpin is cleared, as Set returns early otherwise.
        Set(false);
        return;
    }
    for (const ECurrency currency : claimed)
        PlayClaimSound(currency);
    AnimateClaim();
    waitingForClaim = true;
    // A day with a crate keeps its look until the crate opening, as its crate flies off; the others show the claim.
    Set(true);
}

void CSpecialRewardPack::AnimateClaim() {
    Owner().SetAsLastSibling();
    const CDataSpecialOfferPack* pack = store->GetPack(id);
    if (!pack)
        return;
    // Looks for the day that ClaimedIndex names now, so it has to run after the store has taken
    // the claim; before that it would find the previous day.
    for (const Ref<CSpecialRewardPackDay>& day : days)
        if (day->Index() == pack->ClaimedIndex.LocalValue)
            day->AnimateCrate({this, &CSpecialRewardPack::OnCrateAnimationComplete});
}

void CSpecialRewardPack::OnCrateAnimationComplete() {
    // The waiting screen is needed only if the claim's answer is still outstanding when the crate
    // has flown off. The input lock goes in either case.
    if (waitingForClaim) {
        if (CWaitingScreen* waiting = WaitingScreen()) {
            waiting->Show();
            waitingScreenActive = true;
        }
    }
    if (hud)
        hud->InputBlocker().RemoveLock(inputLocker);
}

void CSpecialRewardPack::ValidateClaim() {
    waitingForClaim = false;
    // With a crate pending, the day keeps its look; the answer only marks the claim as no longer
    // outstanding.
    if (!waitingForSpin)
        Set(false);
}

void CSpecialRewardPack::ListenToGameModes(bool state) {
    // Repeated calls with the same state do nothing, so the listener is never added twice and
    // cleaning up may always ask for false.
    if (!gameModes || state == listeningToModes)
        return;
    listeningToModes = state;
    if (state)
        gameModes->OnGameModeChange.AddListener(this, &CSpecialRewardPack::OnGameModeChange);
    else
        gameModes->OnGameModeChange.RemoveListener(this, &CSpecialRewardPack::OnGameModeChange);
}

void CSpecialRewardPack::OnGameModeChange(EGameMode mode) {
    // Other mode changes leave the wait untouched. On the crate opening the waiting screen goes
    // first, if this card had put it up.
    if (mode != EGameMode::CrateOpening || !waitingForSpin)
        return;
    if (waitingScreenActive) {
        if (CWaitingScreen* waiting = WaitingScreen())
            waiting->HideInstant();
        waitingScreenActive = false;
    }
    waitingForSpin = false;
    ListenToGameModes(false);
}

void CSpecialRewardPack::OnDestroy() {
    ListenToGameModes(false);
    // The lock and the waiting screen belong to objects outside the card and would stay in force
    // after it, so both are released here if the card still holds them.
    if (hud && hud->InputBlocker().HasLock(inputLocker))
        hud->InputBlocker().RemoveLock(inputLocker);
    if (waitingScreenActive)
        if (CWaitingScreen* waiting = WaitingScreen())
            waiting->HideInstant();
    CShopMenuSpecialOfferItemBase::OnDestroy();
}

}  // namespace Brinmoor
