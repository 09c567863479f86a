/*
 * Turns game actions into named analytics events and user properties and hands them to the
 * providers behind one bridge. An event method empties a single shared parameter list with Begin,
 * fills it, and then sends it to both providers, to Firebase alone, or to Firebase with a sampled
 * copy to the other. Because the list is shared, one event must be sent before the next is begun.
 * The state behind this is built on first use and rebuilt when the data folder changes. Funnel
 * positions, the first-start flag and the last tracking status are also kept in player
 * preferences, so they outlast the process.
 */
#include "game/services/model/CAnalytics.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/CRandom.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using OrvelEngine::CPlayerPrefsX::GetBool;
using OrvelEngine::CPlayerPrefsX::GetInt;
using Platform::Value;

namespace {

// These names are the storage keys in player preferences. Changing one makes existing
// installations look as if nothing had been stored under it, so first-start or funnel events would
// be sent again.
constexpr std::string_view firstStartKey = "fs";
constexpr std::string_view firstTimeGameProgressKey = "ftgp";
constexpr std::string_view vehicleUpgradeKey = "vuf";
constexpr std::string_view cityBuildingKey = "cbuf";
constexpr std::string_view technicalFlowKey = "ftf";
constexpr std::string_view attStatusKey = "latts";

// Set once, when the globals of this source are initialised, so the first funnel time counts from
// about program start and not from the first event. The monotonic clock keeps differences
// unaffected by changes to the wall clock.
const Platform::Duration processStart = Platform::Clock::Monotonic();

// Converts the clock's own tick unit to seconds with a fraction; a difference of 1500 ms comes
// back as 1.5.
double SecondsSinceStart() {
    return std::chrono::duration<double>(Platform::Clock::Monotonic() - processStart).count();
}

/// A single-precision number travels as its own shortest text, not as the double it widens to.
Value FloatText(float value) {
    // For example 0.1f gives "0.1", while the same value widened to double would print as
    // 0.10000000149011612. The receiver therefore gets a string and not a number.
    return Value(fmt::format("{}", value));
}

// Joins the formatted enumerator and its number, so a step with value 3 ends in " - 3". Reports
// then carry both the readable step and its order. The enum type needs a fmt formatter, and
// changing its numbers changes this text.
template <class E>
std::string StepString(E step) {
    return fmt::format("{0} - {1}", step, static_cast<int>(step));
}

// Does nothing when the platform supplies no crash reporter, so callers need no check of their
// own.
void SetCrashKey(std::string_view key, std::string_view value) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->SetCustomKey(key, value);
}

}  // namespace

// Remembers which data folder this state was built for; State compares it on later calls to decide
// whether to rebuild. The order of the two providers has no bearing on the targeted sends, which
// pick a provider by type.
CAnalytics::SState::SState() : dataFolder(Platform::DataFolder::Current().Path()) {
    analyticsBridge.Init({std::make_shared<CAnalyticsProviderFirebase>(), std::make_shared<CAnalyticsProviderVauna>()});
}

// Owns the single state object. The function-local static is created on first call, which avoids
// depending on the initialisation order of globals, and the pointer lets State and ResetForTests
// replace or drop the object.
std::unique_ptr<CAnalytics::SState>& CAnalytics::Holder() {
    static std::unique_ptr<SState> state;
    return state;
}

// Returns the shared state, building it when there is none or when the data folder has changed. A
// rebuild destroys the previous object, so a reference obtained here must not be kept beyond a
// folder change or ResetForTests. Cached funnel positions, timers and the sampling source go with
// the old object.
CAnalytics::SState& CAnalytics::State() {
    std::unique_ptr<SState>& state = Holder();
    // The funnels' places and the first start belong to one installation: another data folder starts afresh.
    if (!state || state->dataFolder != Platform::DataFolder::Current().Path()) {
        // The new object must be in the holder before the property calls below, because each of
        // them comes back into State. The nested call then finds a matching folder and returns at
        // once; with the order reversed it would recurse without end.
        state = std::make_unique<SState>();
        // Starting values, so that the properties exist before the game reports real ones through
        // SetUserPropertyRegion, SetUserPropertyLeague and the level and population setters.
        SetUserProperty("region", "None");
        SetUserProperty("league", "None");
        SetUserPropertyLevel(0);
        SetUserPropertyPopulation(0);
        LogSystemMemory();
    }
    return *state;
}

// Drops only the state in memory. The next use builds a new one and reads positions and flags from
// player preferences again, so a test that needs a clean start must clear those as well.
void CAnalytics::ResetForTests() {
    Holder().reset();
}

// The function is called anew for each sampling decision, so a changed chance takes effect at
// once. It returns hundredths: 25 means 0.25. The source lives in the state and is lost when that
// is rebuilt.
void CAnalytics::SetSamplingChanceSource(std::function<int()> chanceInHundredths) {
    State().samplingChance = std::move(chanceInHundredths);
}

