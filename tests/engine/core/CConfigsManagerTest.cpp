/*
 * Checks how config assets are sorted into typed lists and how a resource manager finds one of
 * them by its identifier. A manager declares the kinds it keeps, and Init goes through the groups
 * of assets and files each under the declared kind that it derives from. The resource manager is
 * tested apart from that, with lists built by hand.
 */
#include "engine/core/CConfigsManager.h"

#include "platform/scene/AssetType.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace OrvelEngine {

ENUM(ETestVehicle, None = 0, Truck = 1, Ferry = 2);

class CTestVehicleConfig : public CConfig<ETestVehicle> {
    DATA_ASSET(CTestVehicleConfig, CConfig<ETestVehicle>)
};

/// A kind of its own, filed under its base.
class CTestBigVehicleConfig : public CTestVehicleConfig {
    DATA_ASSET(CTestBigVehicleConfig, CTestVehicleConfig)
};

class CTestRegionConfig : public CConfig<int> {
    DATA_ASSET(CTestRegionConfig, CConfig<int>)
};

class CTestConfigsManager : public CConfigsManager {
public:
    // Regions aren't declared, so a region config given to Init ends up in no list and brings one
    // logged error.
    std::vector<SConfigKind> ConfigTypes() const override { return {SConfigKind::Of<CTestVehicleConfig>()}; }
    DATA_ASSET(CTestConfigsManager, CConfigsManager)
};

DEFINE_ASSET(CTestVehicleConfig)
DEFINE_ASSET(CTestBigVehicleConfig)
DEFINE_ASSET(CTestRegionConfig)
DEFINE_ASSET(CTestConfigsManager)

namespace {

using testing::ElementsAre;

template <class T, class TId>
std::shared_ptr<T> ConfigOf(TId id) {
    auto config = std::make_shared<T>();
    config->id = id;
    return config;
}

TEST(CConfigsManagerTest, FilesAssetsUnderTheKindTheyDeriveFrom) {
    CTestConfigsManager manager;
    const auto truck = ConfigOf<CTestBigVehicleConfig>(ETestVehicle::Truck);
    // The first group is empty and the second holds both assets, so Init has to go on past an
    // empty group.
    manager.configAssets = {{}, {{truck, ConfigOf<CTestVehicleConfig>(ETestVehicle::Ferry)}}};
    manager.Init();
    const std::vector<std::shared_ptr<CTestVehicleConfig>> vehicles = manager.GetConfigs<CTestVehicleConfig>();
    ASSERT_EQ(vehicles.size(), 2u);
    // The truck is of a derived class, yet it is filed with the vehicles, and as the same object.
    EXPECT_EQ(vehicles[0], truck);

    const Testing::LogCapture log;
    manager.configAssets = {{{ConfigOf<CTestRegionConfig>(3)}}};
    manager.Init();
    EXPECT_TRUE(manager.GetConfigs<CTestVehicleConfig>().empty());  // a later fill starts from empty lists
    EXPECT_TRUE(manager.GetConfigs<CTestRegionConfig>().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(manager.IsAnyConfigNull());
    // The null is found without another Init, so the check looks at the assets themselves and not
    // at the filled lists.
    manager.configAssets[0].ConfigAssetsByType.push_back(nullptr);
    EXPECT_TRUE(manager.IsAnyConfigNull());
}

TEST(CResourceManagerBaseTest, LooksUpByIdentifierInTheGivenOrder) {
    CResourceManagerBase<ETestVehicle, CTestVehicleConfig> resources;
    // Ferry comes before truck although its number is higher, which shows that the given order is
    // kept and not sorted by identifier.
    const std::vector<std::shared_ptr<CTestVehicleConfig>> configs{ConfigOf<CTestVehicleConfig>(ETestVehicle::Ferry),
                                                                   ConfigOf<CTestVehicleConfig>(ETestVehicle::Truck)};
    resources.Init(configs);
    EXPECT_EQ(resources.GetConfig(ETestVehicle::Truck), configs[1]);
    EXPECT_THAT(resources.GetAllConfigs(), ElementsAre(configs[0], configs[1]));

    EXPECT_EQ(resources.GetConfig(ETestVehicle::None, false), nullptr);
    {
        const Testing::LogCapture log;
        EXPECT_EQ(resources.GetConfig(ETestVehicle::None), nullptr);
        // The message names the enum entry and not its number.
        EXPECT_THAT(log.Errors(), ElementsAre("Config with None is not present"));
    }

    const std::vector<std::shared_ptr<CTestVehicleConfig>> twice{configs[0], configs[0]};
    // Two entries with one identifier are refused with an exception, as a lookup could return only
    // one of them.
    EXPECT_THROW(resources.Init(twice), std::invalid_argument);
    EXPECT_EQ(resources.GetAllConfigs().size(), 2u);
    // An empty list is allowed and clears what was there.
    resources.Init({});
    EXPECT_TRUE(resources.GetAllConfigs().empty());
}

}  // namespace
}  // namespace OrvelEngine
