// The city: placing, moving, stashing and upgrading buildings, roads, land, the city hall's coins and the postal
// packages. Each handler applies the same shared rules at the same steps as the client, at the time that the request
// carries, so that both reach the same numbers; the city hall is booked before every change of buildings.

#include "engine/base/CMath.h"
#include "platform/base/Json.h"
#include "server/CHitHandlers.h"
#include "server/city/CCitySession.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"
#include "serverdata/rules/CLandForSaleRules.h"

#include <algorithm>
#include <map>

namespace LocalServer {
namespace {

using Rules = CCityBuildingRules;

// Stands in UpgradeCompleteTime while no upgrade is running or waiting to be claimed. A finished
// upgrade keeps its past time until ClaimBuildingUpgrade puts this value back, so a new upgrade
// starts from a negative time, not merely from one that has gone by.
constexpr int64_t noUpgrade = -1;

/// The time of the request, which the client's prediction used; none when it lies too far from the server's clock.
std::optional<int64_t> TimeOf(const CPlayerSession& session, const CHitRequestBase& request) {
    // The callers test for the empty result before they change a building, so no booking or bonus
    // is reckoned at a time that was turned down.
    return session.IsPlausibleClientTime(request) ? std::optional<int64_t>(request.ClientTime) : std::nullopt;
}

// A state without progress counts as not done. Build charges its price only when this is true, so
// the answer decides whether a building costs anything.
bool IsCityTutorialDone(const CTransportUserInfoDto& state) {
    return state.Progress &&
           state.Progress->TutorialStates.TutorialStateCityBuilding == ETutorialStateCityBuilding::Done;
}

/// The city-building tutorial's first road, once the player has seen the level that opens the city.
void MoveCityTutorialOnRoad(CTransportUserInfoDto& state, bool built) {
    // The level last seen has to be at least this one: at 11 a new road moves nothing, at 12 it
    // does.
    constexpr int cityLevel = 12;
    if (!built || !state.Progress || state.Progress->LastSeenLevel < cityLevel)
        return;
    // The road step can follow either of the two earlier states, so a move is asked for from each
    // of them.
    for (const ETutorialStateCityBuilding from :
         {ETutorialStateCityBuilding::None, ETutorialStateCityBuilding::Started})
        TutorialMoves::Move(state, from, ETutorialStateCityBuilding::RoadBuilded);
}

/// The day's offer with the guid, if the player has one.
CDailyBuildingDto* FindDailyOffer(CTransportUserInfoDto& state, std::string_view guid) {
    // A player without daily offers is treated like one whose guid matches none: both give null,
    // which the handlers refuse.
    if (!state.DailyBuildings)
        return nullptr;
    std::vector<CDailyBuildingDto>& offers = state.DailyBuildings->DailyBuildings;
    // The pointer returned leads into the player's own list, so a change made through it is a
    // change of the state. It holds only as long as no offer is added to or removed from that
    // list.
    const auto offer = std::ranges::find(offers, guid, &CDailyBuildingDto::Guid);
    return offer != offers.end() ? &*offer : nullptr;
}

// The common part of buying a building and claiming a daily one. It runs every check, then takes
// the price, and only then touches the city, so a null result means that no building was added. A
// daily offer skips the limit on the number of buildings and the tutorial's last step, but pays
// and needs room like the rest.
template <class Request>
std::shared_ptr<CModifiedDataDto> Build(CPlayerSession& session, const Request& request, bool isDailyOffer) {
    const std::optional<int64_t> now = TimeOf(session, request);
    // An id that the configuration does not know gives null here and is refused below, before the
    // variant is compared with the kind's highest one.
    const CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(request.Id);
    CCitySession city(session);
    // The client chooses the guid, which becomes the BuildingId that later requests find the
    // building by. Zero and a guid already in use are therefore refused, or two buildings would
    // answer to one number.
    if (!now || !kind || request.Guid == 0 || city.Find(request.Guid) || request.Variant < ECityBuildingVariant::A ||
        request.Variant > kind->MaxVariant)
        return nullptr;
    const int level = session.State().Progress->Level;
    // Stashed buildings count too, as they stay in the same list. With a limit of 3 at this level,
    // a player who has two placed and one in the stash is refused a fourth.
    const int built = static_cast<int>(
        std::ranges::count(city.City().Buildings, request.Id, &CPlayerDataBuildingDto::CityBuildingId));
    if (!isDailyOffer && built >= CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(request.Id, level))
        return nullptr;
    // Filled in apart from the city, so that its room can be tested before the list changes. The
    // player's level is kept with it because the materials of its first upgrade are worked out
    // from that level.
    CPlayerDataBuildingDto building{.Position2D = request.Position,
                                    .RotationY = request.Rotation,
                                    .CityBuildingId = request.Id,
                                    .CityBuildingVariantId = request.Variant,
                                    .BuildingId = request.Guid,
                                    .Level = 1,
                                    .PlayerLevelWhileBuildingUpgradeBecomesAvailable = level,
                                    .UpgradeCompleteTime = noUpgrade};
    // The room is tested before the price is taken, so a building that does not fit costs nothing.
    if (!city.CanStand(building, request.Position, request.Rotation))
        return nullptr;
    // The last check that can fail, and the only one that takes something. Until the tutorial is
    // done the first half is false, so Spend is not called at all.
    if (IsCityTutorialDone(session.State()) && !session.Spend({{ECurrency::HardCurrency, kind->Price.HardCurrency},
                                                               {ECurrency::SoftCurrency, kind->Price.SoftCurrency}},
                                                              ESpendCurrencySource::None))
        return nullptr;
    building.IsConnectedToHighway = city.Ground().IsConnectedToHighway(request.Position, Rules::Size(building));
    Rules::AddInitialBonuses(building, *now);
    // Booked while the new building is still outside the list, so that it has no part in what is
    // booked up to this moment.
    city.BookCityHall(*now);
    city.City().Buildings.push_back(std::move(building));
    // Taken from the list after the insertion, because the local building has been moved from, and
    // because growing the list may move its elements and leave older pointers to them dangling.
    CPlayerDataBuildingDto& added = city.City().Buildings.back();
    city.CountAdded(added);
    // A new building has left no other place, so its own position and rotation are passed as the
    // previous ones.
    city.Recount(&added, added.Position2D, added.RotationY, *now);
    // The city-building tutorial's building, after its road: free above, as the tutorial stood before it. The move
    // comes before the state is stored.
    if (!isDailyOffer)
        TutorialMoves::Move(session.State(), ETutorialStateCityBuilding::RoadBuilded, ETutorialStateCityBuilding::Done);
    // Finish comes last because it stores the state: a change made after it would miss both the
    // storage and the answer.
    return city.Finish();
}

// Build tells only that it failed, not why, so each failed check reaches the client as the same
// error.
CBuildBuildingResponse BuildBuilding(CRequestContext& context, const CBuildBuildingRequest& request) {
    CPlayerSession session(context);
    CBuildBuildingResponse response;
    response.ModifiedData = Build(session, request, false);
    if (!response.ModifiedData)
        return session.Refuse(EErrorState::InternalHitError);
    // Counted after Build, so the new building is included, as are those in the stash.
    response.NewBuildingsCount = static_cast<int>(session.State().City->Buildings.size());
    return response;
}

// Takes one piece of the day's offer and places it through Build. The request names the building
// as well as the offer, and the two must agree, or a cheap offer could be used to place another
// kind.
CHitClaimDailyBuildingResponse ClaimDailyBuilding(CRequestContext& context,
                                                  const CHitClaimDailyBuildingRequest& request) {
    CPlayerSession session(context);
    CDailyBuildingDto* offer = FindDailyOffer(session.State(), request.DealGuid);
    // A hidden offer is revealed before it is bought.
    if (!offer || !offer->DealRevealed || offer->RemainingCount <= 0 || offer->BuildingId != request.Id)
        return session.Refuse(EErrorState::InternalHitError);
    // Lowered before Build, which stores the state at its end, so the count and the new building
    // are saved together. If Build then refuses, the answer carries an error and the server does
    // not commit the transaction.
    --offer->RemainingCount;
    CHitClaimDailyBuildingResponse response;
    // A copy made after the count went down: of an offer with 2 left the client is told 1.
    response.ModifiedBuilding = std::make_shared<CDailyBuildingDto>(*offer);
    response.ModifiedData = Build(session, request, true);
    if (!response.ModifiedData)
        return session.Refuse(EErrorState::InternalHitError);
    response.NewBuildingsCount = static_cast<int>(session.State().City->Buildings.size());
    return response;
}

/// Uncovers a hidden offer, which pays the view reward of an offer cleared, as the store's table draws it for the
/// offers cleared so far.
CHitRevealDailyBuildingResponse RevealDailyBuilding(CRequestContext& context,
                                                    const CHitRevealDailyBuildingRequest& request) {
    // A revealed offer is refused, so each offer pays its view reward once. The reward, the flag
    // and the counter are all changed before Finish stores them.
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CDailyBuildingDto* offer = FindDailyOffer(state, request.DealGuid);
    if (!offer || offer->DealRevealed || !state.Progress)
        return session.Refuse(EErrorState::InternalHitError);
    CPlayerDataProgressDto& progress = *state.Progress;
    // Drawn with the counter as it stands before this offer. With 4 offers cleared, the reward is
    // the one for 4, and the counter in the answer is 5.
    const SCurrency reward = CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(progress.AllClearedSpecialOffers,
                                                                                       progress.LastSeenLevel);
    if (!session.Credit(reward, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    // Set only after the reward fitted the balance: an offer whose reward cannot be credited stays
    // hidden.
    offer->DealRevealed = true;
    ++progress.AllClearedSpecialOffers;
    Challenges::Count(session, EChallengeId::ClearHiddenOffer, 1);
    CHitRevealDailyBuildingResponse response;
    response.ModifiedBuilding = std::make_shared<CDailyBuildingDto>(*offer);
    response.AllClearedSpecialOffers = progress.AllClearedSpecialOffers;
    response.ModifiedDataDto = session.Finish();
    return response;
}

/// Moves, stashes or takes out of the stash: the city hall first, then the place, then the boosts around it.
std::shared_ptr<CModifiedDataDto> Place(CPlayerSession& session, const CHitRequestBase& request, int uid,
                                        SInt2 position, EBuildingRotation rotation, bool toStash, bool fromStash) {
    // The two flags choose the case: neither for a move, toStash for putting away, fromStash for
    // taking out. Null means refused, with the building unchanged.
    const std::optional<int64_t> now = TimeOf(session, request);
    CCitySession city(session);
    CPlayerDataBuildingDto* building = city.Find(uid);
    // The building has to be where the request takes it from: a stashed one cannot be moved or
    // stashed again, and a placed one cannot be taken out of the stash.
    if (!now || !building || building->IsInStash != fromStash)
        return nullptr;
    // The kind matters only on the way into the stash, where it must be known and allow it, and
    // vehicle buildings stay out. In the other two cases what counts is whether the building can
    // stand at the new place.
    const CConfigStaticCityBuildingItem* kind = Rules::Kind(*building);
    if (toStash ? !kind || !kind->CanBeInStash || Rules::Type(*building) == ECityBuildingType::Vehicle
                : !city.CanStand(*building, position, rotation))
        return nullptr;
    // A move that changes nothing is refused, while a turn on the spot passes because the rotation
    // differs.
    if (!toStash && !fromStash && building->Position2D == position && building->RotationY == rotation)
        return nullptr;
    // A building that leaves the stash covered no area before.
    const SInt2 previousPosition = fromStash ? position : building->Position2D;
    // The old place and rotation are read before the lines below overwrite them, since Recount
    // needs the area that the building leaves as well as the one it takes. After a move from (3,
    // 4) to (7, 4) it gets (3, 4) here and finds (7, 4) in the building.
    const EBuildingRotation previousRotation = fromStash ? rotation : building->RotationY;
    city.BookCityHall(*now);
    // A stashed building drops its place and rotation, so nothing of where it stood remains in the
    // state.
    building->Position2D = toStash ? SInt2{} : position;
    building->RotationY = toStash ? EBuildingRotation::_0 : rotation;
    building->IsInStash = toStash;
    // Worked out from the new position, hence after the assignments above. In the stash it is
    // simply false, and the ground is not asked.
    building->IsConnectedToHighway =
        !toStash && city.Ground(uid).IsConnectedToHighway(building->Position2D, Rules::Size(*building));
    city.Recount(building, previousPosition, previousRotation, *now);
    return city.Finish();
}

CMoveBuildingResponse MoveBuilding(CRequestContext& context, const CMoveBuildingRequest& request) {
    CPlayerSession session(context);
    CMoveBuildingResponse response;
    response.ModifiedDataDto =
        Place(session, request, request.BuildingId, request.Position, request.Rotation, false, false);
    return response.ModifiedDataDto ? response : session.Refuse(EErrorState::InternalHitError);
}

CMoveBuildingToStashResponse MoveBuildingToStash(CRequestContext& context, const CMoveBuildingToStashRequest& request) {
    CPlayerSession session(context);
    CMoveBuildingToStashResponse response;
    // The position and rotation are fillers, as Place reads neither of them when it stashes.
    response.ModifiedDataDto = Place(session, request, request.Guid, {}, EBuildingRotation::_0, true, false);
    return response.ModifiedDataDto ? response : session.Refuse(EErrorState::InternalHitError);
}

CMoveBuildingFromStashResponse MoveBuildingFromStash(CRequestContext& context,
                                                     const CMoveBuildingFromStashRequest& request) {
    CPlayerSession session(context);
    CMoveBuildingFromStashResponse response;
    response.ModifiedDataDto = Place(session, request, request.Guid, request.Position, request.Rotation, false, true);
    return response.ModifiedDataDto ? response : session.Refuse(EErrorState::InternalHitError);
}

/// How many upgrades may run at once at `at`: three, or what a placed and joined building office allows with the
/// weekend's permits.
int MaxActiveBuilders(CPlayerSession& session, CCitySession& city, int64_t at) {
    const auto& buildings = city.City().Buildings;
    // Searched from the end, so the last office in the list decides. If that one is stashed or cut
    // off from the highway, the minimum applies.
    const auto office = std::ranges::find(buildings | std::views::reverse, ECityBuildingId::BuildingOffice,
                                          &CPlayerDataBuildingDto::CityBuildingId);
    if (office == (buildings | std::views::reverse).end() || office->IsInStash || !office->IsConnectedToHighway)
        return CConfigStaticCityBuildings::MinNumberOfBuilders;
    const std::optional<int> permits =
        Weekend::Bonus<int>(session.State(), EWeekendEventBonus::BuildingPermitExemption, at);
    // The permits come on top of the office's own number: an office that allows 4 with 1 permit
    // gives 5, and without the weekend's bonus it stays at 4.
    return Rules::Reward(*office, EBuildingReward::MaxBuildingsInConstruction) + permits.value_or(0);
}

/// The checks and the price of the next level's upgrade; false, having spent nothing, when one fails.
bool PayUpgrade(CPlayerSession& session, CCitySession& city, CPlayerDataBuildingDto& building, bool isQuick,
                int seconds, int64_t at) {
    // The configuration is asked for the level after the present one. A building at its top level
    // has none, gets null and is refused below.
    const CConfigStaticCityBuildingItem* kind = Rules::Kind(building);
    const CConfigStaticCityBuildingUpgradeItem* next =
        kind ? kind->GetUpgradeConfigForLevel(building.Level + 1) : nullptr;
    const auto& buildings = city.City().Buildings;
    // An upgrade that is finished but not yet claimed still has its positive time and so keeps its
    // builder busy. With three builders, two running upgrades and one unclaimed leave no room for
    // another.
    const int upgrading = static_cast<int>(std::ranges::count_if(
        buildings, [](const CPlayerDataBuildingDto& held) { return held.UpgradeCompleteTime > 0; }));
    if (!next || building.UpgradeCompleteTime >= 0 || upgrading >= MaxActiveBuilders(session, city, at))
        return false;
    // Only a placed building joined to the highway can be upgraded; a vehicle building always is.
    if (building.IsInStash || (!building.IsConnectedToHighway && Rules::Type(building) != ECityBuildingType::Vehicle))
        return false;
    // For each required kind the last building of it in the list is the one compared. Only its
    // level counts, not whether it is placed or joined to the highway.
    for (const CCityBuildingUpgradeCurrencyBuilding* required : next->RequirmentCurrency.buildings) {
        const auto other = std::ranges::find(buildings | std::views::reverse, required->RequiredBuilding,
                                             &CPlayerDataBuildingDto::CityBuildingId);
        if (other == (buildings | std::views::reverse).end() || other->Level < required->RequiredValue)
            return false;
    }
    for (const CCityBuildingUpgradeCurrencyProfileLevel* required : next->RequirmentCurrency.levels)
        if (session.State().Progress->Level < required->RequiredValue)
            return false;
    // The price and the speedup go into one list, so that a single Spend decides on the whole sum.
    std::vector<SCurrency> costs;
    for (const CCityBuildingUpgradeCurrency* price : next->RequirmentCurrency.currencies)
        costs.push_back({price->Id, price->RequiredValue});
    // The seconds are those the caller reckoned with the weekend's shorter time, so a quick
    // upgrade pays for the time it really skips.
    if (isQuick)
        costs.push_back({ECurrency::HardCurrency, CConfigStaticCityBuildingsBase::SpeedupPrice(seconds)});
    // The player's level here is the one noted when the building was built or last claimed an
    // upgrade, not today's. Gaining levels in between therefore leaves the materials asked for as
    // they were.
    const std::vector<SMaterial> materials = next->RequirmentCurrency.ResolveMaterials(
        {.buildingGuid = building.BuildingId,
         .playerLevelWhileBuildingUpgradeBecomesAvailable = building.PlayerLevelWhileBuildingUpgradeBecomesAvailable,
         .buildingLevel = building.Level + 1});
    // The stock of every material is looked at before the currencies are spent, because the
    // materials themselves are taken only afterwards. A lack of one is thus found while nothing
    // has been paid.
    if (!std::ranges::all_of(materials, [&](SMaterial needed) { return session.Stock(needed.Id) >= needed.Value; }) ||
        !session.Spend(costs, ESpendCurrencySource::None))
        return false;
    for (const SMaterial needed : materials)
        if (!session.TakeMaterial(needed, ESpendMaterialSource::BuildingUpgrade))
            return false;
    return true;
}

// Starts an upgrade but does not raise the level, which happens in ClaimBuildingUpgrade once the
// time has come. PayUpgrade holds all the conditions; what is worked out here is how long the
// upgrade takes.
CUpgradeBuildingResponse UpgradeBuilding(CRequestContext& context, const CUpgradeBuildingRequest& request) {
    CPlayerSession session(context);
    const std::optional<int64_t> now = TimeOf(session, request);
    CCitySession city(session);
    CPlayerDataBuildingDto* building = city.Find(request.BuildingGuid);
    if (!now || !building)
        return session.Refuse(EErrorState::InternalHitError);
    // The next level is looked up here for its building time only. When there is none the time is
    // 0, and PayUpgrade refuses the request by its own lookup.
    const CConfigStaticCityBuildingItem* kind = Rules::Kind(*building);
    const CConfigStaticCityBuildingUpgradeItem* next =
        kind ? kind->GetUpgradeConfigForLevel(building->Level + 1) : nullptr;
    const std::optional<float> rush =
        Weekend::Bonus<float>(session.State(), EWeekendEventBonus::TheUltimateBuildingRush, *now);
    // The weekend's bonus is a factor on the time, rounded down: 25 seconds at 0.5 make 12.
    const int seconds = !next  ? 0
                        : rush ? OrvelEngine::CMath::FloorToInt(*rush * static_cast<float>(next->BuildingTime))
                               : next->BuildingTime;
    if (!PayUpgrade(session, city, *building, request.IsQuickUpgrade, seconds, *now))
        return session.Refuse(EErrorState::InternalHitError);
    if (request.IsQuickUpgrade)
        Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
    // A quick upgrade, or one that takes no time, is complete at once but still waits for its
    // claim. An ordinary one started at 1000 that takes 600 seconds is complete at 1600.
    building->UpgradeCompleteTime = request.IsQuickUpgrade || seconds < 1 ? *now : *now + seconds;
    // Run after the completion time is set, so that the bonuses are processed for a building under
    // upgrade.
    city.Economy().ProcessBonusesEconomy(*building, *now);
    CUpgradeBuildingResponse response;
    response.ModifiedData = city.Finish();
    return response;
}

// Ends a running upgrade early for hard currency. The level stays as it is: the completion time is
// only brought forward, and the claim follows as after an ordinary wait.
CSpeedupUpgradeBuildingResponse SpeedupUpgradeBuilding(CRequestContext& context,
                                                       const CSpeedupUpgradeBuildingRequest& request) {
    CPlayerSession session(context);
    const std::optional<int64_t> now = TimeOf(session, request);
    CCitySession city(session);
    CPlayerDataBuildingDto* building = city.Find(request.BuildingGuid);
    // The click's own time, which the price was reckoned from, must be as plausible as the request's.
    if (!now || !building || std::llabs(request.ClintTime - session.Now()) > ClientTimeToleranceSeconds ||
        building->UpgradeCompleteTime <= request.ClintTime)
        return session.Refuse(EErrorState::InternalHitError);
    // The price is for the seconds left at the click. An upgrade complete at 1600 and clicked at
    // 1450 pays for 150; one already complete by then was refused above, so the number is at least
    // 1.
    const int price = CConfigStaticCityBuildingsBase::SpeedupPrice(
        static_cast<int>(building->UpgradeCompleteTime - request.ClintTime));
    if (!session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
    // Set to the click's time rather than the request's, to match the moment that the price was
    // reckoned for.
    building->UpgradeCompleteTime = request.ClintTime;
    city.Economy().ProcessBonusesEconomy(*building, *now);
    CSpeedupUpgradeBuildingResponse response;
    response.ModifiedData = city.Finish();
    return response;
}

// Turns a finished upgrade into a level. The city hall is booked first, while the building still
// has its old level, and the surroundings are counted again after it has the new one.
CHitClaimBuildingUpgradeResponse ClaimBuildingUpgrade(CRequestContext& context,
                                                      const CHitClaimBuildingUpgradeRequest& request) {
    CPlayerSession session(context);
    const std::optional<int64_t> now = TimeOf(session, request);
    CCitySession city(session);
    CPlayerDataBuildingDto* building = city.Find(request.BuildingGuid);
    // Ready once the completion time has come by the client's clock, which may run ahead of the server's by the
    // tolerance, as for a merge: the client claims when its own timer fires.
    if (!now || !building || building->UpgradeCompleteTime < 0 || building->UpgradeCompleteTime > *now)
        return session.Refuse(EErrorState::InternalHitError);
    city.BookCityHall(*now);
    ++building->Level;
    // Without this the same upgrade could be claimed again and again, and no further one could
    // begin.
    building->UpgradeCompleteTime = noUpgrade;
    // Noted for the next upgrade, whose materials PayUpgrade works out from this level.
    building->PlayerLevelWhileBuildingUpgradeBecomesAvailable = session.State().Progress->Level;
    const int upgrades = ++session.State().Progress->AllBuildingsUpgradesCount;
    // The building has not moved, so its present place is also the previous one; what has changed
    // is its level.
    city.Recount(building, building->Position2D, building->RotationY, *now);
    // Economy and support buildings advance a challenge and a story task by one. A vehicle
    // building only has the special story tasks looked at again, and other types count for
    // neither.
    if (const ECityBuildingType type = Rules::Type(*building);
        type == ECityBuildingType::Economy || type == ECityBuildingType::Support) {
        Challenges::Count(session, EChallengeId::UpgradeAnyEconomyOrSupportBuilding, 1);
        CStoryProgressionCount(session).Add(EStoryProgressionRequirement::UpgradeAnyEconomyOrSupportBuilding, 1);
    } else if (type == ECityBuildingType::Vehicle) {
        CStoryProgressionCount(session).ReevaluateSpecialTasks();
    }
    CHitClaimBuildingUpgradeResponse response;
    response.AllBuildingUpgradesCount = upgrades;
    response.ModifiedDataDto = city.Finish();
    return response;
}

// Notes that the player has seen a kind of building. The state is written only when the kind is
// new, so a repeated request just gets the list back.
CSetBuildingTypeSeenResponse SetBuildingTypeSeen(CRequestContext& context, const CSetBuildingTypeSeenRequest& request) {
    CPlayerSession session(context);
    if (!CConfigStatic::CityBuildings().GetBuilding(request.BuildingId))
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<ECityBuildingId>& seen = session.State().City->SeenBuildings;
    // Each kind that exists, once: a kind seen before changes nothing, and the repeats and unknown kinds of a list
    // kept by an earlier server go with the next kind added. The client takes the answer's list as it stands.
    if (std::ranges::find(seen, request.BuildingId) == seen.end()) {
        // The old list is copied without its repeats and unknown kinds, then the new kind goes to
        // the end. From A, A and a kind no longer configured, adding B leaves A, B.
        std::vector<ECityBuildingId> kept;
        for (const ECityBuildingId kind : seen)
            if (CConfigStatic::CityBuildings().GetBuilding(kind) && std::ranges::find(kept, kind) == kept.end())
                kept.push_back(kind);
        kept.push_back(request.BuildingId);
        seen = std::move(kept);
        session.Save();
    }
    CSetBuildingTypeSeenResponse response;
    response.SeenBuildings = seen;
    return response;
}

// Applies removed and added road cells as one change. All cells are checked against a set made
// from the stored roads, and the state is written only when every one has passed, so one wrong
// cell refuses the whole request.
CHitCityRoadsChangeResponse ChangeRoads(CRequestContext& context, const CHitCityRoadsChangeRequest& request) {
    CPlayerSession session(context);
    const std::optional<int64_t> now = TimeOf(session, request);
    CCitySession city(session);
    std::vector<SInt2> toBuild;
    std::vector<SInt2> toRemove;
    try {
        toBuild = ReadRoads(request.RoadsToBuild);
        toRemove = ReadRoads(request.RoadsToRemove);
    } catch (const Platform::DataError&) {
        return session.Refuse(EErrorState::InternalHitError);
    }
    // Only the client's own spelling: the reading skips a coordinate without its pair.
    if (!now || WriteRoads(toBuild) != request.RoadsToBuild || WriteRoads(toRemove) != request.RoadsToRemove)
        return session.Refuse(EErrorState::InternalHitError);
    // The list keeps the order of the cells for the stored string, and the set answers quickly
    // whether a cell is a road.
    std::vector<SInt2> roads = ReadRoads(city.City().RoadsString);
    std::unordered_set<SInt2> network(roads.begin(), roads.end());
    const CCityGround ground = city.Ground();
    // Erasing fails for a cell that is no road, and also for one that the request lists twice.
    for (const SInt2 cell : toRemove)
        if (!network.erase(cell))
            return session.Refuse(EErrorState::InternalHitError);
    // A new cell needs free ground and must not be a road yet; the insertion also fails for the
    // second of two equal cells.
    for (const SInt2 cell : toBuild)
        if (!ground.IsFree(cell) || !network.insert(cell).second)
            return session.Refuse(EErrorState::InternalHitError);
    // The order is the old one, then the new cells, so an unchanged network reads the same.
    std::erase_if(roads, [&](SInt2 cell) { return !network.contains(cell); });
    // From roads a, b, c, with b removed and d built, the stored order becomes a, c, d.
    for (const SInt2 cell : toBuild)
        roads.push_back(cell);
    city.City().RoadsString = WriteRoads(roads);
    // No request carries the highway flags: the server finds them itself, and a building that gains or loses the
    // highway has its boosts processed again, as the client does when it marks the building.
    const CCityGround joined = city.Ground();
    // The ground was asked for again after the roads were stored, so the flags are found on the
    // new network. Stashed buildings and vehicle buildings do not depend on it here and are passed
    // over.
    for (CPlayerDataBuildingDto& building : city.City().Buildings) {
        if (building.IsInStash || Rules::Type(building) == ECityBuildingType::Vehicle)
            continue;
        const bool connected = joined.IsConnectedToHighway(building.Position2D, Rules::Size(building));
        if (connected == building.IsConnectedToHighway)
            continue;
        // Changed before the boosts are processed, so that the processing meets the building with
        // its new flag.
        building.IsConnectedToHighway = connected;
        city.Economy().ProcessBuildingBonusesInternal(building, building.Position2D, building.RotationY, *now);
    }
    // No building has moved, so there is none to pass and no previous area.
    city.Recount(nullptr, {}, {}, *now);
    // Only built cells move the tutorial on: a request that just removes roads does not.
    MoveCityTutorialOnRoad(session.State(), !toBuild.empty());
    CHitCityRoadsChangeResponse response;
    response.Roads = city.City().RoadsString;
    response.ModifiedData = city.Finish();
    return response;
}

// Sells the next plot of land. The price depends on how many plots are owned, not on which one is
// chosen.
CHitBuyFreeLandResponse BuyFreeLand(CRequestContext& context, const CHitBuyFreeLandRequest& request) {
    CPlayerSession session(context);
    std::optional<std::vector<ELandForSale>>& owned = session.State().OwnedLandForSale;
    if (!owned)
        owned.emplace();
    // Read before the new plot is added: the first purchase asks for price 0, and a player with
    // two plots asks for price 2. When the table has no price for that number, the purchase is
    // refused.
    const CConfigStaticLandForSalePrice* price = CConfigStatic::LandForSale().GetPrice(static_cast<int>(owned->size()));
    // Only a plot that the city offers: in the starting ring or beside one owned.
    if (!CLandForSaleRules::IsForSale(request.LandId, *owned) ||
        (std::ranges::find(*owned, request.LandId) != std::ranges::end(*owned)) || !price)
        return session.Refuse(EErrorState::InternalHitError);
    // As with an upgrade, the stock of all materials is checked before the currency is spent, and
    // the materials are taken last.
    if (!std::ranges::all_of(price->Materials,
                             [&](SMaterial needed) { return session.Stock(needed.Id) >= needed.Value; }) ||
        !session.Spend({ECurrency::SoftCurrency, price->SoftCurrency}, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    for (const SMaterial needed : price->Materials)
        if (!session.TakeMaterial(needed, ESpendMaterialSource::BuyFreeLand))
            return session.Refuse(EErrorState::InternalHitError);
    // Added only once everything is paid, and before Finish below, so that the plot is stored with
    // its price.
    owned->push_back(request.LandId);
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::BuyFreeLand, 1);
    CCitySession city(session);
    CHitBuyFreeLandResponse response;
    response.Currencies = city.Finish();
    return response;
}

// Pays out the coins that the city hall has gathered. The amount due is reckoned from the hall as
// it stood, and only after the coins are credited are the claim and the series written to it.
CHitCityHallClaimResponse ClaimCityHall(CRequestContext& context, const CHitCityHallClaimRequest& request) {
    CPlayerSession session(context);
    CCitySession city(session);
    CCityHallDto& hall = *city.City().CityHall;
    // Only a claim after the last one pays, so a replayed one is refused. A claim may be stamped a moment before the
    // last booking, which the server makes by its own clock when it grants a building: it is paid what was due then.
    const bool replayed =
        request.ClaimTime < hall.LastClaimTime || (request.ClaimTime == hall.LastClaimTime && request.CoinReward > 0);
    // With a last claim at 500, a claim at 499 is refused, and so is one at 500 that asks for
    // coins; one at 500 for 0 coins passes this test. The tolerance applies to the claim's own
    // time, in both directions.
    if (std::llabs(request.ClaimTime - session.Now()) > ClientTimeToleranceSeconds || replayed ||
        request.CoinReward < 0 ||
        (request.Variant != ECityHallVariant::SeriesGraphics && request.Variant != ECityHallVariant::Series) ||
        !CCityHallIncome::MayClaim(hall, request.ClaimTime, request.AdSeen))
        return session.Refuse(EErrorState::InternalHitError);
    // Sets the upper limit only. If 100 is due, a claim of 80 is paid as 80 and one of 101 is
    // refused.
    const int due = CCityHallIncome::GetReward(hall, request.Variant, request.ClaimTime,
                                               city.DailyIncome(request.ClaimTime), request.AdSeen);
    // The client pays what it reckoned; more than is due is refused. The advert's bonus needs an advert that the
    // allowance still has.
    if (request.CoinReward > due ||
        (request.AdSeen && !UseAdvert(session, EAdType::CityHallClaim, request.ClaimTime)) ||
        !session.Credit({ECurrency::SoftCurrency, request.CoinReward}, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    // Follows the reward, since GetReward reads the same hall that this and the next line change.
    CCityHallIncome::Claim(hall, request.ClaimTime, request.CoinReward);
    CCityHallIncome::UpdateSeries(hall, !request.AdSeen);
    Challenges::Count(session, EChallengeId::ClaimCityHallCoinsReward, 1);
    CHitCityHallClaimResponse response;
    response.Currencies = city.Finish();
    // Copied at the end, so the client gets the hall with the claim and the series already in it.
    response.CityHallDto = std::make_shared<CCityHallDto>(hall);
    return response;
}

// Collects the packages of several buildings at once. Each record is checked and applied at its
// own time, and a single bad one refuses the whole request; the mail is added in one sum after the
// last.
CHitClaimPostalPackagesResponse ClaimPostalPackages(CRequestContext& context,
                                                    const CHitClaimPostalPackagesRequest& request) {
    CPlayerSession session(context);
    CCitySession city(session);
    CHitClaimPostalPackagesResponse response;
    int mail = 0;
    // Holds the buildings already dealt with: a second record for the same one is refused.
    std::set<int> claimed;
    for (const CHitClaimPostalPackagesRecord& record : request.Records) {
        CPlayerDataBuildingDto* building = city.Find(record.BuildingUid);
        const int64_t time = record.ClientTime;
        if (!building || building->IsInStash || !claimed.insert(record.BuildingUid).second ||
            std::llabs(time - session.Now()) > ClientTimeToleranceSeconds || record.PackageCount <= 0 ||
            !Rules::HasReward(*building, EBuildingReward::PostalPackage))
            return session.Refuse(EErrorState::InternalHitError);
        CBuildingBonusDataDto& bonus = Rules::GetBonus(*building, EBuildingReward::PostalPackage, time, false);
        // A record from before the bonus last changed is refused, as is one that asks for more
        // packages than the building has ready at that time.
        if (time < bonus.LastChangeTime || record.PackageCount > Rules::CollectablePackages(*building, time))
            return session.Refuse(EErrorState::InternalHitError);
        // The bonus is brought up to the record's time before it is claimed, so the claim works on
        // what had gathered by then.
        Rules::Refresh(bonus, time, Rules::Reward(*building, EBuildingReward::PostalPackage));
        Rules::Claim(bonus, time);
        city.Economy().ProcessBonusesEconomy(*building, time);
        // The bonus is fetched again because the economy pass has run since it was claimed, and
        // the client is to have what that pass left.
        response.ModifiedBuildings.push_back(
            {.BuildingUid = building->BuildingId,
             .BuildingBonusDataDto = Rules::GetBonus(*building, EBuildingReward::PostalPackage, time, false)});
        mail += record.PackageCount;
    }
    // A request without records is refused as well, rather than answered with an empty success.
    if (request.Records.empty() || !session.AddMaterial({EMaterialId::Mail, mail}, ESpendMaterialSource::ClaimPost))
        return session.Refuse(EErrorState::InternalHitError);
    // Counts the buildings collected from, not the packages: two records with 3 and 2 packages add
    // 5 mail but advance the challenge by 2.
    Challenges::Count(session, EChallengeId::ClaimMaterialMail, static_cast<int>(request.Records.size()));
    response.ModifiedData = city.Finish();
    return response;
}

// Ties each request type to its function. The server answers a request whose id has no handler
// with an error before it opens a transaction, so a new city request has to be added here to be
// served.
void AddCityHandlers(CHitHandlers& handlers) {
    handlers.Add<CBuildBuildingRequest>(BuildBuilding);
    handlers.Add<CHitClaimDailyBuildingRequest>(ClaimDailyBuilding);
    handlers.Add<CHitRevealDailyBuildingRequest>(RevealDailyBuilding);
    handlers.Add<CMoveBuildingRequest>(MoveBuilding);
    handlers.Add<CMoveBuildingToStashRequest>(MoveBuildingToStash);
    handlers.Add<CMoveBuildingFromStashRequest>(MoveBuildingFromStash);
    handlers.Add<CUpgradeBuildingRequest>(UpgradeBuilding);
    handlers.Add<CSpeedupUpgradeBuildingRequest>(SpeedupUpgradeBuilding);
    handlers.Add<CHitClaimBuildingUpgradeRequest>(ClaimBuildingUpgrade);
    handlers.Add<CSetBuildingTypeSeenRequest>(SetBuildingTypeSeen);
    handlers.Add<CHitCityRoadsChangeRequest>(ChangeRoads);
    handlers.Add<CHitBuyFreeLandRequest>(BuyFreeLand);
    handlers.Add<CHitCityHallClaimRequest>(ClaimCityHall);
    handlers.Add<CHitClaimPostalPackagesRequest>(ClaimPostalPackages);
}

}  // namespace

REGISTER_HANDLERS(AddCityHandlers);

}  // namespace LocalServer
