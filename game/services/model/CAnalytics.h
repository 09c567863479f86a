/// The one entry through which the game reports analytics. Each operation turns typed arguments into an event name and
/// its parameters, in a fixed order, and hands them to the bridge on the event's route: every provider, the app
/// analytics alone, or that plus a sample of players for the engine's service. Main thread only.
#pragma once

#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAnalyticsBridge.h"
#include "serverdata/protocol/EErrorState.h"
#include "serverdata/protocol/EHit.h"

#include <functional>
#include <optional>

namespace Brinmoor {

class CAnalytics {
public:
    /// Where the sampling chance of frequent events comes from: the remote value, in hundredths. Null until the
    /// remote configuration exists, and then frequent events do not go to the engine's service.
    static void SetSamplingChanceSource(std::function<int()> chanceInHundredths);

    static void InitializeProviders();
    static void SetUserId(std::string_view userId);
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
    static void BuyFirstStarterPack() { ConversionTracker(EConversionTracker::BuyStarterPack); }
    static void ConversionEvent(std::string_view eventName);
    static void ConversionViewOffer(int32_t secs, std::string_view tabName);

    // Adverts
    static void SendAdReady(int32_t dataElapsedSeconds);
    static void SetActiveAdProcessing(bool state);

    // Services
    static void OpenThruNotification(std::string_view notificationId);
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
    struct SState {
        SState();

        CAnalyticsBridge analyticsBridge;
        CEventData eventData;
        std::optional<bool> isFirstStart;
        std::optional<double> lastFirstTimeGameProgressTime;
        std::optional<double> lastTechnicalFlowTime;
        std::optional<int> firstTimeGameProgressValue;
        std::optional<int> vehicleUpgradeFunnel;
        std::optional<int> cityBuildingFunnel;
        std::optional<int> firstTechnicalFlowValue;
        int32_t clientRandomSeed = 0;
        std::function<int()> samplingChance;
    };

    static SState& State();
    static std::unique_ptr<SState>& Holder();
    /// Clears the shared map and returns it.
    static CEventData& Begin();
    static void Add(std::string key, Platform::Value value) {
        State().eventData.push_back({std::move(key), std::move(value)});
    }
    static void SendAll(std::string_view name, bool withData = true);
    static void SendApp(std::string_view name, bool withData = true);
    static void SendAppSampled(std::string_view name, float chanceMod);
    /// One step of a one-shot funnel; false when the step was sent already or passed.
    static bool AdvanceFunnel(std::optional<int>& cached, std::string_view key, int step);
    static double StepTime(std::optional<double>& previous);

    static constexpr std::string_view infoValueKey = "InfoValue";
    static constexpr std::string_view infoValueKey2 = "InfoValue2";
};

}  // namespace Brinmoor
