/*
 * Predicts the player's progress in the local copies of the data cells and takes the server's
 * answers into the remote ones. The longest path is RequestClaimLevel: it raises the claimed
 * level, sends the request and grants the reward without waiting, and OnClaimLevelResponse later
 * brings in the server's progress and delta. Construct has to run before a request is made, since
 * the server hits, the currencies and the delta handler are assumed present, while the screens and
 * the feature interfaces may be null and are tested before use. Tutorial steps are single values
 * with no remote copy, and their setters raise events for listeners.
 */
#include "game/core/model/CPlayerDataProgress.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/rules/CProgressRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Brinmoor {

using ServerData::CConfigStaticProfile;

CPlayerDataProgress::CPlayerDataProgress(const ServerData::CPlayerDataProgressDto& dto)
    : Level(dto.Level),
      LastSeenLevel(dto.LastSeenLevel),
      AllCratesOpenedByKeyCount(dto.AllCratesOpenedByKeyCount),
      AllVehicleUpgradesCount(dto.AllVehicleUpgradesCount),
      AllBuildingUpgradesCount(dto.AllBuildingsUpgradesCount),
      Xp(dto.Xp),
      HighestUnlockedRegion(dto.HighestUnlockedRegion),
      LastRegionSeen(dto.LastRegionSeen),
      TutorialState(dto.TutorialStates.TutorialStateGlobal),
      TutorialStateTransportPass(dto.TutorialStates.TutorialStateTransportPass),
      TutorialStateLeagues(dto.TutorialStates.TutorialStateLeagues),
      TutorialStateVehicle(dto.TutorialStates.TutorialStateStateVehicle),
      TutorialStateCityBuilding(dto.TutorialStates.TutorialStateCityBuilding),
      RateUsSeen(dto.RateUsSeen),
      AllClearedSpecialOffers(dto.AllClearedSpecialOffers),
      CompletedTransportPasses(dto.CompletedTransportPasses),
      CompletedPremiumTransportPasses(dto.CompletedPremiumTransportPasses),
      ClaimedContainersCount(dto.ClaimedContainersCount),
      ClaimedWasteDumpsCount(dto.ClaimedWasteDumpsCount),
      FirstPlaceLeaguePlacementsCount(dto.FirstPlaceLeaguePlacementsCount) {
    // A region listed twice keeps its first entry, because try_emplace does not overwrite. Regions
    // missing from the snapshot get an entry later, through GetRegionData.
    for (const ServerData::CPlayerRegionDataDto& region : dto.RegionData)
        RegionData.try_emplace(region.Region, region.Region, region.VehicleRepairsCount);
    // Analytics receives the claimed level, not Level, which may already be ahead of it.
    CAnalytics::SetUserPropertyLevel(LastSeenLevel.LocalValue);
    CAnalytics::SetUserProperty("region", Platform::EnumName(HighestUnlockedRegion.LocalValue));
}

namespace {

template <class Cell, class Value>
void UpdateWhenDifferent(Cell& cell, const Value& value, EPlayerDataType type) {
    // The comparison is with the copy that the type selects, so a local value that differs does
    // not force a write of an unchanged remote one.
    if (cell.GetValue(type) != value)
        cell.UpdateValue(value, type);
}

}  // namespace

void CPlayerDataProgress::UpdateProgress(const ServerData::CPlayerDataProgressDto& dto, EPlayerDataType type) {
    AllCratesOpenedByKeyCount.UpdateValue(dto.AllCratesOpenedByKeyCount, type);
    AllVehicleUpgradesCount.UpdateValue(dto.AllVehicleUpgradesCount, type);
    AllBuildingUpgradesCount.UpdateValue(dto.AllBuildingsUpgradesCount, type);
    AllClearedSpecialOffers.UpdateValue(dto.AllClearedSpecialOffers, type);
    // These five counters are plain integers with one copy, so they are replaced whatever the type
    // is.
    CompletedTransportPasses = dto.CompletedTransportPasses;
    CompletedPremiumTransportPasses = dto.CompletedPremiumTransportPasses;
    ClaimedContainersCount = dto.ClaimedContainersCount;
    ClaimedWasteDumpsCount = dto.ClaimedWasteDumpsCount;
    FirstPlaceLeaguePlacementsCount = dto.FirstPlaceLeaguePlacementsCount;
    UpdateWhenDifferent(Level, dto.Level, type);
    UpdateWhenDifferent(LastSeenLevel, dto.LastSeenLevel, type);
    UpdateWhenDifferent(Xp, dto.Xp, type);
    UpdateWhenDifferent(HighestUnlockedRegion, dto.HighestUnlockedRegion, type);
    UpdateWhenDifferent(LastRegionSeen, dto.LastRegionSeen, type);
    UpdateWhenDifferent(RateUsSeen, dto.RateUsSeen, type);
}

