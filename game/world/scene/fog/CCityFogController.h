/// The fog that lies over the city's plain until the player starts building the city. When that tutorial starts while
/// the city is shown (or on the next visit to the city after it started), the fog melts away over four seconds while
/// the camera glides to the starting ground and input waits; then it is switched off for good. A player who has
/// already begun never sees it, and nothing of it listens then.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Tutorials.h"

#include <memory>
#include <vector>

namespace Platform {
class Material;
class MeshRenderer;
class Node;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CMainMenu;
class CMovement;
class CPlayerDataProgressManager;
class CUiInputBlocker;

class CCityFogController final : public Platform::Component {
public:
    static constexpr float RevealDuration = 4.0f;
    /// Where the camera goes while the fog melts: over the starting ground.
    static constexpr Platform::Vec3 TargetPosition{2.5f, 0, -9};
    /// The fog's material value: 0 while it stands, 1 once it is gone.
    static constexpr const char* RevealIntensityProperty = "_RevealIntensity";

    void Construct(CPlayerDataProgressManager& progress, CGameModeManager& modes, CMovement& movement,
                   CMainMenu* mainMenu);
    /// The city's controller calls it as the city scene starts.
    void Init();
    /// The city's controller calls it as the city scene goes.
    void Dispose() { Release(); }
    /// Hides the fog for good and stops listening; a reveal under way gives its input lock back. Does nothing once
    /// released, or when the fog was never in use.
    void Release();

    /// The fog is shown and waits for the tutorial, or melts now.
    bool IsActive() const { return isActive; }
    bool IsRevealing() const { return revealing.IsRunning(); }
    const CInputLock& InputLock() const { return inputLock; }

    /// The ease of the reveal at `share` (0 to 1) of its time: slow at both ends, a half at the middle.
    static float RevealIntensityAt(float share);

private:
    void OnTutorialStateChanged([[maybe_unused]] ServerData::ETutorialStateCityBuilding state) { ProcessCityReveal(); }
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) { ProcessCityReveal(); }
    void ProcessCityReveal();
    Platform::Routine Reveal();
    void SetIntensity(float intensity);
    void TakeInput();
    void GiveInputBack();
    /// A city switched off mid-reveal (a mode change that no lock held back) ends the reveal at once.
    void OnDisable() override;

    /// What the fog's meshes hang under; shown exactly while the fog is in use.
    Platform::Ref<Platform::Node> fog;
    COMPONENT(CCityFogController, Component, fog)

    CPlayerDataProgressManager* progressManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CMovement* cameraMovement = nullptr;
    CMainMenu* hud = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;

    /// Every renderer of the fog, with the material that it had before it was given a copy of its own.
    struct SFogRenderer {
        Platform::Ref<Platform::MeshRenderer> renderer;
        std::shared_ptr<Platform::Material> shared;
    };
    std::vector<SFogRenderer> renderers;
    CInputLock inputLock{"FogController"};
    bool inputTaken = false;
    bool isActive = false;
    OrvelEngine::CListening listening;
    Platform::RoutineHandle revealing;
};

}  // namespace Brinmoor
