/// The controllers of the two views that show one thing in a scene of their own: a city building up close, and the
/// crate opening. What they show is their features', whose steps run as the mode comes and goes.
#pragma once

#include "game/core/ui/CAmbientLoop.h"
#include "game/core/ui/CGameModeControllerBase.h"

namespace Brinmoor {

class CAudioController;
class IMainMenuButtons;
class CMenuManagerBuildingLive;
class CMenuManagerQuenta;
struct CSettingsDataAudio;

class CGameModeControllerBuildingLive final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerBuildingLive& menuManager) { menuManagerBuildingLive = &menuManager; }

    EGameMode GameMode() const override { return EGameMode::BuildingLive; }
    void Initialize() override;
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeDisabled() override;

private:
    COMPONENT(CGameModeControllerBuildingLive, CGameModeControllerBase)

    CMenuManagerBuildingLive* menuManagerBuildingLive = nullptr;
};

class CGameModeControllerCrateOpening final : public CGameModeControllerBase {
public:
    /// The opening's ambience plays at a music volume of this or less, in place of the music.
    static constexpr float AmbientMusicVolume = 0.02f;

    void Construct(CMenuManagerQuenta* menuManager, CAudioController* audio, const CSettingsDataAudio* settings,
                   IMainMenuButtons* hudButtons) {
        menuManagerCrateOpening = menuManager;
        audioController = audio;
        audioSettings = settings;
        mainMenu = hudButtons;
    }

    EGameMode GameMode() const override { return EGameMode::CrateOpening; }
    void Initialize() override;
    void Dispose() override;
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeDisabled() override;
    void OnSignalReceived(const IGameModeSignal& signal) override;

private:
    /// The scene's root, shown only while the mode is.
    Platform::OptionalRef<Platform::Node> root;
    COMPONENT(CGameModeControllerCrateOpening, CGameModeControllerBase, root)

    CMenuManagerQuenta* menuManagerCrateOpening = nullptr;
    CAudioController* audioController = nullptr;
    const CSettingsDataAudio* audioSettings = nullptr;
    /// The HUD, which the opening hides; none in a scene shown alone.
    IMainMenuButtons* mainMenu = nullptr;
    CAmbientLoop audioAmbient;
};

}  // namespace Brinmoor