// Keeps plain pointers and owns none of them, so the objects must outlive their use by this
// manager.
void CPlayerDataProgressManager::Construct(CServerHits& serverHits, CPlayerDataCurrencyManager& currencyManager,
                                           CModifiedDataHandler& handler, IProgressScreens* progressScreens,
                                           IChallengesProgress* challengesProgress, IMaterialsGains* materialsGains,
                                           ITutorialContext* tutorialContext, ILevelClaimPeers* levelClaimPeers) {
    hits = &serverHits;
    currencies = &currencyManager;
    modifiedDataHandler = &handler;
    screens = progressScreens;
    challenges = challengesProgress;
    materials = materialsGains;
    tutorial = tutorialContext;
    levelClaim = levelClaimPeers;
}

// The rule is given the local level and experience, and the remote copies are not written here.
// OnLevelChanged is raised before the bar is told of the gain, and a gain with nothing to show
// leaves the bar alone.
void CPlayerDataProgressManager::AddXp(int pAmount, CParticleSource pParticleSource) {
    const ServerData::SXpGain gain =
        ServerData::CProgressRules::AddXp(data->Level.LocalValue, data->Xp.LocalValue, pAmount);
    if (gain.levelledUp)
        OnLevelChanged.Invoke(data->Level.LocalValue);
    if (screens && gain.shown != 0)
        screens->AddExp(gain.shown, pParticleSource);
}

void CPlayerDataProgressManager::FakeAddXp() {
    const int needed = ServerData::CConfigStatic::Profile().GetXpNeededForNextLevel(Level());
    // Rounds up, so that two calls cover a whole level: with 101 needed each adds 51, whereas
    // rounding down would give 50 twice and stop one short.
    const int amount = (needed + 1) / 2;
    AddXp(amount);
    hits->Hit(ServerData::CHitFakeAddXpRequest{.Amount = amount}, false)
        .SuccessCallback({this,
                          [this](const ServerData::CHitFakeAddXpResponse& response) {
                              // The answer may come without progress data, and then the remote
                              // copies stay as they were.
                              if (response.ProgressData)
                                  data->UpdateProgress(*response.ProgressData, EPlayerDataType::Remote);
                          }})
        .Go();
}

void CPlayerDataProgressManager::RequestRateUs() {
    // Set before the server answers, so RateUsSeen() is true at once; the answer then fills only
    // the remote copy.
    data->RateUsSeen.UpdateValue(true, EPlayerDataType::Local);
    hits->Hit(ServerData::CHitSetRateUsSeenRequest(), false)
        .SuccessCallback({this,
                          [this](const ServerData::CHitSetRateUsSeenResponse& response) {
                              data->RateUsSeen.UpdateValue(response.RateUsSeen, EPlayerDataType::Remote);
                          }})
        .Go();
}

// Two levels are at work here: the reward is looked up by pCurrentLevel, while analytics, the
// league and the observers get the raised LastSeenLevel. Nothing here compares them, so the caller
// must keep them in step.
void CPlayerDataProgressManager::RequestClaimLevel(
    ServerData::ERegion pMaxRegion, int pCurrentLevel,
    const std::map<ServerData::ECurrency, CParticleSource>& currencyParticleSource,
    std::span<const CLevelUpParticleSource> materialParticleSources) {
    CDataInt& seenLevel = data->LastSeenLevel;
    ++seenLevel.LocalValue;
    CAnalytics::SetUserPropertyLevel(seenLevel.LocalValue);
    // Must be worked out after the claimed level is raised and before HighestUnlockedRegion is
    // overwritten below. If the raised level allows region B while the highest region is still A,
    // the flag is true; after the overwrite the two would normally match and the opening would be
    // missed.
    const bool isNewRegionOpening =
        ServerData::CConfigStatic::Regions().GetMaxRegion(seenLevel.LocalValue) != HighestUnlockedRegion();
    CAnalytics::PlayerLevelUp(seenLevel.LocalValue);
    CAnalytics::PlayerLevelUpKpi(seenLevel.LocalValue, data->AllVehicleUpgradesCount.LocalValue,
                                 levelClaim && levelClaim->OwnsDispatcher(ServerData::EDispatcher::Kiara),
                                 data->AllCratesOpenedByKeyCount.LocalValue, data->AllBuildingUpgradesCount.LocalValue);
    hits->Hit(ServerData::CHitClaimLevelRequest{.DoCheckDataConsistencyBeforeResponseArrived = !isNewRegionOpening},
              isNewRegionOpening)
        .SuccessCallback({this,
                          [this, isNewRegionOpening](const ServerData::CHitClaimLevelResponse& response) {
                              OnClaimLevelResponse(response, isNewRegionOpening);
                          }})
        .Go();
    GrantLevelReward(pCurrentLevel, currencyParticleSource, materialParticleSources);
    CAnalytics::SetUserProperty("region", Platform::EnumName(HighestUnlockedRegion()));
    data->HighestUnlockedRegion.UpdateValue(pMaxRegion, EPlayerDataType::Local);
    if (challenges)
        challenges->AddChallengeProgress(ServerData::EChallengeId::ClaimNewLevel, 1);
    if (levelClaim)
        levelClaim->LevelClaimSent(seenLevel.LocalValue);
    // A claim that opens a region tells no listener or observer here. Its follow-up is
    // LoadNewRegion, once the answer has arrived.
    if (!isNewRegionOpening) {
        OnSeenLevelChanged.Invoke(seenLevel.LocalValue);
        NotifyOnLevelUp(seenLevel.LocalValue);
    }
}

