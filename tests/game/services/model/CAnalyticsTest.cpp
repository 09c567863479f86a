#include "game/services/model/CAnalytics.h"

#include "platform/base/DataFolder.h"
#include "platform/services/Services.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Platform::Value;
using testing::ElementsAre;
using Testing::RecordingAnalytics;
using Testing::RecordingAttribution;

/// Stands for the dispatch feature's own enum.
ENUM(EDispatcherPaymentType, HardCurrency = 1);

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { Install(); }
    void TearDown() override {
        CAnalytics::ResetForTests();
        Platform::Services::ResetToDesktop();
    }

    /// A new process over the same data folder.
    void Install(std::string installer = "com.android.vending") {
        CAnalytics::ResetForTests();
        Platform::Services& services = Platform::Services::Current();
        services.device.installerName = std::move(installer);
        services.appAnalytics = app = std::make_shared<RecordingAnalytics>();
        services.engineAnalytics = engine = std::make_shared<RecordingAnalytics>();
        services.attribution = attribution = std::make_shared<RecordingAttribution>();
        CAnalytics::InitializeProviders();
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    std::shared_ptr<RecordingAnalytics> app;
    std::shared_ptr<RecordingAnalytics> engine;
    std::shared_ptr<RecordingAttribution> attribution;
};

TEST_F(AnalyticsTest, EachCallWritesItsEventWithItsParameters) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> app;
        /// How many of them also reach the engine's service, which takes every event of the route "all".
        size_t engine;
    };
    const std::vector<Case> cases = {
        {[] { CAnalytics::SessionStart(); }, {"SessionStart {}"}, 1},
        {[] { CAnalytics::LogApplicationQuit(); }, {"ApplicationQuit {}"}, 0},
        {[] { CAnalytics::ServerHitLatency(ServerData::EHit::VehicleUpgradeRequest, 42); },
         {"ServerLatency {Latency=42, HitId=\"VehicleUpgradeRequest\"}"},
         0},
        {[] { CAnalytics::LogErrorShowDialog(ServerData::EErrorState::PlannedMaintenance); },
         {"LogErrorShowDialog {InfoValue=\"PlannedMaintenance\"}"},
         1},
        {[] { CAnalytics::PlayerLevelUp(4); }, {"LevelUp {Level=\"4\"}", "F_PlayerLevel4 {}"}, 1},
        {[] { CAnalytics::PlayerLevelUp(5); }, {"LevelUp {Level=\"5\"}"}, 1},
        {[] { CAnalytics::PlayerLevelUpKpi(16, 18, false, 3, 0); },
         {"NewKpi {InfoValue=\"Kpi_Level16_RavurNo\"}", "NewKpi {InfoValue=\"Kpi_Level16_VehicleUpgradesYes\"}",
          "NewKpi {InfoValue=\"Kpi_Level16_OpenCrateByKeyNo\"}"},
         0},
        {[] { CAnalytics::PlayerLevelUpKpi(24, 0, false, 0, 9); },
         {"NewKpi {InfoValue=\"Kpi_Level24_BuildingUpgradesYes\"}"},
         0},
        {[] { CAnalytics::PlayerLevelUpKpi(18, 99, true, 99, 99); }, {}, 0},
        {[] { CAnalytics::ConversionViewOffer(15, "Shop"); }, {"F_ViewOffer {ViewTime=15, InfoValue=\"Shop\"}"}, 0},
        {[] { CAnalytics::SetActiveAdProcessing(true); }, {"SetActiveAdProcessing {State=\"True\"}"}, 0},
        {[] { CAnalytics::LogFinalVolume(50, 80, 40); },
         {"LogFinalVolume {Value=40, Data_SystemVolume=50, Data_GameVolume=80, Data_FinalVolume=40}"},
         0},
        {[] { CAnalytics::LogLowMemory(); }, {"LowMemory {}"}, 0},
        {[] { CAnalytics::NewInstallation(); }, {"NewInstallation {InstallerName=\"com.android.vending\"}"}, 1},
        {[] { CAnalytics::AuthTokenCleared(ServerData::EErrorState::PlannedMaintenance); },
         {"AuthTokenCleared {InfoValue=\"PlannedMaintenance\"}"},
         1},
        {[] { CAnalytics::ChurnActivate(7); }, {"ChurnActivate {PlayerLevel=7}"}, 1},
        {[] { CAnalytics::WarehouseUpgrade(3); }, {"WarehouseUpgrade {Level=\"3\"}"}, 1},
        {[] { CAnalytics::HeadquartersCompanyNameChange("Acme"); }, {"CompanyNameChange {InfoValue=\"Acme\"}"}, 1},
        {[] { CAnalytics::UseRedeemCode("SPRING"); }, {"UseRedeemCode {InfoValue=\"SPRING\"}"}, 1},
        {[] { CAnalytics::OpenThruNotification("n7"); }, {"OpenThruNotification {InfoValue=\"n7\"}"}, 1},
        {[] { CAnalytics::ShowRateUs("Level"); }, {"ShowRateUs {Value=\"Level\"}"}, 1},
        {[] { CAnalytics::ReachLeague(ELeague::Bronze1); }, {"ReachLeague {League=\"Bronze1\"}"}, 1},
        {[] { CAnalytics::ServiceLogin(ServerData::ELoginService::GooglePlay, true, 2); },
         {"ServiceLogin {Data_Service=\"GooglePlay\", Data_Status=\"True\", Data_PreviousAttempsCount=2}"},
         1},
        {[] { CAnalytics::AdClicked(ERegion::Region2, 0.25); },
         {"AdClicked {InfoValue=\"Region2\", InfoValue2=\"0.25\"}"},
         1},
        {[] { CAnalytics::AdsFailInfo("Ads.Closed", ERegion::Region1, "gone"); },
         {"AdsFailInfo {InfoValue=\"Ads.Closed\", InfoValue2=\"Region1\", ErrorData=\"gone\"}"},
         1},
        {[] { CAnalytics::VehicleUpgrade(EVehicleId::Calypso, ERegion::Region3); },
         {"VehicleUpgrade {Vehicle=\"Calypso\", Region=\"Region3\"}"},
         1},
        {[] {
             CAnalytics::CurrencyChanged(ECurrency::SoftCurrency, 500, -20, ESpendCurrencySource::ShopVehicles,
                                         ERewardId::None);
         },
         {"CurrencyChanged {Currency=\"SoftCurrency\", ValueChange=-20, TotalValue=500, Source=\"ShopVehicles\", "
          "SourceReward=\"None\"}"},
         1},
        {[] {
             CAnalytics::LogPurchase("EUR", 4.99f, "com.pack", EProductId::SmallSilverPack, 10.5f,
                                     EProductCategory::Event);
         },
         {"InAppPurchase {PurchaseCurrencyCode=\"EUR\", ProductPrice=\"4.99\", PurchaseProductId=\"com.pack\", "
          "PurchaseInternalProductId=\"SmallSilverPack\", PurchaseTotalUserSpend=\"10.5\", "
          "PurchaseProductCategory=\"Event\"}"},
         1},
    };
    for (const Case& test : cases) {
        app->events.clear();
        engine->events.clear();
        test.call();
        EXPECT_EQ(app->events, test.app);
        ASSERT_EQ(engine->events.size(), test.engine);
        if (test.engine > 0)
            EXPECT_THAT(engine->events[0], testing::StartsWith(test.app[0].substr(0, test.app[0].find(' '))));
    }
}

