/// The special buildings' objects on the managers of a level-30 player: the city hall follows the city's coins from its
/// start, lets them go while the city is left and follows them again on the way back in; the city hall and, from
/// level 28, the headquarters show their own tags in place of the upgrade hints.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/city/scene/special/CCityBuildingHeadquarters.h"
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

}  // namespace
}  // namespace Brinmoor
