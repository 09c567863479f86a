/*
 * Works out how far a player is past a pass track's normal tiers and drives the panel that shows
 * and claims the extra rewards there. ExtraRewardsState is plain arithmetic on the track and the
 * token count; Set feeds it from the adapter and the local token balance, then paints the texts,
 * buttons and picture. Set also stores the reward's id and whether it can be claimed, and the
 * click, the claim and the button's tween work from those stored values, so they are as fresh as
 * the last Set. Init must hand over the adapter before Set paints anything, and a finished claim
 * ends in Set again.
 */
#include "game/pass/ui/CTransportPassExtraRewards.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CTransportPassExtraRewardVisual)
DEFINE_COMPONENT(CTransportPassExtraRewards)

namespace {

// Null for an id the config does not define. Callers pass the result straight to dynamic_cast,
// which gives null for null, so an unknown reward matches none of their kinds.
const CRewardDataBase* RewardOf(ERewardId id) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    return rewards.IsRewardDefined(id) ? &rewards[id] : nullptr;
}

using OrvelEngine::TextOrEmpty;

// Without a game instance the sound is skipped and the claim that asked for it goes on.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

}  // namespace

SExtraRewardsState ExtraRewardsState(const SExtraRewardsTrack& track, int tokens) {
    SExtraRewardsState state;
    if (track.rewards.empty())
        return state;
    const int s = track.normalStep;
    const int e = track.extraStep;
    const int k = track.extraCount;
    const int index = track.claimed;
    // With 5 extra tiers, 0 to 4 claimed leave 5 to 1 rewards; 5 or more is completed with 0 left.
    state.completed = index >= k;
    state.left = state.completed ? 0 : k - index;
    // A list shorter than the count of extra tiers is read within its length.
    const int shown = std::clamp(state.completed ? k - 1 : index, 0, static_cast<int>(track.rewards.size()) - 1);
    state.reward = track.rewards[shown];
    // The first normal tier stands at zero tokens, so 30 tiers of 100 end at 29 * 100 = 2900.
    const int normalEnd = s * std::max(track.tiers - 1, 0);
    // Claims play no part here: with 5 extra tiers of 200 the skip is on offer from the track's
    // end until 2900 + 1000 = 3900 tokens.
    state.skippable = track.reachedEnd && tokens < normalEnd + k * e;
    // Capped at what the extra tiers hold: 3500 tokens give 600, and 4500 give 1000 rather than
    // 1600.
    const int past = std::clamp(tokens - normalEnd, 0, e * k);
    // The share of the next unclaimed tier. With 1 claimed and 600 past the end, 600 - 200 = 400
    // is cut to 200, a full tier, so it can be claimed.
    const int current = std::clamp(past - index * e, 0, e);
    state.claimable = track.reachedEnd && e > 0 && current == e && !state.completed;
    // Not cut to one tier: the same 400 gives 400 / 200 = 2 tiers waiting. A part-filled tier is
    // dropped by the integer division, and a claimed count ahead of the tokens gives 0.
    state.filled = e > 0 ? std::max(0, (past - index * e) / e) : 0;
    return state;
}

SExtraRewardsState ExtraRewardsState(const ITransportPassRewardsAdapter& pass, int tokens) {
    // The number of normal tiers is the length of the free rewards list.
    return ExtraRewardsState({.rewards = pass.ExtraRewards(),
                              .tiers = static_cast<int>(pass.GetFreeRewards().size()),
                              .normalStep = pass.NormalRewardStep(),
                              .extraStep = pass.ExtraRewardStep(),
                              .extraCount = pass.ExtraRewardsCount(),
                              .claimed = pass.GetClaimedExtraRewards(),
                              .reachedEnd = pass.HasReachedEnd()},
                             tokens);
}

