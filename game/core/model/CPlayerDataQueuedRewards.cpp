/*
 * Keeps the player's queue of rewards in step with the server and shows them one after another.
 * Server answers are first synced into the queue data, then ProcessNext picks the next reward,
 * which is shown or credited, confirmed to the server, and dropped when the answer to the
 * confirmation arrives; that answer calls ProcessNext again. A claim that comes during a delay or
 * a screen load is put off and retried later. Input may be locked while the queue runs, and the
 * lock is lifted when the queue is empty or stops on an error. Construct must run before
 * Initialize, which waits for the first finished load.
 */
#include "game/core/model/CPlayerDataQueuedRewards.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::EHit;
using ServerData::ERewardVisualId;

namespace {

std::vector<ServerData::CSpecialItem> SpecialItemsOf(const ServerData::CPlayerQueuedRewardDto& dto) {
    std::vector<ServerData::CSpecialItem> items;
    for (const ServerData::CPlayerSpecialItemRewardDto& item : dto.SpecialItems) {
        // The reference stays valid through the inner loop, because items grows again only in the
        // next round.
        ServerData::CSpecialItem& special = items.emplace_back();
        special.Size = item.Size;
        for (const ServerData::CPlayerSpecialItemMaterialDto& material : item.Materials)
            special.Materials.push_back({.MaterialId = material.MaterialId, .Count = material.Count});
    }
    return items;
}

}  // namespace

// IsConfirmed is not taken from the dto: the confirmation is known only on this side, which is why
// SyncQueue takes care not to replace a reward it already holds.
CPlayerQueuedReward::CPlayerQueuedReward(const ServerData::CPlayerQueuedRewardDto& dto)
    : CurrencyRewards(dto.CurrencyRewards),
      DispatchersRewards(dto.DispatchersRewards),
      CurrencyCompensation(dto.CurrencyCompensation),
      Vehicle(dto.Vehicle),
      RewardVisual(dto.RewardVisual),
      Region(dto.Region),
      ScrewSize(dto.ScrewSize),
      SourceReward(dto.SourceReward),
      SourceProduct(dto.SourceProduct),
      SpecialItems(SpecialItemsOf(dto)),
      Guid(dto.Guid) {}

// Without a revealed reward in the dto QueuedReward stays null, which ProcessNext reads as nothing
// to claim yet.
CPlayerDataQueuedRewards::CPlayerDataQueuedRewards(const ServerData::CPlayerQueuedRewardsDto& dto) {
    if (dto.QueuedReward)
        QueuedReward = std::make_shared<CPlayerQueuedReward>(*dto.QueuedReward);
    RewardsInQueue = dto.RewardsInQueue;
    Sync(dto.DynamicRewardsInQueue);
}

// Builds the list anew from the answer, so the objects change even for rewards that were listed
// before. A retry that waits with an older object keeps it alive through its own shared_ptr.
void CPlayerDataQueuedRewards::Sync(std::span<const ServerData::CPlayerQueuedRewardDynamicDto> dynamicRewards) {
    DynamicRewards.clear();
    for (const ServerData::CPlayerQueuedRewardDynamicDto& reward : dynamicRewards)
        DynamicRewards.push_back(std::make_shared<CPlayerDataQueuedDynamicReward>(reward));
}

// With reward A held, an answer that lists A or no reward at all leaves A in place, and one that
// lists B replaces it. The two queue lists are taken from the answer in each case.
void CPlayerDataQueuedRewards::SyncQueue(const ServerData::CPlayerQueuedRewardsDto& dto) {
    // The reward held already stays, with its confirmation: an answer that the server made before it heard of the
    // confirmation still lists it, and taking it anew would grant it and confirm it twice.
    if (dto.QueuedReward && (!QueuedReward || QueuedReward->Guid != dto.QueuedReward->Guid))
        QueuedReward = std::make_shared<CPlayerQueuedReward>(*dto.QueuedReward);
    RewardsInQueue = dto.RewardsInQueue;
    Sync(dto.DynamicRewardsInQueue);
}

