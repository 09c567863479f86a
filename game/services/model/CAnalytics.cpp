#include "game/services/model/CAnalytics.h"

#include "engine/base/CDebug.h"
#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/CRandom.h"
#include "platform/base/Clock.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using OrvelEngine::CPlayerPrefsX::GetBool;
using OrvelEngine::CPlayerPrefsX::GetInt;
using Platform::Value;

namespace {

constexpr std::string_view firstStartKey = "fs";
constexpr std::string_view firstTimeGameProgressKey = "ftgp";
constexpr std::string_view vehicleUpgradeKey = "vuf";
constexpr std::string_view cityBuildingKey = "cbuf";
constexpr std::string_view technicalFlowKey = "ftf";
constexpr std::string_view attStatusKey = "latts";

const Platform::Duration processStart = Platform::Clock::Monotonic();

double SecondsSinceStart() {
    return std::chrono::duration<double>(Platform::Clock::Monotonic() - processStart).count();
}

template <class E>
std::string StepString(E step) {
    return fmt::format("{0} - {1}", step, static_cast<int>(step));
}

void SetCrashKey(std::string_view key, std::string_view value) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->SetCustomKey(key, value);
}

}  // namespace

CAnalytics::SState::SState() {
    analyticsBridge.Init({std::make_shared<CAnalyticsProviderFirebase>(), std::make_shared<CAnalyticsProviderVauna>()});
}

std::unique_ptr<CAnalytics::SState>& CAnalytics::Holder() {
    static std::unique_ptr<SState> state;
    return state;
}

CAnalytics::SState& CAnalytics::State() {
    std::unique_ptr<SState>& state = Holder();
    if (!state) {
        state = std::make_unique<SState>();
        SetUserProperty("region", "None");
        SetUserProperty("league", "None");
        SetUserPropertyLevel(0);
        SetUserPropertyPopulation(0);
        LogSystemMemory();
    }
    return *state;
}

void CAnalytics::ResetForTests() {
    Holder().reset();
}

void CAnalytics::SetSamplingChanceSource(std::function<int()> chanceInHundredths) {
    State().samplingChance = std::move(chanceInHundredths);
}

CEventData& CAnalytics::Begin() {
    CEventData& data = State().eventData;
    data.clear();
    return data;
}

void CAnalytics::SendAll(std::string_view name, bool withData) {
    State().analyticsBridge.SendData(name, withData ? &State().eventData : nullptr, true);
}

void CAnalytics::SendApp(std::string_view name, bool withData) {
    State().analyticsBridge.SendData<CAnalyticsProviderFirebase>(name, withData ? &State().eventData : nullptr, true);
}

void CAnalytics::SendAppSampled(std::string_view name, float chanceMod) {
    SendApp(name);
    if (!IsDisabledForOftenEvents(chanceMod))
        State().analyticsBridge.SendData<CAnalyticsProviderVauna>(name, &State().eventData, true);
}

bool CAnalytics::IsDisabledForOftenEvents(float chanceMod) {
    SState& state = State();
    if (!state.samplingChance)
        return true;
    OrvelEngine::CRandom random(state.clientRandomSeed);
    const float chance = static_cast<float>(state.samplingChance()) / 100.0f * chanceMod;
    return random.NextDouble() > chance;
}

// Identity and user properties

void CAnalytics::InitializeProviders() {
    State().analyticsBridge.InitializeProviders();
}

void CAnalytics::SetUserId(std::string_view userId) {
    State().analyticsBridge.SetUserId(userId);
}

void CAnalytics::MarkPlayerAsTester() {
    State().analyticsBridge.SetUserIsValid(false);
    State().analyticsBridge.SetActive(false);
}

void CAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    State().analyticsBridge.SetUserProperty(key, value);
}

void CAnalytics::SetUserPropertyLevel(int32_t level) {
    SetUserProperty("profile_level", std::to_string(level));
    SetCrashKey("Level", std::to_string(level));
}

void CAnalytics::SetUserPropertyPopulation(int32_t population) {
    SetUserProperty("population", std::to_string(population));
    SetCrashKey("Population", std::to_string(population));
}

void CAnalytics::LogSystemMemory() {
    SetUserProperty("system_memory_size", std::to_string(Platform::Services::Current().device.memoryMegabytes));
}

bool CAnalytics::IsFirstStart() {
    std::optional<bool>& cached = State().isFirstStart;
    if (!cached)
        cached = !GetBool(firstStartKey);
    return *cached;
}

EFirstTimeGameProgress CAnalytics::FirstTimeGameProgressValue() {
    std::optional<int>& cached = State().firstTimeGameProgressValue;
    if (!cached)
        cached = GetInt(firstTimeGameProgressKey);
    return static_cast<EFirstTimeGameProgress>(*cached);
}

