/*
 * Drives the static CAnalytics calls and checks the exact event text that reaches three recorders
 * standing in for the app's analytics, the engine's analytics and attribution. The fixture puts
 * the recorders into Platform::Services, starts CAnalytics over a temporary data folder and can
 * repeat that start to imitate a restart. Two tables of cases go through a shared runner that
 * compares the app's events in full and the engine's by count and name. The remaining tests cover
 * what depends on state: funnel steps, tracking status, sampling, installer checks, tester marking
 * and user properties. CAnalytics and the services are process-wide, so they have to be reset
 * around each test.
 */
#include "game/services/model/CAnalytics.h"

#include "platform/base/DataFolder.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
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

// Holds one temporary data folder for the whole test, while the recorders are replaced on each
// Install. Whatever CAnalytics still knows after a second Install must therefore have come from
// the folder, which is how the restart tests tell stored state from state in memory.
class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { Install(); }
    // Runs before the fixture's members are destroyed, so the temporary folder still exists while
    // CAnalytics is reset. Without the two resets, the recorders and the state of this test would
    // stay in the process for the next one.
    void TearDown() override {
        CAnalytics::ResetForTests();
        Platform::Services::ResetToDesktop();
    }

    /// A new process over the same data folder.
    void Install(std::string installer = "com.android.vending") {
        // Clears what CAnalytics holds in memory before the new recorders go in. A test that calls
        // Install a second time thus sees only what was written to the data folder, as after a
        // real restart.
        CAnalytics::ResetForTests();
        Platform::Services& services = Platform::Services::Current();
        // The default argument is the package name of the Google Play store. Another name changes
        // which events are let through, as the sideload test shows.
        services.device.installerName = std::move(installer);
        // The assignment chains from the right: the fixture's pointer gets the new recorder first,
        // then the service shares the same object. Tests read through app what CAnalytics wrote
        // through the service. A fresh recorder also means that events from before this call no
        // longer count.
        services.appAnalytics = app = std::make_shared<RecordingAnalytics>();
        services.engineAnalytics = engine = std::make_shared<RecordingAnalytics>();
        services.attribution = attribution = std::make_shared<RecordingAttribution>();
        // Comes last, so that anything sent during initialization already finds the installer name
        // and the three recorders in place.
        CAnalytics::InitializeProviders();
    }

    // One row of a table: what to call and what it must leave behind in the two analytics
    // recorders. Attribution is not part of a row.
    struct Case {
        // May hold several calls; the ATTrackingStatus row makes the same call twice to show that
        // a repeat adds nothing.
        std::function<void()> call;
        // The full text of the app service's events, in the order sent. An empty list demands that
        // the call sends nothing, as for a refund without a price. Text values stand in quotes and
        // numbers do not, so Level="3" and PlayerLevel=7 differ in type as well as in value.
        std::vector<std::string> app;
        /// How many of them also reach the engine's service, which takes every event of the route "all".
        size_t engine;
    };

    // Runs the rows in order against one and the same CAnalytics. Only the recorders are cleared
    // between rows, so state left by one row, such as the last tracking status, is still there for
    // the next.
    void Run(const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            app->events.clear();
            engine->events.clear();
            test.call();
            // A mismatch here is reported and the row goes on, so one run can show several wrong
            // rows.
            EXPECT_EQ(app->events, test.app);
            // A wrong count leaves Run at once, because the loop below indexes by that count. The
            // rows after it are then not checked, though the calling test carries on after Run.
            // The message names the row by its first expected event, with a guard for rows that
            // expect none.
            ASSERT_EQ(engine->events.size(), test.engine) << (test.app.empty() ? "" : test.app[0]);
            // Compares names only, the part up to the first blank, since the engine's service gets
            // other parameters than the app's. The engine's events must match the leading ones of
            // the app's list: PlayerLevelUp(4) expects two app events and an engine count of 1, so
            // only LevelUp is compared. A count larger than the app list would read past its end.
            for (size_t event = 0; event < test.engine; ++event)
                EXPECT_EQ(engine->events[event].substr(0, engine->events[event].find(' ')),
                          test.app[event].substr(0, test.app[event].find(' ')));
        }
    }

    ::Testing::TemporaryFolder folder;
    // Has to be declared after folder: members are built in declaration order, and this one needs
    // the folder's path. On destruction it goes first, while the directory is still there.
    Platform::DataFolder dataFolder{folder.Path()};
    std::shared_ptr<RecordingAnalytics> app;
    std::shared_ptr<RecordingAnalytics> engine;
    std::shared_ptr<RecordingAttribution> attribution;
};

