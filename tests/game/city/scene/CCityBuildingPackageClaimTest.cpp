/// The postal packages of a grown city on the real managers and server: a package is ready once six hours have
/// passed, a tap in a city of ten economy buildings takes the area's packages in one request, and a full warehouse
/// refuses.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <functional>
#include <map>
#include <span>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::CConfigStaticCityBuildings;
using ServerData::ECityBuildingType;

bool IsEconomy(const ServerData::CPlayerDataBuildingDto& building) {
    return ServerData::CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Type ==
           ECityBuildingType::Economy;
}

/// Mail earned since long ago: as much as the building's level lets it keep.
void GiveMail(ServerData::CPlayerDataBuildingDto& building) {
    building.Bonusses.push_back(
        {.BoostId = ServerData::EBuildingReward::PostalPackage, .CurrentRewardValue = 2, .EffectStrength = 1});
}

/// Who holds mail, and how much: given the player's state and every economy building of the city outside the stash,
/// in the server's order.
using MailPlan = std::function<void(ServerData::CTransportUserInfoDto& state,
                                    std::span<ServerData::CPlayerDataBuildingDto* const> economy)>;

/// Each economy building holds the two packages that its first level may hold, long since earned.
void MailEverywhere(ServerData::CTransportUserInfoDto&, std::span<ServerData::CPlayerDataBuildingDto* const> economy) {
    for (ServerData::CPlayerDataBuildingDto* const building : economy) {
        building->Level = 1;
        GiveMail(*building);
    }
}

class PackageClaims : public ::Testing::StageTest {
protected:
    explicit PackageClaims(const MailPlan& plan = MailEverywhere) {
        game.EditState([&plan](ServerData::CTransportUserInfoDto& state) {
            std::vector<ServerData::CPlayerDataBuildingDto*> economy;
            for (ServerData::CPlayerDataBuildingDto& building : state.City->Buildings)
                if (IsEconomy(building)) {
                    std::erase_if(building.Bonusses, [](const ServerData::CBuildingBonusDataDto& bonus) {
                        return bonus.BoostId == ServerData::EBuildingReward::PostalPackage;
                    });
                    if (!building.IsInStash)
                        economy.push_back(&building);
                }
            plan(state, economy);
        });
        EXPECT_NE(game.Reconnect(), nullptr);
        client = std::make_unique<Brinmoor::Testing::CLocalManagers>(game);
        grid.InitGrid();
        // Every economy building placed in the city stands as an object on its cells, joined to the highway.
        for (const std::unique_ptr<CPlayerDataBuildingDecorator>& record : City().BuildingsList()) {
            const CPlayerDataBuilding& building = *record->Building;
            if (building.Type() != ECityBuildingType::Economy || record->IsInStash())
                continue;
            Node& node = Node::Create("Building");
            CCityBuildingBase& object = node.Add<CCityBuildingBase>();
            object.cityBuildingId = building.CityBuildingId;
            object.OnPoolInit();
            object.SetBuildingUid(building.BuildingId);
            const ServerData::SInt2 at = building.Position2D.LocalValue;
            object.SetBuildingDataFromCache({at.x, 0, at.y}, 0, object.GeometryOffset());
            buildings.AddBuilding(object);
            object.SetHighwayConnection(true);
            grid.SetOccupiedFields(object.GridPosition(), object.Size(), &object);
            placed.push_back(&object);
        }
        packages.Construct(City(), Materials(), grid, client->managers.progress, nullptr, nullptr);
    }

    /// Each building's mail before a claim, by uid; only those that hold some.
    std::map<int, int> MailByBuilding() const {
        std::map<int, int> mail;
        for (const CCityBuildingBase* object : placed)
            if (const int count = packages.GetMaterialCount(object->BuildingUid()); count >= 1)
                mail[object->BuildingUid()] = count;
        return mail;
    }

    CPlayerDataCityManager& City() { return client->managers.city; }
    CPlayerDataMaterialsManager& Materials() { return client->managers.materials; }
    int Mail() const { return client->managers.materials.GetAmount(ServerData::EMaterialId::Mail); }
    int Available() const {
        int count = 0;
        for (const CCityBuildingBase* object : placed)
            count += packages.IsPackageAvailable(object->BuildingUid());
        return count;
    }

    Brinmoor::Testing::CLocalGame game{"level350"};
    std::unique_ptr<Brinmoor::Testing::CLocalManagers> client;
    CCityGrid& grid = Make<CCityGrid>();
    CCityBuildingManager& buildings = Make<CCityBuildingManager>();
    CCityBuildingPackageManager& packages = buildings.Owner().Add<CCityBuildingPackageManager>();
    std::vector<CCityBuildingBase*> placed;
};