// Starts an event by emptying the shared list, which also discards whatever an unsent event had
// put there. The returned reference is to that same list, so it can be passed straight to
// SProductPrice::AddToParams.
CEventData& CAnalytics::Begin() {
    CEventData& data = State().eventData;
    data.clear();
    return data;
}

// Sends to both providers. With withData false the bridge gets a null pointer instead of an empty
// list; with the default call it gets the shared list, even if nothing was added to it.
void CAnalytics::SendAll(std::string_view name, bool withData) {
    State().analyticsBridge.SendData(name, withData ? &State().eventData : nullptr, true);
}

// Sends to Firebase only, choosing the provider by its type; the parameter rule is the same as in
// SendAll.
void CAnalytics::SendApp(std::string_view name, bool withData) {
    State().analyticsBridge.SendData<CAnalyticsProviderFirebase>(name, withData ? &State().eventData : nullptr, true);
}

// Firebase gets the event each time, while the second provider gets it only when the draw allows.
// Both sends read the same list, so nothing may begin another event between them.
void CAnalytics::SendAppSampled(std::string_view name, float chanceMod) {
    SendApp(name);
    if (!IsDisabledForOftenEvents(chanceMod))
        State().analyticsBridge.SendData<CAnalyticsProviderVauna>(name, &State().eventData, true);
}

// True means the sampled copy is held back. With no source set the answer is true, so the second
// provider receives no sampled events until SetSamplingChanceSource has been called.
bool CAnalytics::IsDisabledForOftenEvents(float chanceMod) {
    SState& state = State();
    if (!state.samplingChance)
        return true;
    OrvelEngine::CRandom random(state.clientRandomSeed);
    // Worked through: a source value of 50 and a modifier of 0.2 give 50 / 100 * 0.2 = 0.1, so
    // draws above 0.1 hold the event back. Dividing by 100.0f keeps the fraction that integer
    // division would lose.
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

// The level goes to the analytics providers and to the crash reporter, under a different key in
// each, so crash reports can be matched to player progress.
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

// Reads the stored flag once and inverts it, since a set flag means the game was started before.
// The answer is then fixed for the life of the state: it stays true for the rest of a first run
// even after FirstStart has stored the flag.
bool CAnalytics::IsFirstStart() {
    std::optional<bool>& cached = State().isFirstStart;
    if (!cached)
        cached = !GetBool(firstStartKey);
    return *cached;
}

// Uses the same cached value that FirstTimeGameProgress advances, so whichever runs first reads
// the preference and the other sees the result. The stored integer is cast without a range check
// and may match no enumerator.
EFirstTimeGameProgress CAnalytics::FirstTimeGameProgressValue() {
    std::optional<int>& cached = State().firstTimeGameProgressValue;
    if (!cached)
        cached = GetInt(firstTimeGameProgressKey);
    return static_cast<EFirstTimeGameProgress>(*cached);
}

// Reads the preference on each call instead of caching it, so it reflects what
// SendATTrackingStatus last stored.
std::string CAnalytics::LastAttStatus() {
    return OrvelEngine::CPlayerPrefsX::GetString(attStatusKey);
}

// Start-up and technical events

void CAnalytics::SessionStart() {
    Begin();
    SendAll("SessionStart", false);
}

// Sends the first-start event followed by the installation event, and nothing on later starts.
void CAnalytics::FirstStart() {
    if (!IsFirstStart())
        return;
    Begin();
    SendAll("FirstStart", false);
    // Stored after the send, so a process that ends between the two reports the first start again
    // next time instead of losing it. NewInstallation comes last because it empties the shared
    // list.
    OrvelEngine::CPlayerPrefsX::SetBool(firstStartKey, true);
    NewInstallation();
}

void CAnalytics::NewInstallation() {
    Begin();
    Add("InstallerName", Platform::Services::Current().device.installerName);
    // Goes to the bridge directly because the last argument is false here, while SendAll and
    // SendApp pass true.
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
    // The time is sent twice: rounded down to a whole number for grouping, and as exact text. A
    // loading time of 7.8 gives 7 and "7.8".
    Add("LoadingTime", static_cast<int>(std::floor(loadingTime)));
    Add("Data_LoadingTime", FloatText(loadingTime));
    Add("ScenesToLoad", scenesToLoad);
    SendAppSampled("LogCompleteLoadingTime", 1);
}

void CAnalytics::ServerHitLatency(ServerData::EHit hitId, int32_t timeInMilliseconds) {
    Begin();
    Add("Latency", timeInMilliseconds);
    Add("HitId", fmt::format("{}", hitId));
    // The modifier 0.2 lets through a fifth of the configured chance: a source value of 100 gives
    // 0.2 for this event.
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
    // The final volume is the event's main value and is repeated below beside the system and game
    // volumes.
    Add("Value", finalVolume);
    Add("Data_SystemVolume", systemVolume);
    Add("Data_GameVolume", gameVolume);
    Add("Data_FinalVolume", finalVolume);
    SendApp("LogFinalVolume");
}

// Funnels

bool CAnalytics::AdvanceFunnel(std::optional<int>& cached, std::string_view key, int step) {
    // An empty optional means the preference has not been read yet. Afterwards the cached position
    // is used and storage is touched only when the funnel moves forward.
    if (!cached)
        cached = GetInt(key);
    // Funnels only move forward. With position 5 stored, steps 3 and 5 are refused, while 7 is
    // accepted and makes a late 6 refused as well. This is what keeps a step from being reported
    // twice, also across restarts.
    if (*cached >= step)
        return false;
    // Memory and preferences change together, before the caller sends its event. A process that
    // ends in between therefore loses that one event and does not repeat it.
    cached = step;
    OrvelEngine::CPlayerPrefsX::SetInt(key, step);
    return true;
}

// Returns the seconds since the previous call with the same timer, or since process start on the
// first call. Calls at 12 s and 20 s give 12 and then 8. Callers must advance the funnel first, so
// that a refused step does not restart the timer.
double CAnalytics::StepTime(std::optional<double>& previous) {
    const double now = SecondsSinceStart();
    const double time = previous ? now - *previous : now;
    previous = now;
    return time;
}

void CAnalytics::FirstTechnicalFlow(EFirstTechnicalFlow step) {
    SState& state = State();
    // Works on a copy, so the state keeps the earlier position while the event is being built and
    // sent. The preference already holds the new step by then.
    std::optional<int> position = state.firstTechnicalFlowValue;
    if (!AdvanceFunnel(position, technicalFlowKey, static_cast<int>(step))) {
        // A refused step may still have read the position from preferences; writing it back saves
        // the next call from reading it again.
        state.firstTechnicalFlowValue = position;
        return;
    }
    const double time = StepTime(state.lastTechnicalFlowTime);
    Begin();
    Add("StepString", StepString(step));
    Add("Time", FloatText(static_cast<float>(time)));
    SendAll("FirstTechnicalFlow");
    state.firstTechnicalFlowValue = position;
}

// Works like FirstTechnicalFlow, but advances the cached position in place, so it is already
// current while the event is sent. FollowUpDispatcherPurchase relies on this position.
void CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress step) {
    SState& state = State();
    if (!AdvanceFunnel(state.firstTimeGameProgressValue, firstTimeGameProgressKey, static_cast<int>(step)))
        return;
    const double time = StepTime(state.lastFirstTimeGameProgressTime);
    Begin();
    Add("StepString", StepString(step));
    Add("Time", FloatText(static_cast<float>(time)));
    SendAll("FirstTimeGameProgress");
}

