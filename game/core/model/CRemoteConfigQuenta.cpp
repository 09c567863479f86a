/*
 * Answers what value a remote configuration key has from three sources in turn: the local
 * overrides if they are enabled, the values that the server sent, and what the Firebase base class
 * holds. Init registers the defaults and makes this object the analytics' source of the sampling
 * chance, which the destructor takes back. After an activation the values that differ from their
 * defaults are reported as a user property; a short list of keys is also packed for the server.
 * Enabled overrides switch off both activation and the fetch's completion.
 */
#include "game/core/model/CRemoteConfigQuenta.h"

#include "game/services/model/CAnalytics.h"
#include "platform/base/Json.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/protocol/CServerData.h"

namespace Brinmoor {

using K = ERemoteConfigKey;

// Every default is text, numbers included. The dispatcher price is made from the game's own
// constant, so the two cannot drift apart. GetValue also takes the name of a server value from
// this table, so a key missing here would get an empty name.
const std::vector<CRemoteConfigQuenta::CDefaultRemoteConfigKey>& CRemoteConfigQuenta::DefaultKeys() {
    static const std::vector<CDefaultRemoteConfigKey> keys = {
        {K::Test, "Test", "Local default value"},
        {K::ComingSoon, "coming_soon_text",
         "New regions, vehicles and events are on their way. Follow us to hear first!"},
        {K::FacebookURL, "facebook_url", "https://www.facebook.com/"},
        // The deployment's own pages, which its server names at the connect; without them the settings say that the
        // page cannot be opened.
        {K::PrivacyPolicyURL, "privacy_policy_url", ""},
        {K::TermsOfServiceURL, "terms_of_service_url", ""},
        {K::CityHallAB, "abtest_cityhallreward", "1"},
        {K::RateUsAB, "abtest_showrateus", "1"},
        {K::ChanceForBigQueryAnalyticsLog, "chance_for_bigquery_analytics_log", "15"},
        {K::BattlePassRewardAB, "abtest_battlepassreward", "1"},
        {K::LuckyWheelVariantAB, "abtest_luckywheel_variant", "0"},
        {K::NoMicroPackAB, "abtest_shop_hardcurrency_nomicropack", "0"},
        {K::BattlePassPriceAB, "abtest_battlepass_price", "0"},
        {K::PredictionChurnAndroid, "prediction_churn_android", "false"},
        {K::PredictionSpendAndroid, "prediction_spend_android", "false"},
        {K::OfferwallMultiplier, "advert_offerwall_multiplier", "100"},
        {K::OfferwallStartdate, "advert_offerwall_startdate_timestamp", "0"},
        {K::OfferwallDurationDays, "advert_offerwall_duration_days", "0"},
        {K::OfferwallStartLevel, "advert_offerwall_start_level", "12"},
        {K::ScrewBoxAB, "abtest_shop_rewardedscrewbox", "1"},
        {K::UxImprovementClickButtons, "abtest_uximprovement_clickbuttons", "3"},
        {K::DispatcherSpeedUpPrice, "abtest_dispatcherspeedup_powexponent",
         std::to_string(ServerData::CConfigStaticDispatchers::DefaultSpeedUpHourPrice)},
        {K::Sps, "abtest_sps", "1"},
        {K::TransportPassExtraPriceAB, "abtest_battlepassextra_price", "0"},
        {K::TransportPassExtraTokens, "abtest_battlepassextra_tokens", "2000"},
        {K::ShowOutroAB, "abtest_showoutro", "0"},
        {K::ContainerFreeReward, "abtest_container_free_reward", "0"},
        {K::ShowAttPreprompt, "abtest_show_att_preprompt", "0"},
        {K::AttPlacement, "abtest_att_placement", "0"},
        {K::VuzirDubbing, "abtest_vuzir_dubbing", "0"},
    };
    return keys;
}

const std::vector<ERemoteConfigKey>& CRemoteConfigQuenta::KeysToSendToServer() {
    static const std::vector<ERemoteConfigKey> keys = {K::PredictionChurnAndroid, K::DispatcherSpeedUpPrice, K::Sps,
                                                       K::TransportPassExtraTokens, K::ContainerFreeReward};
    return keys;
}

// Only these are compared with their defaults for the analytics property; a key left out, such as
// ComingSoon, is not reported there whatever its value.
const std::vector<ERemoteConfigKey>& CRemoteConfigQuenta::RemoteConfigKeys() {
    static const std::vector<ERemoteConfigKey> keys = {
        K::TransportPassExtraPriceAB,
        K::TransportPassExtraTokens,
        K::Sps,
        K::DispatcherSpeedUpPrice,
        K::UxImprovementClickButtons,
        K::ScrewBoxAB,
        K::BattlePassPriceAB,
        K::NoMicroPackAB,
        K::LuckyWheelVariantAB,
        K::CityHallAB,
        K::RateUsAB,
        K::BattlePassRewardAB,
        K::PredictionChurnAndroid,
        K::PredictionSpendAndroid,
        K::ShowOutroAB,
        K::ContainerFreeReward,
    };
    return keys;
}

// Disabled overrides give nothing and log nothing; enabled ones log an error for a key they lack.
// CRemoteConfigQuenta::GetValue searches the overrides itself, so there such a key falls through
// to the next source without a log line.
std::optional<CRemoteConfigValue> CConfigRemoteConfig::GetValue(ERemoteConfigKey key) const {
    if (!isEnabled)
        return std::nullopt;
    for (const CRemoteConfigOverride& entry : overrides)
        if (entry.key == key)
            return CRemoteConfigValue().Init(entry.firebaseKey, entry.value);
    OrvelEngine::CDebug::LogError(fmt::format("The remote configuration has no override for {0}", key));
    return std::nullopt;
}

CRemoteConfigQuenta::~CRemoteConfigQuenta() {
    // The source set in Init captures this object, so the analytics must let go of it first.
    // Without an Init nothing was set, and nothing is cleared.
    if (isInited)
        CAnalytics::SetSamplingChanceSource(nullptr);
}

void CRemoteConfigQuenta::Init() {
    // A repeated call adds no keys and sets no source again, but still runs the base class's Init.
    if (!isInited) {
        for (const CDefaultRemoteConfigKey& key : DefaultKeys())
            AddKey(key);
        isInited = true;
        CAnalytics::SetSamplingChanceSource([this] {
            const std::optional<CRemoteConfigValue> chance = GetValue(K::ChanceForBigQueryAnalyticsLog);
            return chance ? chance->IntValue : 0;
        });
    }
    CFirebaseRemoteConfigBase::Init();
}

std::optional<CRemoteConfigValue> CRemoteConfigQuenta::GetValue(ERemoteConfigKey key) const {
    // With the overrides off, a server value of 0 for Sps is returned under the name abtest_sps
    // and the local default of 1 is not reached. With them on, an override for Sps wins over both.
    if (config.isEnabled)
        if (const auto it = std::ranges::find(config.overrides, key, &CConfigRemoteConfig::CRemoteConfigOverride::key);
            it != config.overrides.end())
            return CRemoteConfigValue().Init(it->firebaseKey, it->value);
    if (const auto it = std::ranges::find(serverValues, key, &ServerData::CRemoteConfigValueDto::Key);
        it != serverValues.end()) {
        const auto name = std::ranges::find(DefaultKeys(), key, &CDefaultRemoteConfigKey::Id);
        return CRemoteConfigValue().Init(name != DefaultKeys().end() ? name->Key : std::string(), it->Value);
    }
    return CFirebaseRemoteConfigBase::GetValue(key);
}

void CRemoteConfigQuenta::SetServerValues(const ServerData::CRemoteConfigDto& values) {
    // Replaces the whole earlier set: a key absent from the new values falls back to the base
    // class.
    serverValues = values.Records;
}

std::string CRemoteConfigQuenta::GetString(ERemoteConfigKey key) const {
    const std::optional<CRemoteConfigValue> value = GetValue(key);
    // A missing value and one without text both come out as an empty string, so a caller cannot
    // tell them from a value that is empty.
    return value && value->StringValue ? *value->StringValue : std::string();
}

void CRemoteConfigQuenta::ActivateFetchedData() {
    if (config.isEnabled)
        return;
    CFirebaseRemoteConfigBase::ActivateFetchedData();
    // After the activation, so that the property is built from the new values.
    ProcessRemoteConfig();
}

void CRemoteConfigQuenta::CallOnFetchComplete() {
    if (!config.isEnabled)
        CFirebaseRemoteConfigBase::CallOnFetchComplete();
}

void CRemoteConfigQuenta::ProcessRemoteConfig() {
    // A failure costs only the analytics property: it is logged, and the activation that led here
    // still completes.
    try {
        Platform::Value differing{Platform::Value::Map()};
        for (const CRemoteConfigValueShort& record : GetKeysThatDiffersDefaults(RemoteConfigKeys()).Records)
            differing[record.Key] = record.Value;
        CAnalytics::SetUserProperty("remote_config", Platform::WriteJson(differing));
    } catch (const std::exception& failure) {
        OrvelEngine::CDebug::LogError(failure.what());
    }
}

ServerData::CRemoteConfigDto CRemoteConfigQuenta::GetRemoteConfigDto() const {
    ServerData::CRemoteConfigDto dto;
    for (const ERemoteConfigKey key : KeysToSendToServer()) {
        const std::optional<CRemoteConfigValue> value = GetValue(key);
        // A key without a value is still sent, with empty text, so there is one record for each
        // key of the list.
        dto.Records.push_back({key, value ? value->StringValue.value_or("") : ""});
    }
    // Whole seconds, cut and not rounded: 1500 ms after the epoch gives 1. Without an activation
    // time it is -1.
    dto.LastDataActivationTime =
        LastDataActivationTime
            ? std::chrono::duration_cast<std::chrono::seconds>(LastDataActivationTime->time_since_epoch()).count()
            : -1;
    return dto;
}

DEFINE_COMPONENT(CRemoteConfigValueBasedDisabler)

void CRemoteConfigValueBasedDisabler::OnStart() {
    // Read once at the start, so a value that changes later does not switch the node. The text
    // must match exactly, 1 is not 01, and a missing value deactivates the node too.
    const std::optional<CRemoteConfigValue> current = remoteConfig->GetValue(key);
    Owner().SetActive(current && current->StringValue == value);
}

}  // namespace Brinmoor
