/// Where the player's settings take effect in the running game: volumes in the audio controller, quality and frame
/// rate in the renderer and the stage, the language in the translations.
#pragma once

#include "game/core/model/CSettingsData.h"

namespace Brinmoor {

class CGameSettingsTarget final : public ISettingsTarget {
public:
    void SetMusicMuted(bool muted) override;
    void SetMusicVolume(float volume) override;
    void SetEffectsVolume(float volume) override;
    void SetQualityLevel(int level) override;
    bool IsShaderKeywordEnabled(std::string_view keyword) override;
    void SetShaderKeyword(std::string_view keyword, bool enabled) override;
    void SetTargetFrameRate(int fps) override;
    void SetLanguage(std::string_view code) override;
    bool IsFontReady(ELanguage language) override;
    std::string SystemLanguageCode() override;
    int SystemMemoryMegabytes() override;
    std::pair<int, int> ScreenSize() override;
    int DisplayRefreshRate() override { return 60; }
    void RequestNotificationPermission() override;
    bool NotificationsPermitted() override;
    void CancelPendingNotifications() override;

    /// The bundle of the language's font; 0 when the font is built in.
    static int FontBundleOf(ELanguage language);
};

}  // namespace Brinmoor
