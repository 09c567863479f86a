// The free reward packs of the best-offer tab: what each day gives, when it can be claimed, and its claim, which the
// pack's card, the tests and the play bot make alike.

#include "engine/base/CDebug.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Rewards.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

namespace {

// Days count from 0: a pack with three entries in RewardIds knows days 0, 1 and 2. An unknown pack
// and a day below or past the list both give null, so callers need just one test. The pointer
// leads into the shared config and is not the caller's to free.
const CConfigSpecialRewardPackReward* DayConfig(ESpecialRewardPack id, int day) {
    const CConfigSpecialRewardPack* pack = CConfigStatic::Rewards().GetSpecialRewardPack(id);
    if (!pack || day < 0 || day >= static_cast<int>(pack->RewardIds.size()))
        return nullptr;
    return &pack->RewardIds[static_cast<size_t>(day)];
}

}  // namespace

// A day that the config does not know gives an empty content, not an error.
CPlayerDataStoreManager::SRewardPackDay CPlayerDataStoreManager::RewardPackDay(ESpecialRewardPack id, int day) const {
    SRewardPackDay content;
    const CConfigSpecialRewardPackReward* config = DayConfig(id, day);
    if (!config)
        return content;
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    for (const ERewardId reward : config->RewardIds) {
        // Checked before the lookup below, so that an id without a definition is passed over and
        // the day's other rewards still count.
        if (!rewards.IsRewardDefined(reward))
            continue;
        // The reward's class decides where it goes: constant rewards become currencies, scaled by
        // the highest region the player has unlocked, and a generated vehicle becomes the crate.
        // Other classes add nothing. There is one crate per day, so the last such reward in the
        // list stands.
        if (const auto* constant = dynamic_cast<const CRewardConstant*>(&rewards[reward])) {
            for (const SCurrencyReward& currency : constant->reward)
                content.currencies.push_back(currency.GetModifiedCurrency(progress->HighestUnlockedRegion(), true));
        } else if (dynamic_cast<const CRewardGeneratedVehicle*>(&rewards[reward])) {
            content.crate = reward;
        }
    }
    return content;
}

bool CPlayerDataStoreManager::IsRewardPackShown(ESpecialRewardPack id) const {
    const CDataSpecialOfferPack* pack = GetPack(id);
    // ClaimedIndex is the last claimed day, so the next one is the index plus 1. At 1, day 2 is
    // still to come and the pack shows; claiming it stores 2 and hides the pack.
    return pack && pack->LastGenerationTime > 0 && pack->ClaimedIndex.LocalValue <= 1;
}

// Days are claimed strictly in order: with ClaimedIndex at 0 only day 1 can be ready, and neither
// day 0 nor day 2 is.
bool CPlayerDataStoreManager::IsRewardPackDayReady(ESpecialRewardPack id, int day) const {
    const CDataSpecialOfferPack* pack = GetPack(id);
    return pack && pack->LastGenerationTime > 0 && TimeToClaimSpecialPack(id) < 1 &&
           day == pack->ClaimedIndex.LocalValue + 1 && DayConfig(id, day) != nullptr;
}

CDataSpecialOfferPack* CPlayerDataStoreManager::FindPack(ESpecialRewardPack id) {
    auto& packs = data->SpecialOfferPacks.Collection;
    const auto pack = std::ranges::find(packs, id, &CDataSpecialOfferPack::Id);
    return pack == packs.end() ? nullptr : &*pack;
}

// True means that the claim was made locally and sent, not that the server has agreed; `onAnswer`
// tells of that later.
bool CPlayerDataStoreManager::ClaimRewardPackDay(ESpecialRewardPack id, const CCurrencyParticleSources& sources,
                                                 Platform::Action onAnswer) {
    CDataSpecialOfferPack* pack = FindPack(id);
    if (!pack || !IsRewardPackDayReady(id, pack->ClaimedIndex.LocalValue + 1))
        return false;
    const int day = pack->ClaimedIndex.LocalValue + 1;
    const SRewardPackDay content = RewardPackDay(id, day);
    // Only the local copy moves here. The server's copy follows in OnRewardPackClaimed, so the two
    // differ while the request is under way.
    pack->ClaimedIndex.LocalValue = day;
    CHitClaimSpecialRewardPackRequest request;
    request.PackId = id;
    request.Region = ERegion::None;
    pack->LastClaimTime = Now();
    if (currencies)
        for (const SCurrency& currency : content.currencies) {
            // A currency that the caller gave no source for is still added, with a default source.
            const auto source = sources.find(currency.Id);
            currencies->AddCurrencyAmount(currency, source != sources.end() ? source->second : CParticleSource());
        }
    if (queuedRewards)
        queuedRewards->InsertDelay(2);
    // Listeners run after the index, claim time and currencies have changed, so they already read
    // the claimed state without waiting for the server.
    OnSpecialOffersChanged.Invoke();
    hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this, onAnswer](const CHitClaimSpecialRewardPackResponse& response) {
                              OnRewardPackClaimed(response, onAnswer);
                          }})
        .Go();
    return true;
}

void CPlayerDataStoreManager::OnRewardPackClaimed(const CHitClaimSpecialRewardPackResponse& response,
                                                  Platform::Action onAnswer) {
    // Looked up again by the answer's id, as a pointer kept since the claim could have outlived
    // the collection's element.
    CDataSpecialOfferPack* pack = FindPack(response.PackId);
    if (pack)
        pack->ClaimedIndex.ServerValue = response.ClaimedIndex;
    // The delta and the pity counters come with the reward queue's part of the answer, which opens the day's crate.
    if (queuedRewards && !queuedRewards->HandlePurchase(response, true))
        return;
    // Analytics count days from 1, so index 0 is reported as "1". This and `onAnswer` are reached
    // only if the reward queue took the answer, or if there is no queue.
    const std::string day = std::to_string(response.ClaimedIndex + 1);
    if (response.PackId == ESpecialRewardPack::WelcomeBack)
        CAnalytics::WelcomeBackPackClaim(day);
    else if (response.PackId == ESpecialRewardPack::LuckyDay)
        CAnalytics::LuckyDayPackClaim(day);
    onAnswer();
}

}  // namespace Brinmoor
