/// What the shop's parts share: the translated text of a key and the game's sounds, both of which are absent in
/// tests that build the shop's parts without a game.
#pragma once

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "platform/base/Format.h"

#include <span>
#include <string>
#include <string_view>

namespace Brinmoor::ShopUi {

/// Empty where there is no translation yet.
inline std::string Translate(std::string_view key, std::span<const Platform::FormatArgument> arguments = {}) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetTextWithArguments(key, arguments).value_or(std::string()) : std::string();
}

/// Null without a game.
inline CAudioController* Audio() {
    return CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->AudioController();
}

inline void PlayClick() {
    if (CAudioController* audio = Audio())
        audio->PlayClipOnButtonClick();
}

inline void PlayFailedClick() {
    if (CAudioController* audio = Audio())
        audio->PlayClipOnFailedButtonClick();
}

inline void PlayShopExchange() {
    if (CAudioController* audio = Audio())
        audio->PlayClipOnShopExchange();
}

}  // namespace Brinmoor::ShopUi
