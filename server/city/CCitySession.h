/// One request's view of the player's city: the shared rules over the stored buildings, the ground they stand on,
/// the city hall's income, and which buildings the request changed, for the delta.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CCityGround.h"

#include <map>
#include <string>

namespace LocalServer {

class CCitySession {
public:
    /// Notes the buildings and the population as they are now; a city hall that is missing is made.
    explicit CCitySession(CPlayerSession& session);

    CPlayerDataCityDto& City() { return city; }
    CCityEconomy Economy() { return CCityEconomy(city.Buildings); }
    /// Null when the city holds no building with the uid.
    CPlayerDataBuildingDto* Find(int uid) { return Economy().Find(uid); }

    /// The ground with every placed building on it but the one with the uid `except`.
    CCityGround Ground(int except = 0) const;
    /// Whether the building may stand there: turned by a right angle, on free open ground. A vehicle building has a
    /// fixed place and never moves.
    bool CanStand(const CPlayerDataBuildingDto& building, SInt2 position, EBuildingRotation rotation) const;

    int DailyIncome(int64_t now);
    /// Pays the city hall the time up to `now` at the rate before the change.
    void BookCityHall(int64_t now) { CCityHallIncome::Refresh(*city.CityHall, now, DailyIncome(now)); }
    /// The boosts after a change of `building`, whose footprint lay at the given place before; then the population,
    /// whose growth counts towards the challenges, and whose size towards the story, as the client counts them at each
    /// refresh of its city.
    void Recount(CPlayerDataBuildingDto* building, SInt2 previousPosition, EBuildingRotation previousRotation,
                 int64_t now);
    /// Counts a building that joins the city, placed or into the stash, towards the story's goals.
    void CountAdded(const CPlayerDataBuildingDto& building);

    /// Tells the session which buildings changed and gives the delta the city hall, for a caller that finishes the
    /// session itself.
    void MarkChanged();
    /// `MarkChanged`, then the session's delta.
    std::shared_ptr<CModifiedDataDto> Finish();

private:
    SCityHallIncomeInputs Inputs() const;

    CPlayerSession& session;
    CPlayerDataCityDto& city;
    std::map<int, std::string> before;
    int population = 0;
};

/// Buildings that other features grant.
class CCityGrants {
public:
    /// A reward building goes into the stash with the uid that the claim's seed gives, as the client makes it when it
    /// predicts the claim. None, changing nothing, for a kind that the tables do not know or a uid that is taken.
    static std::optional<int> AddRewardBuilding(CPlayerSession& session, ECityBuildingId kind, int32_t seed,
                                                int64_t now);
};

}  // namespace LocalServer
