/// The one entry through which the game reports analytics. Each operation turns typed arguments into an event name and
/// its parameters, in a fixed order, and hands them to the bridge on the event's route: every provider, the app
/// analytics alone, or that plus a sample of players for the engine's service. Main thread only.
#pragma once

#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAnalyticsBridge.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Services.h"
#include "serverdata/config/ids/SpendSources.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/StoryProgression.h"
#include "serverdata/config/ids/TransportPass.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/ids/Waste.h"
#include "serverdata/protocol/EErrorState.h"
#include "serverdata/protocol/EHit.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Brinmoor {

using namespace ServerData;

// Everything is static and works on the single SState object. An event is built as one Begin, an
// Add for each parameter and then one of the Send calls. The parameter list is shared by all
// events, so nothing that starts another event may run between a Begin and its Send, or the
// parameters gathered so far are lost.
class CAnalytics {
public:
    /// A store price, which several purchase events carry as three parameters.
    struct SProductPrice {
        void AddToParams(CEventData& data) const;

        // Value-initialised, so a price that was never filled in holds the enumerator with value
        // zero, not an indeterminate one. The same goes for the enum fields of SPurchaseData.
        EProductId ProductId{};
        float Price = 0;
        std::string CurrencyCode;
    };

    // The arguments of SpendRealMoney. The product is identified by a string here, whereas
    // SProductPrice holds an EProductId, so the two cannot be assigned to each other without a
    // lookup.
    struct SPurchaseData {
        std::string ProductId;
        ESpendCurrencySource SpendMoneySource{};
        ERegion Region{};
        int32_t PlayerLevel = 0;
    };

    /// A currency or material amount, as league purchases report them.
    template <class Id>
    struct SAmount {
        Id id{};
        int32_t amount = 0;
    };

    /// Where the sampling chance of frequent events comes from: the remote value, in hundredths. Null until the
    /// remote configuration exists, and then frequent events do not go to the engine's service.
    static void SetSamplingChanceSource(std::function<int()> chanceInHundredths);

    static void InitializeProviders();
    static void SetUserId(std::string_view userId);
    // Only stores the seed in the shared state; nothing is sent. Until this is called the seed is
    // 0, the same for every player.
    static void SetClientRandom(int32_t seed) { State().clientRandomSeed = seed; }
    static void MarkPlayerAsTester();
    static void SetUserProperty(std::string_view key, std::string_view value);
    static void SetUserPropertyLevel(int32_t level);
    static void SetUserPropertyPopulation(int32_t population);
    static void LogSystemMemory();

    static bool IsFirstStart();
    static EFirstTimeGameProgress FirstTimeGameProgressValue();
    static std::string LastAttStatus();

    // Start-up and technical events
    static void SessionStart();
    static void FirstStart();
    static void NewInstallation();
    static void LogLowMemory();
    static void LogApplicationQuit();
    static void LogCompleteLoadingTime(float loadingTime, std::string_view scenesToLoad);
    static void ServerHitLatency(ServerData::EHit hitId, int32_t timeInMilliseconds);
    static void ShowServerWaitingScreen();
    static void LogErrorShowDialog(ServerData::EErrorState error);
    static void AuthTokenCleared(ServerData::EErrorState error);
    static void LogFinalVolume(int32_t systemVolume, int32_t gameVolume, int32_t finalVolume);
    static void FirstTechnicalFlow(EFirstTechnicalFlow step);

    // Funnels
    static void FirstTimeGameProgress(EFirstTimeGameProgress step);
    static void VehicleUpgradeProgress(ETutorialVehicleUpgrade step);
    static void CityBuildingProgress(ETutorialBuildingCity step);

    // Progress and conversion
    static void PlayerLevelUp(int32_t newLevel);
    static void PlayerLevelUpKpi(int32_t seenLevel, int32_t vehiclesUpgradeCount, bool playerHaveRavur,
                                 int32_t openCrates, int32_t buildingUpgrades);
    static void ConversionTracker(EConversionTracker tracker);
    // Shorthand for one fixed tracker value; it has no event of its own, so a change to
    // ConversionTracker changes this too.
    static void BuyFirstStarterPack() { ConversionTracker(EConversionTracker::BuyStarterPack); }
    static void ConversionEvent(std::string_view eventName);
    static void ConversionViewOffer(int32_t secs, std::string_view tabName);