void CPlayerDataProgressManager::GrantLevelReward(
    int level, const std::map<ServerData::ECurrency, CParticleSource>& currencyParticleSource,
    std::span<const CLevelUpParticleSource> materialParticleSources) {
    using ServerData::ECurrency;
    using ServerData::ESpecialItemType;
    const ServerData::CConfigStaticLevelReward& reward = ServerData::CConfigStatic::Profile().GetLevelReward(level);
    // A currency without an entry in the map gets a default source, so it is still paid.
    const auto sourceOf = [&currencyParticleSource](ECurrency currency) {
        const auto source = currencyParticleSource.find(currency);
        return source == currencyParticleSource.end() ? CParticleSource() : source->second;
    };
    // The order of this list is the order of payment: the four fixed currencies first, then the
    // screws as the configuration lists them.
    std::vector<std::pair<ECurrency, int>> paid{{ECurrency::SoftCurrency, reward.SoftCurrency},
                                                {ECurrency::HardCurrency, reward.HardCurrency},
                                                {ECurrency::SoftKey, reward.NormalKeys},
                                                {ECurrency::HardKey, reward.GoldenKeys}};
    for (const ServerData::SCurrency& screws : reward.Screws)
        paid.emplace_back(screws.Id, screws.Value);
    for (const auto& [currency, amount] : paid) {
        // A reward that lacks a currency has 0 here; skipping it avoids a sound and an empty gain.
        if (amount <= 0)
            continue;
        if (screens && (currency == ECurrency::SoftCurrency || currency == ECurrency::HardCurrency))
            screens->PlayLevelRewardSound(currency);
        currencies->AddCurrencyAmount(currency, amount, sourceOf(currency));
    }
    for (const ServerData::CMaterialLevelReward& material : reward.Materials) {
        const auto* config = ServerData::CConfigStatic::Materials().GetMaterial(material.Id);
        const ESpecialItemType special = config ? config->SpecialItemType : ESpecialItemType::None;
        // Picks the particle source by kind rather than by id for special items. An Evolution
        // material takes an Evolution source, another special material takes any special source
        // that is not Evolution, and an ordinary material, or one without configuration, needs its
        // own id.
        const auto matches = [&](const CLevelUpParticleSource& source) {
            if (special == ESpecialItemType::Evolution)
                return source.SpecialType == ESpecialItemType::Evolution;
            if (special != ESpecialItemType::None)
                return source.SpecialType != ESpecialItemType::None &&
                       source.SpecialType != ESpecialItemType::Evolution;
            return source.MaterialId == material.Id;
        };
        // The first match wins and is not used up, so two Evolution materials in one reward fly
        // from the same source. Without a match the material is still added, with a default
        // source.
        const auto source = std::ranges::find_if(materialParticleSources, matches);
        if (materials)
            materials->AddMaterial(material.Id, material.Amount,
                                   source == materialParticleSources.end() ? CParticleSource() : source->Source);
    }
}

// The order matters to the peers: progress is already updated when BeforeLevelClaimDelta runs, and
// AfterLevelClaimDelta runs only once the delta has been accepted. SyncData stands first in its
// condition so that the delta is applied even when there is no levelClaim.
void CPlayerDataProgressManager::OnClaimLevelResponse(const ServerData::CHitClaimLevelResponse& response,
                                                      bool unlockNewRegion) {
    data->UpdateProgress(response.PlayerProgress, EPlayerDataType::Remote);
    if (levelClaim)
        levelClaim->BeforeLevelClaimDelta(response);
    // A refused delta leaves the rest of the answer unapplied, but a region that the claim opened is still
    // loaded: the reload brings the server's whole state, and the client must not stay in the old region.
    if (modifiedDataHandler->SyncData(response.Currencies) && levelClaim)
        levelClaim->AfterLevelClaimDelta(response);
    if (unlockNewRegion && screens)
        screens->LoadNewRegion();
}

