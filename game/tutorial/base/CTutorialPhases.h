/// How a phase joins its controller from its own folder, before `main`, so that the controller names its phases and
/// steps only as text in its orders and a phase built later fills its place without touching the controller:
///
///     // game/tutorial/world/CTutorialPhaseWorld2.cpp
///     TUTORIAL_PHASE(CTutorialControllerWorld, CTutorialPhaseWorld2);
///     TUTORIAL_STEP(CTutorialPhaseWorld2, GoForCoal);     // void GoForCoal(bool isInitialSet)
///     TUTORIAL_STEP(CTutorialPhaseWorld2, WaitForCoal);   // void WaitForCoal()
///
/// The phase is made with its controller (`CTutorialPhaseWorld2(CTutorialControllerWorld&)`); a step is a public
/// method that takes nothing or the controller's `isInitialSet`.
#pragma once

#include "platform/scene/Registry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CTutorialControllerBase;
class CTutorialPhaseCommon;

class CTutorialPhaseRegistry {
public:
    using Maker = std::unique_ptr<CTutorialPhaseCommon> (*)(CTutorialControllerBase& controller);
    using Starter = void (*)(CTutorialPhaseCommon& phase, bool isInitialSet);

    static bool AddPhase(std::string_view controller, std::string_view phase, Maker maker);
    static bool AddStep(std::string_view phase, std::string_view step, Starter starter);

    /// Null when the phase has not joined that controller.
    static Maker FindPhase(std::string_view controller, std::string_view phase);
    /// The phases that joined the controller, in no order that can be relied on.
    static std::vector<std::string_view> PhasesOf(std::string_view controller);
    /// `step` is "CClass.Step"; null when no phase registered it.
    static Starter FindStep(std::string_view step);
};

template <class TPhase, class TOwner>
void StartTutorialStep(TPhase& phase, void (TOwner::*step)(), bool) {
    (phase.*step)();
}

template <class TPhase, class TOwner>
void StartTutorialStep(TPhase& phase, void (TOwner::*step)(bool), bool isInitialSet) {
    (phase.*step)(isInitialSet);
}

}  // namespace Brinmoor

#define TUTORIAL_PHASE(Controller, Phase)                                                                              \
    [[maybe_unused]] static const bool REGISTRY_JOIN(tutorialPhase, __LINE__) =                                        \
        ::Brinmoor::CTutorialPhaseRegistry::AddPhase(                                                                  \
            #Controller, #Phase,                                                                                       \
            [](::Brinmoor::CTutorialControllerBase& controller) -> std::unique_ptr<::Brinmoor::CTutorialPhaseCommon> { \
                return std::make_unique<Phase>(static_cast<Controller&>(controller));                                  \
            })

#define TUTORIAL_STEP(Phase, Step)                                                                                     \
    [[maybe_unused]] static const bool REGISTRY_JOIN(tutorialStep, __LINE__) =                                         \
        ::Brinmoor::CTutorialPhaseRegistry::AddStep(                                                                   \
            #Phase, #Step, [](::Brinmoor::CTutorialPhaseCommon& phase, bool isInitialSet) {                            \
                ::Brinmoor::StartTutorialStep(static_cast<Phase&>(phase), &Phase::Step, isInitialSet);                 \
            })