// A funnel without timing: the event carries only the step, and an already reached step sends
// nothing.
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
    // Levels that count as conversions. The lookup tests for equality, so a level has to be
    // reported itself to trigger its tracker: going from 3 straight to 5 in one call skips level
    // 4.
    static constexpr std::pair<int, EConversionTracker> trackers[] = {
        {2, EConversionTracker::PlayerLevel2},   {4, EConversionTracker::PlayerLevel4},
        {10, EConversionTracker::PlayerLevel10}, {15, EConversionTracker::PlayerLevel15},
        {20, EConversionTracker::PlayerLevel20}, {30, EConversionTracker::PlayerLevel30},
        {40, EConversionTracker::PlayerLevel40},
    };
    // Must follow the LevelUp send, because ConversionTracker begins an event of its own and
    // empties the shared list.
    for (const auto& [level, tracker] : trackers)
        if (level == newLevel)
            ConversionTracker(tracker);
}

// Sends yes-or-no indicators at fixed levels and nothing at the others. Levels 6, 9 and 16 yield
// three events, levels 17, 20 and 24 yield one, and the arguments not used at a level are ignored.
void CAnalytics::PlayerLevelUpKpi(int32_t seenLevel, int32_t vehiclesUpgradeCount, bool playerHaveRavur,
                                  int32_t openCrates, int32_t buildingUpgrades) {
    // Each indicator is a full event, begun and sent here. The answer is part of the value's text:
    // level 9 with 18 vehicle upgrades gives "Kpi_Level9_VehicleUpgradesYes", and with 17 it ends
    // in "No".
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
    // Only the values 1 to 9 are accepted; anything else is logged and sent nowhere.
    if (value < 1 || value > 9) {
        OrvelEngine::CDebug::LogError(fmt::format("Neznamy parametr: {0}", tracker));
        return;
    }
    // The event name comes from the enumerator's formatted text, so renaming an enumerator changes
    // what both services receive. The attribution service is told first, without parameters, and
    // then Firebase.
    const std::string name = fmt::format("F_{}", tracker);
    LogAppsFlyer(name, {});
    Begin();
    SendApp(name, false);
}

