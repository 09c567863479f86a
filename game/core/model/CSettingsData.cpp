/*
 * Loads, applies, changes and saves the player's settings in four independent sections. At start
 * each section is read from its file, or filled with defaults when nothing usable is stored, and
 * then pushed to the `ISettingsTarget`. Later the setters store a value, pass it to the target
 * where it has an effect there, and raise the section's event if it has one. They write no file,
 * so a change outlives the session only after `Save`.
 */
#include "game/core/model/CSettingsData.h"

#include "engine/base/CDebug.h"
#include "game/core/model/CSaveHandler.h"

#include <array>

namespace Brinmoor {
namespace {

// Searched in both directions, so each code and each language may stand here only once. Codes must
// match exactly; `ELanguage::None` has no entry and falls back to "en" with a warning.
constexpr std::array<std::pair<std::string_view, ELanguage>, 15> languagesDb = {{
    {"cs", ELanguage::Cs},
    {"en", ELanguage::En},
    {"jp", ELanguage::Jp},
    {"de", ELanguage::De},
    {"es", ELanguage::Es},
    {"fr", ELanguage::Fr},
    {"it", ELanguage::It},
    {"pl", ELanguage::Pl},
    {"pt-br", ELanguage::Pt_Br},
    {"se", ELanguage::Se},
    {"ru", ELanguage::Ru},
    {"tr", ELanguage::Tr},
    {"ko", ELanguage::Ko},
    {"nl", ELanguage::Nl},
    {"id", ELanguage::Id},
}};

}  // namespace

void CSettingsDataAudio::Apply(ISettingsTarget& target) const {
    target.SetMusicMuted(volumeMusic == 0);
    target.SetMusicVolume(volumeMusic);
    target.SetEffectsVolume(volume);
}

void CSettingsDataAudio::SetVolumeMusic(float value, ISettingsTarget& target) {
    volumeMusic = value;
    target.SetMusicMuted(value == 0);
    target.SetMusicVolume(value);
}

void CSettingsDataAudio::SetVolume(float value, ISettingsTarget& target) {
    volume = value;
    target.SetEffectsVolume(value);
}

EQualitySettings CSettingsDataVideo::GetDefaultQuality(int memoryMegabytes) {
    // Tested from the top down, with bounds that differ: 5500 MB still gives High, 3000 gives
    // High, 2001 gives Medium and 2000 gives Low.
    if (memoryMegabytes > 5500)
        return EQualitySettings::VeryHigh;
    if (memoryMegabytes >= MinimumRamForUnlimitedQuality)
        return EQualitySettings::High;
    if (memoryMegabytes > MinimumRamForMediumQuality)
        return EQualitySettings::Medium;
    return EQualitySettings::Low;
}

// The old quality is checked as well, because `RestoreOldValues` passes it to `SetQuality`, which
// throws for anything outside Low to VeryHigh.
bool CSettingsDataVideo::IsValid() const {
    const auto inRange = [](EQualitySettings q) {
        return q >= EQualitySettings::Low && q <= EQualitySettings::VeryHigh;
    };
    // A frame rate that is none of the choices is no damage: applying it turns it into 60 and keeps the rest.
    return inRange(quality) && inRange(qualityOldValue);
}

void CSettingsDataVideo::SetActiveKeyword(std::string_view keyword, bool state, ISettingsTarget& target) {
    if (target.IsShaderKeywordEnabled(keyword) != state)
        target.SetShaderKeyword(keyword, state);
}

void CSettingsDataVideo::EnableShaderQuality(EQualitySettings value, ISettingsTarget& target) {
    if (value < EQualitySettings::Low || value > EQualitySettings::VeryHigh)
        throw std::out_of_range("pQuality");
    // Exactly one of the three keywords ends up on, since VeryHigh shares the one of High.
    SetActiveKeyword("_QUALITY_HIGH", value >= EQualitySettings::High, target);
    SetActiveKeyword("_QUALITY_MEDIUM", value == EQualitySettings::Medium, target);
    SetActiveKeyword("_QUALITY_LOW", value == EQualitySettings::Low, target);
}

void CSettingsDataVideo::SetQualityOldValue(EQualitySettings value, bool batterySaver) {
    // A quality chosen while the saver runs must not replace the one that `RestoreOldValues`
    // brings back.
    if (!batterySaver)
        qualityOldValue = value;
}

void CSettingsDataVideo::SetFpsOldValue(EFpsSettings value, bool batterySaver) {
    if (!batterySaver)
        fpsOldValue = value;
}

void CSettingsDataVideo::RestoreOldValues(ISettingsTarget& target) {
    SetQuality(qualityOldValue, target);
    SetFrameRate(fpsOldValue, target);
}

float CSettingsDataVideo::ScreenDownsample(ISettingsTarget& target) const {
    int targetHeight = 0;
    switch (quality) {
    case EQualitySettings::Low: targetHeight = 720; break;
    case EQualitySettings::Medium: targetHeight = 820; break;
    case EQualitySettings::High: targetHeight = 920; break;
    case EQualitySettings::VeryHigh: return 1;
    default: throw std::out_of_range("quality");
    }
    const int height = target.ScreenSize().second;
    // The smaller height wins, so the picture is never scaled up: Medium on 1080 pixels gives 820
    // / 1080, about 0.76, while a screen 720 high gives 1. A height of zero or less also gives 1,
    // which avoids dividing by zero.
    return height <= 0 ? 1 : static_cast<float>(std::min(targetHeight, height)) / static_cast<float>(height);
}

std::pair<int, int> CSettingsDataVideo::RawScreenSize(ISettingsTarget& target) const {
    const float downsample = ScreenDownsample(target);
    const auto [width, height] = target.ScreenSize();
    // Rounded up: 1366 x 768 at Low has the factor 0.9375 and becomes 1281 x 720.
    return {static_cast<int>(std::ceil(downsample * static_cast<float>(width))),
            static_cast<int>(std::ceil(downsample * static_cast<float>(height)))};
}

void CSettingsDataVideo::SetQuality(EQualitySettings value, ISettingsTarget& target) {
    quality = value;
    EnableShaderQuality(value, target);
    // The target counts from 0 and the enum from 1, so Low (1) becomes level 0 and VeryHigh (4)
    // level 3.
    target.SetQualityLevel(static_cast<int>(value) - 1);
    OnQualityChange.Invoke(value);
}

void CSettingsDataVideo::SetFrameRate(EFpsSettings value, ISettingsTarget& target) {
    // Replaced before it is stored, so an unknown rate such as 50 is also saved as 60 next time.
    if (!Platform::IsDefined(value))
        value = EFpsSettings::FPS60;
    fps = value;
    // The 120 behind FPSMax is only a marker; the rate comes from the display, or is 1000 in the
    // editor.
    if (value == EFpsSettings::FPSMax)
        target.SetTargetFrameRate(target.IsEditor() ? 1000 : target.DisplayRefreshRate());
    else
        target.SetTargetFrameRate(static_cast<int>(value));
}

// Goes through the setters, so loading raises `OnQualityChange` too.
void CSettingsDataVideo::Apply(ISettingsTarget& target) {
    SetFrameRate(fps, target);
    SetQuality(quality, target);
}

void CSettingsDataVideo::LoadDefaults(ISettingsTarget& target) {
    SetQuality(GetDefaultQuality(target.SystemMemoryMegabytes()), target);
    SetFrameRate(EFpsSettings::FPS60, target);
    // Copied after the setters have run, so that turning the battery saver off brings back these
    // defaults.
    qualityOldValue = quality;
    fpsOldValue = fps;
}

void CSettingsDataOther::Apply(ISettingsTarget& target) const {
    if (target.IsFontReady(language))  // otherwise the start-up applies it once the font's bundle is loaded
        target.SetLanguage(CSettingsData::StringFromLanguage(language));
}

void CSettingsDataOther::SetLanguage(ELanguage value, ISettingsTarget& target) {
    language = value;
    target.SetLanguage(CSettingsData::StringFromLanguage(value));
}

void CSettingsDataOther::SetShowFPS(bool value) {
    showFPS = value;
    OnShowFpsChanged.Invoke(value);
}

void CSettingsDataOther::SetBatterySaver(bool value, CSettingsDataVideo& video, ISettingsTarget& target) {
    batterySaver = value;
    // Restored before the event, so its listeners already see the old quality and frame rate.
    // Turning the saver on changes no video value here.
    if (!value)
        video.RestoreOldValues(target);
    OnBatterySaverChanged.Invoke(value);
}

void CSettingsDataNotifications::SetNotificationsEnabled(bool value, ISettingsTarget& target) {
    if (value)
        target.RequestNotificationPermission();
    // Stored without waiting for the player's answer to the permission request.
    notificationsEnabled = value;
    OnNotificationsChanged.Invoke(value);
}

void CSettingsDataOther::LoadDefaults(ISettingsTarget& target) {
    // Resets the stored fields but keeps the events and their listeners. The target hears of the
    // language only through the `Apply` that follows in `LoadData`.
    TakeStored({});
    const ELanguage system = CSettingsData::LanguageFromString(target.SystemLanguageCode());
    language = target.IsFontReady(system) ? system : ELanguage::En;
}

ELanguage CSettingsData::LanguageFromString(std::string_view code) {
    for (const auto& [known, language] : languagesDb)
        if (known == code)
            return language;
    OrvelEngine::CDebug::LogWarning(fmt::format("Undefined language: {0}", code));
    return ELanguage::En;
}

std::string CSettingsData::StringFromLanguage(ELanguage language) {
    for (const auto& [code, known] : languagesDb)
        if (known == language)
            return std::string(code);
    OrvelEngine::CDebug::LogWarning(fmt::format("Undefined language: {0}", language));
    return "en";
}

template <class T>
void CSettingsData::LoadData(T& section) {
    std::optional<T> loaded = CSaveHandler::TryLoad<T>(T::Filepath, T::Version);
    // Compiled only for sections that have `IsValid`; of the four, that is Video.
    if constexpr (requires { loaded->IsValid(); })
        if (loaded && !loaded->IsValid()) {
            // Replaced here, or the value would throw at every start.
            OrvelEngine::CDebug::LogWarning(fmt::format("{0} holds a value out of its range", T::Filepath));
            loaded.reset();
        }
    if (!loaded)
        section.LoadDefaults(*target);
    else if constexpr (std::is_copy_assignable_v<T>)
        section = *loaded;
    else
        section.TakeStored(*loaded);
    // Runs for loaded and default values alike.
    section.Apply(*target);
}

void CSettingsData::Init() {
    LoadData(Audio);
    LoadData(Others);
    LoadData(Video);
    LoadData(Notifications);
}

void CSettingsData::Save() {
    // One check comes before the first write and covers all four files. Without a `diskSpace` it
    // is skipped and saving goes ahead.
    if (diskSpace && !diskSpace->CheckDiskSpace(requiredMegabytes, Platform::Action(this, [this] { Save(); })))
        return;
    CSaveHandler::Save(Audio, CSettingsDataAudio::Filepath, CSettingsDataAudio::Version);
    CSaveHandler::Save(Video, CSettingsDataVideo::Filepath, CSettingsDataVideo::Version);
    CSaveHandler::Save(Others, CSettingsDataOther::Filepath, CSettingsDataOther::Version);
    CSaveHandler::Save(Notifications, CSettingsDataNotifications::Filepath, CSettingsDataNotifications::Version);
}

void CSettingsData::Dispose() {
    Video.OnQualityChange.RemoveAllListeners();
    Others.OnShowFpsChanged.RemoveAllListeners();
    Others.OnBatterySaverChanged.RemoveAllListeners();
    Notifications.OnNotificationsChanged.RemoveAllListeners();
}

// Removes only the files: the values in memory stay in force, and a later `Save` writes them
// again.
void CSettingsData::DeleteSave() {
    for (const std::string_view file : {CSettingsDataAudio::Filepath, CSettingsDataVideo::Filepath,
                                        CSettingsDataOther::Filepath, CSettingsDataNotifications::Filepath})
        CSaveHandler::Delete(file);
}

}  // namespace Brinmoor
