/// What the day's refresh asks of the screens: whether the day's data must wait, because an advert plays, crates are
/// being opened or a loading screen is up, and the dialog whose button restarts the game. The pass feature's lucky
/// wheel attaches itself to hold the refresh back while its menu is open; until it does, nothing else holds it.
#pragma once

#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/ports/CScreenPort.h"
#include "platform/base/Lifetime.h"

namespace Brinmoor {

class CBaseGame;
class CGameModeManager;
class ILoadingScreenState;

/// A screen during which the day's data must wait.
class IDayRefreshHold {
public:
    virtual bool HoldsDayRefresh() const = 0;

protected:
    ~IDayRefreshHold() = default;
};

class CDayRefreshScreens final : public IDayRefreshScreens,
                                 public CScreenPort<IDayRefreshHold>,
                                 public Platform::Tracked {
public:
    CDayRefreshScreens(CBaseGame& game, CGameModeManager& modes, ILoadingScreenState& loadingScreen);

    bool IsRefreshBlocked() const override;
    void ShowMiniEventDialog(std::string_view header, std::string_view content) override;

private:
    CBaseGame& game;
    Platform::Ref<CGameModeManager> modes;
    ILoadingScreenState& loadingScreen;
};

}  // namespace Brinmoor