    // Start-up, loading and devices
    static void LogLoadingTime(float scenesLoadingTime, float bundlesLoadingTime, std::string_view scenesToLoad);
    // A template because the scene enum belongs to the caller: any enum that Platform can name is
    // accepted, and this header need not include its definition.
    template <Platform::NamedEnum ESceneId>
    static void LogSceneLoadingTime(float loadingTime, ESceneId sceneId) {
        // Drops what the previous event left in the shared list. Without it those parameters would
        // be sent again under this event's name.
        Begin();
        // Rounded down to a whole number, which app analytics keeps as a number: 3.8 is sent as 3,
        // and anything from 0 up to but not including 1 as 0.
        Add("LoadingTime", static_cast<int>(std::floor(loadingTime)));
        // The unrounded figure goes along as text, so 3.8 arrives as "3.8" next to the 3 above and
        // the fraction is not lost.
        Add("Data_LoadingTime", Platform::Value(fmt::format("{}", loadingTime)));
        // The enumerator's name is sent, not its number. Reordering the enum therefore leaves the
        // reported data alone, while renaming an enumerator starts a new value in the reports.
        Add("SceneId", Platform::EnumName(sceneId));
        SendApp("LogSceneLoadingTime");
    }
    /// Sent only when the rounded step (brightness from 0 to 1, in tenths) changed.
    static void LogDisplayBrightness(float brightness);
    static void PurchasingInitTime(float time);
    static void FlexibleInAppUpdateStart();
    static void FlexibleInAppUpdateComplete();
    static void ImmediateInAppUpdateStart();
    static void ImmediateInAppUpdateComplete();
    static void FlexibleInAppUpdateDialogDecision(bool doUpdate);
    static void FTGP_ClickForWaterPurifierBContract(std::string_view valueInfo);
    static void FTGP_ClickCollectIronOreMineFixContract(std::string_view valueInfo);
    static void ChurnActivate(int32_t playerLevel);

    // Purchases and economy
    static void LogPurchase(std::string_view currencyCode, float price, std::string_view productId,
                            EProductId internalProductId, float totalUserSpend, EProductCategory productCategory);
    static void SpendRealMoney(const SPurchaseData& data);
    /// Nothing without the store's figures.
    static void LogRefund(const std::optional<std::pair<std::string, double>>& currencyAndPrice,
                          std::string_view productId);
    static void CurrencyChanged(ECurrency currency, int32_t totalValue, int32_t valueChange,
                                ESpendCurrencySource source, ERewardId sourceReward);
    static void MaterialChanged(EMaterialId material, int32_t totalValue, int32_t valueChange,
                                ESpendMaterialSource source);
    static void BuySpecialOffer(const SProductPrice& price, bool vehicleFollowSource);
    static void BuyPopUpOffer(const SProductPrice& price);
    static void ShowNewPopupOffer(std::string_view offerAnalyticsId);
    static void BuyNewPopupOffer(std::string_view offerAnalyticsId, const SProductPrice& price);
    static void BuyNewPopupOfferForInternalCurrency(std::string_view offerAnalyticsId, ECurrency currencyType,
                                                    int32_t currencyValue);
    // The payment enum is the caller's, as with the scene in LogSceneLoadingTime. The deal is
    // identified by a string and goes out unchanged.
    template <Platform::NamedEnum EDailyDealPaymentType>
    static void BuyDailyDeals(std::string_view dailyDealId, EDailyDealPaymentType paymentType, int32_t price) {
        Begin();
        Add("DailyDeal", dailyDealId);
        Add("PaymentType", Platform::EnumName(paymentType));
        // Turned into text before it is added, so a price of 250 reaches app analytics as "250".
        // BuyShopVehiclesCrate adds the same key as an integer, so the type of "ProductPrice"
        // depends on the event.
        Add("ProductPrice", std::to_string(price));
        SendAll("BuyDailyDeals");
    }
    // Sends crate, payment type and region each on their own, and also two joined values that pair
    // the crate with one of the others.
    template <Platform::NamedEnum EShopVehiclePaymentType>
    static void BuyShopVehiclesCrate(ERewardId crate, EShopVehiclePaymentType paymentType, ERegion region,
                                     int32_t price) {
        Begin();
        Add("Crate", Platform::EnumName(crate));
        Add("PaymentType", Platform::EnumName(paymentType));
        Add("Region", Platform::EnumName(region));
        // Crate and payment type in one value, joined by an underscore, so the pair can be counted
        // by a single parameter. The key needs the explicit std::string because a string_view does
        // not convert to one implicitly.
        Add(std::string(infoValueKey), fmt::format("{0}_{1}", crate, Platform::EnumName(paymentType)));
        // The same crate paired with the region. Both joined values depend on how the crate is
        // formatted, so a change there alters two parameters at once.
        Add(std::string(infoValueKey2), fmt::format("{0}_{1}", crate, region));
        // Added as an integer, so it stays a number in app analytics; the engine's service still
        // receives it as text.
        Add("ProductPrice", price);
        SendAll("BuyShopVehiclesCrate");
    }
    static void BuyDailyBuildingPremiumOffer(ECityBuildingId building, int32_t priceOfBuildingHc,
                                             ECityBuildingType buildingType);
    static void UseRedeemCode(std::string_view code);
    static void WelcomeBackPackClaim(std::string_view day);
    static void LuckyDayPackClaim(std::string_view day);
    // Unlike BuyShopVehiclesCrate this sends no joined values; crate, source and region can be
    // combined only from the three separate parameters.
    template <Platform::NamedEnum EOpenCrateSource>
    static void OpenCrate(ERewardId crate, EOpenCrateSource source, ERegion region) {
        Begin();
        Add("Crate", Platform::EnumName(crate));
        Add("Source", Platform::EnumName(source));
        Add("Region", Platform::EnumName(region));
        SendAll("OpenCrate");
    }
    static void LeagueShopPurchase(int32_t price, const std::vector<SAmount<ECurrency>>* currencies,
                                   const std::vector<SAmount<EMaterialId>>* materials,
                                   const std::vector<ERewardId>* boxRewards,
                                   const std::vector<SAmount<ECurrency>>* compensationCurrencies);