// The caller's text becomes the event name unchanged; unlike ConversionTracker, this adds no
// prefix and does not inform the attribution service.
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
    // Reports a status only when it differs from the last one stored, so asking at every start
    // does not repeat the event. The new status is stored after the send.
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

// Logs to the attribution service alone, bypassing the bridge and the shared list. Without such a
// service the call has no effect. The map holds one entry per key, so a repeated name does not
// travel twice.
void CAnalytics::LogAppsFlyer(std::string_view eventName,
                              std::initializer_list<std::pair<std::string, std::string>> data) {
    std::map<std::string, std::string> parameters(data.begin(), data.end());
    if (const auto& attribution = Platform::Services::Current().attribution)
        attribution->LogEvent(eventName, parameters);
}

// Start-up, loading and devices

void CAnalytics::LogLoadingTime(float scenesLoadingTime, float bundlesLoadingTime, std::string_view scenesToLoad) {
    Begin();
    Add("Data_ScenesLoadingTime", FloatText(scenesLoadingTime));
    Add("Data_BundlesLoadingTime", FloatText(bundlesLoadingTime));
    Add("ScenesToLoad", scenesToLoad);
    SendApp("LogLoadingTime");
}

void CAnalytics::LogDisplayBrightness(float brightness) {
    // Compares in tenths, so small changes send nothing: 0.52 and 0.54 both become 5, while 0.56
    // becomes 6 and is reported. The last step is kept only in the state, so a new process starts
    // comparing afresh.
    const int step = OrvelEngine::CMath::RoundToInt(brightness * 10);
    if (step == State().lastLoggedBrightness)
        return;
    State().lastLoggedBrightness = step;
    Begin();
    Add("State2", step);
    Add("Data_BrightnessRaw", FloatText(brightness));
    SendApp("DisplayBrightness");
}

void CAnalytics::PurchasingInitTime(float time) {
    Begin();
    Add("Time", FloatText(time));
    SendAll("PurchasingInitializationTime");
}

void CAnalytics::FlexibleInAppUpdateStart() {
    Begin();
    SendApp("FlexibleInAppUpdateStart");
}

void CAnalytics::FlexibleInAppUpdateComplete() {
    Begin();
    SendApp("FlexibleInAppUpdateComplete");
}

void CAnalytics::ImmediateInAppUpdateStart() {
    Begin();
    SendApp("ImmediateInAppUpdateStart");
}

void CAnalytics::ImmediateInAppUpdateComplete() {
    Begin();
    SendApp("ImmediateInAppUpdateComplete");
}

void CAnalytics::FlexibleInAppUpdateDialogDecision(bool doUpdate) {
    Begin();
    Add(std::string(infoValueKey), doUpdate ? "now" : "later");
    SendApp("FlexibleInAppUpdateDialogDecision");
}

// Sent for a direct action and also by FollowUpDispatcherPurchase; the value text tells the two
// apart.
void CAnalytics::FTGP_ClickForWaterPurifierBContract(std::string_view valueInfo) {
    Begin();
    Add("Value", valueInfo);
    SendAll("FTGP_ClickForWaterPurifierBContract");
}

void CAnalytics::FTGP_ClickCollectIronOreMineFixContract(std::string_view valueInfo) {
    Begin();
    Add("Value", valueInfo);
    SendAll("FTGP_ClickCollectIronOreMineFixContract");
}

void CAnalytics::ChurnActivate(int32_t playerLevel) {
    Begin();
    Add("PlayerLevel", playerLevel);
    SendAll("ChurnActivate");
}

// Purchases and economy

void CAnalytics::SProductPrice::AddToParams(CEventData& data) const {
    // Appends to the given list without clearing it, so it must come after Begin, and parameters
    // added earlier are kept. The price is sent as text and the product as its enumerator name.
    data.push_back({"ProductId", Value(Platform::EnumName(ProductId))});
    data.push_back({"ProductPrice", Value(FloatText(Price))});
    data.push_back({"ProductCurrencyCode", Value(CurrencyCode)});
}

void CAnalytics::LogPurchase(std::string_view currencyCode, float price, std::string_view productId,
                             EProductId internalProductId, float totalUserSpend, EProductCategory productCategory) {
    Begin();
    Add("PurchaseCurrencyCode", currencyCode);
    Add("ProductPrice", FloatText(price));
    Add("PurchaseProductId", productId);
    Add("PurchaseInternalProductId", internalProductId);
    Add("PurchaseTotalUserSpend", FloatText(totalUserSpend));
    Add("PurchaseProductCategory", productCategory);
    SendAll("InAppPurchase");
}