TEST_F(AnalyticsTest, EachCallWritesItsEventWithItsParameters) {
    // Some rows depend on the argument's value and not only on the call. Level 4 adds
    // F_PlayerLevel4 where level 5 sends LevelUp alone. PlayerLevelUpKpi sends three NewKpi events
    // at level 16, one at level 24 and none at level 18, even with 99 passed for each count.
    // Adding a value to these rules means adding a row here.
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
             // The arguments give the new total before the change, while the event lists the
             // change first: 500 and -20 become ValueChange=-20, TotalValue=500. Swapping the two
             // integers would still compile, so this row is what catches it. A reward of None is
             // written out and not left away.
             CAnalytics::CurrencyChanged(ECurrency::SoftCurrency, 500, -20, ESpendCurrencySource::ShopVehicles,
                                         ERewardId::None);
         },
         {"CurrencyChanged {Currency=\"SoftCurrency\", ValueChange=-20, TotalValue=500, Source=\"ShopVehicles\", "
          "SourceReward=\"None\"}"},
         1},
        {[] {
             // Prices travel as text and must be formatted as float. Widened to double first,
             // 4.99f would print as 4.98999977..., and the expected "4.99" would no longer match.
             CAnalytics::LogPurchase("EUR", 4.99f, "com.pack", EProductId::SmallSilverPack, 10.5f,
                                     EProductCategory::Event);
         },
         {"InAppPurchase {PurchaseCurrencyCode=\"EUR\", ProductPrice=\"4.99\", PurchaseProductId=\"com.pack\", "
          "PurchaseInternalProductId=\"SmallSilverPack\", PurchaseTotalUserSpend=\"10.5\", "
          "PurchaseProductCategory=\"Event\"}"},
         1},
    };
    Run(cases);
}

/// Stand for the enums of the features that send these events.
ENUM(EShopPaymentType, SoftCurrency = 1, Ad = 2);
ENUM(EPlacement, Shop = 1, LuckyWheel = 2);
// On reaches its event by name, as State="On". A plain bool is written differently, as "True" or
// "False", which SkipVehicleShowcase shows.
ENUM(ESwitch, Off = 0, On = 1);
// The number does not appear in any event, only the name World. The LoadingTime=3 expected next to
// it comes from cutting 3.75 to a whole number.
ENUM(EScene, World = 3);

