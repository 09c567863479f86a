/// The base of every go-to handler: it keeps the controller and the current request's completion, and offers the
/// moves that handlers share: switch to the game mode that a target needs, report, clear the screen of menus, and
/// hand the controller a follow-up request.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/base/Format.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace OrvelEngine {
class CMenuBase;
}

namespace Brinmoor {

class CGameModeDataBase;

class CGoToHandlerBase : public IGoToHandler {
public:
    explicit CGoToHandlerBase(CGoToController& controller) : goToController(&controller) {}
    ~CGoToHandlerBase() override { *alive = false; }

    /// Stores `onComplete`; a handler calls it first, then does its work.
    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

protected:
    void InvokeOnCompleteAction(EGoToActionSpecialResult result) { onComplete(result); }
    /// True when `gameMode` is active. Otherwise every global menu goes at once, the request reports
    /// `GameModeChanged` and rides along into the mode, which hands it back once loaded; false.
    bool IsGameModeActive(EGameMode gameMode, std::shared_ptr<const IGoToData> data);
    /// The global menus, and the city's in the city, close as the player would close them; the world keeps its
    /// material menu as its resting screen.
    void CloseAllMenus();
    /// Reports `None`, which frees the controller, and then starts `data` there.
    void BackToGoToController(std::shared_ptr<const IGoToData> data);
    /// Shows the main tooltip `key` and reports `SimpleTooltipShow`.
    void Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments = {});
    /// Reports `GameModeChanged` and loads `gameMode` with `modeData` (the mode's own when null) carrying `data`;
    /// unlike `IsGameModeActive` it leaves the menus to the caller.
    void SwitchGameMode(EGameMode gameMode, std::shared_ptr<const IGoToData> data,
                        std::shared_ptr<CGameModeDataBase> modeData = nullptr);
    /// The city's menus close, when the city is shown.
    void CloseCityMenus();
    EGameMode ActiveGameMode() const;
    /// What the scene of a mode's controller binds (the city's, the world map's), while it is loaded; null
    /// otherwise.
    template <class T>
    T* FindInMode(EGameMode mode) const {
        Platform::Container* const services = ModeServices(mode);
        return services ? services->Find<T>() : nullptr;
    }
    template <class T>
    T* FindInCity() const {
        return FindInMode<T>(EGameMode::City);
    }
    Platform::Container* ModeServices(EGameMode mode) const;
    /// Runs `then` once `menu` has finished opening, at once when it has; never once this handler has gone.
    void AfterOpening(OrvelEngine::CMenuBase& menu, std::function<void()> then);

    CGoToController* const goToController;
    Platform::Callback<EGoToActionSpecialResult> onComplete;
    /// False once the handler has gone, for what waits on its behalf.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Brinmoor