void CAnalytics::SpendRealMoney(const SPurchaseData& data) {
    Begin();
    Add("StoreId", data.ProductId);
    // The level is sent as text here, whereas ChurnActivate sends it as a number.
    Add("PlayerLevel", std::to_string(data.PlayerLevel));
    Add("Region", data.Region);
    Add("Source", data.SpendMoneySource);
    SendAll("SpendRealMoney");
}

void CAnalytics::LogRefund(const std::optional<std::pair<std::string, double>>& currencyAndPrice,
                           std::string_view productId) {
    // Without a known currency and price no refund event is sent at all, not even one with the
    // product alone.
    if (!currencyAndPrice)
        return;
    Begin();
    Add("CurrencyCode", currencyAndPrice->first);
    Add("ProductPrice", fmt::format("{}", currencyAndPrice->second));
    Add("ProductId", productId);
    SendApp("LogRefund");
}

void CAnalytics::CurrencyChanged(ECurrency currency, int32_t totalValue, int32_t valueChange,
                                 ESpendCurrencySource source, ERewardId sourceReward) {
    Begin();
    Add("Currency", currency);
    Add("ValueChange", valueChange);
    Add("TotalValue", totalValue);
    Add("Source", source);
    Add("SourceReward", sourceReward);
    SendAll("CurrencyChanged");
}

void CAnalytics::MaterialChanged(EMaterialId material, int32_t totalValue, int32_t valueChange,
                                 ESpendMaterialSource source) {
    Begin();
    Add("Material", material);
    Add("ValueChange", valueChange);
    Add("TotalValue", totalValue);
    Add("Source", source);
    SendAll("MaterialChanged");
}

// A vehicle offer produces two events: a specific one that also tells where the purchase came
// from, then the general one. Other offers produce only the general one, and vehicleFollowSource
// has no effect on them.
void CAnalytics::BuySpecialOffer(const SProductPrice& price, bool vehicleFollowSource) {
    if (CConfigStatic::SpecialOffers().IsSpecialOfferOfType(price.ProductId, ESpecialOfferType::Vehicle)) {
        Begin();
        Add(std::string(infoValueKey2), vehicleFollowSource ? "FollowVehicle" : "Shop");
        price.AddToParams(State().eventData);
        SendAll("BuySpecialOfferVehicle");
    }
    // Begin empties the list again, so the source added for the vehicle event does not leak into
    // the general event.
    price.AddToParams(Begin());
    SendAll("BuySpecialOffer");
}

void CAnalytics::BuyPopUpOffer(const SProductPrice& price) {
    price.AddToParams(Begin());
    SendAll("BuyPopUpOffer");
}

void CAnalytics::ShowNewPopupOffer(std::string_view offerAnalyticsId) {
    Begin();
    Add("OfferAnalyticsId", offerAnalyticsId);
    SendAll("ShowNewPopupOffer");
}

void CAnalytics::BuyNewPopupOffer(std::string_view offerAnalyticsId, const SProductPrice& price) {
    Begin();
    Add("OfferAnalyticsId", offerAnalyticsId);
    price.AddToParams(State().eventData);
    SendAll("BuyNewPopUpOffer");
}

// Uses the same event name as BuyNewPopupOffer. The parameters tell them apart: this one carries a
// currency type and amount, the other a product, price and currency code.
void CAnalytics::BuyNewPopupOfferForInternalCurrency(std::string_view offerAnalyticsId, ECurrency currencyType,
                                                     int32_t currencyValue) {
    Begin();
    Add("OfferAnalyticsId", offerAnalyticsId);
    Add("CurrencyType", currencyType);
    Add("CurrencyAmount", currencyValue);
    SendAll("BuyNewPopUpOffer");
}

void CAnalytics::BuyDailyBuildingPremiumOffer(ECityBuildingId building, int32_t priceOfBuildingHc,
                                              ECityBuildingType buildingType) {
    Begin();
    Add(std::string(infoValueKey), building);
    Add("Value", priceOfBuildingHc);
    Add("Type", buildingType);
    SendAll("BuyDailyBuildingPremiumOffer");
}

void CAnalytics::UseRedeemCode(std::string_view code) {
    Begin();
    Add(std::string(infoValueKey), code);
    SendAll("UseRedeemCode");
}

void CAnalytics::WelcomeBackPackClaim(std::string_view day) {
    Begin();
    Add(std::string(infoValueKey), day);
    SendAll("WelcomeBackPackClaim");
}

void CAnalytics::LuckyDayPackClaim(std::string_view day) {
    Begin();
    Add(std::string(infoValueKey), day);
    SendAll("LuckyDayPackClaim");
}