TEST_F(AnalyticsTest, EveryOtherCallWritesItsEventWithItsParameters) {
    // Formats an enum value the way the events do. Rows that build an id from a bare number, such
    // as EMaterialId(1), use it so that the expected text follows the enum's own name for that
    // value.
    const auto name = [](auto value) { return fmt::format("{}", value); };
    EVehicleId premium{};
    EVehicleId normal{};
    // Picks one vehicle of each kind out of the static configuration, so that FollowVehicle can be
    // checked for both "Premium" and "Normal". Each match overwrites the one before, so the last
    // of its kind remains. Should the configuration hold none of a kind, that id keeps its zero
    // value.
    for (const auto* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        (vehicle->IsPremium ? premium : normal) = vehicle->VehicleId;
    // Rows to watch when changing the formatting: loading times are cut, not rounded, so 9.5 gives
    // LoadingTime=9 beside the exact text "9.5". LogRefund without a price sends nothing.
    // BuySpecialOffer with true sends BuySpecialOfferVehicle before BuySpecialOffer, and both
    // reach the engine. SpeedUpContract's time of 5000000000 does not fit in 32 bits, so the value
    // has to stay 64 bits wide all the way to the text.
    const std::vector<Case> cases = {
        // Start-up and technical
        {[] { CAnalytics::LogLoadingTime(1.5f, 2.25f, "World"); },
         {"LogLoadingTime {Data_ScenesLoadingTime=\"1.5\", Data_BundlesLoadingTime=\"2.25\", ScenesToLoad=\"World\"}"},
         0},
        {[] { CAnalytics::LogSceneLoadingTime(3.75f, EScene::World); },
         {"LogSceneLoadingTime {LoadingTime=3, Data_LoadingTime=\"3.75\", SceneId=\"World\"}"},
         0},
        {[] { CAnalytics::LogCompleteLoadingTime(9.5f, "City"); },
         {"LogCompleteLoadingTime {LoadingTime=9, Data_LoadingTime=\"9.5\", ScenesToLoad=\"City\"}"},
         0},
        {[] { CAnalytics::ShowServerWaitingScreen(); }, {"ShowServerWaitingScreen {}"}, 1},
        {[] { CAnalytics::PurchasingInitTime(0.5f); }, {"PurchasingInitializationTime {Time=\"0.5\"}"}, 1},
        {[] { CAnalytics::FlexibleInAppUpdateStart(); }, {"FlexibleInAppUpdateStart {}"}, 0},
        {[] { CAnalytics::FlexibleInAppUpdateComplete(); }, {"FlexibleInAppUpdateComplete {}"}, 0},
        {[] { CAnalytics::ImmediateInAppUpdateStart(); }, {"ImmediateInAppUpdateStart {}"}, 0},
        {[] { CAnalytics::ImmediateInAppUpdateComplete(); }, {"ImmediateInAppUpdateComplete {}"}, 0},
        {[] { CAnalytics::FlexibleInAppUpdateDialogDecision(true); },
         {"FlexibleInAppUpdateDialogDecision {InfoValue=\"now\"}"},
         0},
        {[] { CAnalytics::FlexibleInAppUpdateDialogDecision(false); },
         {"FlexibleInAppUpdateDialogDecision {InfoValue=\"later\"}"},
         0},
        {[] { CAnalytics::FTGP_ClickForWaterPurifierBContract("a"); },
         {"FTGP_ClickForWaterPurifierBContract {Value=\"a\"}"},
         1},
        {[] { CAnalytics::FTGP_ClickCollectIronOreMineFixContract("b"); },
         {"FTGP_ClickCollectIronOreMineFixContract {Value=\"b\"}"},
         1},
        {[] { CAnalytics::ConversionEvent("F_BuyDailyDeals4"); }, {"F_BuyDailyDeals4 {}"}, 0},
        // Purchases and economy
        {[] {
             // Designated initializers must follow the order of the struct's members, so
             // reordering those breaks this row at compile time. The event has an order of its
             // own, with the level before the region, and sends ProductId under the name StoreId.
             CAnalytics::SpendRealMoney({.ProductId = "com.pack",
                                         .SpendMoneySource = ESpendCurrencySource::ShopVehicles,
                                         .Region = ERegion::Region2,
                                         .PlayerLevel = 12});
         },
         {"SpendRealMoney {StoreId=\"com.pack\", PlayerLevel=\"12\", Region=\"Region2\", Source=\"ShopVehicles\"}"},
         1},
        {[] { CAnalytics::LogRefund(std::pair<std::string, double>{"EUR", 1.99}, "com.pack"); },
         {"LogRefund {CurrencyCode=\"EUR\", ProductPrice=\"1.99\", ProductId=\"com.pack\"}"},
         0},
        {[] { CAnalytics::LogRefund(std::nullopt, "com.pack"); }, {}, 0},
        {[] { CAnalytics::MaterialChanged(EMaterialId(1), 40, 5, ESpendMaterialSource::ClaimPost); },
         {fmt::format("MaterialChanged {{Material=\"{}\", ValueChange=5, TotalValue=40, Source=\"ClaimPost\"}}",
                      name(EMaterialId(1)))},
         1},
        {[] { CAnalytics::BuySpecialOffer({EProductId::SpecialOffer_DragoneBlanco, 9.99f, "USD"}, true); },
         {"BuySpecialOfferVehicle {InfoValue2=\"FollowVehicle\", ProductId=\"SpecialOffer_DragoneBlanco\", "
          "ProductPrice=\"9.99\", ProductCurrencyCode=\"USD\"}",
          "BuySpecialOffer {ProductId=\"SpecialOffer_DragoneBlanco\", ProductPrice=\"9.99\", "
          "ProductCurrencyCode=\"USD\"}"},
         2},
        {[] { CAnalytics::BuySpecialOffer({EProductId::SmallSilverPack, 1.5f, "USD"}, false); },
         {"BuySpecialOffer {ProductId=\"SmallSilverPack\", ProductPrice=\"1.5\", ProductCurrencyCode=\"USD\"}"},
         1},
        {[] { CAnalytics::BuyPopUpOffer({EProductId::SmallSilverPack, 2.5f, "EUR"}); },
         {"BuyPopUpOffer {ProductId=\"SmallSilverPack\", ProductPrice=\"2.5\", ProductCurrencyCode=\"EUR\"}"},
         1},
        {[] { CAnalytics::ShowNewPopupOffer("offer7"); }, {"ShowNewPopupOffer {OfferAnalyticsId=\"offer7\"}"}, 1},
        {[] { CAnalytics::BuyNewPopupOffer("offer7", {EProductId::SmallSilverPack, 2.5f, "EUR"}); },
         {"BuyNewPopUpOffer {OfferAnalyticsId=\"offer7\", ProductId=\"SmallSilverPack\", ProductPrice=\"2.5\", "
          "ProductCurrencyCode=\"EUR\"}"},
         1},
        {[] { CAnalytics::BuyNewPopupOfferForInternalCurrency("offer8", ECurrency::HardCurrency, 30); },
         {"BuyNewPopUpOffer {OfferAnalyticsId=\"offer8\", CurrencyType=\"HardCurrency\", CurrencyAmount=30}"},
         1},
        {[] { CAnalytics::BuyDailyDeals("deal1", EShopPaymentType::Ad, 0); },
         {"BuyDailyDeals {DailyDeal=\"deal1\", PaymentType=\"Ad\", ProductPrice=\"0\"}"},
         1},
        {[] {
             // InfoValue and InfoValue2 are built by joining the crate with the payment type and
             // with the region through an underscore. The price is a number here, 250 without
             // quotes, while BuyDailyDeals sends its price as text.
             CAnalytics::BuyShopVehiclesCrate(ERewardId::DailyRewardsDay1, EShopPaymentType::SoftCurrency,
                                              ERegion::Region3, 250);
         },
         {"BuyShopVehiclesCrate {Crate=\"DailyRewardsDay1\", PaymentType=\"SoftCurrency\", Region=\"Region3\", "
          "InfoValue=\"DailyRewardsDay1_SoftCurrency\", InfoValue2=\"DailyRewardsDay1_Region3\", ProductPrice=250}"},
         1},
        {[] { CAnalytics::BuyDailyBuildingPremiumOffer(ECityBuildingId::TwinPeaks, 80, ECityBuildingType::Economy); },
         {"BuyDailyBuildingPremiumOffer {InfoValue=\"TwinPeaks\", Value=80, Type=\"Economy\"}"},
         1},
        {[] { CAnalytics::WelcomeBackPackClaim("Day2"); }, {"WelcomeBackPackClaim {InfoValue=\"Day2\"}"}, 1},
        {[] { CAnalytics::LuckyDayPackClaim("Day3"); }, {"LuckyDayPackClaim {InfoValue=\"Day3\"}"}, 1},
        {[] { CAnalytics::OpenCrate(ERewardId::DailyRewardsDay2, EPlacement::Shop, ERegion::Region1); },
         {"OpenCrate {Crate=\"DailyRewardsDay2\", Source=\"Shop\", Region=\"Region1\"}"},
         1},
        {[] {
             // Two currencies go in, but the expected Currency parameter holds just the first one,
             // "SoftCurrency 100". The other lists have a single entry each, written as name and
             // amount, or as the bare name for a box.
             const std::vector<CAnalytics::SAmount<ECurrency>> currencies = {{ECurrency::SoftCurrency, 100},
                                                                             {ECurrency::HardCurrency, 5}};
             const std::vector<CAnalytics::SAmount<EMaterialId>> materials = {{EMaterialId(1), 3}};
             const std::vector<ERewardId> boxes = {ERewardId::DailyRewardsDay2};
             // An empty list, unlike a null pointer, still has to be looked into. Both give the
             // same result: the event carries no CrateCompensation.
             const std::vector<CAnalytics::SAmount<ECurrency>> none;
             CAnalytics::LeagueShopPurchase(12, &currencies, &materials, &boxes, &none);
         },
         {fmt::format("LeagueShopPurchase {{ProductPrice=12, Currency=\"SoftCurrency 100\", Item=\"{} 3\", "
                      "Crate=\"DailyRewardsDay2\"}}",
                      name(EMaterialId(1)))},
         1},
        // Adverts
        {[] { CAnalytics::FinishRewardedVideo(EPlacement::LuckyWheel); },
         {"FinishRewardedVideo {Placement=\"LuckyWheel\"}"},
         1},
        {[] { CAnalytics::AdImpression("ironsource", "network", "unit", "Rewarded", "USD", "0.01"); },
         {"AdImpression {AdPlatform=\"ironsource\", AdSource=\"network\", AdUnitName=\"unit\", AdFormat=\"Rewarded\", "
          "AdCurrency=\"USD\", AdValue=\"0.01\"}"},
         1},
        {[] { CAnalytics::AbtestUximprovementClick(); }, {"AbtestUximprovementClick {}"}, 0},
        // Contracts, vehicles, dispatch and materials
        {[] { CAnalytics::DiscardContract(EContractType::Casual); }, {"DiscardContract {Value=\"Casual\"}"}, 1},
        {[] {
             // The order of the arguments is not that of the event. The amount 14 is passed before
             // the material and the reward, yet is written last as InitialMaterialAmount, and
             // Reward comes before Material.
             CAnalytics::ClientDiscardContract(EContractType::Vip, ERarity::Rare, ERegion::Region2, 14, EMaterialId(1),
                                               "SoftCurrency 50");
         },
         {fmt::format(
             "ClientDiscardContract {{Type=\"Vip\", Rarity=\"Rare\", Region=\"Region2\", Reward=\"SoftCurrency "
             "50\", Material=\"{}\", InitialMaterialAmount=14}}",
             name(EMaterialId(1)))},
         1},
        {[] { CAnalytics::SpeedUpContract(EContractType::League, 7, 5000000000); },
         {"SpeedUpContract {Type=\"League\", SpeedupPrice=\"7\", TimeLeft=\"5000000000\"}"},
         1},
        {[] { CAnalytics::StoryContractFinish(EStoryContract(1)); },
         {fmt::format("StoryContractFinish {{Contract=\"{}\"}}", name(EStoryContract(1)))},
         1},
        {[] { CAnalytics::StoryContractTaskFinish(EStoryContract(1), 2); },
         {fmt::format("StoryContractTaskFinish {{Contract=\"{}_2\"}}", name(EStoryContract(1)))},
         0},
        {[] { CAnalytics::CasualContractFinish(EContractPosition(1)); },
         {fmt::format("CasualContractFinish {{Contract=\"{}\"}}", name(EContractPosition(1)))},
         1},
        {[] { CAnalytics::LeagueContractFinish(EContractPosition(1)); },
         {fmt::format("LeagueContractFinish {{Contract=\"{}\"}}", name(EContractPosition(1)))},
         1},
        {[] { CAnalytics::VipContractFinish(EContractPosition(1)); },
         {fmt::format("VipContractFinish {{Contract=\"{}\"}}", name(EContractPosition(1)))},
         1},
        {[] { CAnalytics::StoryProgressionRewardClaim(EStoryProgressionTaskId(1)); },
         {fmt::format("StoryProgressionRewardClaim {{Value=\"{}\"}}", name(EStoryProgressionTaskId(1)))},
         1},
        {[] { CAnalytics::VehicleEvolve(3, ERegion::Region4); },
         {"VehicleEvolve {InfoValue=\"3\", Region=\"Region4\"}"},
         1},
        {[] { CAnalytics::VehicleBrokenFix(ERegion::Region1); }, {"VehicleBrokenFix {Region=\"Region1\"}"}, 1},
        {[premium] { CAnalytics::FollowVehicle(premium); },
         {fmt::format("FollowVehicle {{InfoValue=\"{}\", InfoValue2=\"Premium\"}}", name(premium))},
         0},
        {[normal] { CAnalytics::FollowVehicle(normal); },
         {fmt::format("FollowVehicle {{InfoValue=\"{}\", InfoValue2=\"Normal\"}}", name(normal))},
         0},
        {[] { CAnalytics::OpenVehicleLive(EVehicleId::Calypso, ETransportType::Sea); },
         {"OpenVehicleLive {Vehicle=\"Calypso\", TransportType=\"Sea\"}"},
         0},
        {[] { CAnalytics::SkipVehicleShowcase(false); }, {"SkipVehicleShowcase {State=\"False\"}"}, 0},
        {[] { CAnalytics::DispatcherNotificationSettingsChanged(ESwitch::On); },
         {"ChangeDispatcherNotification {State=\"On\"}"},
         1},
        {[] { CAnalytics::HyperloopDispatch(33); }, {"HyperloopDispatch {Level=33}"}, 1},
        {[] { CAnalytics::UseWorldBottomMenu(EMaterialId(1)); },
         {fmt::format("UseWorldBottomMenu {{Value=\"{}\"}}", name(EMaterialId(1)))},
         0},
        {[] { CAnalytics::DestroyMaterial(EMaterialId(1), 6); },
         {fmt::format("DestroyMaterial {{Material=\"{}\", Amount=6}}", name(EMaterialId(1)))},
         0},
        // City, headquarters and world
        {[] { CAnalytics::ClaimCityHallReward(true); }, {"ClaimCityHallReward {InfoValue=\"ClaimCityHallReward\"}"}, 1},
        {[] { CAnalytics::HeadquartersLogoChange(ECompanyIcon(1)); },
         {fmt::format("CompanyLogoChange {{InfoValue=\"{}\"}}", name(ECompanyIcon(1)))},
         1},
        {[] { CAnalytics::HeadquartersCompanyFrameChange(ECompanyIconFrame(1)); },
         {fmt::format("CompanyFrameChange {{InfoValue=\"{}\"}}", name(ECompanyIconFrame(1)))},
         1},
        {[] { CAnalytics::YellowContainerClick(); }, {"YellowContainerClick {}"}, 0},
        {[] { CAnalytics::YellowContainerClaimRewardedPreset(EWasteContainerReward::Reward3, "North"); },
         {"YellowContainerClaimRewardedPreset {InfoValue=\"Reward3\", InfoValue2=\"North\"}"},
         0},
        {[] { CAnalytics::WastDumpRemoveStart(); }, {"WastDumpRemoveStart {}"}, 0},
        {[] { CAnalytics::WastDumpRewardClaim(); }, {"WastDumpRewardClaim {}"}, 0},
        // Seasonal content
        {[] {
             // The first two integers are easy to confuse: 4 goes to InfoValue and 12 to Tier.
             // Price and currency are joined into one text, "4.99 EUR", and false gives the type
             // "Normal"; BuyEventPass, in a later test, shows "Extra" for true.
             CAnalytics::BuyTransportPass(4, 12, 4.99f, "EUR", false, ETransportPassPreset::Vehicles,
                                          ETransportPassFirstPremiumRewardId::Princess);
         },
         {"BuyTransportPass {Tier=\"12\", InfoValue=\"4\", ProductPrice=\"4.99 EUR\", Type=\"Normal\", "
          "Preset=\"Vehicles\", FirstPremiumReward=\"Princess\"}"},
         1},
        {[] {
             // The flag picks the event's name and is not sent as a parameter: true ends it in
             // Free, false in Premium, with the same parameters in both. The tier 3 is sent as
             // text, the season 4 as a number.
             CAnalytics::TransportPassClaimReward(ERewardId::DailyRewardsDay1, 3, true, 4, ETransportPassPreset::Screws,
                                                  ETransportPassFirstPremiumRewardId::SuperLiner);
         },
         {"TransportPassClaimRewardFree {Reward=\"DailyRewardsDay1\", Season=4, Tier=\"3\", Preset=\"Screws\", "
          "FirstPremiumReward=\"SuperLiner\"}"},
         1},
        {[] {
             CAnalytics::TransportPassClaimReward(ERewardId::DailyRewardsDay1, 3, false, 4,
                                                  ETransportPassPreset::Screws,
                                                  ETransportPassFirstPremiumRewardId::SuperLiner);
         },
         {"TransportPassClaimRewardPremium {Reward=\"DailyRewardsDay1\", Season=4, Tier=\"3\", Preset=\"Screws\", "
          "FirstPremiumReward=\"SuperLiner\"}"},
         1},
        {[] {
             // Here the flag comes first in the argument list, while TransportPassClaimReward
             // takes it third. Its meaning is the same, so false gives the Premium event.
             CAnalytics::TransportPassActivate(false, 5, ETransportPassPreset::SpecialItems,
                                               ETransportPassFirstPremiumRewardId::BuildingThePearl);
         },
         {"TransportPassActivatePremium {Season=5, Preset=\"SpecialItems\", FirstPremiumReward=\"BuildingThePearl\"}"},
         1},
        {[] {
             CAnalytics::TransportPassActivate(true, 5, ETransportPassPreset::SpecialItems,
                                               ETransportPassFirstPremiumRewardId::BuildingThePearl);
         },
         {"TransportPassActivateFree {Season=5, Preset=\"SpecialItems\", FirstPremiumReward=\"BuildingThePearl\"}"},
         1},
        {[] { CAnalytics::ClaimTransportPassRewardedOrNo(true); },
         {"ClaimTransportPassRewardedOrNo {InfoValue=\"TransportPassReward\"}"},
         0},
        {[] { CAnalytics::ClaimTransportPassRewardedOrNo(false); },
         {"ClaimTransportPassRewardedOrNo {InfoValue=\"TransportPassNormal\"}"},
         0},
        {[] { CAnalytics::EventPassClaimReward(ERewardId::DailyRewardsDay3, 2, false, ELiveEvent(1)); },
         {fmt::format("EventPassClaimRewardPremium {{Reward=\"DailyRewardsDay3\", Event=\"{}\", Tier=\"2\"}}",
                      name(ELiveEvent(1)))},
         1},
        {[] { CAnalytics::ChallengessClaim(EChallengeId::SpinOneLuckyWheel, EChallengeType::Daily); },
         {"ChallengessClaim {Challenge=\"Daily_SpinOneLuckyWheel\"}"},
         1},
        {[] { CAnalytics::WelcomeRewardClaim(ERewardId::DailyRewardsDay4); },
         {"WelcomeRewardClaim {Reward=\"DailyRewardsDay4\"}"},
         1},
        {[] { CAnalytics::CountryFlagRequested("CZ"); }, {"CountryFlagRequested {CountryCode=\"CZ\"}"}, 1},
        // Services and attribution
        {[] { CAnalytics::RateUsYes("Level"); }, {"RateUsYes {Value=\"Level\"}"}, 1},
        {[] { CAnalytics::AnnouncementsMessageSeen("news1"); }, {"AnnouncementMenu {ItemName=\"news1\"}"}, 1},
        {[] { CAnalytics::ClaimMessage("m1"); }, {"ClaimMessage {InfoValue=\"m1\"}"}, 1},
        {[] {
             // The second call repeats the status and must add nothing, so two calls leave one
             // event. This row also leaves behind the status that is checked after the table.
             CAnalytics::SendATTrackingStatus("denied");
             CAnalytics::SendATTrackingStatus("denied");
         },
         {"ATTrackingStatus {InfoValue=\"denied\"}"},
         1},
        {[] { CAnalytics::AppsFlyerConversion("Organic", "c", "ci", "ta", "tai", "2024", "ch", "ms"); },
         {"AppsFlyerConversion {Status=\"Organic\", Campaign=\"c\", CampaignIid=\"ci\", TrafficAdset=\"ta\", "
          "TrafficAdsetId=\"tai\", InstallTime=\"2024\", Channel=\"ch\", MediaSource=\"ms\"}"},
         1},
        {[] { CAnalytics::AppsFlyerConversionFail("e1"); }, {"AppsFlyerConversionFail {InfoValue=\"e1\"}"}, 1},
        {[] { CAnalytics::AppsFlyerAttribution("d1"); }, {"AppsFlyerAttribution {InfoValue=\"d1\"}"}, 1},
        {[] { CAnalytics::AppsFlyerAttributionFail("e2"); }, {"AppsFlyerAttributionFail {InfoValue=\"e2\"}"}, 1},
    };
    Run(cases);
    // Reads the status left by the ATTrackingStatus row, so it holds only as long as that row
    // stays in the table and no later row sets another one.
    EXPECT_EQ(CAnalytics::LastAttStatus(), "denied");
}

TEST_F(AnalyticsTest, UserPropertiesCarryTheirNamesAndTheRewardedVideosAttribution) {
    // The list below is compared exactly, so properties recorded during the start must not be in
    // it.
    app->properties.clear();
    CAnalytics::SetUserPropertyRegion(ERegion::Region2);
    CAnalytics::SetUserPropertyLeague(ELeague::Bronze1);
    CAnalytics::SetUserPropertyLevel(14);
    CAnalytics::SetUserPropertyPopulation(1200);
    // The two currency setters are called as well, but the expected list ends with population:
    // neither balance may reach the app service as a property.
    CAnalytics::SetUserPropertyHardCurrency(5);
    CAnalytics::SetUserPropertySoftCurrency(6);
    EXPECT_THAT(app->properties,
                ElementsAre("region=Region2", "league=Bronze1", "profile_level=14", "population=1200"));
    // Run does not look at attribution, so the copy of the rewarded video event that goes there is
    // checked here. It is recorded as a name followed by its parameter, without the braces and
    // quotes of the analytics text.
    attribution->events.clear();
    CAnalytics::FinishRewardedVideo(EPlacement::Shop);
    EXPECT_THAT(attribution->events, ElementsAre("FinishRewardedVideo Placement=Shop"));
}

TEST_F(AnalyticsTest, SeasonalShopAndCityEventsCarryTheirParametersInOrder) {
    // These rows check the app service alone, so they are plain pairs with a loop of their own
    // instead of Case and Run. The text is compared whole, which makes blanks and separators part
    // of what is fixed here.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[] { CAnalytics::BuyEventPass(ELiveEvent(1), 3, 4.99f, "EUR", true); },
         {fmt::format("BuyTransportPass {{Tier=\"3\", Event=\"{}\", ProductPrice=\"4.99 EUR\", Type=\"Extra\"}}",
                      ELiveEvent(1))}},
        {[] {
             // All entries of the compensation are written, each followed by a comma and a blank,
             // the last one too: amounts 5 and 7 give "... 5, ... 7, ". The three null lists add
             // no parameter, and the next row shows that with four nulls only the price is left.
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
             // Brightness is reported in tenths, and only when the tenth changes. Both 0.44 and
             // 0.41 fall on 4, so the second call is silent and the event keeps the raw value of
             // the first.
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
    // Puts the funnel at the step during which the purchase must be followed up. The step sends an
    // event of its own, so the recorder is cleared after it and before the purchase.
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollectIronOreMineFixContract);
    app->events.clear();
    CAnalytics::BuyDispatcher(EDispatcher(1), EDispatcherType(0), 3600, EDispatcherPaymentType::HardCurrency, 50);
    // An ASSERT, because the lines below index both events. The purchase comes first and the
    // follow-up second, named after the funnel step reached and not after the dispatcher.
    ASSERT_EQ(app->events.size(), 2u);
    EXPECT_THAT(app->events[0], testing::HasSubstr("PaymentType=\"HardCurrency\", HCPrice=\"50\""));
    EXPECT_EQ(app->events[1], "FTGP_ClickCollectIronOreMineFixContract {Value=\"GetDispatcherJacob\"}");
}

TEST_F(AnalyticsTest, TheEngineServiceGetsTextParametersAndEveryUserProperty) {
    // The expected text shows three things: event parameters get the prefix ua_, user properties
    // get ua_up_, and all values are quoted text. Population and level appear as "0" although this
    // test never sets them. Region comes out last because it already held the first place in the
    // list from the start; setting it again here changes its value and not its place.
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
    // Five calls leave two events. The repeated step is dropped, and so is the other step of the
    // same funnel sent after it. CityBuildingProgress keeps its own progress, so its first step is
    // still sent and only its repeat is dropped.
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ShowVuzirRoadBlocked2);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    ASSERT_EQ(app->events.size(), 2u);
    // Only the beginning is compared, since the text goes on with a time that the test does not
    // fix.
    EXPECT_THAT(app->events[0],
                testing::StartsWith("FirstTimeGameProgress {StepString=\"ClickToRoadContract - 3\", Time="));
    EXPECT_EQ(app->events[1], "TutorialCityBuilding {StepString=\"ShowVuzir1 - 2\"}");

    Install();  // a restart
    // Both steps were sent before the restart and must stay silent, so the progress has to be read
    // back from the data folder. The technical funnel was not touched before, so its first call is
    // sent and its second dropped, which leaves one event in the new recorder.
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickToRoadContract);
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ShowVuzir1);
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    ASSERT_EQ(app->events.size(), 1u);
    EXPECT_THAT(app->events[0], testing::StartsWith("FirstTechnicalFlow {StepString=\"StartCreatingBg - 1\""));
}