// A null response or one without queue data leaves everything as it was.
void CPlayerDataQueuedRewards::Sync(const ServerData::CHitPurchaseResponseBase* response) {
    if (response && response->QueuedRewards)
        SyncQueue(*response->QueuedRewards);
}

// The confirmed reward is dropped even if the answer has no queue data. Only the two lists are
// taken from the answer, not a revealed reward, so ProcessNext goes on with a dynamic reward or
// asks for the next one.
void CPlayerDataQueuedRewards::Sync(const ServerData::CRewardSeenResponse& response) {
    QueuedReward.reset();
    if (response.QueuedRewards) {
        RewardsInQueue = response.QueuedRewards->RewardsInQueue;
        Sync(response.QueuedRewards->DynamicRewardsInQueue);
    }
}

void CPlayerDataQueuedRewards::Sync(const ServerData::CClaimQueuedRewardResponse& response) {
    if (response.QueuedRewards)
        SyncQueue(*response.QueuedRewards);
}

// Keeps plain pointers, so the collaborators must outlive the manager. The last four may be null
// and are tested before each use; the others are used without a test.
void CPlayerDataQueuedRewardsManager::Construct(SCollaborators with) {
    hits = &with.hits;
    currencies = &with.currencies;
    modifiedDataHandler = &with.modifiedDataHandler;
    progress = &with.progress;
    screens = &with.screens;
    timer = &with.timer;
    challenges = with.challenges;
    storyProgression = with.storyProgression;
    purchasing = with.purchasing;
    rewardPeers = with.rewardPeers;
}

// The purchase events are not listened to yet; that waits for the first call of OnLoadingDone.
void CPlayerDataQueuedRewardsManager::Initialize() {
    screens->LoadingDone().AddListener(this, &CPlayerDataQueuedRewardsManager::OnLoadingDone);
}

void CPlayerDataQueuedRewardsManager::OnLoadingDone() {
    // The list is emptied before the retries run, since a retry can reach MustWait again and add
    // to afterLoading while this loop is going.
    const auto parked = std::exchange(afterLoading, {});
    for (const auto& [guid, retry] : parked)
        retry();
    // Later loads only run their parked retries; what follows happens once.
    if (std::exchange(started, true))
        return;
    // Payments of earlier runs are granted only now, when their rewards can be shown.
    if (purchasing) {
        purchasing->PurchaseValidatedEvent().AddListener(this, &CPlayerDataQueuedRewardsManager::OnPurchaseValidated);
        purchasing->UnresolvedPurchaseProcessedEvent().AddListener(
            this, &CPlayerDataQueuedRewardsManager::OnUnresolvedPurchaseProcessed);
        // Comes after the listeners are in place, so that no event raised by the unlocking is
        // missed.
        purchasing->SetPurchaseResolvingLocked(false);
    }
    if (parked.empty())  // else what they show goes on from its confirmation
        ProcessNext();
}

// The flag set by OnUnresolvedPurchaseProcessed picks the way: with it the grant is credited here,
// without it the answer is handled like any other purchase and the queue goes on.
void CPlayerDataQueuedRewardsManager::OnPurchaseValidated(const ServerData::CValidatePurchaseResponse& response) {
    if (nextWithoutBuyer)
        CreditUnboughtGrant(response);
    else
        HandleAnswer(response, &response, true);
}

void CPlayerDataQueuedRewardsManager::OnUnresolvedPurchaseProcessed() {
    nextWithoutBuyer = true;
    screens->ShowPendingPurchaseDialog();
}