void CAnalytics::LeagueShopPurchase(int32_t price, const std::vector<SAmount<ECurrency>>* currencies,
                                    const std::vector<SAmount<EMaterialId>>* materials,
                                    const std::vector<ERewardId>* boxRewards,
                                    const std::vector<SAmount<ECurrency>>* compensationCurrencies) {
    // Each list may be null or empty, and in either case its parameter is left out. Of currencies,
    // materials and crates only the first entry is reported; compensation is reported in full.
    Begin();
    Add("ProductPrice", price);
    if (currencies && !currencies->empty())
        Add("Currency", fmt::format("{0} {1}", currencies->front().id, currencies->front().amount));
    if (materials && !materials->empty())
        Add("Item", fmt::format("{0} {1}", materials->front().id, materials->front().amount));
    if (boxRewards && !boxRewards->empty())
        Add("Crate", boxRewards->front());
    if (compensationCurrencies && !compensationCurrencies->empty()) {
        // Joins the entries as id, space, amount, with a comma and space after each, so the text
        // also ends with that separator. Two entries with amounts 5 and 2 give "<id> 5, <id> 2, ".
        std::string text;
        for (const SAmount<ECurrency>& currency : *compensationCurrencies)
            text += fmt::format("{0} {1}, ", currency.id, currency.amount);
        Add("CrateCompensation", text);
    }
    SendAll("LeagueShopPurchase");
}

// Adverts

void CAnalytics::AdImpression(std::string_view platform, std::string_view adSource, std::string_view adUnit,
                              std::string_view instanceFormat, std::string_view currency, std::string_view revenue) {
    Begin();
    Add("AdPlatform", platform);
    Add("AdSource", adSource);
    Add("AdUnitName", adUnit);
    Add("AdFormat", instanceFormat);
    Add("AdCurrency", currency);
    Add("AdValue", revenue);
    SendAll("AdImpression");
}

void CAnalytics::AbtestUximprovementClick() {
    Begin();
    SendApp("AbtestUximprovementClick");
}

// Contracts, vehicles, dispatch and materials

void CAnalytics::DiscardContract(EContractType type) {
    Begin();
    Add("Value", type);
    SendAll("DiscardContract");
}

void CAnalytics::ClientDiscardContract(EContractType type, ERarity rarity, ERegion region,
                                       int32_t initialMaterialAmount, EMaterialId material, std::string_view reward) {
    Begin();
    Add("Type", type);
    Add("Rarity", rarity);
    Add("Region", region);
    Add("Reward", reward);
    Add("Material", material);
    Add("InitialMaterialAmount", initialMaterialAmount);
    SendAll("ClientDiscardContract");
}

void CAnalytics::SpeedUpContract(EContractType type, int32_t price, int64_t minutesLeft) {
    Begin();
    // The type with value 0 is reported as the fixed text "Material"; the others use their
    // enumerator name.
    Add("Type", static_cast<int>(type) == 0 ? std::string("Material") : Platform::EnumName(type));
    Add("SpeedupPrice", std::to_string(price));
    Add("TimeLeft", std::to_string(minutesLeft));
    SendAll("SpeedUpContract");
}

void CAnalytics::StoryContractFinish(EStoryContract contract) {
    Begin();
    Add("Contract", contract);
    SendAll("StoryContractFinish");
}

void CAnalytics::StoryContractTaskFinish(EStoryContract contract, int32_t task) {
    Begin();
    // Contract and task share one parameter, joined by an underscore, so task 2 ends in "_2".
    // StoryContractFinish sends the contract alone under the same parameter name.
    Add("Contract", fmt::format("{0}_{1}", contract, task));
    SendApp("StoryContractTaskFinish");
}

void CAnalytics::CasualContractFinish(EContractPosition position) {
    Begin();
    Add("Contract", position);
    SendAll("CasualContractFinish");
}

void CAnalytics::LeagueContractFinish(EContractPosition position) {
    Begin();
    Add("Contract", position);
    SendAll("LeagueContractFinish");
}

void CAnalytics::VipContractFinish(EContractPosition position) {
    Begin();
    Add("Contract", position);
    SendAll("VipContractFinish");
}

void CAnalytics::StoryProgressionRewardClaim(EStoryProgressionTaskId task) {
    Begin();
    Add("Value", task);
    SendAll("StoryProgressionRewardClaim");
}

void CAnalytics::VehicleUpgrade(EVehicleId vehicle, ERegion region) {
    Begin();
    Add("Vehicle", vehicle);
    Add("Region", region);
    SendAll("VehicleUpgrade");
}

void CAnalytics::VehicleEvolve(int32_t starEvolve, ERegion vehicleRegion) {
    Begin();
    Add(std::string(infoValueKey), std::to_string(starEvolve));
    Add("Region", vehicleRegion);
    SendAll("VehicleEvolve");
}