TEST_F(AnalyticsTest, AnotherInstallationWalksTheFunnelsAfresh) {
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    ASSERT_EQ(app->events.size(), 1u);

    // Another data folder in the same process, as the next test or a second copy of the game has.
    ::Testing::TemporaryFolder otherFolder;
    // Nothing is passed this object: constructing it is what makes the other folder the current
    // one. It is destroyed at the end of the test body, before its directory and before TearDown
    // runs.
    const Platform::DataFolder other(otherFolder.Path());
    Platform::Services& services = Platform::Services::Current();
    services.appAnalytics = app = std::make_shared<RecordingAnalytics>();
    services.engineAnalytics = engine = std::make_shared<RecordingAnalytics>();
    // Unlike Install, this path does not call ResetForTests, so what CAnalytics remembers from the
    // first folder is still in memory. InitializeProviders has to take the progress of the new
    // folder instead; if it kept the old one, the step below would count as sent and the recorder
    // would stay empty.
    CAnalytics::InitializeProviders();
    CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow::StartCreatingBg);
    ASSERT_EQ(app->events.size(), 1u);
    EXPECT_THAT(app->events[0], testing::StartsWith("FirstTechnicalFlow {StepString=\"StartCreatingBg - 1\""));
}

TEST_F(AnalyticsTest, AnyInstallerButTheStoresDropsTheCheckedEvents) {
    // Replaces the start made by SetUp, so the events below come from a process that knows only
    // this installer.
    Install("com.example.sideload");
    CAnalytics::FirstStart();
    CAnalytics::SetUserId("player");
    // The match is exact: NewInstallation, which names the installer, is the only event that gets
    // through. The user id and the user properties are not held back, as the next two checks show.
    EXPECT_THAT(app->events, ElementsAre("NewInstallation {InstallerName=\"com.example.sideload\"}"));
    EXPECT_EQ(app->userId, "player");
    EXPECT_THAT(app->properties, testing::Contains("region=None"));
}

