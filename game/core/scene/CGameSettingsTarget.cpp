/*
 * Passes each setting on to the engine or game object that carries it out, and answers the
 * settings' questions about fonts, device and permission. It keeps no state of its own. The audio
 * and font methods use the root object without a test and so need it to exist, whereas the
 * notification methods also work before it is made.
 */
#include "game/core/scene/CGameSettingsTarget.h"

#include "engine/render/CRenderQuality.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CNotificationsBQ.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "platform/input/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

void CGameSettingsTarget::SetMusicMuted(bool muted) {
    CBaseGame::Instance()->AudioController().MuteAllMusic(muted);
}

void CGameSettingsTarget::SetMusicVolume(float volume) {
    CBaseGame::Instance()->AudioController().SetMusicVolume(volume);
}

void CGameSettingsTarget::SetEffectsVolume(float volume) {
    CBaseGame::Instance()->AudioController().SetSfxVolume(volume);
}

// Out-of-range levels are clamped before the shift by one, so the cast receives 1 to 4 only: level
// 0 gives 1, level 3 gives 4, -1 gives 1 and 9 gives 4.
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

// Every request is reduced to one of the two rates: 24 and 30 give 30, while 31, 45 and 120 give
// 60.
void CGameSettingsTarget::SetTargetFrameRate(int fps) {
    // The stage runs at 30 or 60 frames a second.
    Stage::Current().targetFrameRate = fps <= 30 ? 30 : 60;
}

void CGameSettingsTarget::SetLanguage(std::string_view code) {
    OrvelEngine::CTranslation::Instance()->SetLanguage(std::string(code));
}

// Also 0 while the font mappings are not there, so a caller cannot tell that case from a built-in
// font. The start-up uses the same number to choose which bundles to load.
int CGameSettingsTarget::FontBundleOf(ELanguage language) {
    const std::shared_ptr<CFontAssetMappings>& fonts = CBaseGame::Instance()->Resources().FontAssetMappings();
    return fonts ? fonts->GetMapping(language, false).Font.BundleId : 0;
}

// Bundle 0 means that there is nothing to load, so such a language is ready at once and the bundle
// manager is not asked.
bool CGameSettingsTarget::IsFontReady(ELanguage language) {
    const int bundle = FontBundleOf(language);
    return bundle == 0 || CBaseGame::Instance()->BundleManager().IsBundleLoaded(bundle);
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

// Does nothing while there is no root object; the request is not kept for later.
void CGameSettingsTarget::RequestNotificationPermission() {
    if (CBaseGame* game = CBaseGame::Instance())
        game->TryPermitNotifications();
}

bool CGameSettingsTarget::NotificationsPermitted() {
    CBaseGame* const game = CBaseGame::Instance();
    // Without a root object the answer is false, the same as for a refused permission.
    return game && game->Notifications().IsAuthorized();
}

void CGameSettingsTarget::CancelPendingNotifications() {
    // With notifications switched off, the reset schedules nothing new.
    if (CBaseGame* game = CBaseGame::Instance())
        game->Notifications().ResetNotifications();
}

}  // namespace Brinmoor