void CAnalytics::VehicleBrokenFix(ERegion region) {
    Begin();
    Add("Region", region);
    SendAll("VehicleBrokenFix");
}

void CAnalytics::FollowVehicle(EVehicleId vehicle) {
    const auto* config = CConfigStatic::Vehicles().GetVehicle(vehicle);
    Begin();
    Add(std::string(infoValueKey), vehicle);
    // A vehicle without a configuration is reported as "Normal"; the null test has to come before
    // the access to IsPremium.
    Add(std::string(infoValueKey2), config && config->IsPremium ? "Premium" : "Normal");
    SendApp("FollowVehicle");
}

void CAnalytics::OpenVehicleLive(EVehicleId vehicle, ETransportType transportType) {
    Begin();
    Add("Vehicle", vehicle);
    Add("TransportType", transportType);
    SendApp("OpenVehicleLive");
}

void CAnalytics::SkipVehicleShowcase(bool skip) {
    Begin();
    Add("State", skip);
    SendApp("SkipVehicleShowcase");
}

void CAnalytics::FollowUpDispatcherPurchase() {
    const std::optional<int>& position = State().firstTimeGameProgressValue;  // only when it was read already
    // An empty optional equals no number, so nothing is sent if the position has not been read.
    // The match is exact: a player past either step sends nothing. The funnel itself is not
    // advanced here.
    if (position == static_cast<int>(EFirstTimeGameProgress::ClickCollectCoalForWaterPurifierBContract))
        FTGP_ClickForWaterPurifierBContract("GetDispatcherJacob");
    else if (position == static_cast<int>(EFirstTimeGameProgress::ClickCollectIronOreMineFixContract))
        FTGP_ClickCollectIronOreMineFixContract("GetDispatcherJacob");
}

void CAnalytics::HyperloopDispatch(int32_t playerLevel) {
    Begin();
    Add("Level", playerLevel);
    SendAll("HyperloopDispatch");
}

void CAnalytics::UseWorldBottomMenu(EMaterialId material) {
    Begin();
    Add("Value", material);
    SendApp("UseWorldBottomMenu");
}

void CAnalytics::DestroyMaterial(EMaterialId material, int32_t amount) {
    Begin();
    Add("Material", material);
    Add("Amount", amount);
    SendApp("DestroyMaterial");
}

// City, headquarters and world

void CAnalytics::ClaimCityHallReward(bool withRewardVideo) {
    Begin();
    Add(std::string(infoValueKey), withRewardVideo ? "ClaimCityHallReward" : " ClaimCityHallNormal");
    SendAll("ClaimCityHallReward");
}

void CAnalytics::WarehouseUpgrade(int32_t level) {
    Begin();
    Add("Level", std::to_string(level));
    SendAll("WarehouseUpgrade");
}

void CAnalytics::HeadquartersCompanyNameChange(std::string_view newName) {
    Begin();
    Add(std::string(infoValueKey), newName);
    SendAll("CompanyNameChange");
}

void CAnalytics::HeadquartersLogoChange(ECompanyIcon icon) {
    Begin();
    Add(std::string(infoValueKey), icon);
    SendAll("CompanyLogoChange");
}

void CAnalytics::HeadquartersCompanyFrameChange(ECompanyIconFrame frame) {
    Begin();
    Add(std::string(infoValueKey), frame);
    SendAll("CompanyFrameChange");
}

void CAnalytics::YellowContainerClick() {
    Begin();
    SendApp("YellowContainerClick");
}

void CAnalytics::YellowContainerClaimRewardedPreset(EWasteContainerReward rewardPreset,
                                                    std::string_view containerPosition) {
    Begin();
    Add(std::string(infoValueKey), rewardPreset);
    Add(std::string(infoValueKey2), containerPosition);
    SendApp("YellowContainerClaimRewardedPreset");
}

void CAnalytics::WastDumpRemoveStart() {
    Begin();
    SendApp("WastDumpRemoveStart");
}

void CAnalytics::WastDumpRewardClaim() {
    Begin();
    SendApp("WastDumpRewardClaim");
}

// Seasonal content

void CAnalytics::BuyTransportPass(int32_t seasonNumber, int32_t actualTier, float price, std::string_view currency,
                                  bool extra, ETransportPassPreset passPreset,
                                  ETransportPassFirstPremiumRewardId firstPremiumReward) {
    Begin();
    Add("Tier", std::to_string(actualTier));
    Add(std::string(infoValueKey), std::to_string(seasonNumber));
    // Price and currency form one text: 4.99f with "EUR" gives "4.99 EUR". Offer events built with
    // AddToParams send them as two parameters instead.
    Add("ProductPrice", fmt::format("{0} {1}", price, currency));
    Add("Type", extra ? "Extra" : "Normal");
    Add("Preset", passPreset);
    Add("FirstPremiumReward", firstPremiumReward);
    SendAll("BuyTransportPass");
}