TEST_F(PackageClaims, ATapTakesTheAreasPackagesInOneRequestAndEachWaitsSixHoursAgain) {
    ASSERT_GE(City().GetBuildingCount(ECityBuildingType::Economy),
              CConfigStaticCityBuildings::PackageAreaRequiredEconomyBuildings);
    ASSERT_GE(placed.size(), 2u);
    packages.Init(buildings);
    const int ready = Available();
    EXPECT_GE(ready, 2);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    const int mailBefore = Mail();
    packages.TryClaimPackage(first, nullptr);
    // The tapped building and its neighbours at once; their tags go, and they wait six hours again.
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    EXPECT_LT(Available(), ready - 1);
    EXPECT_GT(Mail(), mailBefore);
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    const CCityBuildingPackageManager::CBuildingPackageData& data = *packages.GetPackageData(first);
    EXPECT_EQ(data.PackageTime, City().Now() + CCityBuildingPackageManager::WaitingTime);
}

TEST_F(PackageClaims, AFullWarehouseRefusesAndThePackageStays) {
    packages.Init(buildings);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    Materials().AddMaterial(ServerData::EMaterialId::Wood,
                            Materials().WarehouseMaxCapacity() - Materials().GetTotalMaterialsAmount());
    const int mailBefore = Mail();
    packages.TryClaimPackage(first, nullptr);
    EXPECT_TRUE(packages.IsPackageAvailable(first));
    EXPECT_EQ(Mail(), mailBefore);
}

TEST_F(PackageClaims, AClaimedPackageComesBackNoEarlierThanSixHoursLater) {
    packages.Init(buildings);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    packages.TryClaimPackage(first, nullptr);
    ASSERT_TRUE(game.Settle());
    packages.UpdateBuildingPackages();
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    // A day of mail at the first level is one package: six hours later the building has earned none yet.
    client->PassTime(CCityBuildingPackageManager::WaitingTime);
    packages.UpdateBuildingPackages();
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    client->PassTime(2 * 86400);
    packages.UpdateBuildingPackages();
    EXPECT_TRUE(packages.IsPackageAvailable(first));
}

TEST_F(PackageClaims, AnAreaClaimNeedsTenEconomyBuildings) {
    packages.Init(buildings);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    const Int3 start = buildings.GetBuilding(first)->GridPosition();
    const int ready = Available();
    // With nine the tap is the tapped building's alone, and the area takes nothing.
    EXPECT_FALSE(
        packages.TryClaimPackageArea(CConfigStaticCityBuildings::PackageAreaRequiredEconomyBuildings - 1, start));
    EXPECT_EQ(Available(), ready);
    EXPECT_TRUE(packages.TryClaimPackageArea(CConfigStaticCityBuildings::PackageAreaRequiredEconomyBuildings, start));
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    EXPECT_LT(Available(), ready - 1);
}

