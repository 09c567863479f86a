/*
 * A request's changes to the city are found by comparison: construction stores each building as
 * JSON along with the population, callers then alter the buildings in place, and `MarkChanged`
 * reports those whose JSON differs. The object therefore has to exist before the first change.
 * Income is booked before a change and `Recount` runs after it, since both work from the city as
 * it stands at the call.
 */
#include "server/city/CCitySession.h"

#include "platform/base/Json.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/protocol/CServerData.h"

#include <algorithm>

namespace LocalServer {

using Rules = CCityBuildingRules;

// The state must already hold a city, as the reference is bound without a check. The city hall is
// filled in here because `BookCityHall` and `MarkChanged` dereference it.
CCitySession::CCitySession(CPlayerSession& session) : session(session), city(*session.State().City) {
    if (!city.CityHall)
        city.CityHall = std::make_shared<CCityHallDto>();
    for (const CPlayerDataBuildingDto& building : city.Buildings)
        before.emplace(building.BuildingId, Platform::ToJson(building));
    population = Economy().Statistics(session.Now()).Population;
}

CCityGround CCitySession::Ground(int except) const {
    const CTransportUserInfoDto& state = session.State();
    const std::vector<ELandForSale> noLand;
    CCityGround ground(state.OwnedLandForSale ? *state.OwnedLandForSale : noLand, ReadRoads(city.RoadsString));
    // Stashed buildings take up no ground. Leaving out `except` lets a building that is being
    // moved overlap its own old footprint.
    for (const CPlayerDataBuildingDto& building : city.Buildings)
        if (!building.IsInStash && building.BuildingId != except)
            ground.Occupy(building.Position2D, Rules::Size(building));
    return ground;
}

bool CCitySession::CanStand(const CPlayerDataBuildingDto& building, SInt2 position, EBuildingRotation rotation) const {
    const SInt2 size = Rules::Size(building, rotation);
    return Platform::IsDefined(rotation) && size.x >= 1 && size.y >= 1 &&
           Rules::Type(building) != ECityBuildingType::Vehicle && Ground(building.BuildingId).IsFree(position, size);
}

int CCitySession::DailyIncome(int64_t now) {
    const SCityStatistics statistics = Economy().Statistics(now);
    return CCityHallIncome::DailyIncome(Economy().TaxRate(), statistics, Inputs());
}

void CCitySession::Recount(CPlayerDataBuildingDto* building, SInt2 previousPosition, EBuildingRotation previousRotation,
                           int64_t now) {
    // Without a building the boosts stay as they are, but the population is still counted again.
    if (building)
        Economy().ProcessBuildingBonusesInternal(*building, previousPosition, previousRotation, now);
    const int after = Economy().Statistics(now).Population;
    // Only growth counts, and the baseline then moves to the new value so that a second call does
    // not count it twice. From 120, a rise to 150 counts 30, a fall to 130 counts 0, and a return
    // to 150 counts 20.
    Challenges::Count(session, EChallengeId::IncreasePopulation, std::max(0, after - population));
    population = after;
    session.Delta().Population = after;
    CStoryProgressionCount(session).ReachedPopulation(after);
}

void CCitySession::CountAdded(const CPlayerDataBuildingDto& building) {
    CStoryProgressionCount story(session);
    if (Rules::Type(building) == ECityBuildingType::Economy)
        story.Add(EStoryProgressionRequirement::BuyBaseEconomyBuilding, 1);
    if (building.CityBuildingId == ECityBuildingId::BuildingOffice)
        story.Add(EStoryProgressionRequirement::BuildConstructionOffice, 1);
}

void CCitySession::MarkChanged() {
    for (const CPlayerDataBuildingDto& building : city.Buildings) {
        const auto held = before.find(building.BuildingId);
        // A uid absent from the snapshot belongs to a building added since, so it is marked
        // without a comparison. The loop visits the buildings the city holds now, so one that was
        // removed is not marked here.
        if (held == before.end() || held->second != Platform::ToJson(building))
            session.ChangedBuilding(building.BuildingId);
    }
    // The delta gets a copy, so income booked after this point would not show in it.
    session.Delta().CityHall = std::make_shared<CCityHallDto>(*city.CityHall);
}

std::shared_ptr<CModifiedDataDto> CCitySession::Finish() {
    MarkChanged();
    return session.Finish();
}

SCityHallIncomeInputs CCitySession::Inputs() const {
    const CTransportUserInfoDto& state = session.State();
    SCityHallIncomeInputs inputs{.PlayerLevel = state.Progress ? state.Progress->Level : 1};
    if (state.Vehicles)
        inputs.VehicleCount = static_cast<int>(
            std::ranges::count_if(state.Vehicles->Vehicles, [](const auto& vehicle) { return vehicle.IsOwned; }));
    inputs.PremiumTransportPass = state.TransportPass && state.TransportPass->Data.PremiumEnabled;
    inputs.League = state.League ? state.League->CurrentLeague : ELeague::None;
    return inputs;
}

std::optional<int> CCityGrants::AddRewardBuilding(CPlayerSession& session, ECityBuildingId kind, int32_t seed,
                                                  int64_t now) {
    CCitySession city(session);
    const int uid = CServerData::GetNewGuidInt(seed);
    // The uid depends on the seed, so a repeated seed finds the building already there and grants
    // nothing.
    if (!CConfigStatic::CityBuildings().GetBuilding(kind) || city.Find(uid))
        return std::nullopt;
    CPlayerDataBuildingDto building{.RotationY = EBuildingRotation::_0,
                                    .CityBuildingId = kind,
                                    .CityBuildingVariantId = ECityBuildingVariant::A,
                                    .BuildingId = uid,
                                    .Level = 1,
                                    .PlayerLevelWhileBuildingUpgradeBecomesAvailable = session.State().Progress->Level,
                                    .UpgradeCompleteTime = -1,
                                    .IsInStash = true};
    Rules::AddInitialBonuses(building, now);
    // Income has to be booked before the building joins the list, or the time already passed would
    // be paid at the new rate.
    city.BookCityHall(now);
    city.City().Buildings.push_back(std::move(building));
    // The local `building` has been moved from, so the stored element is used from here on. The
    // insertion can also reallocate the list, which invalidates earlier pointers into it.
    city.Economy().ProcessBonusesEconomy(city.City().Buildings.back(), now);
    city.CountAdded(city.City().Buildings.back());
    city.MarkChanged();
    return uid;
}

}  // namespace LocalServer
