/// The player's settings on this device: volumes, quality and frame rate, language, the FPS display, the battery saver
/// and the notification choices. Each section has a file of its own (see CSaveHandler.h) and is applied to the game as
/// soon as it is loaded; what applying does is bound from above through `ISettingsTarget`.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "platform/base/Lifetime.h"

#include <functional>
#include <string_view>

namespace Brinmoor {

ENUM(EQualitySettings, None = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4);
ENUM(EFpsSettings, None = 0, FPS30 = 30, FPS45 = 45, FPS60 = 60, FPSMax = 120);
ENUM(ENotificationsSettings, Unset = 0, AllIdle = 1, FirstIdle = 2, None = 3);
ENUM(ELanguage, None = 0, En = 1, De = 2, Fr = 3, Jp = 4, Cs = 5, Es = 6, Pt_Br = 7, It = 8, Pl = 9, Se = 10, Ru = 11,
     Nl = 12, Tr = 13, Ko = 14, Id = 15);

/// What the settings change in the game; each call may be ignored where there is nothing to change.
class ISettingsTarget {
public:
    virtual ~ISettingsTarget() = default;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    /// 0 to 3.
    virtual void SetQualityLevel(int level) = 0;
    virtual bool IsShaderKeywordEnabled(std::string_view keyword) = 0;
    virtual void SetShaderKeyword(std::string_view keyword, bool enabled) = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
    virtual void SetLanguage(std::string_view code) = 0;
    /// The language's font is at hand, or comes with a bundle that is not loaded yet.
    virtual bool IsFontReady(ELanguage language) = 0;
    virtual std::string SystemLanguageCode() = 0;
    virtual int SystemMemoryMegabytes() = 0;
    /// In pixels.
    virtual std::pair<int, int> ScreenSize() = 0;
    /// Of the display, for the unlimited frame rate.
    virtual int DisplayRefreshRate() = 0;
    virtual bool IsEditor() { return false; }
    /// Asks the platform to let the game post notifications.
    virtual void RequestNotificationPermission() {}
    /// Whether the platform lets the game post notifications.
    virtual bool NotificationsPermitted() { return true; }
    /// Withdraws every notification that is scheduled and not yet posted.
    virtual void CancelPendingNotifications() {}
};

struct CSettingsDataAudio {
    static constexpr std::string_view Filepath = "setting_Audio";
    static constexpr int Version = 1;

    void Apply(ISettingsTarget& target) const;
    void LoadDefaults(ISettingsTarget&) { *this = {}; }
    void SetVolumeMusic(float volume, ISettingsTarget& target);
    void SetVolume(float volume, ISettingsTarget& target);

    float volumeMusic = 1;
    float volume = 1;
    FIELDS(volumeMusic, volume)
};

struct CSettingsDataVideo {
    static constexpr std::string_view Filepath = "setting_Video";
    static constexpr int Version = 3;
    static constexpr int MinimumRamForUnlimitedQuality = 3000;
    static constexpr int MinimumRamForMediumQuality = 2000;

    static EQualitySettings GetDefaultQuality(int memoryMegabytes);

    void Apply(ISettingsTarget& target);
    void LoadDefaults(ISettingsTarget& target);
    void SetQuality(EQualitySettings value, ISettingsTarget& target);
    void SetFps(EFpsSettings value, ISettingsTarget& target) { SetFrameRate(value, target); }
    void SetFrameRate(EFpsSettings value, ISettingsTarget& target);
    /// Kept only while the battery saver is off.
    void SetQualityOldValue(EQualitySettings value, bool batterySaver);
    void SetFpsOldValue(EFpsSettings value, bool batterySaver);
    void RestoreOldValues(ISettingsTarget& target);
    /// The part of the screen's height that the game renders at; throws `std::out_of_range` for no quality.
    float ScreenDownsample(ISettingsTarget& target) const;
    std::pair<int, int> RawScreenSize(ISettingsTarget& target) const;
    static int GetSystemMemorySize(ISettingsTarget& target) { return target.SystemMemoryMegabytes(); }
    /// A value that a file holds but that is none of the known ones counts as invalid.
    bool IsValid() const;
    /// The stored fields of a loaded copy; the events stay.
    void TakeStored(const CSettingsDataVideo& loaded) {
        quality = loaded.quality;
        fps = loaded.fps;
        qualityOldValue = loaded.qualityOldValue;
        fpsOldValue = loaded.fpsOldValue;
    }