void CTransportPassExtraRewardVisual::Set(ERewardId reward) {
    // The picture shown before stays as it is.
    if (reward == ERewardId::None)
        return;
    const CResources* const resources = CResources::Instance();
    const CRewardDataBase* const definition = RewardOf(reward);
    std::shared_ptr<Sprite> currency;
    std::shared_ptr<Sprite> vehicle;
    std::shared_ptr<Sprite> crate;
    // Emptied first, as only a currency writes an amount; a vehicle or crate would otherwise keep
    // the last currency's number.
    rewardAmount->SetText("");
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(definition)) {
        // A currency comes first: a constant reward that holds both shows its first currency and
        // no vehicle. A vehicle is shown only if there are no buildings either.
        if (!constant->reward.empty()) {
            const SCurrencyReward& first = constant->reward.front();
            const auto config = resources ? resources->Currencies().GetConfig(first.currency) : nullptr;
            currency = config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr;
            // Claim computes the amount with the same arguments, so that the number shown and the
            // number paid agree; change the two together.
            rewardAmount->SetText(
                fmt::format("x{}", first.GetCurrency(progress->HighestUnlockedRegion(), false).Value()));
        } else if (constant->buildings.empty() && !constant->vehicles.empty()) {
            const auto config =
                resources ? resources->Vehicles().GetConfig(constant->vehicles.front().vehicleId) : nullptr;
            vehicle = config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
        }
    } else if (dynamic_cast<const CRewardGenerated*>(definition)) {
        const auto config = resources ? resources->Crates().GetConfig(reward) : nullptr;
        crate = config ? config->CrateIcon() : nullptr;
    }
    const auto show = [](Image& image, OptionalRef<Image>& big, const std::shared_ptr<Sprite>& sprite) {
        image.Owner().SetActive(sprite != nullptr);
        image.SetSprite(sprite);
        if (big) {
            big->Owner().SetActive(sprite != nullptr);
            big->SetSprite(sprite);
        }
    };
    // All three kinds are set on each call, with null for those that do not apply, so the previous
    // reward's picture goes away.
    show(*currencyRewardIcon, currencyRewardBigIcon, currency);
    show(*vehicleIcon, vehicleBigIcon, vehicle);
    show(*crateIcon, crateBigIcon, crate);
}

void CTransportPassExtraRewards::Init(ITransportPassRewardsAdapter& adapter,
                                      std::function<void(RectTransform&)> skipAction) {
    // The adapter is kept by address and must outlive its use here. A second Init swaps the
    // adapter and the skip action without adding the click listeners twice.
    rewardsDataAdapter = &adapter;
    skipTierAction = std::move(skipAction);
    if (!inited) {
        claimButton->Clicked.Add(this, &CTransportPassExtraRewards::OnClick);
        skipTierButton->Clicked.Add(this, &CTransportPassExtraRewards::OnSkipTierButton);
        claimButtonCG = &claimButton->Owner().Require<CanvasGroup>();
        claimButtonText = claimButton->Owner().GetInChildren<Text>(Search::IncludeInactive);
        claimButtonTween = claimButton->Owner().Get<OrvelEngine::CTweener>();
        skipTierCG = &skipTierButton->Owner().Require<CanvasGroup>();
        inited = true;
    }
    Set();
}

void CTransportPassExtraRewards::Dispose() {
    if (!inited)
        return;
    // Cleared so that a later Init binds the buttons anew and a second Dispose, such as the one
    // from OnDestroy, does nothing.
    inited = false;
    claimButton->Clicked.RemoveAllOf(*this);
    skipTierButton->Clicked.RemoveAllOf(*this);
}

void CTransportPassExtraRewards::Set() {
    // No adapter means Init has not run, and the button groups it looks up are still null.
    if (!rewardsDataAdapter)
        return;
    const ITransportPassRewardsAdapter& pass = *rewardsDataAdapter;
    if (pass.ExtraRewards().empty()) {
        SetEnableCanvas(*emptyCG, true);
        SetEnableCanvas(*normalCG, false);
        return;
    }
    SetEnableCanvas(*emptyCG, false);
    SetEnableCanvas(*normalCG, true);
    const int tokens = currencies->GetCurrencyAmount(pass.GetTokensType(), EPlayerDataType::Local);
    const SExtraRewardsState state = ExtraRewardsState(pass, tokens);
    requiredTokens->SetText(fmt::format("x{}", pass.ExtraRewardStep()));
    rewardsLeft->SetText(TextOrEmpty("TransportPassMenu.ExtraRewards.RewardsLeft", state.left));
    rewardId = state.reward;
    rewardVisual->Set(rewardId);
    skipTierPrice->SetText(fmt::format("{}", pass.ExtraTierUnlockHardCurrencyPrice()));
    SetEnableCanvas(*skipTierCG, state.skippable && pass.SellsTiers());
    if (!pass.HasReachedEnd()) {
        SetEnableCanvas(*claimButtonCG, false);
        SetEnableCanvas(*completedCG, false);
        claimable = false;
        locked = true;
        UpdateTween();
        return;
    }
    // The claim shows from the evaluation after the unlock on, as every change sets the panel twice.
    if (std::exchange(locked, false))
        return;
    claimable = state.claimable;
    // A claimable state has at least one filled tier, so one needs no number; two filled add "
    // (x2)" to the label.
    if (claimable && claimButtonText) {
        std::string label = TextOrEmpty("TransportPassMenu.Claim");
        if (state.filled >= 2)
            label += fmt::format(" (x{0})", state.filled);
        claimButtonText->SetText(label);
    }
    SetEnableCanvas(*claimButtonCG, claimable && !state.completed);
    SetEnableCanvas(*completedCG, state.completed);
    UpdateTween();
}

