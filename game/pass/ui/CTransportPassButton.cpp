/*
 * Shows the state of the transport pass on a HUD button and opens the pass on a tap. Construct
 * stores the managers and must run before Init, which subscribes to them; nearly every event leads
 * to Repaint, which derives the whole look afresh from the current data. The two free functions
 * hold the token arithmetic for the slider and the next tier. Dispose ends the subscriptions and
 * gives the marker back. The semaphore at the end is a separate two-light indicator.
 */
#include "game/pass/ui/CTransportPassButton.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CGameModeDataBase.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/ui/effects/CTextWave.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CTransportPassButton)
DEFINE_COMPONENT(CTransportPassSemafor)

namespace {

// Transparency alone would leave an unseen group catching taps, so input is switched together with
// the alpha.
void Show(CanvasGroup& group, bool state) {
    group.SetAlpha(state ? 1.f : 0.f);
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

using OrvelEngine::TextOrEmpty;

}  // namespace

// The first tier costs nothing, so the normal track ends after tiers - 1 steps, and extra steps
// are counted from there. With 5 tiers, step 10, extra step 20 and 3 extras, the track ends at 40:
// 23 tokens give 3 of 10 and a value of 0.3, 55 tokens give 15 of 20 and 0.75, and 100 reach the
// maximum. Both steps must be above zero, as they divide.
STransportPassButtonSlider TransportPassButtonSlider(int tokens, int tiers, int normalStep, int extraStep,
                                                     int extraCount) {
    STransportPassButtonSlider result;
    const int normalEnd = normalStep * std::max(tiers - 1, 0);
    const int counted = tokens < normalEnd ? tokens : tokens - normalEnd;
    result.step = tokens < normalEnd ? normalStep : extraStep;
    result.progress = counted % result.step;
    // Exactly on a boundary the next one is a full step ahead, so the bar starts empty: with step
    // 10, 20 tokens aim at 30 and give 0.
    const int nextBoundary =
        counted % result.step == 0 ? counted + result.step : (counted + result.step - 1) / result.step * result.step;
    result.maxReached = tokens >= normalEnd + extraCount * extraStep;
    // Past the last extra reward the remainder would start over, so the bar is pinned to full.
    if (result.maxReached) {
        result.progress = result.step;
        result.value = 1;
    } else {
        result.value = 1 - static_cast<float>(nextBoundary - counted) / static_cast<float>(result.step);
    }
    return result;
}

// The free first tier makes tier 2 the next one at 0 tokens. With step 10 and 5 tiers, 23 tokens
// give 4, and 40 would give 6 but is held at 5. The inner max keeps the upper bound from dropping
// below 1, which clamp requires.
int TransportPassNextTier(int tokens, int tiers, int normalStep) {
    return std::clamp(tokens / normalStep + 2, 1, std::max(tiers, 1));
}

void CTransportPassButton::Construct(CMainMenu& hud, CPlayerDataCurrencyManager& currencyManager,
                                     CPlayerDataTransportPassManager& pass, CPlayerDataChallengesManager& challenges,
                                     CPlayerDataProgressManager& progress, CPlayerDataRefreshUserManager& refresh,
                                     CGameModeManager& modes) {
    mainMenu = &hud;
    currencies = &currencyManager;
    transportPass = &pass;
    challengesManager = &challenges;
    progressManager = &progress;
    refreshManager = &refresh;
    gameModes = &modes;
}

void CTransportPassButton::Init() {
    uiElement = Owner().Get<CVariableUIElement>();
    button = &Owner().Require<Button>();
    // Removing the old listener first keeps a repeated Init from handling each tap twice; the
    // subscriptions below are stopped for the same reason.
    button->Clicked.RemoveAllOf(*this);
    button->Clicked.Add(this, &CTransportPassButton::OnClick);
    dailyChallenges.reserve(10);
    // Time already run out counts as 0, and without a translation the bare time is shown.
    countdown->Init(
        [](int64_t left) {
            const std::string time = SOrvelTimeSpan(std::max<int64_t>(left, 0)).GetTime();
            const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
            return translation ? translation->GetText("TransportPassMenu.SeasonEndsIn", time).value_or(time) : time;
        },
        {}, {});
    if (collectText)
        collectText->Init();
    if (buttonBackground)
        buttonBackground->Init();
    if (iconBackground)
        iconBackground->Init();
    listening.Stop();
    listening.Add(currencies->OnChangeSpecificOf(ECurrency::TransportToken), this,
                  [this](int, CParticleSource) { Repaint(); });
    listening.Add(transportPass->OnChange, this, [this] { Repaint(); });
    listening.Add(challengesManager->OnChallengeUpdated, this, [this] { Repaint(); });
    listening.Add(challengesManager->OnChallengeUnlockSeen, this, [this] { Repaint(); });
    listening.Add(progressManager->OnSeenLevelChanged, this, [this](int) { Repaint(); });
    listening.Add(refreshManager->OnNewDataLoaded, this, [this] { Repaint(); });
    listening.Add(gameModes->OnGameModeChange, this, [this](EGameMode) { Repaint(); });
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        listening.Add(translation->OnLanguageChanged, this,
                      [this](OrvelEngine::CTranslation&) { OnLanguageChanged(); });
    // Also does the first Repaint, so it comes after the countdown and the optional parts are
    // initialised.
    OnLanguageChanged();
}

void CTransportPassButton::Dispose() {
    listening.Stop();
    if (button)
        button->Clicked.RemoveAllOf(*this);
    // The member is emptied before the marker is recycled, so a second Dispose cannot recycle it
    // again.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

void CTransportPassButton::OnLanguageChanged() {
    if (collectText)
        collectText->SetText(TextOrEmpty("TransportPassButton.CollectReward"));
    Repaint();
}

// Without a variable UI element no mode hides the button.
bool CTransportPassButton::VisibleInMode() const {
    return !uiElement || uiElement->ShouldBeVisible(gameModes->ActiveGameMode());
}

bool CTransportPassButton::HasRewardReady() const {
    return transportPass->HasRewardReady() || challengesManager->HasChallengesToClaim(EChallengeType::Daily) ||
           challengesManager->HasChallengesToClaim(EChallengeType::Seasonal);
}

int CTransportPassButton::UnseenDailyChallenges() const {
    challengesManager->GetChallengesByType(EChallengeType::Daily, dailyChallenges);
    const auto unseen = std::ranges::count_if(
        dailyChallenges, [](const std::shared_ptr<CChallengeDataDecorator>& item) { return !item->IsChallengeSeen(); });
    // Drops the shared references to the challenges but keeps the vector's capacity for the next
    // count.
    dailyChallenges.clear();
    return static_cast<int>(unseen);
}

void CTransportPassButton::Repaint() {
    // 1. Below the pass's level the button is neither seen nor taken.
    const bool wasLocked = locked;
    locked = progressManager->Level() < CConfigStaticTransportPass::UnlockLevelTransportPass;
    // The last override is remembered, so the element is told only when the lock changes.
    if (uiElement && hiddenInModes != locked) {
        hiddenInModes = locked;
        uiElement->OverrideHide(locked);
    }
    // A locked button is hidden on each repaint, but an unlocked one is shown only at the moment
    // of unlocking; later repaints leave the holder alone.
    if (locked || wasLocked != locked)
        Show(*holderCG, !locked);
    button->SetInteractable(!locked);
    const bool visible = !locked && VisibleInMode();

    // 2. The season.
    const std::string season = fmt::format("{}", transportPass->SeasonId());
    if (seasonNumber->GetText() != season)
        seasonNumber->SetText(season);
    // A hidden button runs no countdown; the target time is set again whenever it is visible.
    if (visible) {
        countdown->SetTargetTime(transportPass->SeasonEndTime());
        countdown->SetEnabled(true);
        countdown->Owner().SetActive(true);
    } else {
        countdown->SetEnabled(false);
        countdown->Owner().SetActive(false);
    }

    // 3. and 4. Progress over the whole track and towards the next tier.
    const int tokens = currencies->GetCurrencyAmount(ECurrency::TransportToken, EPlayerDataType::Local);
    const int tiers = static_cast<int>(transportPass->GetFreeRewards().size());
    const int step = transportPass->NormalRewardStep();
    const int normalEnd = step * std::max(tiers - 1, 0);
    // A pass with one tier or none has a track of length 0 and counts as full, which also avoids
    // dividing by zero. With a track of 40, 23 tokens fill 0.575.
    if (totalProgress)
        totalProgress->SetFillAmount(normalEnd > 0 ? std::min(1.f, static_cast<float>(tokens) / normalEnd) : 1.f);
    const int next = TransportPassNextTier(tokens, tiers, step);
    if (next != shownNextTier) {
        shownNextTier = next;
        nextTier->SetText(fmt::format("{}", next));
    }
    // The tier number gives way to the key once the normal track is done.
    Show(*nextTierCG, tokens < normalEnd);
    Show(*keyCG, tokens >= normalEnd);

    // 5. The badge, 6. the look of something to collect, 7. the completed look.
    SetMarker(visible);
    const bool ready = visible && HasRewardReady();
    if (buttonBackground)
        buttonBackground->SetImage(ready ? 1 : 0);
    if (iconBackground)
        iconBackground->SetImage(ready ? 1 : 0);
    Show(*notReadyCG, !ready);
    Show(*collectCG, ready);
    if (glow)
        glow->SetColor(ready ? glowReady : glowNotReady);
    if (collectText)
        collectText->SetAnimationActive(ready);
    // The slider yields its place to the collect look, and its values are left stale until nothing
    // is ready any more.
    if (slider) {
        slider->Owner().SetActive(!ready && visible);
        if (!ready)
            SetSlider(tokens);
    }
    // Must follow the ready and not ready looks, since a completed pass overrides both.
    if (transportPass->IsCompleted(true)) {
        Show(*notReadyCG, false);
        Show(*collectCG, false);
        Show(*completedCG, true);
    } else {
        Show(*completedCG, false);
    }
}

void CTransportPassButton::SetSlider(int tokens) {
    const STransportPassButtonSlider state = TransportPassButtonSlider(
        tokens, static_cast<int>(transportPass->GetFreeRewards().size()), transportPass->NormalRewardStep(),
        transportPass->ExtraRewardStep(), transportPass->ExtraRewardsCount());
    // Set without notifying, so a repaint does not look like a change made by the player.
    slider->SetValueWithoutNotify(state.value);
    std::string text = fmt::format("{}/{}", state.progress, state.step);
    if (text != shownTokens) {
        tokenAmount->SetText(text);
        shownTokens = std::move(text);
    }
}

// Something to collect outranks unseen challenges: with a reward ready and 3 unseen the count is 1
// and the type critical, with none ready it is 3 and info. A hidden button counts 0. The callback
// holds visibility as it was at this call, so each Repaint has to pass a new one.
void CTransportPassButton::SetMarker(bool visible) {
    const bool critical = HasRewardReady();
    mainMenu->MarkerManager().SetMarker(
        [this, visible] {
            if (HasRewardReady())
                return visible ? 1 : 0;
            return visible ? UnseenDailyChallenges() : 0;
        },
        marker, *markerHolder, critical ? EUiMarkerType::Critical : EUiMarkerType::Info,
        EUiMarkerTextType::ExclamationMark);
}

void CTransportPassButton::OnClick() {
    if (locked)
        return;
    // Challenges go before rewards when both can be claimed, as the go-to request below carries a
    // single target.
    const bool challenges = challengesManager->HasChallengesToClaim(EChallengeType::Daily) ||
                            challengesManager->HasChallengesToClaim(EChallengeType::Seasonal);
    // The pass is a menu of the city: from the map, the tap goes into the city and opens it there once the city is
    // loaded, as the pass's go-to does; opened on the inactive city it would only hide the HUD.
    if (gameModes->ActiveGameMode() != EGameMode::City) {
        CGoToTransportPass request;
        if (challenges)
            request.SetCompleteChallenge();
        else if (transportPass->HasRewardReady())
            request.SetClaimReward(std::nullopt);
        std::shared_ptr<CGameModeDataBase> data = CGameModeDataBase::GetNew(EGameMode::City);
        // Without mode data the city still loads, only with no request to open the pass.
        if (data)
            data->SetGoToData(std::make_shared<const CGoToTransportPass>(std::move(request)));
        gameModes->LoadGameMode(EGameMode::City, std::move(data));
        return;
    }
    CMenuManagerCity* const city = mainMenu->MenuManagerCity();
    if (!city)
        return;
    city->Open<SOpenTransportPass>(challenges, transportPass->HasRewardReady());
}

// Both lights are set on each call, so exactly one shows: white leaves a picture its own colours
// and clear makes it invisible.
void CTransportPassSemafor::Set(bool green) {
    greenLight->SetColor(green ? Color::white : Color::clear);
    redLight->SetColor(green ? Color::clear : Color::white);
}

}  // namespace Brinmoor