TEST_F(AnalyticsTest, SeasonalShopAndCityEventsCarryTheirParametersInOrder) {
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[] { CAnalytics::BuyEventPass(ELiveEvent(1), 3, 4.99f, "EUR", true); },
         {fmt::format("BuyTransportPass {{Tier=\"3\", Event=\"{}\", ProductPrice=\"4.99 EUR\", Type=\"Extra\"}}",
                      ELiveEvent(1))}},
        {[] {
             const std::vector<CAnalytics::SAmount<ECurrency>> compensation = {{ECurrency(1), 5}, {ECurrency(2), 7}};
             CAnalytics::LeagueShopPurchase(30, nullptr, nullptr, nullptr, &compensation);
         },
         {fmt::format("LeagueShopPurchase {{ProductPrice=30, CrateCompensation=\"{} 5, {} 7, \"}}", ECurrency(1),
                      ECurrency(2))}},
        {[] { CAnalytics::LeagueShopPurchase(30, nullptr, nullptr, nullptr, nullptr); },
         {"LeagueShopPurchase {ProductPrice=30}"}},
        {[] { CAnalytics::SpeedUpContract(EContractType(0), 12, 90); },
         {"SpeedUpContract {Type=\"Material\", SpeedupPrice=\"12\", TimeLeft=\"90\"}"}},
        {[] { CAnalytics::ClaimCityHallReward(false); }, {"ClaimCityHallReward {InfoValue=\" ClaimCityHallNormal\"}"}},
        {[] { CAnalytics::LuckyWheelSpin(2); }, {"LuckyWheelSpin {Spin=\"Spin2\"}"}},
        {[] {
             CAnalytics::LogDisplayBrightness(0.44f);
             CAnalytics::LogDisplayBrightness(0.41f);
         },
         {"DisplayBrightness {State2=4, Data_BrightnessRaw=\"0.44\"}"}},
    };
    for (const auto& [call, expected] : cases) {
        app->events.clear();
        call();
        EXPECT_EQ(app->events, expected);
    }
}