    // Adverts
    static void SendAdReady(int32_t dataElapsedSeconds);
    static void SetActiveAdProcessing(bool state);
    // Uses the two general keys instead of named ones: the first holds where the advert was
    // offered, the second what it earned.
    template <Platform::NamedEnum ERewardedVideoSource>
    static void AdClicked(ERewardedVideoSource source, double adRevenue) {
        Begin();
        Add(std::string(infoValueKey), Platform::EnumName(source));
        // Passed as a real number, which both providers turn into text: revenue of 0.02 arrives as
        // "0.02", not as a numeric parameter.
        Add(std::string(infoValueKey2), adRevenue);
        SendAll("AdClicked");
    }
    // Reports the same fact twice: through the bridge to every provider, and separately to the
    // attribution service.
    template <Platform::NamedEnum ERewardedVideoSource>
    static void FinishRewardedVideo(ERewardedVideoSource placement) {
        Begin();
        Add("Placement", Platform::EnumName(placement));
        SendAll("FinishRewardedVideo");
        // The placement is written out again because LogAppsFlyer takes its own list of text pairs
        // and not what Begin and Add collected. A parameter added above does not appear here by
        // itself.
        LogAppsFlyer("FinishRewardedVideo", {{"Placement", Platform::EnumName(placement)}});
    }
    // The general keys carry the failure text first and the video source second, the reverse of
    // AdClicked, where the source comes under the first key.
    template <Platform::NamedEnum ERewardedVideoSource>
    static void AdsFailInfo(std::string_view failInfo, ERewardedVideoSource videoSource, std::string_view data) {
        Begin();
        Add(std::string(infoValueKey), failInfo);
        Add(std::string(infoValueKey2), Platform::EnumName(videoSource));
        Add("ErrorData", data);
        SendAll("AdsFailInfo");
    }
    static void AdImpression(std::string_view platform, std::string_view adSource, std::string_view adUnit,
                             std::string_view instanceFormat, std::string_view currency, std::string_view revenue);
    static void AbtestUximprovementClick();

