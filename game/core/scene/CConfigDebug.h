/// The build's development switches: a debug console, design numbers in menus, no start-up pop-ups, and the like.
/// A shipping build has them all off.
#pragma once

#include "engine/core/CScriptableSingleton.h"
#include "game/core/base/EGameMode.h"
#include "serverdata/config/ids/Countries.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Products.h"

namespace Brinmoor {

class CConfigDebug : public OrvelEngine::CScriptableSingleton<CConfigDebug> {
public:
    static constexpr OrvelEngine::CAssetPathAttribute assetPath{"Configs"};

    /// Whether no start-up pop-up is queued, as `DontShowPopups` asks, also when the build has no such asset.
    static bool PopupsSuppressed();

    bool DebugPurchasing = false;
    bool EnableDebugConsole = false;
    bool EnableDesignInfo = false;
    /// The start-up pop-up triggers queue nothing.
    bool DontShowPopups = false;
    bool EnableButtonDebugger = false;
    ServerData::ECurrencyType currencyToDebug{};
    bool IgnoreRequiredPlayerLevel = false;
    bool SkipVuzirOnClick = false;
    bool SkipRateUsMenu = false;
    ServerData::EProductId GuaranteedSpecialOffer{};
    /// `World` starts on the world map.
    EGameMode StartupGameMode = EGameMode::None;
    ServerData::ELiveEvent LiveEventToSimulate = ServerData::ELiveEvent::None;
    DATA_ASSET(CConfigDebug, DataAsset, DebugPurchasing, EnableDebugConsole, EnableDesignInfo, DontShowPopups,
               EnableButtonDebugger, currencyToDebug, IgnoreRequiredPlayerLevel, SkipVuzirOnClick, SkipRateUsMenu,
               GuaranteedSpecialOffer, StartupGameMode, LiveEventToSimulate)
};

}  // namespace Brinmoor
