/// The side tutorial of the transport pass, from the eighth seen level on. In the city the commentator introduces the
/// pass and its HUD button stays framed until the player opens the pass, which completes the tutorial on the server
/// too; on the map the tutorial only points at the button that leads to the city. Each mode has its own controller
/// over the same base, and the one whose mode is active binds its phase.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "game/tutorial/base/CTutorialControllerBase.h"

#include <array>
#include <string_view>

namespace Brinmoor {

class CMenuManagerCity;
class CMenuManagerWorld;
class CServerHits;
template <class T>
class CTransportPassTutorialPhaseBase;

class CTutorialControllerTransportPassBase : public CTutorialControllerBase {
public:
    /// Above this seen level the tutorial starts.
    static constexpr int levelBeforeStart = 7;
    /// Above it the tutorial is done.
    static constexpr int lastUnfinishedState = 999999;

    void Initialize() override;
    void Dispose() override;
    void ProcessTutorialState(bool isInitialSet) override;
    void OnGameModeChanged(EGameMode gameMode);

    virtual EGameMode GetGameMode() const = 0;
    virtual void BindToStart() = 0;
    virtual void Unbind() = 0;

private:
    void ListenToSeenLevel();

    COMPONENT(CTutorialControllerTransportPassBase, CTutorialControllerBase)

    bool listens = false;
};

class CTutorialControllerTransportPassCity final : public CTutorialControllerTransportPassBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CTransportPassTutorialPhaseCity"};

    void Construct(CMenuManagerCity& menusCity, CServerHits& serverHits) {
        menuManagerCity = &menusCity;
        hits = &serverHits;
    }
    void Initialize() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override { return EGameMode::City; }
    void BindToStart() override;
    void Unbind() override;

    CMenuManagerCity& MenuManagerCity() const { return *menuManagerCity; }
    CServerHits& Hits() const { return *hits; }
    /// The phase of this mode, once `Initialize` has made it.
    CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassCity>* GetBasePhase() const;

private:
    COMPONENT(CTutorialControllerTransportPassCity, CTutorialControllerTransportPassBase)

    CInputLock inputLock{"TutorialTransportPassCity"};
    CMenuManagerCity* menuManagerCity = nullptr;
    CServerHits* hits = nullptr;
};

class CTutorialControllerTransportPassWorld final : public CTutorialControllerTransportPassBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CTransportPassTutorialPhaseWorld"};

    void Construct(CMenuManagerWorld& menusWorld) { menuManagerWorld = &menusWorld; }
    void Initialize() override;

    const CInputLock& GetInputLock() const override { return inputLock; }
    EGameMode GetGameMode() const override { return EGameMode::World; }
    void BindToStart() override;
    void Unbind() override;

    CMenuManagerWorld& MenuManagerWorld() const { return *menuManagerWorld; }
    CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassWorld>* GetBasePhase() const;

private:
    COMPONENT(CTutorialControllerTransportPassWorld, CTutorialControllerTransportPassBase)

    CInputLock inputLock{"TutorialTransportPassWorld"};
    CMenuManagerWorld* menuManagerWorld = nullptr;
};

}  // namespace Brinmoor