TEST_F(AnalyticsTest, ATesterSendsNothingMore) {
    // SessionStart writes one event for an ordinary player, as the first table shows, so an empty
    // recorder proves that the mark stops it. Marking the player must not send anything either.
    CAnalytics::MarkPlayerAsTester();
    CAnalytics::SessionStart();
    EXPECT_TRUE(app->events.empty());
}

TEST_F(AnalyticsTest, ConversionTrackersAlsoGoToAttributionAndUnknownOnesNowhere) {
    CAnalytics::BuyFirstStarterPack();
    // One purchase reaches both services under the same name: the app gets it with an empty
    // parameter list, attribution gets the bare name.
    EXPECT_THAT(app->events, ElementsAre("F_BuyStarterPack {}"));
    EXPECT_THAT(attribution->events, ElementsAre("F_BuyStarterPack"));
    ::Testing::LogCapture log;
    // The log is captured only from here on, so the single expected error belongs to this call.
    // None must be reported there and send no event, which leaves the count at the one from the
    // purchase.
    CAnalytics::ConversionTracker(EConversionTracker::None);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Neznamy parametr: None")));
    EXPECT_EQ(app->events.size(), 1u);
}

TEST_F(AnalyticsTest, FrequentEventsReachTheEngineServiceOnlyForASampleOfPlayers) {
    // With no source of the chance set, a sampled event stays away from the engine's service. The
    // first table sets none either, which is why its ServerLatency row expects an engine count of
    // 0.
    CAnalytics::ServerHitLatency(ServerData::EHit::VehicleUpgradeRequest, 1);
    EXPECT_TRUE(engine->events.empty()) << "no remote configuration yet";
    // The values 100 and 0 are the two ends, everybody and nobody, so the result does not depend
    // on which player is drawn. A value in between would make the test a matter of chance.
    CAnalytics::SetSamplingChanceSource([] { return 100; });
    CAnalytics::SendAdReady(3);
    EXPECT_EQ(engine->events.size(), 1u) << "a chance of 1 takes everybody";
    CAnalytics::SetSamplingChanceSource([] { return 0; });
    CAnalytics::SendAdReady(3);
    // The recorder is not cleared in between, so a count that stays at 1 means that the second
    // SendAdReady was held back under the new source.
    EXPECT_EQ(engine->events.size(), 1u);
}

TEST_F(AnalyticsTest, TheTrackingStatusIsSentWhenItChanges) {
    CAnalytics::SendATTrackingStatus("denied");
    CAnalytics::SendATTrackingStatus("denied");
    // The event of the first "denied" stays behind in the old recorder. The new one must see
    // nothing for the same status, so the last status has to survive in the data folder, and only
    // the change to "authorized" is sent.
    Install();
    CAnalytics::SendATTrackingStatus("denied");
    CAnalytics::SendATTrackingStatus("authorized");
    EXPECT_THAT(app->events, ElementsAre("ATTrackingStatus {InfoValue=\"authorized\"}"));
}

}  // namespace
}  // namespace Brinmoor