std::string CAnalytics::LastAttStatus() {
    return OrvelEngine::CPlayerPrefsX::GetString(attStatusKey);
}

// Start-up and technical events

void CAnalytics::SessionStart() {
    Begin();
    SendAll("SessionStart", false);
}

void CAnalytics::FirstStart() {
    if (!IsFirstStart())
        return;
    Begin();
    SendAll("FirstStart", false);
    OrvelEngine::CPlayerPrefsX::SetBool(firstStartKey, true);
    NewInstallation();
}

void CAnalytics::NewInstallation() {
    Begin();
    Add("InstallerName", Platform::Services::Current().device.installerName);
    State().analyticsBridge.SendData("NewInstallation", &State().eventData, false);
}

void CAnalytics::LogLowMemory() {
    Begin();
    SendApp("LowMemory", false);
}

void CAnalytics::LogApplicationQuit() {
    Begin();
    SendApp("ApplicationQuit", false);
}

void CAnalytics::LogCompleteLoadingTime(float loadingTime, std::string_view scenesToLoad) {
    Begin();
    Add("LoadingTime", static_cast<int>(std::floor(loadingTime)));
    Add("Data_LoadingTime", static_cast<double>(loadingTime));
    Add("ScenesToLoad", scenesToLoad);
    SendAppSampled("LogCompleteLoadingTime", 1);
}

void CAnalytics::ServerHitLatency(ServerData::EHit hitId, int32_t timeInMilliseconds) {
    Begin();
    Add("Latency", timeInMilliseconds);
    Add("HitId", fmt::format("{}", hitId));
    SendAppSampled("ServerLatency", 0.2f);
}

void CAnalytics::ShowServerWaitingScreen() {
    Begin();
    SendAll("ShowServerWaitingScreen");
}

void CAnalytics::LogErrorShowDialog(ServerData::EErrorState error) {
    Begin();
    Add(std::string(infoValueKey), fmt::format("{}", error));
    SendAll("LogErrorShowDialog");
}

void CAnalytics::AuthTokenCleared(ServerData::EErrorState error) {
    Begin();
    Add(std::string(infoValueKey), fmt::format("{}", error));
    SendAll("AuthTokenCleared");
}

void CAnalytics::LogFinalVolume(int32_t systemVolume, int32_t gameVolume, int32_t finalVolume) {
    Begin();
    Add("Value", finalVolume);
    Add("Data_SystemVolume", systemVolume);
    Add("Data_GameVolume", gameVolume);
    Add("Data_FinalVolume", finalVolume);
    SendApp("LogFinalVolume");
}

// Funnels

bool CAnalytics::AdvanceFunnel(std::optional<int>& cached, std::string_view key, int step) {
    if (!cached)
        cached = GetInt(key);
    if (*cached >= step)
        return false;
    cached = step;
    OrvelEngine::CPlayerPrefsX::SetInt(key, step);
    return true;
}

double CAnalytics::StepTime(std::optional<double>& previous) {
    const double now = SecondsSinceStart();
    const double time = previous ? now - *previous : now;
    previous = now;
    return time;
}

void CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow step) {
    SState& state = State();
    std::optional<int> position = state.firstTechnicalFlowValue;
    if (!AdvanceFunnel(position, technicalFlowKey, static_cast<int>(step))) {
        state.firstTechnicalFlowValue = position;
        return;
    }
    const double time = StepTime(state.lastTechnicalFlowTime);
    Begin();
    Add("StepString", StepString(step));
    Add("Time", static_cast<double>(static_cast<float>(time)));
    SendAll("FirstTechnicalFlow");
    state.firstTechnicalFlowValue = position;
}

void CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress step) {
    SState& state = State();
    if (!AdvanceFunnel(state.firstTimeGameProgressValue, firstTimeGameProgressKey, static_cast<int>(step)))
        return;
    const double time = StepTime(state.lastFirstTimeGameProgressTime);
    Begin();
    Add("StepString", StepString(step));
    Add("Time", static_cast<double>(static_cast<float>(time)));
    SendAll("FirstTimeGameProgress");
}

void CAnalytics::VehicleUpgradeProgress(ETutorialVehicleUpgrade step) {
    if (!AdvanceFunnel(State().vehicleUpgradeFunnel, vehicleUpgradeKey, static_cast<int>(step)))
        return;
    Begin();
    Add("StepString", StepString(step));
    SendAll("TutorialVehicleUpgrade");
}

void CAnalytics::CityBuildingProgress(ETutorialBuildingCity step) {
    if (!AdvanceFunnel(State().cityBuildingFunnel, cityBuildingKey, static_cast<int>(step)))
        return;
    Begin();
    Add("StepString", StepString(step));
    SendAll("TutorialCityBuilding");
}

// Progress and conversion