    // Contracts, vehicles, dispatch and materials
    static void DiscardContract(EContractType type);
    static void ClientDiscardContract(EContractType type, ERarity rarity, ERegion region, int32_t initialMaterialAmount,
                                      EMaterialId material, std::string_view reward);
    static void SpeedUpContract(EContractType type, int32_t price, int64_t minutesLeft);
    static void StoryContractFinish(EStoryContract contract);
    static void StoryContractTaskFinish(EStoryContract contract, int32_t task);
    static void CasualContractFinish(EContractPosition position);
    static void LeagueContractFinish(EContractPosition position);
    static void VipContractFinish(EContractPosition position);
    static void StoryProgressionRewardClaim(EStoryProgressionTaskId task);
    static void VehicleUpgrade(EVehicleId vehicle, ERegion region);
    static void VehicleEvolve(int32_t starEvolve, ERegion vehicleRegion);
    static void VehicleBrokenFix(ERegion region);
    static void FollowVehicle(EVehicleId vehicle);
    static void OpenVehicleLive(EVehicleId vehicle, ETransportType transportType);
    static void SkipVehicleShowcase(bool skip);
    // Reports the purchase and then runs the follow-up that belongs to it, so callers make one
    // call for both.
    template <Platform::NamedEnum EDispatcherPaymentType>
    static void BuyDispatcher(EDispatcher dispatcher, EDispatcherType type, int64_t duration,
                              EDispatcherPaymentType paymentType, int32_t price) {
        Begin();
        Add("Dispatcher", Platform::EnumName(dispatcher));
        Add("Type", Platform::EnumName(type));
        // Always text, whatever its size. As a 64-bit integer it would reach app analytics as a
        // number when small (3600) but as text beyond the 32-bit range (3000000000), giving one
        // parameter two types.
        Add("Duration", std::to_string(duration));
        Add("PaymentType", Platform::EnumName(paymentType));
        // Text as well, in line with the duration, so a price of 50 arrives as "50".
        Add("HCPrice", std::to_string(price));
        SendAll("BuyDispatcher");
        // Must stay behind SendAll: the shared list has to be sent before any further event may
        // clear it.
        FollowUpDispatcherPurchase();
    }
    // The new state goes out by name, so both switching on and switching off appear as values of
    // one event, not as two events.
    template <Platform::NamedEnum ENotificationsSettings>
    static void DispatcherNotificationSettingsChanged(ENotificationsSettings state) {
        Begin();
        Add("State", Platform::EnumName(state));
        SendAll("ChangeDispatcherNotification");
    }
    static void HyperloopDispatch(int32_t playerLevel);
    static void UseWorldBottomMenu(EMaterialId material);
    static void DestroyMaterial(EMaterialId material, int32_t amount);

    // City, headquarters and world
    static void ClaimCityHallReward(bool withRewardVideo);
    static void WarehouseUpgrade(int32_t level);
    static void HeadquartersCompanyNameChange(std::string_view newName);
    static void HeadquartersLogoChange(ECompanyIcon icon);
    static void HeadquartersCompanyFrameChange(ECompanyIconFrame frame);
    static void YellowContainerClick();
    static void YellowContainerClaimRewardedPreset(EWasteContainerReward rewardPreset,
                                                   std::string_view containerPosition);
    static void WastDumpRemoveStart();
    static void WastDumpRewardClaim();

    // Seasonal content
    static void BuyTransportPass(int32_t seasonNumber, int32_t actualTier, float price, std::string_view currency,
                                 bool extra, ETransportPassPreset passPreset,
                                 ETransportPassFirstPremiumRewardId firstPremiumReward);
    static void BuyEventPass(ELiveEvent eventId, int32_t actualTier, float price, std::string_view currency,
                             bool extra);
    static void TransportPassClaimReward(ERewardId reward, int32_t tier, bool free, int32_t seasonId,
                                         ETransportPassPreset passPreset,
                                         ETransportPassFirstPremiumRewardId firstPremiumReward);
    static void TransportPassActivate(bool free, int32_t seasonId, ETransportPassPreset passPreset,
                                      ETransportPassFirstPremiumRewardId firstPremiumReward);
    static void ClaimTransportPassRewardedOrNo(bool withRewardVideo);
    static void EventPassClaimReward(ERewardId reward, int32_t tier, bool free, ELiveEvent eventId);
    static void ChallengessClaim(EChallengeId challenge, EChallengeType type);
    static void LuckyWheelSpin(int32_t spin);
    static void WelcomeRewardClaim(ERewardId reward);
    static void ReachLeague(ELeague league);
    static void CountryFlagRequested(std::string_view countryCode);
    static void SetUserPropertyRegion(ERegion region);
    static void SetUserPropertyLeague(ELeague league);
    // Ignores the amount, so calling it changes no user property; the soft-currency call below
    // does the same.
    static void SetUserPropertyHardCurrency(int32_t) {}
    static void SetUserPropertySoftCurrency(int32_t) {}

    // Services
    static void ServiceLogin(ELoginService service, bool status, int32_t previousAttempsCount);
    static void OpenThruNotification(std::string_view notificationId);
    static void ShowRateUs(std::string_view triggerName);
    static void RateUsYes(std::string_view triggerName);
    static void AnnouncementsMessageSeen(std::string_view name);
    static void ClaimMessage(std::string_view messageId);
    static void SendATTrackingStatus(std::string_view status);
    static void AppsFlyerConversion(std::string_view status, std::string_view campaign, std::string_view campaignIid,
                                    std::string_view trafficAdset, std::string_view trafficAdsetId,
                                    std::string_view installTime, std::string_view channel,
                                    std::string_view mediaSource);
    static void AppsFlyerConversionFail(std::string_view error);
    static void AppsFlyerAttribution(std::string_view attributionData);
    static void AppsFlyerAttributionFail(std::string_view error);

