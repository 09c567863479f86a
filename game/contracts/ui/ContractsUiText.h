/// What the contracts' menus share: the game's sounds where there is a game (tests run
/// these menus without one), and the drop by which cards and panels arrive.
#pragma once

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/base/Format.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"

#include <span>
#include <string>
#include <string_view>

namespace Platform {
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace Brinmoor::ContractsUi {

/// Null without a game.
inline CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

inline void Play(EAudioSound sound) {
    if (CAudioController* audio = Audio())
        audio->PlayClip(sound);
}

/// After `delay`, `rect` falls from 100 above `rest` into place while `group`, if any, fades in, 0.3 s for both. Run
/// by the component that owns both, so that it ends with them.
Platform::Routine DropIn(Platform::RectTransform* rect, Platform::CanvasGroup* group, Platform::Vec2 rest, float delay);

}  // namespace Brinmoor::ContractsUi
