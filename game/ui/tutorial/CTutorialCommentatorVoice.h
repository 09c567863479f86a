/// The narrator's voice: a spoken line for each text of the tutorial, in sets by language. The commentator chooses the
/// set once, from the UI language when it starts; a line plays only while the UI language is still the set's own and
/// the remote switch for the dubbing is on. Lines play through the one sound `Tutorial_Voice`, whose clip is swapped
/// for the line's.
///
///     voice.PlayVoice(ETutorialVoice::Tutorial_GoForCoal1);
#pragma once

#include "game/core/model/CSettingsData.h"
#include "platform/base/Enum.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Asset.h"

#include <memory>
#include <vector>

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Platform {
class Sound;
}

namespace Brinmoor {

class CAudioController;
class CRemoteConfigQuenta;

// clang-format off
ENUM(ETutorialVoice,
    None = 0, Tutorial_GoForCoal1 = 1, Tutorial_GoForCoal2 = 2, Tutorial_SendFirstDispatcher1 = 3,
    Tutorial_SendFirstDispatcher2 = 4, Tutorial_NeedCoalForIronOre1 = 5, Tutorial_NeedCoalForIronOre2 = 6,
    Tutorial_NeedCoalForIronOre3 = 7, Tutorial_SendCoal1 = 8, Tutorial_SendCoal2 = 9, Tutorial_SendCoal3 = 10,
    Tutorial_SendCoal4 = 11, Tutorial_SendCoal5 = 12, Tutorial_OpenShop = 13, Tutorial_GoToCity1 = 14,
    Tutorial_GoToCity2 = 15, Tutorial_UpgradeVehicle1 = 16, Tutorial_UpgradeVehicle2 = 17,
    Tutorial_UpgradeVehicle3 = 18, Tutorial_UpgradeVehicle4 = 19, Tutorial_UpgradeVehicle5 = 20,
    Tutorial_UpgradeVehicle6 = 21, Tutorial_TransportPass = 22, Tutorial_Leagues1 = 23, Tutorial_Leagues2 = 24,
    Tutorial_LookAtContracts = 25, CityBuilding1 = 26, CityBuilding2 = 27, TooltipOpenFactory = 28,
    TooltipClickOnContract = 29, TooltipAllContracts = 30, TooltipGoBackToCity = 31,
    TooltipMoveMaterialToWarehouse = 32, TooltipSpeedupFactoryProduction = 33, TooltipStartFactoryProduction = 34,
    TooltipCityBuildingButton = 35, TooltipBuildRoad = 36, TooltipGoToCity = 37, TooltipTransportPass = 38,
    TooltipOpenVehicles = 39, TooltipRemoveRocks = 40, TooltipSendVehicle = 41, TooltipClaimReward = 42,
    TooltipGoForCoal = 43, TooltipClaimCoal = 44, TooltipOpenShop = 45);
// clang-format on

/// One spoken line.
struct CTutorialVoice {
    ETutorialVoice SoundId = ETutorialVoice::None;
    std::shared_ptr<Platform::Sound> Clip;
    FIELDS(SoundId, Clip)
};

/// The lines of one language.
class CConfigTutorialCommentatorVoice : public Platform::DataAsset {
public:
    ELanguage Language() const { return language; }
    /// Null when the set has no line for it.
    std::shared_ptr<Platform::Sound> GetClip(ETutorialVoice soundId) const;

    ELanguage language = ELanguage::En;
    std::vector<CTutorialVoice> audioClips;
    DATA_ASSET(CConfigTutorialCommentatorVoice, Platform::DataAsset, language, audioClips)
};

class CTutorialCommentatorVoice : public Platform::DataAsset, public Platform::Tracked {
public:
    /// What it plays through and what it asks; the commentator gives them as it starts.
    void Construct(CAudioController& audio, const CRemoteConfigQuenta& remoteConfig, const CSettingsDataOther& others);
    /// Chooses the set of `language`, or the default one.
    void Init(ELanguage language);
    std::shared_ptr<CConfigTutorialCommentatorVoice> GetVoice(ELanguage language) const;
    /// A set is chosen, the UI language is its own, and the dubbing is switched on.
    bool CanPlayVoice() const;
    /// The chosen set's line, else the default set's; null for neither.
    std::shared_ptr<Platform::Sound> GetAudioClip(ETutorialVoice sound) const;
    /// When it may; a line that plays already goes on.
    void PlayVoice(ETutorialVoice sound);
    void StopCurrentVoice();

    const std::shared_ptr<CConfigTutorialCommentatorVoice>& VoiceConfig() const { return voiceConfig; }
    bool IsSpeaking() const { return currentSound != nullptr; }

    std::vector<std::shared_ptr<CConfigTutorialCommentatorVoice>> localizedVoices;
    std::shared_ptr<CConfigTutorialCommentatorVoice> defaultVoice;
    DATA_ASSET(CTutorialCommentatorVoice, Platform::DataAsset, localizedVoices, defaultVoice)

    void OnStoppedPlaying(OrvelEngine::IAudioSourceHandler* sound);
    void StopListening();

    std::shared_ptr<CConfigTutorialCommentatorVoice> voiceConfig;
    OrvelEngine::IAudioSourceHandler* currentSound = nullptr;
    CAudioController* audioController = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    const CSettingsDataOther* otherSettings = nullptr;
};

}  // namespace Brinmoor