TEST_F(PackageClaims, AnAreaClaimPassesOverABuildingCutOffFromTheHighway) {
    packages.Init(buildings);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    // The ready neighbour nearest to the tapped building, which the spiral reaches first, loses its road.
    const Int3 start = buildings.GetBuilding(first)->GridPosition();
    CCityBuildingBase* cutOff = nullptr;
    int nearest = std::numeric_limits<int>::max();
    for (CCityBuildingBase* const object : placed) {
        const Int3 d = object->GridPosition() - start;
        const int distance = std::max(std::abs(d.x), std::abs(d.z));
        if (object->BuildingUid() != first && packages.IsPackageAvailable(object->BuildingUid()) &&
            distance < nearest) {
            nearest = distance;
            cutOff = object;
        }
    }
    ASSERT_NE(cutOff, nullptr);
    cutOff->SetHighwayConnection(false);
    packages.TryClaimPackage(first, nullptr);
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    EXPECT_TRUE(packages.IsPackageAvailable(cutOff->BuildingUid()));
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

/// Every economy building at its last level, so that each holds many packages, and the largest warehouse.
class FullMailbags : public PackageClaims {
protected:
    FullMailbags()
        : PackageClaims([](ServerData::CTransportUserInfoDto& state,
                           std::span<ServerData::CPlayerDataBuildingDto* const> economy) {
              state.Profile->WarehouseLevel = ServerData::CConfigStatic::Profile().WarehouseLevels() - 1;
              for (ServerData::CPlayerDataBuildingDto* const building : economy) {
                  building->Level =
                      ServerData::CConfigStatic::CityBuildings().GetBuilding(building->CityBuildingId)->MaxLevel();
                  GiveMail(*building);
              }
          }) {}
};

TEST_F(FullMailbags, TheAreaClaimStopsOnceItHasAThousandAndLeavesTheRestForLater) {
    packages.Init(buildings);
    const std::map<int, int> before = MailByBuilding();
    int all = 0;
    for (const auto& [uid, count] : before)
        all += count;
    int largest = 0;
    for (const auto& [uid, count] : before)
        largest = std::max(largest, count);
    ASSERT_GT(all, CConfigStaticCityBuildings::MaxPackageAreaClaimAmount + 2 * largest) << "well over a thousand";
    // The warehouse takes all that the claim may take, so that only the thousand stops it.
    ASSERT_GE(Materials().GetWarehouseSpaceLeft(), CConfigStaticCityBuildings::MaxPackageAreaClaimAmount + largest);
    const int first = packages.GetBuildingWithAvailablePackage();
    ASSERT_NE(first, 0);
    const int mailBefore = Mail();
    // As many economy buildings as make the square that the spiral searches cover the whole grid: only the thousand
    // stops it.
    constexpr int cityWide = 95 * 25;
    ASSERT_GE(CCityBuildingPackageManager::AreaSide(cityWide), 2 * CCityBuildingBatcher::CityWidth);
    ASSERT_TRUE(packages.TryClaimPackageArea(cityWide, buildings.GetBuilding(first)->GridPosition()));

    int taken = 0;
    int largestTaken = 0;
    int left = 0;
    for (const auto& [uid, count] : before) {
        if (packages.IsPackageAvailable(uid)) {
            ++left;
            continue;
        }
        taken += count;
        largestTaken = std::max(largestTaken, count);
    }
    // The last package taken brought it to a thousand or more; without it there were fewer.
    EXPECT_GE(taken, CConfigStaticCityBuildings::MaxPackageAreaClaimAmount);
    EXPECT_LT(taken - largestTaken, CConfigStaticCityBuildings::MaxPackageAreaClaimAmount);
    // So many stay that the sweep of a few leftovers does not take them.
    EXPECT_GT(10 * left, static_cast<int>(before.size()));
    EXPECT_EQ(Mail(), mailBefore + taken);
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

/// Mail only in the first economy building and in so many others far beyond the square that the spiral searches.
class FarMail : public PackageClaims, public testing::WithParamInterface<int> {
protected:
    FarMail() : PackageClaims(&FarMail::Plan) {}

    static void Plan(ServerData::CTransportUserInfoDto& state,
                     std::span<ServerData::CPlayerDataBuildingDto* const> economy) {
        ASSERT_FALSE(economy.empty());
        ServerData::CPlayerDataBuildingDto& tapped = *economy.front();
        tapped.Level = 1;
        GiveMail(tapped);
        tappedUid = tapped.BuildingId;
        economyCount = static_cast<int>(economy.size());
        // Half the square that the tap searches (stashed buildings counted too), the widest footprint and a turn's
        // shift of a corner.
        const auto withStashed = static_cast<int>(std::ranges::count_if(state.City->Buildings, IsEconomy));
        const int reach = CCityBuildingPackageManager::AreaSide(withStashed) / 2 + 8;
        int far = 0;
        for (ServerData::CPlayerDataBuildingDto* const building : economy.subspan(1)) {
            const int distance = std::max(std::abs(building->Position2D.x - tapped.Position2D.x),
                                          std::abs(building->Position2D.y - tapped.Position2D.y));
            if (far < Leftovers() && distance > reach) {
                building->Level = 1;
                GiveMail(*building);
                ++far;
            }
        }
        ASSERT_EQ(far, Leftovers()) << "too few buildings far from the first";
    }
    /// The buildings with mail that the spiral leaves: as many as a tenth of the economy buildings, or one more.
    static int Leftovers() { return economyCount / 10 + GetParam(); }

    static inline int tappedUid = 0;
    static inline int economyCount = 0;
};

TEST_P(FarMail, TheFewThatTheSpiralLeavesComeTooButNotMoreThanATenth) {
    packages.Init(buildings);
    ASSERT_EQ(static_cast<int>(placed.size()), economyCount);
    ASSERT_GE(City().GetBuildingCount(ECityBuildingType::Economy),
              CConfigStaticCityBuildings::PackageAreaRequiredEconomyBuildings);
    const std::map<int, int> before = MailByBuilding();
    ASSERT_EQ(static_cast<int>(before.size()), Leftovers() + 1);
    ASSERT_TRUE(packages.IsPackageAvailable(tappedUid));
    packages.TryClaimPackage(tappedUid, nullptr);
    EXPECT_FALSE(packages.IsPackageAvailable(tappedUid));
    // (n - claimed) / count: the spiral took the tapped building alone.
    const bool sweep = static_cast<float>(Leftovers()) / static_cast<float>(economyCount) <= 0.1f;
    EXPECT_EQ(sweep, GetParam() == 0);
    for (const auto& [uid, count] : before)
        if (uid != tappedUid)
            EXPECT_EQ(packages.IsPackageAvailable(uid), !sweep) << uid;
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ATenthOrOneMore, FarMail, testing::Values(0, 1));

}  // namespace
}  // namespace Brinmoor