    /// Also for the attribution service's own events.
    static void LogAppsFlyer(std::string_view eventName,
                             std::initializer_list<std::pair<std::string, std::string>> data);

    /// Whether a frequent event stays away from the engine's service, for this player and modifier.
    static bool IsDisabledForOftenEvents(float chanceMod);

    /// Forgets the cached funnel positions and the bridge, as a new process would. For tests.
    static void ResetForTests();

private:
    // All mutable state of the facade in one object behind a pointer, so the caches, the bridge
    // and the half-built event can be discarded together and none of them outlives the others.
    struct SState {
        SState();

        /// The installation whose funnels these are.
        std::filesystem::path dataFolder;
        // Until its Init has run it has no providers and treats the user as not valid, so an event
        // sent earlier reaches nobody.
        CAnalyticsBridge analyticsBridge;
        // The parameters of the event being built. One list serves every event, which is why the
        // order Begin, Add, Send matters.
        CEventData eventData;
        // Empty means not yet determined, which differs from a known false; test for a value
        // before reading it.
        std::optional<bool> isFirstStart;
        // Empty until there is an earlier step to measure from, so a missing time is not mistaken
        // for time 0. The technical flow has its own field, so the two sequences do not disturb
        // each other's times.
        std::optional<double> lastFirstTimeGameProgressTime;
        std::optional<double> lastTechnicalFlowTime;
        // Cached position, empty until it is known in this process. Each funnel has a field of its
        // own, and AdvanceFunnel must be given the field and the key of the same funnel, or one
        // funnel's progress would block another's steps.
        std::optional<int> firstTimeGameProgressValue;
        std::optional<int> vehicleUpgradeFunnel;
        std::optional<int> cityBuildingFunnel;
        std::optional<int> firstTechnicalFlowValue;
        // Valid steps run from 0 to 10 (a brightness of 0.74 is step 7), so -1 equals none of them
        // and the first reading counts as a change, even a fully dark 0.
        int32_t lastLoggedBrightness = -1;
        int32_t clientRandomSeed = 0;
        // Empty until SetSamplingChanceSource supplies it. Calling an empty std::function throws,
        // so it has to be tested first. A returned 25 means a chance of one quarter, before the
        // event's own modifier.
        std::function<int()> samplingChance;
    };

    static SState& State();
    // Returns the pointer itself by reference, so the whole state can be created, replaced or
    // dropped through it, which a reference to the object would not allow.
    static std::unique_ptr<SState>& Holder();
    /// Clears the shared map and returns it.
    static CEventData& Begin();
    // Appends without looking for the key: adding one key twice leaves two entries, and the order
    // of the calls is the order of the parameters. Key and value are taken by copy and moved in,
    // so temporaries cost no second copy.
    static void Add(std::string key, Platform::Value value) {
        State().eventData.push_back({std::move(key), std::move(value)});
    }
    // Chosen only for enums that have names; numbers and strings go to the overload above.
    // Add("Region", region) and Add("Region", Platform::EnumName(region)) therefore produce the
    // same parameter.
    template <Platform::NamedEnum E>
    static void Add(std::string key, E value) {
        Add(std::move(key), Platform::Value(Platform::EnumName(value)));
    }
    // Not a template, so its body can live outside this header although the template BuyDispatcher
    // calls it.
    static void FollowUpDispatcherPurchase();
    static void SendAll(std::string_view name, bool withData = true);
    static void SendApp(std::string_view name, bool withData = true);
    // The modifier adjusts the remote chance for one kind of event. Whether the engine's service
    // gets it is settled per player and modifier, as in IsDisabledForOftenEvents, not drawn anew
    // for every call.
    static void SendAppSampled(std::string_view name, float chanceMod);
    /// One step of a one-shot funnel; false when the step was sent already or passed.
    static bool AdvanceFunnel(std::optional<int>& cached, std::string_view key, int step);
    static double StepTime(std::optional<double>& previous);

    // General-purpose keys whose meaning depends on the event: the first holds crate and payment
    // type in BuyShopVehiclesCrate, the source in AdClicked and the failure text in AdsFailInfo.
    // Read them only together with the event name.
    static constexpr std::string_view infoValueKey = "InfoValue";
    static constexpr std::string_view infoValueKey2 = "InfoValue2";
};

}  // namespace Brinmoor