// Credits a validated payment for which OnUnresolvedPurchaseProcessed was called before. For a
// currency that the server held at 100 before the answer and holds at 150 after it, 50 is added.
void CPlayerDataQueuedRewardsManager::CreditUnboughtGrant(const ServerData::CValidatePurchaseResponse& response) {
    // What the server held before the grant: the difference is the grant, whatever the player's copy predicts of
    // requests still under way.
    std::map<ServerData::ECurrency, int> before;
    // Must be read before HandleAnswer, which applies the modified data and so moves the remote
    // amounts. Only currencies named in the answer are compared, and one listed twice is kept
    // once.
    if (response.ModifiedData)
        for (const ServerData::SCurrency& currency : response.ModifiedData->NewCurrencyVal)
            before.try_emplace(currency.Id, currencies->GetCurrencyAmount(currency.Id, EPlayerDataType::Remote));
    // The flag is still set during this call, because HandleAnswer passes it on to rewardPeers. It
    // is cleared afterwards even when the data was refused, so that it counts for one answer only.
    // The queue is held back here until the currencies are added.
    const bool applied = HandleAnswer(response, &response, false);
    nextWithoutBuyer = false;
    if (!applied)
        return;
    for (const auto& [currency, held] : before)
        currencies->AddCurrencyAmount(currency, currencies->GetCurrencyAmount(currency, EPlayerDataType::Remote) - held,
                                      {});
    ProcessNext();
}

// One queued reward without a delay leaves input free; two queued rewards, or a delay still
// running, lock it.
void CPlayerDataQueuedRewardsManager::LockInputIfNeeded() {
    if (data->RewardsInQueue.size() > 1 || delayEnd > timer->Now())
        screens->AddInputLock(inputLockId);
}

// Lifts the lock, as no further step would do so and the player would be left without input.
void CPlayerDataQueuedRewardsManager::Stop(std::string_view why) {
    Platform::Log::Error("The reward queue stops: {0}", why);
    screens->RemoveInputLock(inputLockId);
}

// Takes the revealed reward first, then the dynamic ones, and asks the server to reveal one only
// when neither is there and the queue still lists something. If the held reward is already
// confirmed, ClaimReward returns at once and the queue goes on with the answer to that
// confirmation.
void CPlayerDataQueuedRewardsManager::ProcessNext() {
    if (data->QueuedReward) {
        LockInputIfNeeded();
        ClaimReward(data->QueuedReward);
    } else if (!data->DynamicRewards.empty()) {
        LockInputIfNeeded();
        ClaimDynamicReward(data->DynamicRewards.front());
    } else if (data->RewardsInQueue.empty()) {
        screens->RemoveInputLock(inputLockId);
    } else {
        LockInputIfNeeded();
        hits->Hit(ServerData::CClaimQueuedRewardRequest{.DoCheckDataConsistencyBeforeResponseArrived = false}, false)
            .SuccessCallback({this, &CPlayerDataQueuedRewardsManager::OnClaimQueuedResponse})
            .Go();
    }
}

// A revealed reward is claimed directly. Otherwise ProcessNext is called only if it has a dynamic
// reward to show or an empty queue to close, as it would send the same request in the remaining
// case.
void CPlayerDataQueuedRewardsManager::OnClaimQueuedResponse(const ServerData::CClaimQueuedRewardResponse& response) {
    data->Sync(response);
    if (data->QueuedReward)
        ClaimReward(data->QueuedReward);
    else if (!data->DynamicRewards.empty() || data->RewardsInQueue.empty())
        ProcessNext();
    else
        Stop("the server revealed nothing of a queue that is not empty");  // asking again would loop for ever
}

// True means that retry has been taken over and the caller must do nothing more. The retry calls
// the claim method again and so passes this test anew: one that waited out a delay may then be
// parked for a load.
bool CPlayerDataQueuedRewardsManager::MustWait(const std::string& guid, Platform::Action retry) {
    const float now = timer->Now();
    // With delayEnd at 12.5 and the time at 10, the retry runs after 2.5 seconds.
    if (delayEnd > now) {
        timer->AddTimer(std::move(retry), delayEnd - now, false);
        return true;
    }
    if (screens->IsLoading()) {
        // A crate opening would be dropped in the middle of a switch.
        const auto same = std::ranges::find(afterLoading, guid, &std::pair<std::string, Platform::Action>::first);
        if (same != afterLoading.end())
            same->second = std::move(retry);
        else
            afterLoading.emplace_back(guid, std::move(retry));
        return true;
    }
    delayEnd = 0;
    return false;
}