// Checks the stored steps first, then what the menus show, and the story last. The leagues
// tutorial takes no part in the answer.
bool CPlayerDataProgressManager::IsInTutorial() const {
    using State = ITutorialContext::EStoryContractState;
    // Steps from 1 to 999999 count as under way; 0 and anything from 1000000 up do not.
    const auto underWay = [](auto state) {
        const int step = static_cast<int>(state);
        return step >= 1 && step < 1000000;
    };
    if (TutorialState() != ServerData::ETutorialState::Done || underWay(data->TutorialStateCityBuilding) ||
        underWay(data->TutorialStateTransportPass) || underWay(data->TutorialStateVehicle))
        return true;
    // Without a context only the stored steps can report a tutorial.
    if (!tutorial)
        return false;
    if (tutorial->IsCommentatorShown() || tutorial->IsHighlightActive())
        return true;
    // Only Unseen counts: a contract that is absent, seen or finished gives false.
    return tutorial->StoryContractState(ServerData::EStoryContract::Region1_ChcemicalAccident) == State::Unseen;
}

// The menu is closed only from MaterialClaimed until Done, and within that stretch a finished
// water purifier contract opens it. With no context it stays closed there.
bool CPlayerDataProgressManager::CanOpenCoalMineMenuInTutorial() const {
    using ServerData::ETutorialState;
    const ETutorialState state = TutorialState();
    // Relies on the numeric order of ETutorialState, so a new step must be placed with this
    // comparison in mind.
    if (state == ETutorialState::Done || state < ETutorialState::MaterialClaimed)
        return true;
    return tutorial && tutorial->StoryContractState(ServerData::EStoryContract::Region1_CoalForWaterPurifier) ==
                           ITutorialContext::EStoryContractState::Finished;
}

// Reads the local copies, so predicted experience counts: with 100 needed and 30 gained it returns
// 70.
int CPlayerDataProgressManager::GetRemainingXpForNextLevel() const {
    return ServerData::CConfigStatic::Profile().GetXpNeededForNextLevel(Level()) - Xp();
}

CPlayerRegionData& CPlayerDataProgressManager::GetRegionData(ServerData::ERegion region) {
    // The map's nodes do not move, so the returned reference stays valid when other regions are
    // added later.
    return data->RegionData.try_emplace(region, region).first->second;
}

// Only the address is kept, so an observer has to unsubscribe before it is destroyed.
void CPlayerDataProgressManager::SubscribeForLevelUp(ILevelUpObserver& observer) {
    if (std::ranges::find(levelUpObservers, &observer) == levelUpObservers.end())
        levelUpObservers.push_back(&observer);
}

void CPlayerDataProgressManager::NotifyOnLevelUp(int pNewLevel) {
    // Works on a copy because an observer may subscribe or unsubscribe inside OnLevelUp, which
    // would invalidate iterators of the member list. One that leaves during the round may still be
    // called, so it must live until the round ends.
    const std::vector<ILevelUpObserver*> observers = levelUpObservers;
    for (ILevelUpObserver* observer : observers)
        observer->OnLevelUp(pNewLevel);
}

void CPlayerDataProgressManager::SetTutorialState(ServerData::ETutorialState state) {
    // Stored before the event, so a handler that asks the manager sees the new step. The event is
    // raised even when the step is unchanged, and no request is sent from here; the two setters
    // below work alike.
    data->TutorialState = state;
    OnTutorialStateChanged.Invoke(state);
}

void CPlayerDataProgressManager::SetTutorialStateStateVehicleUpgrade(ServerData::ETutorialStateVehicleUpgrade state) {
    data->TutorialStateVehicle = state;
    OnTutorialStateVehicleUpgradeChanged.Invoke(state);
}

void CPlayerDataProgressManager::SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding state) {
    data->TutorialStateCityBuilding = state;
    OnTutorialStateCityBuildingUpgradeChanged.Invoke(state);
}

// Covers the events only. Level-up observers are held in a separate list and leave through
// UnsubscribeFromLevelUp.
void CPlayerDataProgressManager::Dispose() {
    OnLevelChanged.Dispose();
    OnSeenLevelChanged.Dispose();
    OnTutorialStateChanged.Dispose();
    OnTutorialStateCityBuildingUpgradeChanged.Dispose();
    OnTutorialStateVehicleUpgradeChanged.Dispose();
}

}  // namespace Brinmoor
