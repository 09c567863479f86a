#include "game/core/scene/CGameSettingsTarget.h"

#include "engine/render/CRenderQuality.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CNotificationsBQ.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/input/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

void CGameSettingsTarget::SetMusicMuted([[maybe_unused]] bool muted) {
    // TODO(audio): mute the music group of the game's audio controller
}

void CGameSettingsTarget::SetMusicVolume([[maybe_unused]] float volume) {
    // TODO(audio): the music level of the game's audio controller
}

void CGameSettingsTarget::SetEffectsVolume([[maybe_unused]] float volume) {
    // TODO(audio): the effects level of the game's audio controller
}

void CGameSettingsTarget::SetQualityLevel(int level) {
    // Levels count from 0; the renderer's qualities from Low, 1.
    OrvelEngine::CRenderQuality::Current().SetQuality(
        static_cast<OrvelEngine::EQualitySettings>(std::clamp(level, 0, 3) + 1));
}

bool CGameSettingsTarget::IsShaderKeywordEnabled(std::string_view keyword) {
    return Graphics::Globals().HasKeyword(keyword);
}

void CGameSettingsTarget::SetShaderKeyword(std::string_view keyword, bool enabled) {
    Graphics::Globals().SetKeyword(keyword, enabled);
}

void CGameSettingsTarget::SetTargetFrameRate(int fps) {
    // The stage runs at 30 or 60 frames a second.
    Stage::Current().targetFrameRate = fps <= 30 ? 30 : 60;
}

void CGameSettingsTarget::SetLanguage(std::string_view code) {
    OrvelEngine::CTranslation::Instance()->SetLanguage(std::string(code));
}

bool CGameSettingsTarget::IsFontReady([[maybe_unused]] ELanguage language) {
    // TODO(fonts): ask the font mappings whether the language's bundle is loaded
    return true;
}

std::string CGameSettingsTarget::SystemLanguageCode() {
    return OrvelEngine::CTranslation::Instance()->SystemLanguage();
}

int CGameSettingsTarget::SystemMemoryMegabytes() {
    return Services::Current().device.memoryMegabytes;
}

std::pair<int, int> CGameSettingsTarget::ScreenSize() {
    const Int2 size = Screen::Current().Size();
    return {size.x, size.y};
}

void CGameSettingsTarget::RequestNotificationPermission() {
    if (CBaseGame* game = CBaseGame::Instance())
        game->TryPermitNotifications();
}

bool CGameSettingsTarget::NotificationsPermitted() {
    CBaseGame* const game = CBaseGame::Instance();
    return game && game->Notifications().IsAuthorized();
}

void CGameSettingsTarget::CancelPendingNotifications() {
    // With notifications switched off, the reset schedules nothing new.
    if (CBaseGame* game = CBaseGame::Instance())
        game->Notifications().ResetNotifications();
}

}  // namespace Brinmoor