void CAnalytics::PlayerLevelUp(int32_t newLevel) {
    Begin();
    Add("Level", std::to_string(newLevel));
    SendAll("LevelUp");
    static constexpr std::pair<int, EConversionTracker> trackers[] = {
        {2, EConversionTracker::PlayerLevel2},   {4, EConversionTracker::PlayerLevel4},
        {10, EConversionTracker::PlayerLevel10}, {15, EConversionTracker::PlayerLevel15},
        {20, EConversionTracker::PlayerLevel20}, {30, EConversionTracker::PlayerLevel30},
        {40, EConversionTracker::PlayerLevel40},
    };
    for (const auto& [level, tracker] : trackers)
        if (level == newLevel)
            ConversionTracker(tracker);
}

void CAnalytics::PlayerLevelUpKpi(int32_t seenLevel, int32_t vehiclesUpgradeCount, bool playerHaveRavur,
                                  int32_t openCrates, int32_t buildingUpgrades) {
    const auto send = [&](std::string_view what, bool yes) {
        Begin();
        Add(std::string(infoValueKey), fmt::format("Kpi_Level{0}_{1}{2}", seenLevel, what, yes ? "Yes" : "No"));
        SendApp("NewKpi");
    };
    if (seenLevel == 6 || seenLevel == 9 || seenLevel == 16) {
        send("Ravur", playerHaveRavur);
        send("VehicleUpgrades", vehiclesUpgradeCount >= 18);
        send("OpenCrateByKey", openCrates >= 4);
    } else if (seenLevel == 17 || seenLevel == 20 || seenLevel == 24) {
        send("BuildingUpgrades", buildingUpgrades >= 9);
    }
}

void CAnalytics::ConversionTracker(EConversionTracker tracker) {
    const int value = static_cast<int>(tracker);
    if (value < 1 || value > 9) {
        OrvelEngine::CDebug::LogError(fmt::format("Neznamy parametr: {0}", tracker));
        return;
    }
    const std::string name = fmt::format("F_{}", tracker);
    LogAppsFlyer(name, {});
    Begin();
    SendApp(name, false);
}

void CAnalytics::ConversionEvent(std::string_view eventName) {
    Begin();
    SendApp(eventName, false);
}

void CAnalytics::ConversionViewOffer(int32_t secs, std::string_view tabName) {
    Begin();
    Add("ViewTime", secs);
    Add(std::string(infoValueKey), tabName);
    SendApp("F_ViewOffer");
}

// Adverts

void CAnalytics::SendAdReady(int32_t dataElapsedSeconds) {
    Begin();
    Add(std::string(infoValueKey), dataElapsedSeconds);
    SendAppSampled("AdReady", 1);
}

void CAnalytics::SetActiveAdProcessing(bool state) {
    Begin();
    Add("State", state);
    SendApp("SetActiveAdProcessing");
}

// Services

void CAnalytics::OpenThruNotification(std::string_view notificationId) {
    Begin();
    Add(std::string(infoValueKey), notificationId);
    SendAll("OpenThruNotification");
}

void CAnalytics::SendATTrackingStatus(std::string_view status) {
    if (status == LastAttStatus())
        return;
    Begin();
    Add(std::string(infoValueKey), status);
    SendAll("ATTrackingStatus");
    OrvelEngine::CPlayerPrefsX::SetString(attStatusKey, status);
}

void CAnalytics::AppsFlyerConversion(std::string_view status, std::string_view campaign, std::string_view campaignIid,
                                     std::string_view trafficAdset, std::string_view trafficAdsetId,
                                     std::string_view installTime, std::string_view channel,
                                     std::string_view mediaSource) {
    Begin();
    Add("Status", status);
    Add("Campaign", campaign);
    Add("CampaignIid", campaignIid);
    Add("TrafficAdset", trafficAdset);
    Add("TrafficAdsetId", trafficAdsetId);
    Add("InstallTime", installTime);
    Add("Channel", channel);
    Add("MediaSource", mediaSource);
    SendAll("AppsFlyerConversion");
}

void CAnalytics::AppsFlyerConversionFail(std::string_view error) {
    Begin();
    Add(std::string(infoValueKey), error);
    SendAll("AppsFlyerConversionFail");
}

void CAnalytics::AppsFlyerAttribution(std::string_view attributionData) {
    Begin();
    Add(std::string(infoValueKey), attributionData);
    SendAll("AppsFlyerAttribution");
}

void CAnalytics::AppsFlyerAttributionFail(std::string_view error) {
    Begin();
    Add(std::string(infoValueKey), error);
    SendAll("AppsFlyerAttributionFail");
}

void CAnalytics::LogAppsFlyer(std::string_view eventName,
                              std::initializer_list<std::pair<std::string, std::string>> data) {
    std::map<std::string, std::string> parameters(data.begin(), data.end());
    if (const auto& attribution = Platform::Services::Current().attribution)
        attribution->LogEvent(eventName, parameters);
}

}  // namespace Brinmoor
