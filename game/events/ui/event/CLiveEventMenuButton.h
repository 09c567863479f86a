/// The HUD's button of the live event: hidden without an event and once it has ended, it counts down to the start,
/// then to the lock, and says "finished" until the end. Its badge counts the pass rewards and, until the lock, the
/// event challenges to claim. It stands in the league button's place while that one is not shown. A tap opens the
/// event's menu, locked on its challenges before the start.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/LiveEvents.h"

#include <string>

namespace Platform {
class Button;
class CanvasGroup;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CGameModeManager;
class CMenuManagerGlobal;
class CPlayerDataChallengesManager;
class CPlayerDataCurrencyManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class CUiCountdown;
class CUiMarker;
class CVariableUIElement;

/// The button's countdown: "starts in" and the time to the start, then the time to the lock, then "finished".
std::string LiveEventButtonCountdownText(int64_t now, int64_t unlockTime, int64_t lockTime);

class CLiveEventMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CMainMenu& hud, CPlayerDataLiveEventsManager& events, CMenuManagerGlobal& globalMenus,
                   CGameModeManager& modes, CPlayerDataChallengesManager& challenges,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataProgressManager& progress,
                   const ServerData::ITimeProvider& clock);
    void Init() override;
    void Dispose() override;
    void OpenMenu();
    void Refresh();
    bool IsHidden() const { return hidden; }

private:
    void OnDestroy() override { Dispose(); }
    void CountdownTick(int64_t secondsLeft);
    int MarkerValue(bool visible) const;
    int64_t Now() const;

    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::CanvasGroup> countdownCG;
    Platform::Ref<Platform::Node> markerHolder;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> countdownResizer;
    COMPONENT(CLiveEventMenuButton, Platform::Component, countdown, countdownCG, markerHolder, countdownResizer)

    CMainMenu* mainMenu = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CPlayerDataChallengesManager* challengesManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    Platform::Button* btn = nullptr;
    CVariableUIElement* uiElement = nullptr;
    CUiMarker* marker = nullptr;
    ServerData::ELiveEvent shownEvent = ServerData::ELiveEvent::None;
    bool hidden = false;
    bool inited = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
