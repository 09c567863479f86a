/// The weekend event's button on the HUD, from the event's announcement on: the time to its start, then to its end,
/// then "Finished". Whether it shows is decided when the HUD starts, so it comes and goes with the next loading.
#pragma once

#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CPlayerDataWeekendMiniEventManager;
class CVariableUIElement;

/// What the button reads `untilStart` seconds before the start and `untilEnd` before the end.
std::string WeekendButtonText(int64_t untilStart, int64_t untilEnd);

class CWeekendMiniEventMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CPlayerDataWeekendMiniEventManager& miniEvents, CMenuManagerGlobal& globalMenus,
                   CPlayerDataProgressManager& progress, const ServerData::ITimeProvider& clock);
    void Init() override;
    void OnClick();
    bool IsShown() const { return shown; }
    /// Shows the time to the start or the end as it stands now. Each frame does this; within one second it changes
    /// nothing and allocates nothing.
    void Refresh();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Platform::Ref<Platform::Text> countdown;
    COMPONENT(CWeekendMiniEventMenuButton, Platform::Component, countdown)

    CPlayerDataWeekendMiniEventManager* miniEventManager = nullptr;
    CMenuManagerGlobal* globalMenuManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    OrvelEngine::CUiResizableTextBg* countdownResizer = nullptr;
    CVariableUIElement* variableMenuElement = nullptr;
    Platform::Button* btn = nullptr;
    bool inited = false;
    bool shown = false;
    /// The hide request that this button holds on its element, at most one.
    bool hideRequested = false;
    /// The seconds to the start and to the end that the countdown shows.
    std::optional<std::pair<int64_t, int64_t>> shownUntil;
};

}  // namespace Brinmoor
