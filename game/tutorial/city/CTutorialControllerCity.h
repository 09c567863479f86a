/// The main tutorial's controller in the city: the first production, from the trip into the city to the first
/// collection from a factory. It blocks the HUD until the city is the active mode, and starts the stored state's
/// step each time it becomes so.
#pragma once

#include "game/tutorial/base/CTutorialControllerBase.h"
#include "serverdata/config/ids/Tutorials.h"

#include <array>
#include <optional>
#include <string_view>

namespace Brinmoor {

class CFactoryNameTagManager;
class CIndustrialZoneController;
class CMenuManagerCity;
class CPlayerDataFactoriesManager;
class CUiNameTagManagerCity;

class CTutorialControllerCity final : public CTutorialControllerBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CTutorialPhaseCity1"};

    /// The step that a state starts in the city, "CClass.Step"; none for a state that starts nothing here.
    static std::optional<std::string_view> StepOf(ServerData::ETutorialState state);

    void Construct(CIndustrialZoneController& industrialZone, CFactoryNameTagManager& factoryNameTags,
                   CMenuManagerCity& menusCity, CPlayerDataFactoriesManager& factories, CUiNameTagManagerCity& nameTags,
                   CMovement* movement);
    void Initialize() override;
    void Dispose() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    void ProcessTutorialState(bool isInitialSet) override;

    CIndustrialZoneController& IndustrialZoneController() const { return *industrialZoneController; }
    CFactoryNameTagManager& FactoryNameTagManager() const { return *factoryNameTagManager; }
    CMenuManagerCity& MenuManagerCity() const { return *menuManagerCity; }
    CPlayerDataFactoriesManager& PlayerDataFactoriesManager() const { return *factoriesManager; }
    CUiNameTagManagerCity& NameTagManagerCity() const { return *nameTagManagerCity; }

private:
    void OnGameModeChanged(EGameMode mode);

    COMPONENT(CTutorialControllerCity, CTutorialControllerBase)

    CInputLock inputLock{"TutorialCity"};
    CIndustrialZoneController* industrialZoneController = nullptr;
    CFactoryNameTagManager* factoryNameTagManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataFactoriesManager* factoriesManager = nullptr;
    CUiNameTagManagerCity* nameTagManagerCity = nullptr;
    bool listensToModes = false;
};

}  // namespace Brinmoor
