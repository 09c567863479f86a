/// How a client describes itself when it connects.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData {

// clang-format off
/// The prepared players. A member's name is the preset's.
ENUM(ELikeABossPreset, None = 0, level5 = 1, level12 = 2, level30 = 3, level100 = 4, level350 = 5);

ENUM(ESkipTutorial, None = 0, World = 1, All = 2);

ENUM(ERemoteConfigKey,
    None = 0, Test = 1, ComingSoon = 2, FacebookURL = 3, CityHallAB = 4, RateUsAB = 5,
    ChanceForBigQueryAnalyticsLog = 6, LuckyWheelVariantAB = 7, NoMicroPackAB = 8, BattlePassPriceAB = 9,
    BattlePassRewardAB = 10, PredictionChurnAndroid = 11, PredictionSpendAndroid = 12, OfferwallDurationDays = 13,
    OfferwallMultiplier = 14, OfferwallStartdate = 15, OfferwallStartLevel = 16, ScrewBoxAB = 18,
    UxImprovementClickButtons = 19, DispatcherSpeedUpPrice = 20, Sps = 21, TransportPassExtraPriceAB = 22,
    TransportPassExtraTokens = 23, ShowOutroAB = 24, ContainerFreeReward = 26, DynamicPopUpOffer = 27,
    LeaguePlayerDetailAB = 28, ShowAttPreprompt = 29, AttPlacement = 30, VuzirDubbing = 31, PrivacyPolicyURL = 32,
    TermsOfServiceURL = 33);
// clang-format on

struct CRemoteConfigValueDto {
    /// A value as a number, as client and server both read it: "true" is 1, "false" 0, an integer as it stands
    /// (spaces around it and a leading plus allowed), and anything else none.
    static std::optional<int32_t> IntegerOf(std::string_view value);

    ERemoteConfigKey Key = ERemoteConfigKey::None;
    std::string Value;
    FIELDS(Key, Value)
};

/// The remote-configuration values that the server must know.
struct CRemoteConfigDto {
    std::vector<CRemoteConfigValueDto> Records;
    /// Unix seconds; the client sends -1 until it has activated any values.
    int64_t LastDataActivationTime = 0;
    FIELDS(Records, LastDataActivationTime)
};

struct CDeviceDataDto {
    std::string DeviceModel;
    std::string DeviceOsVersion;
    std::string DeviceLanguage;
    FIELDS(DeviceModel, DeviceOsVersion, DeviceLanguage)
};

/// All but the device's id, country, time zone and the last two records are debug switches, which only a server that
/// runs for development heeds.
struct CConnectionDataDto {
    /// The name of the prepared player that is asked for.
    std::optional<std::string> GetPreset() const;

    std::string DeviceId;
    /// The player to sign in as, in place of the device's own.
    std::string OverrideUid;
    std::optional<std::string> Country;
    bool LikeABoss = false;
    /// The standard offset from UTC, in seconds.
    int64_t ClientTimeZoneOffset = 0;
    bool LikeABossAllVehicles = false;
    int FakeDelayTimeInMs = 0;
    ELikeABossPreset PlayerPreset = ELikeABossPreset::None;
    std::optional<std::string> ManualPlayerPreset;
    ESkipTutorial SkipTutorial = ESkipTutorial::None;
    std::optional<CRemoteConfigDto> RemoteConfig;
    std::optional<CDeviceDataDto> DeviceData;
    FIELDS(DeviceId, OverrideUid, Country, LikeABoss, ClientTimeZoneOffset, LikeABossAllVehicles, FakeDelayTimeInMs,
           PlayerPreset, ManualPlayerPreset, SkipTutorial, RemoteConfig, DeviceData)
};

}  // namespace ServerData
