/// What the shop's parts share: a dispatcher's time for hire as a text, and the game's sounds, which are absent in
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

/// A dispatcher's time for hire, "7 days", "1 day" or "+3 hours": `amount` days or hours, with the plus of a
/// prolongation; the singular has a text of its own.
inline std::string DispatcherDurationText(int amount, bool days, bool more) {
    const std::string_view key =
        days ? (amount == 1
                    ? (more ? "ShopMenu.Dispatchers.Duration.OneDayMore" : "ShopMenu.Dispatchers.Duration.OneDay")
                    : (more ? "ShopMenu.Dispatchers.Duration.7DaysMore" : "ShopMenu.Dispatchers.Duration.7Days"))
             : (amount == 1
                    ? (more ? "ShopMenu.Dispatchers.Duration.OneHourMore" : "ShopMenu.Dispatchers.Duration.OneHour")
                    : (more ? "ShopMenu.Dispatchers.Duration.1DayMore" : "ShopMenu.Dispatchers.Duration.1Day"));
    const Platform::FormatArgument shown[] = {amount};
    return OrvelEngine::TextOrEmpty(key, shown);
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