// Does nothing for null or for a reward already confirmed, so repeated calls from ProcessNext do
// no harm while the confirmation is under way. The retry holds the shared_ptr, which keeps the
// reward alive if the queue data changes meanwhile.
void CPlayerDataQueuedRewardsManager::ClaimReward(std::shared_ptr<CPlayerQueuedReward> reward,
                                                  CCurrencyParticleSources sourceTransform) {
    if (!reward || reward->IsConfirmed)
        return;
    if (MustWait(reward->Guid, {this, [this, reward, sourceTransform] { ClaimReward(reward, sourceTransform); }}))
        return;
    switch (reward->RewardVisual) {
    case ERewardVisualId::Crate:
        // An opening already on screen is told of the reward instead of being loaded a second
        // time. The reward is not confirmed here, only handed over.
        if (screens->IsCrateOpeningActive())
            screens->SignalQueuedReward(reward);
        else
            screens->LoadCrateOpening(reward, GetRewardRegion(*reward));
        return;
    // There is no screen to wait for, so the currency is credited and the reward confirmed in one
    // go. Without a source of its own the particles start from the places kept by SetLastSource.
    case ERewardVisualId::CurrencyGain:
        AddCurrency(*reward, sourceTransform.empty() ? lastSourceTransform : sourceTransform);
        ConfirmReward(reward);
        return;
    default: Stop(fmt::format("reward {0} has no way to be shown ({1})", reward->Guid, reward->RewardVisual));
    }
}

// Dynamic rewards have no confirmation here. The entry stays at the front of DynamicRewards until
// a later answer brings a new list.
void CPlayerDataQueuedRewardsManager::ClaimDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
    if (!reward || MustWait(reward->Guid, {this, [this, reward] { ClaimDynamicReward(reward); }}))
        return;
    if (screens->IsCrateOpeningActive())
        screens->SignalQueuedDynamicReward(reward);
    else
        screens->LoadCrateOpening(reward);
}

// Adds each currency once, with its reward and compensation summed: 50 as reward and 20 as
// compensation give a single addition of 70. The sums are copies, so the reward keeps its own
// amounts.
void CPlayerDataQueuedRewardsManager::AddCurrency(const CPlayerQueuedReward& reward,
                                                  const CCurrencyParticleSources& source) {
    std::vector<ServerData::SCurrency> sums;
    for (const auto* list : {&reward.CurrencyRewards, &reward.CurrencyCompensation})
        for (const ServerData::SCurrency& currency : *list) {
            const auto sum = std::ranges::find(sums, currency.Id, &ServerData::SCurrency::Id);
            if (sum == sums.end())
                sums.push_back(currency);
            else
                sum->Value += currency.Value;
        }
    for (const ServerData::SCurrency& sum : sums) {
        // A currency without a known place gets a default CParticleSource and is credited all the
        // same.
        const auto from = source.find(sum.Id);
        currencies->AddCurrencyAmount(sum, from == source.end() ? CParticleSource() : from->second);
    }
}

