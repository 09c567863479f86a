/// The transport pass tutorial's steps. In the city: the commentator, then the HUD's pass button framed until the pass
/// starts to open, which completes the tutorial. On the map: the go-to-city button is pointed at until a load starts.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/pass/CTutorialControllerTransportPass.h"

namespace Brinmoor {

class CTransportPassTutorialPhaseCity final : public CTutorialPhaseBase<CTutorialControllerTransportPassCity> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;

    /// Queues the steps until no full-screen menu is open. A start that is queued or running already is not queued
    /// again, or the commentator would come back as soon as it closed.
    void BindToStart();
    void Unbind();

private:
    void DoStart();
    void PointAtPassButton();
    void OnPassOpening();

    bool bound = false;
};

class CTransportPassTutorialPhaseWorld final : public CTutorialPhaseBase<CTutorialControllerTransportPassWorld> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;

    void BindToStart();
    void Unbind();

private:
    void StartPhase();
};

}  // namespace Brinmoor