void CTransportPassExtraRewards::SetActive(bool state) {
    // Shows and hides nothing by itself; it only decides, together with claimable, whether the
    // claim button's tween may run.
    active = state;
    UpdateTween();
}

void CTransportPassExtraRewards::UpdateTween() {
    if (!claimButtonTween)
        return;
    if (active && claimable) {
        // Set comes here on each refresh, so a tween already running is left alone rather than
        // started over.
        if (!claimButtonTween->IsTweening())
            claimButtonTween->Tween();
    } else {
        claimButtonTween->Stop();
    }
}

void CTransportPassExtraRewards::OnClick() {
    if (!claimable)
        return;
    const CRewardDataBase* const reward = RewardOf(rewardId);
    // These open the crate mode first. The claim is made from its callback, with the region it
    // passes back, and nothing is claimed before that.
    if (dynamic_cast<const CRewardGeneratedVehicle*>(reward) || dynamic_cast<const CRewardGeneratedScrew*>(reward)) {
        gameModes->LoadGameMode(EGameMode::CrateOpening,
                                std::make_shared<CGameModeDataCrateOpening>(
                                    rewardId, ERegion::None, SCurrency{},
                                    Callback<ERegion>(this, [this](ERegion region) { Claim(region); }), true, false));
        return;
    }
    // The picture prefers a currency, but this test looks at the vehicles alone: a reward with
    // both opens the crate here, and Claim then adds the currency.
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(reward); constant && !constant->vehicles.empty()) {
        gameModes->LoadGameMode(EGameMode::CrateOpening,
                                std::make_shared<CGameModeDataCrateOpening>(
                                    constant->vehicles.front().vehicleId, progress->HighestUnlockedRegion(),
                                    Action(this, [this] { Claim(ERegion::None); }), true));
        return;
    }
    Claim(ERegion::None);
}

void CTransportPassExtraRewards::Claim(ERegion region) {
    ITransportPassRewardsAdapter& pass = *rewardsDataAdapter;
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(RewardOf(rewardId));
        constant && !constant->reward.empty()) {
        const SCurrencyReward& first = constant->reward.front();
        const int amount = first.GetCurrency(progress->HighestUnlockedRegion(), false).Value();
        if (first.currency == ECurrency::HardCurrency)
            PlaySound(EAudioSound::Bucks);
        else if (first.currency == ECurrency::SoftKey)
            PlaySound(EAudioSound::Keys);
        else if (first.currency == ECurrency::SoftCurrency)
            PlaySound(EAudioSound::Coins);
        // Plays on top of the currency's own sound, and alone for a currency that has none above.
        PlaySound(EAudioSound::KaChingCoins);
        currencies->AddCurrencyAmount(first.currency, amount,
                                      CParticleSource(&RectTransform::Of(rewardVisual->Owner())));
    }
    // The reward is read and its currency added before the claimed count is touched.
    // SyncClaimedExtra waits for ClaimReward's callback, where Set then picks the next reward.
    pass.AddClaimedExtra();
    pass.ClaimReward(std::nullopt, false, false, true, true, region, -1, {this, [this] {
                                                                              rewardsDataAdapter->SyncClaimedExtra();
                                                                              Set();
                                                                          }});
}

void CTransportPassExtraRewards::OnSkipTierButton() {
    // The price goes in as a function, so it is read from the adapter when the menu asks for it.
    // Confirming leads to the virtual OnSkipTier, which a derived panel can replace.
    menus->TryOpenHardCurrencyConfirmMenu(
        Action(this, [this] { OnSkipTier(); }),
        [this] { return static_cast<int32_t>(rewardsDataAdapter->ExtraTierUnlockHardCurrencyPrice()); }, {},
        "TransportPassMenu.SkipTierConfirmation");
}

void CTransportPassExtraRewards::OnSkipTier() {
    // The panel buys nothing itself: the action given to Init does the skip and gets the button's
    // rectangle. With no action nothing happens.
    if (skipTierAction)
        skipTierAction(RectTransform::Of(skipTierButton->Owner()));
}

}  // namespace Brinmoor
