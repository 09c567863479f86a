/// The special buildings' objects on the managers of a level-30 player: the city hall follows the city's coins from its
/// start, lets them go while the city is left and follows them again on the way back in; the city hall and, from
/// level 28, the headquarters show their own tags in place of the upgrade hints; a tap on a finished upgrade claims it
/// on all but the warehouse, and never off the road.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/city/scene/special/CCityBuildingHeadquarters.h"
#include "game/city/scene/special/CCityBuildingWarehouse.h"
#include "game/city/scene/special/CCityBuildingWorkshop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ECityBuildingId;

class CitySpecialBuildings : public ::Testing::StageTest {
protected:
    CitySpecialBuildings() { manager.Construct(client.managers.city, client.managers.progress); }

    template <class T>
    T& Place(ECityBuildingId kind) {
        T& building = Make<T>();
        building.cityBuildingId = kind;
        building.OnPoolInit();
        const CPlayerDataBuildingDecorator* record = client.managers.city.GetBuilding(kind);
        EXPECT_NE(record, nullptr);
        // The test gives the objects no models: each keeps its stand-in and says so.
        const ::Testing::LogCapture quiet;
        building.Init(manager, {0, 0, 0}, ServerData::ECityBuildingVariant::A,
                      record ? std::optional(record->Building->BuildingId) : std::nullopt, {}, {}, false);
        return building;
    }

    Testing::CLocalGame game{"level30"};
    Testing::CLocalManagers client{game};
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
};

TEST_F(CitySpecialBuildings, TheCityHallListensAgainOnTheWayBackIntoTheCity) {
    CPlayerDataCityManager& city = client.managers.city;
    ASSERT_TRUE(city.IsCityAvailable());
    CCityBuildingCityHall& hall = Place<CCityBuildingCityHall>(ECityBuildingId::CityHall);
    // Nothing else of these managers follows the coins, so their event tells whether the city hall does.
    EXPECT_TRUE(city.OnCityHallCoinStateChange.HasListeners());

    hall.Release();
    EXPECT_FALSE(city.OnCityHallCoinStateChange.HasListeners()) << "left the city";

    hall.UpdateNameTag();
    EXPECT_TRUE(city.OnCityHallCoinStateChange.HasListeners()) << "back in it";
    hall.UpdateNameTag();
    hall.Release();
    EXPECT_FALSE(city.OnCityHallCoinStateChange.HasListeners()) << "listened once, however often the tags were updated";
}

TEST_F(CitySpecialBuildings, TheirOwnTagsReplaceTheUpgradeHintsFromTheirLevels) {
    EXPECT_TRUE(Place<CCityBuildingCityHall>(ECityBuildingId::CityHall).UseCustomUpgradeNametag());
    EXPECT_TRUE(Place<CCityBuildingHeadquarters>(ECityBuildingId::Headquarters).UseCustomUpgradeNametag())
        << "above level 27";
    EXPECT_EQ(client.managers.progress.Level(), 30);
}

// Off the road a tap only says so; else a finished upgrade is claimed, but at the warehouse, whose tap is its menu's.
TEST_F(CitySpecialBuildings, ATapClaimsAFinishedUpgradeOnTheRoadButNotAtTheWarehouse) {
    struct Case {
        ECityBuildingId kind;
        bool connected;
        bool claims;
    };
    const Case cases[] = {
        {ECityBuildingId::CityHall, true, true},
        {ECityBuildingId::Headquarters, true, true},
        {ECityBuildingId::Warehouse, true, false},
        {ECityBuildingId::CityHall, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        const auto place = [this](ECityBuildingId kind) -> CCityBuildingBase& {
            if (kind == ECityBuildingId::CityHall)
                return Place<CCityBuildingCityHall>(kind);
            if (kind == ECityBuildingId::Headquarters)
                return Place<CCityBuildingHeadquarters>(kind);
            return Place<CCityBuildingWarehouse>(kind);
        };
        CCityBuildingBase& building = place(c.kind);
        CPlayerDataBuildingDecorator& record = *client.managers.city.GetBuilding(c.kind);
        if (!record.IsReadyForLevelUp()) {
            record.StartUpgrade(60);
            client.PassTime(60);
        }
        ASSERT_TRUE(record.IsReadyForLevelUp());
        building.UpdateUpgradeState(record);
        ASSERT_EQ(building.UpgradeState(), ECityBuildingUpgradeState::Approval);
        building.SetHighwayConnection(c.connected);
        const int level = record.Building->Level.LocalValue;
        building.OnPointerClick();
        EXPECT_EQ(record.Building->Level.LocalValue, c.claims ? level + 1 : level) << c.connected;
    }
}

}  // namespace
}  // namespace Brinmoor