    EQualitySettings quality = EQualitySettings::Medium;
    EFpsSettings fps = EFpsSettings::FPS60;
    EQualitySettings qualityOldValue = EQualitySettings::Medium;
    EFpsSettings fpsOldValue = EFpsSettings::FPS60;
    FIELDS(quality, fps, qualityOldValue, fpsOldValue)

    OrvelEngine::CEvent<EQualitySettings> OnQualityChange;

private:
    void EnableShaderQuality(EQualitySettings value, ISettingsTarget& target);
    static void SetActiveKeyword(std::string_view keyword, bool state, ISettingsTarget& target);
};

struct CSettingsDataOther {
    static constexpr std::string_view Filepath = "setting_Other";
    static constexpr int Version = 3;

    void Apply(ISettingsTarget& target) const;
    void LoadDefaults(ISettingsTarget& target);
    void TakeStored(const CSettingsDataOther& loaded) {
        language = loaded.language;
        showFPS = loaded.showFPS;
        batterySaver = loaded.batterySaver;
    }
    void SetLanguage(ELanguage value, ISettingsTarget& target);
    void SetShowFPS(bool value);
    /// Turning it off puts back the video settings from before it was turned on.
    void SetBatterySaver(bool value, CSettingsDataVideo& video, ISettingsTarget& target);

    OrvelEngine::CEvent<bool> OnShowFpsChanged;
    OrvelEngine::CEvent<bool> OnBatterySaverChanged;

    ELanguage language = ELanguage::En;
    bool showFPS = false;
    bool batterySaver = false;
    FIELDS(language, showFPS, batterySaver)
};

struct CSettingsDataNotifications {
    static constexpr std::string_view Filepath = "setting_Notifications";
    static constexpr int Version = 1;

    void Apply(ISettingsTarget&) const {}
    void LoadDefaults(ISettingsTarget&) { TakeStored({}); }
    /// The master switch of every notification of the game.
    bool NotificationsEnabled() const { return notificationsEnabled; }
    /// Turning them on asks for the platform's permission first.
    void SetNotificationsEnabled(bool value, ISettingsTarget& target);
    void TakeStored(const CSettingsDataNotifications& loaded) {
        notificationsEnabled = loaded.notificationsEnabled;
        giftsAndBonuses = loaded.giftsAndBonuses;
        dispatcherIsAvailable = loaded.dispatcherIsAvailable;
        productionCompleted = loaded.productionCompleted;
    }

    OrvelEngine::CEvent<bool> OnNotificationsChanged;

    bool notificationsEnabled = true;
    bool giftsAndBonuses = true;
    ENotificationsSettings dispatcherIsAvailable = ENotificationsSettings::None;
    bool productionCompleted = false;
    FIELDS(notificationsEnabled, giftsAndBonuses, dispatcherIsAvailable, productionCompleted)
};

/// The room left on the device's storage.
class IDiskSpace {
public:
    virtual ~IDiskSpace() = default;
    /// True when `megabytes` are free. Otherwise the low-disk-space dialog comes up, whose retry button calls `retry`.
    virtual bool CheckDiskSpace(int megabytes, Platform::Action retry) = 0;
};

class CSettingsData : public Platform::Tracked {
public:
    static constexpr int requiredMegabytes = 5;

    explicit CSettingsData(ISettingsTarget& target, IDiskSpace* diskSpace = nullptr)
        : target(&target), diskSpace(diskSpace) {}

    /// Loads and applies the sections in the order Audio, Others, Video, Notifications.
    void Init();
    /// Writes all four when 5 MB are free; otherwise nothing, and the low-disk-space dialog's retry saves again.
    void Save();
    void DeleteSave();
    /// Removes the listeners of every section's events.
    void Dispose();

    static ELanguage LanguageFromString(std::string_view code);
    static std::string StringFromLanguage(ELanguage language);

    CSettingsDataAudio Audio;
    CSettingsDataVideo Video;
    CSettingsDataOther Others;
    CSettingsDataNotifications Notifications;

private:
    template <class T>
    void LoadData(T& section);

    ISettingsTarget* target;
    IDiskSpace* diskSpace;
};

}  // namespace Brinmoor