// Counts the progress for the opened box, then tells the server that the reward was seen. It must
// be called once per reward and not with null: the pointer is used untested, and each call counts
// and sends again.
void CPlayerDataQueuedRewardsManager::ConfirmReward(std::shared_ptr<CPlayerQueuedReward> reward) {
    using ServerData::EChallengeId;
    using ServerData::EStoryProgressionRequirement;
    const auto& rewards = ServerData::CConfigStatic::Rewards();
    const auto challenge = [this](EChallengeId id) {
        if (challenges)
            challenges->AddChallengeProgress(id, 1);
    };
    const auto story = [this](EStoryProgressionRequirement requirement) {
        if (storyProgression)
            storyProgression->AddRequirementProgress(requirement, 1);
    };
    // The tests do not exclude each other: a box found in both VehicleBoxes and BasicVehicleBoxes
    // counts for the challenges of both.
    if (rewards.VehicleBoxes.Contains(reward->SourceReward)) {
        challenge(EChallengeId::OpenVehicleCrate);
        if (reward->RewardVisual == ERewardVisualId::Crate && reward->Region != progress->HighestUnlockedRegion())
            story(EStoryProgressionRequirement::OpenCrateFromPreviousRegion);
    }
    if (rewards.BasicVehicleBoxes.Contains(reward->SourceReward)) {
        challenge(EChallengeId::OpenBasicVehicleBox);
        story(EStoryProgressionRequirement::OpenVehicleBox);
    }
    if (rewards.ScrewBoxes.Contains(reward->SourceReward))
        challenge(EChallengeId::OpenAnyBoxOfScrews);
    if (reward->SourceReward == ServerData::ERewardId::SpecialItemBox)
        story(EStoryProgressionRequirement::OpenSpecialItemBox);
    // Set before the request goes out, so that a ClaimReward during the wait for the answer does
    // not show or credit the reward again.
    reward->IsConfirmed = true;
    hits->Hit(ServerData::CRewardSeenRequest{.RewardGuid = reward->Guid}, false)
        .SuccessCallback({this, &CPlayerDataQueuedRewardsManager::OnServerRewardSeenResponse})
        .Go();
    // RewardsInQueue is still as the last answer left it, so a single entry is taken to be the
    // reward just confirmed. The crate opening thus learns of the end without waiting for the
    // server.
    if (data->RewardsInQueue.size() == 1 && data->DynamicRewards.empty() && screens->IsCrateOpeningActive())
        screens->SignalRewardsQueueEmpty();
}

// Drops the confirmed reward first, then applies its modified data, and only then moves on. When
// the data is refused the queue stops, and neither the vehicles nor the next reward are handled.
void CPlayerDataQueuedRewardsManager::OnServerRewardSeenResponse(const ServerData::CRewardSeenResponse& response) {
    data->Sync(response);
    if (!modifiedDataHandler->SyncData(response.ModifiedDataDto)) {
        Stop("the reward's modified data was refused");
        return;
    }
    if (rewardPeers && response.ModifiedDataDto)
        rewardPeers->TakeVehicles(response.ModifiedDataDto->Vehicles.Collection);
    ProcessNext();
}

// For purchases that are not in-app payments: the null leaves out the payment steps of
// HandleAnswer. False means that the modified data was refused and the queue stopped.
bool CPlayerDataQueuedRewardsManager::HandlePurchase(const ServerData::CHitPurchaseResponseBase& pResponse,
                                                     bool pProcessNext) {
    return HandleAnswer(pResponse, nullptr, pProcessNext);
}

// Shared by all purchase answers; inApp is null or points to the same answer as pResponse. The
// queue data is synced first and ProcessNext comes last, so the next reward is shown only after
// the modified data was accepted.
bool CPlayerDataQueuedRewardsManager::HandleAnswer(const ServerData::CHitPurchaseResponseBase& pResponse,
                                                   const ServerData::CValidatePurchaseResponse* inApp,
                                                   bool pProcessNext) {
    data->Sync(&pResponse);
    if (inApp && rewardPeers)
        rewardPeers->SyncInAppPurchase(*inApp, nextWithoutBuyer);
    // Region and level are read before SyncData applies the modified data of this answer.
    if (inApp && inApp->ProductData)
        CAnalytics::SpendRealMoney({.ProductId = inApp->ProductData->ProductId,
                                    .SpendMoneySource = inApp->ProductData->SpendMoneySource,
                                    .Region = progress->HighestUnlockedRegion(),
                                    .PlayerLevel = progress->Level()});
    if (rewardPeers)
        rewardPeers->SyncPityGacha(pResponse.PityGachaInfo.get());
    if (!modifiedDataHandler->SyncData(pResponse.ModifiedData)) {
        Stop("the purchase's modified data was refused");
        return false;
    }
    LogCrateOpening(pResponse);
    // A caller that passes false has to call ProcessNext itself. The kept particle places are
    // cleared then, so a later reward does not start from them.
    if (pProcessNext)
        ProcessNext();
    else
        lastSourceTransform = {};
    return true;
}

