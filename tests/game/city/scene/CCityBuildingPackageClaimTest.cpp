/// The postal packages of a grown city on the real managers and server: a package is ready once six hours have
/// passed, a tap in a city of ten economy buildings takes the area's packages in one request, and a full warehouse
/// refuses.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECityBuildingType;

class PackageClaims : public ::Testing::StageTest {
protected:
    PackageClaims() {
        // Each economy building holds the two packages that its first level may hold, long since earned.
        game.EditState([](ServerData::CTransportUserInfoDto& state) {
            for (ServerData::CPlayerDataBuildingDto& building : state.City->Buildings)
                if (ServerData::CConfigStatic::CityBuildings().GetBuilding(building.CityBuildingId)->Type ==
                    ECityBuildingType::Economy) {
                    std::erase_if(building.Bonusses, [](const ServerData::CBuildingBonusDataDto& bonus) {
                        return bonus.BoostId == ServerData::EBuildingReward::PostalPackage;
                    });
                    building.Level = 1;
                    building.Bonusses.push_back({.BoostId = ServerData::EBuildingReward::PostalPackage,
                                                 .CurrentRewardValue = 2,
                                                 .EffectStrength = 1});
                }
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
    ASSERT_GE(City().GetBuildingCount(ECityBuildingType::Economy), CCityBuildingPackageManager::AreaClaimBuildings);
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
    EXPECT_FALSE(packages.TryClaimPackageArea(CCityBuildingPackageManager::AreaClaimBuildings - 1, start));
    EXPECT_EQ(Available(), ready);
    EXPECT_TRUE(packages.TryClaimPackageArea(CCityBuildingPackageManager::AreaClaimBuildings, start));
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
    packages.TryClaimPackage(first, std::nullopt);
    EXPECT_FALSE(packages.IsPackageAvailable(first));
    EXPECT_TRUE(packages.IsPackageAvailable(cutOff->BuildingUid()));
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

}  // namespace
}  // namespace Brinmoor
