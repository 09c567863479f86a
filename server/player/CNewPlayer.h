/// The state of a player who has not played yet, taken from the design tables: every section of the snapshot is
/// there, most of them empty.
#pragma once

#include "server/CAccounts.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/values/SInt2.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <memory>
#include <vector>

namespace LocalServer {

/// A building that stands in a new player's city from the start.
struct SStartingBuilding {
    ECityBuildingId id{};
    SInt2 position;
};

class CNewPlayer {
public:
    /// Each fills one of the blocks that the first roads enclose, which leaves the rest of the ground to the player.
    static constexpr SStartingBuilding StartingBuildings[] = {
        {ECityBuildingId::Warehouse, {-5, -11}},
        {ECityBuildingId::CityHall, {0, -11}},
        {ECityBuildingId::Headquarters, {6, -11}},
    };

    /// Where the city's tutorial lays its road and puts its building, which are left free for it.
    static constexpr SInt2 TutorialRoadFrom{12, -7};
    static constexpr SInt2 TutorialRoadTo{19, -7};
    static constexpr SInt2 TutorialPlot{12, -10};

    /// The first level, and the first of the warehouse.
    static constexpr int FirstLevel = 1;

    /// The state of `player`, whose clock is `timeZoneOffset` seconds off UTC, as of `now` in Unix seconds.
    /// `tutorialsSkipped` makes a player who starts with every tutorial done and the vehicle of the tutorial's first
    /// crate, as the day's offers and challenges are drawn for it.
    static std::shared_ptr<CTransportUserInfoDto> Make(const SPlayer& player, int64_t timeZoneOffset, int64_t now,
                                                       bool tutorialsSkipped = false);

    /// Draws the first day's deals of the shop for the player's level and highest region, from the player's seed.
    static void DrawDailyDeals(CTransportUserInfoDto& state);
    /// The permanent dispatchers that are had for nothing by this level, which waits for nobody else and is not a
    /// league's prize.
    static std::vector<EDispatcher> FreeDispatchers(int level);
    /// Those of the table, and the one of the first crate.
    static std::vector<EVehicleId> StartingVehicles();
    /// A new vehicle as the player gets it.
    static CVehicleItemDto Vehicle(EVehicleId id, int capacity = -1);
    static CDispatcherItemDto Dispatcher(EDispatcher id);
    /// An idle factory.
    static CFactoryItemDto Factory(EFactoryBuildingId id);
    /// A placed building at its first level, with a seeded instance id.
    static CPlayerDataBuildingDto Building(ECityBuildingId id, SInt2 position, bool isConnectedToHighway, int32_t seed);
    /// Gives each building the reward records that its level grants, with the boosts of the support buildings
    /// around it, as the client's rules would have left them at `now`.
    static void SettleCity(CPlayerDataCityDto& city, int64_t now);
    /// The first task of a story contract as an open contract, with a seeded id.
    static CContractItemDto StoryContract(EStoryContract story, int32_t seed);

private:
    static std::shared_ptr<CPlayerDataProfileDto> Profile(const SPlayer& player, int64_t timeZoneOffset);
    static std::shared_ptr<CPlayerDataProgressDto> Progress();
    static std::vector<SCurrency> Currencies();
    /// The story's first contract, and the material that it asks for.
    static void AddFirstContract(CTransportUserInfoDto& state, int32_t seed);
    /// Vehicles, dispatchers and factories.
    static void AddFleet(CTransportUserInfoDto& state);
    static std::shared_ptr<CPlayerDataCityDto> City(int32_t seed, int64_t now);
    static std::shared_ptr<CHeadquartersDto> Headquarters();
    /// The sections that other features fill as they come.
    static void AddEmptySections(CTransportUserInfoDto& state);

public:
    /// The inbox a new player finds: a welcome with a gift, the notes of this release, a notice, a thank-you whose
    /// gifts are more than one row holds, and a few community posts that link to web pages. All dated before `now`.
    static std::shared_ptr<CMessagesData> Inbox(int64_t now);
};

}  // namespace LocalServer
