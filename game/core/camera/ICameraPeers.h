/// What the camera and the input need of the game's spine, which stands above them: the loading screen, the intro
/// overlay, the game modes, the activated scenes' settings and the global menus. The root object, the scene manager and
/// the game mode manager implement these and the installers bind them; each is the least that the camera reads. Any of
/// them may be unbound, as when a scene is shown alone, and the camera then goes without.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/base/EGameMode.h"
#include "game/core/resources/CResourceIds.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Vehicles.h"

#include <span>
#include <string>

namespace Platform {
struct FormatArgument;
}

namespace Brinmoor {

/// The loading screen that covers every load.
class ILoadingScreenState {
public:
    virtual ~ILoadingScreenState() = default;
    /// While it shows (fading in, on, or fading out).
    virtual bool IsLoadingScreenShown() const = 0;
    virtual OrvelEngine::CEvent<>& LoadingStarted() = 0;
    /// Raised as the screen begins to go, before its animation.
    virtual OrvelEngine::CEvent<>& LoadingDoneBeforeAnimation() = 0;
    virtual OrvelEngine::CEvent<>& LoadingDone() = 0;
};

/// The game modes as the camera sees them.
class IGameModeState {
public:
    virtual ~IGameModeState() = default;
    virtual EGameMode ActiveGameMode() const = 0;
    /// The mode that was active before the last switch.
    virtual EGameMode LastGameMode() const = 0;
    /// Whether the active mode was entered to show something at once (a contract or a material on the world map, a
    /// factory's material in the city), which the opening animation would hide.
    virtual bool ActiveModeShowsATarget() const = 0;
    /// Raised after every switch with the new active mode.
    virtual OrvelEngine::CEvent<EGameMode>& GameModeChanged() = 0;
};

/// The overlay that covers the camera's scripted moves: a black layer that fades in and out, and a title.
class IIntroScreen {
public:
    virtual ~IIntroScreen() = default;
    /// An empty key hides the title; the arguments fill in the text's numbered places.
    virtual void UpdateTitle(const std::string& translationKey,
                             std::span<const Platform::FormatArgument> args = {}) = 0;
    /// Ignored while a fade runs, and then `onComplete` is not called.
    virtual void UpdateBlackScreen(bool enabled, float duration, Platform::Action onComplete) = 0;
    /// The black layer and the title go at once, over any fade that runs.
    virtual void ClearAtOnce() = 0;
    /// A fade of the black layer runs.
    virtual bool IsProcessing() const = 0;
    /// The black layer is on, or fading in.
    virtual bool IsActive() const = 0;
};

/// The scenes that become active.
class ISceneActivation {
public:
    virtual ~ISceneActivation() = default;
    /// Raised when a scene is switched on.
    virtual OrvelEngine::CEvent<ESceneId>& SceneActivated() = 0;
};

class CMovement;

/// The traffic, which follows a vehicle with the camera movement of the mode that shows it.
class ITrafficCameras {
public:
    virtual ~ITrafficCameras() = default;
    virtual void RegisterMovement(EGameMode mode, CMovement& movement) = 0;
};

/// The global menus that the camera closes.
class ICameraMenus {
public:
    virtual ~ICameraMenus() = default;
    virtual void CloseFollowVehicleMenu() = 0;
    /// The menu of the vehicle that the camera has started to follow.
    virtual void OpenFollowVehicle(ServerData::EVehicleId vehicle) = 0;
    /// The vehicle that the open follow-vehicle menu shows; None while that menu is closed.
    virtual ServerData::EVehicleId FollowVehicleMenuShows() const = 0;
};

/// The follow-vehicle menu as the global menu manager opens it.
class IFollowVehicleMenu {
public:
    virtual ~IFollowVehicleMenu() = default;
    /// Binds the menu to `vehicle`; a second call turns it to another vehicle.
    virtual void UpdateData(ServerData::EVehicleId vehicle) = 0;
    /// The vehicle that it shows; None once it has closed.
    virtual ServerData::EVehicleId VehicleId() const = 0;
};

}  // namespace Brinmoor
