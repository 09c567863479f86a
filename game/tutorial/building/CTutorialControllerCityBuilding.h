/// The side tutorial that opens city building at level 12. In the city the commentator introduces the buildings menu
/// and the player builds a first road and a first building with the builders' guided modes; on the map the tutorial
/// only points at the button that leads to the city. Each mode has its own controller over the same base, and the
/// one whose mode is active binds its phase.
#pragma once

#include "game/tutorial/base/CTutorialControllerBase.h"
#include "serverdata/config/ids/Tutorials.h"

#include <array>
#include <string_view>

namespace Brinmoor {

class CBuildingBuilder;
class CCityBuildingTutorialPhase;
class CCityBuildingTutorialPhaseWorld;
class CMenuManagerCity;
class CMenuManagerWorld;
class CRoadBuilder;

class CTutorialControllerCityBuildingBase : public CTutorialControllerBase {
public:
    /// The seen level from which the tutorial starts.
    static constexpr int startLevel = 12;
    /// Above it the tutorial is done.
    static constexpr int lastUnfinishedState = 999999;

    void Initialize() override;
    void Dispose() override;
    void ProcessTutorialState(bool isInitialSet) override;

    virtual EGameMode GetGameMode() const = 0;
    virtual void Bind() = 0;
    virtual void UnBind() = 0;

    void OnGameModeChanged(EGameMode gameMode);

private:
    void ListenToSeenLevel();

    COMPONENT(CTutorialControllerCityBuildingBase, CTutorialControllerBase)

    bool listens = false;
};

class CTutorialControllerCityBuildingCity final : public CTutorialControllerCityBuildingBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CCityBuildingTutorialPhase"};

    void Construct(CMenuManagerCity& menusCity, CRoadBuilder& roadBuilder, CBuildingBuilder& buildingBuilder,
                   CMovement* movement);
    void Initialize() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override;
    void Bind() override;
    void UnBind() override;

    CMenuManagerCity& MenuManagerCity() const { return *menuManagerCity; }
    CRoadBuilder& RoadBuilder() const { return *roadBuilder; }
    CBuildingBuilder& BuildingBuilder() const { return *buildingBuilder; }
    CCityBuildingTutorialPhase* TutorialPhase() const;

private:
    COMPONENT(CTutorialControllerCityBuildingCity, CTutorialControllerCityBuildingBase)

    CInputLock inputLock{"TutorialCityBuildingCity"};
    CMenuManagerCity* menuManagerCity = nullptr;
    CRoadBuilder* roadBuilder = nullptr;
    CBuildingBuilder* buildingBuilder = nullptr;
};

class CTutorialControllerCityBuildingWorld final : public CTutorialControllerCityBuildingBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CCityBuildingTutorialPhaseWorld"};

    void Construct(CMenuManagerWorld& menusWorld) { menuManagerWorld = &menusWorld; }
    void Initialize() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override;
    void Bind() override;
    void UnBind() override;

    CMenuManagerWorld& MenuManagerWorld() const { return *menuManagerWorld; }
    CCityBuildingTutorialPhaseWorld* TutorialPhase() const;

private:
    COMPONENT(CTutorialControllerCityBuildingWorld, CTutorialControllerCityBuildingBase)

    CInputLock inputLock{"TutorialCityBuildingWorld"};
    CMenuManagerWorld* menuManagerWorld = nullptr;
};

}  // namespace Brinmoor