void CAnalytics::BuyEventPass(ELiveEvent eventId, int32_t actualTier, float price, std::string_view currency,
                              bool extra) {
    Begin();
    Add("Tier", std::to_string(actualTier));
    Add("Event", eventId);
    Add("ProductPrice", fmt::format("{0} {1}", price, currency));
    Add("Type", extra ? "Extra" : "Normal");
    SendAll("BuyTransportPass");
}

void CAnalytics::TransportPassClaimReward(ERewardId reward, int32_t tier, bool free, int32_t seasonId,
                                          ETransportPassPreset passPreset,
                                          ETransportPassFirstPremiumRewardId firstPremiumReward) {
    Begin();
    Add("Reward", reward);
    Add("Season", seasonId);
    Add("Tier", std::to_string(tier));
    Add("Preset", passPreset);
    Add("FirstPremiumReward", firstPremiumReward);
    // The free and premium tracks are told apart by the event name and not by a parameter, so a
    // report on all claims has to combine both names.
    SendAll(free ? "TransportPassClaimRewardFree" : "TransportPassClaimRewardPremium");
}

void CAnalytics::TransportPassActivate(bool free, int32_t seasonId, ETransportPassPreset passPreset,
                                       ETransportPassFirstPremiumRewardId firstPremiumReward) {
    Begin();
    Add("Season", seasonId);
    Add("Preset", passPreset);
    Add("FirstPremiumReward", firstPremiumReward);
    SendAll(free ? "TransportPassActivateFree" : "TransportPassActivatePremium");
}

void CAnalytics::ClaimTransportPassRewardedOrNo(bool withRewardVideo) {
    Begin();
    Add(std::string(infoValueKey), withRewardVideo ? "TransportPassReward" : "TransportPassNormal");
    SendApp("ClaimTransportPassRewardedOrNo");
}

void CAnalytics::EventPassClaimReward(ERewardId reward, int32_t tier, bool free, ELiveEvent eventId) {
    Begin();
    Add("Reward", reward);
    Add("Event", eventId);
    Add("Tier", std::to_string(tier));
    SendAll(free ? "EventPassClaimRewardFree" : "EventPassClaimRewardPremium");
}

void CAnalytics::ChallengessClaim(EChallengeId challenge, EChallengeType type) {
    Begin();
    // The type comes before the challenge, joined by an underscore.
    Add("Challenge", fmt::format("{0}_{1}", type, challenge));
    SendAll("ChallengessClaim");
}

void CAnalytics::LuckyWheelSpin(int32_t spin) {
    Begin();
    Add("Spin", fmt::format("Spin{}", spin));
    SendAll("LuckyWheelSpin");
}

void CAnalytics::WelcomeRewardClaim(ERewardId reward) {
    Begin();
    Add("Reward", reward);
    SendAll("WelcomeRewardClaim");
}

// Only sends the event; the league kept as a user property changes through SetUserPropertyLeague.
void CAnalytics::ReachLeague(ELeague league) {
    Begin();
    Add("League", league);
    SendAll("ReachLeague");
}

void CAnalytics::CountryFlagRequested(std::string_view countryCode) {
    Begin();
    Add("CountryCode", countryCode);
    SendAll("CountryFlagRequested");
}

// Replaces the "None" that State sets for a new state. The enumerator name is what gets sent, so
// renaming one splits the property's history.
void CAnalytics::SetUserPropertyRegion(ERegion region) {
    SetUserProperty("region", Platform::EnumName(region));
}

void CAnalytics::SetUserPropertyLeague(ELeague league) {
    SetUserProperty("league", Platform::EnumName(league));
}

// Services

void CAnalytics::ServiceLogin(ELoginService service, bool status, int32_t previousAttempsCount) {
    Begin();
    Add("Data_Service", service);
    Add("Data_Status", status);
    Add("Data_PreviousAttempsCount", previousAttempsCount);
    SendAll("ServiceLogin");
}

void CAnalytics::ShowRateUs(std::string_view triggerName) {
    Begin();
    Add("Value", triggerName);
    SendAll("ShowRateUs");
}

void CAnalytics::RateUsYes(std::string_view triggerName) {
    Begin();
    Add("Value", triggerName);
    SendAll("RateUsYes");
}

void CAnalytics::AnnouncementsMessageSeen(std::string_view name) {
    Begin();
    Add("ItemName", name);
    // The event name differs from the method's name; reports must look for "AnnouncementMenu".
    SendAll("AnnouncementMenu");
}

void CAnalytics::ClaimMessage(std::string_view messageId) {
    Begin();
    Add(std::string(infoValueKey), messageId);
    SendAll("ClaimMessage");
}

}  // namespace Brinmoor
