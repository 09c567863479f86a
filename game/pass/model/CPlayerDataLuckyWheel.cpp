/*
 * Plays the daily wheel on the client: the wheel is built from the local seed, the daily limit and
 * the perfect spins, and ClaimReward reads the pay of a run of spins off it, adds it, raises the
 * spin count and reports the run. The claim's answer goes to the server's copy alone, while day
 * data overwrites both copies. Construct has to come before Initialize, and Initialize before a
 * claim. ProcessAd sets a validation block that ClaimReward lifts once its request is sent.
 */
#include "game/pass/model/CPlayerDataLuckyWheel.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

namespace Brinmoor {

using namespace ServerData;

CPlayerDataLuckyWheel::CPlayerDataLuckyWheel(const CLuckyWheelDataDto& dto)
    : Seed(dto.Seed), ExecutedSpins(dto.ExecutedSpins), PerfectSpins(dto.PerfectSpins) {}

// Writing a new Seed leaves the present wheel as it is; GenerateLuckyWheel has to run for the new
// values to count.
void CPlayerDataLuckyWheel::UpdateValues(const CLuckyWheelDataDto& dto, EPlayerDataType type) {
    Seed.UpdateValue(dto.Seed, type);
    ExecutedSpins.UpdateValue(dto.ExecutedSpins, type);
    PerfectSpins.UpdateValue(dto.PerfectSpins, type);
}

// The event belongs to the refresh manager and would go on calling a destroyed object. That
// manager must therefore outlive this one; the pointer is null if Construct never ran.
CPlayerDataLuckyWheelManager::~CPlayerDataLuckyWheelManager() {
    if (refreshUser)
        refreshUser->OnNewDataLoaded.RemoveListenersOf(*this);
}

// Keeps plain pointers and owns none of them. `challenges`, `sounds` and `ads` may be null and are
// tested at each use.
void CPlayerDataLuckyWheelManager::Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies,
                                             CModifiedDataHandler& modifiedDataHandler,
                                             CPlayerDataProgressManager& progress,
                                             CPlayerDataRefreshUserManager& refreshUser,
                                             IChallengesProgress* challenges, ICurrencyGainSounds* sounds,
                                             CPlayerDataAdsManager* ads) {
    this->hits = &hits;
    this->currencies = &currencies;
    this->modifiedDataHandler = &modifiedDataHandler;
    this->progress = &progress;
    this->refreshUser = &refreshUser;
    this->challenges = challenges;
    this->sounds = sounds;
    this->ads = ads;
}

void CPlayerDataLuckyWheelManager::Initialize() {
    // Every player has the first variant's limit; the others are for the designers' tools.
    maxDailySpins = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
    refreshUser->OnNewDataLoaded.AddListener(this, &CPlayerDataLuckyWheelManager::GenerateLuckyWheel);
    // The listener hears later loads only, so the data already present needs this direct call. The
    // limit must be set by now, as it goes into the wheel.
    GenerateLuckyWheel();
}

// The event fires after the assignment, so its listeners can already read the new Wheel().
void CPlayerDataLuckyWheelManager::GenerateLuckyWheel() {
    wheel = CConfigStatic::LuckyWheel().GenerateWheel(
        {data->Seed.LocalValue, maxDailySpins, data->PerfectSpins.LocalValue});
    OnLuckyWheelGenerated.Invoke();
}

void CPlayerDataLuckyWheelManager::ProcessAd() {
    // The wheel's own limit says how many spins a day are paid with an advert; at 0 its allowance stops none.
    if (ads)
        ads->MarkUsed(EAdType::LuckyWheel);
    // The block holds until ClaimReward has sent its request, for the spin's pay is not yet in
    // either side's data.
    if (CServerClient* client = hits->ServerClient())
        client->AddValidationBlock(&luckyWheelLock);
}

// The range is not checked against the daily limit here; the caller must pass spins that are still
// open.
void CPlayerDataLuckyWheelManager::ClaimReward(int startSpin, int spinCount, CParticleSource source) {
    if (!wheel) {
        Platform::Log::Error("The lucky wheel is claimed before it was generated");
        return;
    }
    for (const SCurrency& reward :
         CConfigStatic::LuckyWheel().ComputeRewards(*wheel, startSpin, spinCount, progress->HighestUnlockedRegion())) {
        if (sounds && reward.Id == ECurrency::HardCurrency)
            sounds->PlayBucks();
        else if (sounds && reward.Id == ECurrency::SoftCurrency)
            sounds->PlayCoins();
        // Paid whether or not a sound was played: the branches above choose only the sound.
        currencies->AddCurrencyAmount(reward, source);
    }
    // Grows by the length of the run, whatever `startSpin` is: 2 executed spins and a run of 3
    // give 5. The event and the challenges below read this new total.
    data->ExecutedSpins.UpdateValue(ExecutedSpins() + spinCount, EPlayerDataType::Local);
    OnExecutedSpinsChange.Invoke(ExecutedSpins());
    if (challenges) {
        challenges->AddChallengeProgress(EChallengeId::SpinOneLuckyWheel, spinCount);
        // Asked after the count was raised, so the run that reaches the limit is the one that
        // earns this progress.
        if (AllDailySpinsExecuted())
            challenges->AddChallengeProgress(EChallengeId::SpinWholeLuckyWheel, 1);
    }
    CClaimLuckyWheelRequest request;
    request.StartSpin = startSpin;
    request.SpinsCount = spinCount;
    // The limit is one of the wheel's inputs, so it travels with the spins; the computed rewards
    // do not.
    request.MaxDailySpins = maxDailySpins;
    hits->Hit(std::move(request), false).SuccessCallback({this, &CPlayerDataLuckyWheelManager::OnClaimed}).Go();
    CAnalytics::LuckyWheelSpin(ExecutedSpins());
    // Comes last, when pay, count and request are all done, so that no comparison meets a
    // half-applied claim.
    if (CServerClient* client = hits->ServerClient())
        client->RemoveValidationBlock(&luckyWheelLock);
}

// The result of SyncData is dropped on purpose: the spin was already reported to analytics when it
// was claimed.
void CPlayerDataLuckyWheelManager::OnClaimed(const CClaimLuckyWheelResponse& response) {
    if (response.WheelDataDto)
        data->UpdateValues(*response.WheelDataDto, EPlayerDataType::Remote);
    (void)modifiedDataHandler->SyncData(response.ModifiedData);
}

void CPlayerDataLuckyWheelManager::SyncData(const CLuckyWheelDataDto& dto) {
    data->UpdateValues(dto, EPlayerDataType::All);
}

// A day without wheel data leaves both copies as they are.
void CPlayerDataLuckyWheelManager::SyncDayData(const CTransportUserInfoComplement& day) {
    if (day.WheelDataDto)
        SyncData(*day.WheelDataDto);
}

// Drops the listeners of this manager's own events; its listener at the refresh manager stays
// until the destructor.
void CPlayerDataLuckyWheelManager::Dispose() {
    OnExecutedSpinsChange.RemoveAllListeners();
    OnLuckyWheelGenerated.RemoveAllListeners();
}

bool Walk(const CWalk& walk, const CPlayerDataLuckyWheel& part) {
    constexpr std::string_view owner = "CPlayerDataLuckyWheel";
    // Stops at the first cell for which Cell returns false.
    return walk.Cell("Seed", part.Seed, owner) && walk.Cell("ExecutedSpins", part.ExecutedSpins, owner) &&
           walk.Cell("PerfectSpins", part.PerfectSpins, owner);
}

}  // namespace Brinmoor