TEST_F(AnalyticsTest, ADispatcherBoughtAtTheFunnelsStepFollowsItUp) {
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectIronOreMineFixContract);
    app->events.clear();
    CAnalytics::BuyDispatcher(EDispatcher(1), EDispatcherType(0), 3600, EDispatcherPaymentType::HardCurrency, 50);
    ASSERT_EQ(app->events.size(), 2u);
    EXPECT_THAT(app->events[0], testing::HasSubstr("PaymentType=\"HardCurrency\", HCPrice=\"50\""));
    EXPECT_EQ(app->events[1], "FTGP_ClickCollectIronOreMineFixContract {Value=\"GetDispatcherJacob\"}");
}

TEST_F(AnalyticsTest, TheEngineServiceGetsTextParametersAndEveryUserProperty) {
    CAnalytics::SetUserProperty("league", "Gold");
    CAnalytics::SetUserProperty("region", "Region2");
    CAnalytics::VehicleUpgradeProgress(ETutorialVehicleUpgrade::ClickVehiclesButton);
    ASSERT_EQ(engine->events.size(), 1u);
    // The same key set twice keeps its first place; the list is read from its end.
    EXPECT_EQ(engine->events[0], "TutorialVehicleUpgrade {ua_StepString=\"ClickVehiclesButton - 3\", "
                                 "ua_up_system_memory_size=\"" +
                                     std::to_string(Platform::Services::Current().device.memoryMegabytes) +
                                     "\", ua_up_population=\"0\", ua_up_profile_level=\"0\", "
                                     "ua_up_league=\"Gold\", ua_up_region=\"Region2\"}");
}

TEST_F(AnalyticsTest, AFunnelStepIsSentOnceEverAndOnlyForwards) {
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ShowVuzirRoadBlocked2);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    ASSERT_EQ(app->events.size(), 2u);
    EXPECT_THAT(app->events[0],
                testing::StartsWith("FirstTimeGameProgress {StepString=\"ClickToRoadContract - 3\", Time="));
    EXPECT_EQ(app->events[1], "TutorialCityBuilding {StepString=\"ShowVuzir1 - 2\"}");

    Install();  // a restart
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    ASSERT_EQ(app->events.size(), 1u);
    EXPECT_THAT(app->events[0], testing::StartsWith("FirstTechnicalFlow {StepString=\"StartCreatingBg - 1\""));
}

TEST_F(AnalyticsTest, AnyInstallerButTheStoresDropsTheCheckedEvents) {
    Install("com.example.sideload");
    CAnalytics::FirstStart();
    CAnalytics::SetUserId("player");
    EXPECT_THAT(app->events, ElementsAre("NewInstallation {InstallerName=\"com.example.sideload\"}"));
    EXPECT_EQ(app->userId, "player");
    EXPECT_THAT(app->properties, testing::Contains("region=None"));
}

TEST_F(AnalyticsTest, ATesterSendsNothingMore) {
    CAnalytics::MarkPlayerAsTester();
    CAnalytics::SessionStart();
    EXPECT_TRUE(app->events.empty());
}

TEST_F(AnalyticsTest, ConversionTrackersAlsoGoToAttributionAndUnknownOnesNowhere) {
    CAnalytics::BuyFirstStarterPack();
    EXPECT_THAT(app->events, ElementsAre("F_BuyStarterPack {}"));
    EXPECT_THAT(attribution->events, ElementsAre("F_BuyStarterPack"));
    ::Testing::LogCapture log;
    CAnalytics::ConversionTracker(EConversionTracker::None);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Neznamy parametr: None")));
    EXPECT_EQ(app->events.size(), 1u);
}

TEST_F(AnalyticsTest, FrequentEventsReachTheEngineServiceOnlyForASampleOfPlayers) {
    CAnalytics::ServerHitLatency(ServerData::EHit::VehicleUpgradeRequest, 1);
    EXPECT_TRUE(engine->events.empty()) << "no remote configuration yet";
    CAnalytics::SetSamplingChanceSource([] { return 100; });
    CAnalytics::SendAdReady(3);
    EXPECT_EQ(engine->events.size(), 1u) << "a chance of 1 takes everybody";
    CAnalytics::SetSamplingChanceSource([] { return 0; });
    CAnalytics::SendAdReady(3);
    EXPECT_EQ(engine->events.size(), 1u);
}

TEST_F(AnalyticsTest, TheTrackingStatusIsSentWhenItChanges) {
    CAnalytics::SendATTrackingStatus("denied");
    CAnalytics::SendATTrackingStatus("denied");
    Install();
    CAnalytics::SendATTrackingStatus("denied");
    CAnalytics::SendATTrackingStatus("authorized");
    EXPECT_THAT(app->events, ElementsAre("ATTrackingStatus {InfoValue=\"authorized\"}"));
}

}  // namespace
}  // namespace Brinmoor