// Replaces a running delay and does not add to it: 3 seconds asked for at time 10 set the end to
// 13, whatever it was before. A retry checks the end again when its timer fires, so a longer delay
// set meanwhile still holds it back.
void CPlayerDataQueuedRewardsManager::InsertDelay(float pSeconds) {
    delayEnd = timer->Now() + pSeconds;
}

// Merges into the kept places: a currency not named in pPositions keeps its earlier one.
void CPlayerDataQueuedRewardsManager::SetLastSource(const CCurrencyParticleSources& pPositions) {
    for (const auto& [currency, source] : pPositions)
        lastSourceTransform[currency] = source;
}

void CPlayerDataQueuedRewardsManager::LogCrateOpening(const ServerData::CHitPurchaseResponseBase& response) {
    // Read from the answer and not from the queue data, since SyncQueue may have kept another
    // object there or an earlier reward.
    const ServerData::CPlayerQueuedRewardDto* revealed =
        response.QueuedRewards ? response.QueuedRewards->QueuedReward.get() : nullptr;
    const EOpenCrateSource source = GetCrateSource(&response);
    if (!revealed || source == EOpenCrateSource::None || revealed->RewardVisual != ERewardVisualId::Crate)
        return;
    const CPlayerQueuedReward reward(*revealed);
    CAnalytics::OpenCrate(reward.SourceReward, source, GetRewardRegion(reward));
}

// None means that LogCrateOpening writes nothing, which is so for each kind of answer not listed
// here.
EOpenCrateSource
CPlayerDataQueuedRewardsManager::GetCrateSource(const ServerData::CHitPurchaseResponseBase* response) const {
    if (!response)
        return EOpenCrateSource::None;
    switch (response->Hit) {
    case EHit::ValidatePurchaseResponse: return EOpenCrateSource::ShopVehicles;
    case EHit::ClaimDailyDealResponse: return EOpenCrateSource::ShopDailyDeals;
    case EHit::ClaimStoryProgressionTaskResponse: return EOpenCrateSource::StoryProgression;
    case EHit::ClaimTransportPassRewardResponse: return EOpenCrateSource::TransportPass;
    case EHit::BuyFromLeagueShopResponse: return EOpenCrateSource::LeagueShop;
    case EHit::ClaimEventTransportPassResponse: return EOpenCrateSource::EventPass;
    case EHit::ClaimDynamicRewardResponse: {
        const ServerData::CPlayerQueuedRewardDto* revealed =
            response->QueuedRewards ? response->QueuedRewards->QueuedReward.get() : nullptr;
        // A claimed dynamic reward counts only if its product is a special offer. Without
        // rewardPeers this cannot be told, and the result is None.
        return revealed && rewardPeers && rewardPeers->IsSpecialOffer(revealed->SourceProduct)
                   ? EOpenCrateSource::SpecialOffer
                   : EOpenCrateSource::None;
    }
    default: return EOpenCrateSource::None;
    }
}

// The region set on the product wins over the reward's own. With no product, an unknown one, or
// one whose overrideRegion is None, the reward's region is used.
ServerData::ERegion CPlayerDataQueuedRewardsManager::GetRewardRegion(const CPlayerQueuedReward& reward) {
    if (reward.SourceProduct == ServerData::EProductId::None)
        return reward.Region;
    const auto* product =
        ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductStore>(reward.SourceProduct);
    if (product && product->overrideRegion != ServerData::ERegion::None)
        return product->overrideRegion;
    return reward.Region;
}

// Takes back the listeners set in Initialize and OnLoadingDone and drops the parked retries, which
// hold this manager and their rewards. The screens pointer is used untested, so Construct must
// have run.
void CPlayerDataQueuedRewardsManager::Dispose() {
    screens->LoadingDone().RemoveListenersOf(*this);
    if (purchasing) {
        purchasing->PurchaseValidatedEvent().RemoveListenersOf(*this);
        purchasing->UnresolvedPurchaseProcessedEvent().RemoveListenersOf(*this);
    }
    afterLoading.clear();
}

}  // namespace Brinmoor
