/// The transport pass tutorial's steps. In the city: the commentator, then the HUD's pass button framed until the pass
/// starts to open, which completes the tutorial. On the map: the go-to-city button is pointed at until a load starts.
#pragma once

#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/pass/CTutorialControllerTransportPass.h"

namespace Brinmoor {

/// What each mode's phase of the pass tutorial does for its controller: waits for its moment to start, and lets go
/// of what it waits for.
template <class T>
class CTransportPassTutorialPhaseBase : public CTutorialPhaseBase<T> {
public:
    using CTutorialPhaseBase<T>::CTutorialPhaseBase;

    virtual void Unbind() = 0;
    virtual void BindToStart() = 0;
};

class CTransportPassTutorialPhaseCity final
    : public CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassCity> {
public:
    using CTransportPassTutorialPhaseBase::CTransportPassTutorialPhaseBase;

    /// Queues the steps until no full-screen menu is open. A start that is queued or running already is not queued
    /// again, or the commentator would come back as soon as it closed.
    void BindToStart() override;
    void Unbind() override;

private:
    void DoStart();
    void PointAtPassButton();
    void OnPassOpening();

    bool bound = false;
};

class CTransportPassTutorialPhaseWorld final
    : public CTransportPassTutorialPhaseBase<CTutorialControllerTransportPassWorld> {
public:
    using CTransportPassTutorialPhaseBase::CTransportPassTutorialPhaseBase;

    void BindToStart() override;
    void Unbind() override;

private:
    void StartPhase();
};

}  // namespace Brinmoor
