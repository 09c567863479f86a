/// The steps that features add to the game modes' controllers. A step is a method of an object that the mode's scene
/// binds, and it runs at its place in the order of its controller's phase, among the controller's own steps:
///
///     MODE_STEP(World, Initialize, CContractsPositionsManager, Init);
///     MODE_STEP(World, Disabled, CBuildingManagerWorld, ReleaseNameTags);
///
/// The method takes nothing, the mode's data (`const std::shared_ptr<CGameModeDataBase>&`), the signal
/// (`const IGameModeSignal&`) or the controller (as its own class); `MODE_STEP_AS` names a function of the feature
/// instead. The order of each phase is data (`ModeSteps::World`), in which every step has its name, "CClass.Method":
/// the controller's own, which mark where the others run, and those that no feature brings yet. A step of a feature
/// that is not there does not run, nor one whose object the controller's scene does not bind.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/base/Enum.h"
#include "platform/base/TypeId.h"
#include "platform/scene/Container.h"
#include "platform/scene/Registry.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brinmoor {

class CGameModeControllerBase;
class CGameModeDataBase;
class IGameModeSignal;

ENUM(EModePhase, Initialize, Enabled, EnabledLate, Disabled, DisabledLate, Signal, Dispose);

/// The order of one controller's steps, phase by phase.
struct SModeStepOrder {
    std::string_view controller;
    std::span<const std::string_view> initialize, enabled, enabledLate, disabled, disabledLate, signal, dispose;

    std::span<const std::string_view> Of(EModePhase phase) const;
};

namespace ModeSteps {
extern const SModeStepOrder City;
extern const SModeStepOrder World;
extern const SModeStepOrder CrateOpening;
extern const SModeStepOrder BuildingLive;
}  // namespace ModeSteps

/// The order of the controller of `mode`, or null for a mode whose controller takes no steps from features.
const SModeStepOrder* ModeStepOrderOf(EGameMode mode);

/// What a step is run with.
struct SModeStepContext {
    CGameModeControllerBase& controller;
    /// The mode's data, in the enabling phases.
    const std::shared_ptr<CGameModeDataBase>& data;
    /// In the signal's phase.
    const IGameModeSignal* signal;
};

/// A registration of a step; made by `MODE_STEP`, before `main`.
class CModeStepEntry {
public:
    CModeStepEntry(const CModeStepEntry&) = delete;
    CModeStepEntry& operator=(const CModeStepEntry&) = delete;

    /// All registrations, in no order that can be relied on.
    static const std::vector<const CModeStepEntry*>& All();

    const SModeStepOrder& order;
    const EModePhase phase;
    /// "CClass.Method", as the order has it.
    const std::string name;

    /// False when `services` binds no object for it.
    virtual bool Run(Platform::Container& services, const SModeStepContext& context) const = 0;

protected:
    CModeStepEntry(const SModeStepOrder& order, EModePhase phase, std::string name);
    ~CModeStepEntry() = default;
};

template <class T>
class CModeStepEntryOf final : public CModeStepEntry {
public:
    using Step = void (*)(T& object, const SModeStepContext& context);

    CModeStepEntryOf(const SModeStepOrder& order, EModePhase phase, std::string_view method, Step step)
        : CModeStepEntry(order, phase, std::string(Platform::TypeName<T>()) + "." + std::string(method)), step(step) {}

    bool Run(Platform::Container& services, const SModeStepContext& context) const override {
        T* const object = services.Find<T>();
        if (!object)
            return false;
        step(*object, context);
        return true;
    }

private:
    Step step;
};

/// Calls the step's method with what it takes.
template <class T, class Class, class... Parameters>
void CallModeStep(T& object, void (Class::*method)(Parameters...), const SModeStepContext& context) {
    if constexpr (sizeof...(Parameters) == 0)
        (object.*method)();
    else if constexpr ((std::same_as<Parameters, const std::shared_ptr<CGameModeDataBase>&> && ...))
        (object.*method)(context.data);
    else if constexpr ((std::same_as<Parameters, const IGameModeSignal&> && ...))
        (object.*method)(*context.signal);
    else
        (object.*method)(dynamic_cast<Parameters>(context.controller)...);
}

/// One run of the steps of a phase, which the controller drives between its own steps.
class CModeStepRun {
public:
    /// With no `services` nothing is bound, so no step runs.
    CModeStepRun(const SModeStepOrder& order, EModePhase phase, Platform::Container* services, SModeStepContext context,
                 std::vector<std::string_view>& ran);
    CModeStepRun(const CModeStepRun&) = delete;
    CModeStepRun& operator=(const CModeStepRun&) = delete;

    /// Runs the registered steps that come before the controller's own step `own`, which it takes next.
    void Before(std::string_view own);
    /// Runs the registered steps that are left.
    void Rest();

private:
    void RunUpTo(int place);

    const SModeStepOrder& order;
    const EModePhase phase;
    std::span<const std::string_view> names;
    Platform::Container* services;
    SModeStepContext context;
    /// The names of what ran, and of the controller's own steps that it passed, in order.
    std::vector<std::string_view>& ran;
    std::vector<std::pair<int, const CModeStepEntry*>> registered;
    size_t next = 0;
    /// The place after the last one passed.
    int reached = 0;
};

}  // namespace Brinmoor

/// `MODE_STEP(World, Disabled, CBuildingManagerWorld, ReleaseNameTags)`: the step
/// "CBuildingManagerWorld.ReleaseNameTags" of the world mode's controller, as it disables the mode.
#define MODE_STEP(Mode, Phase, Class, Method)                                                                          \
    [[maybe_unused]] static const ::Brinmoor::CModeStepEntryOf<Class> REGISTRY_JOIN(modeStep, __LINE__)(               \
        ::Brinmoor::ModeSteps::Mode, ::Brinmoor::EModePhase::Phase, #Method,                                           \
        [](Class& object, const ::Brinmoor::SModeStepContext& context) {                                               \
            ::Brinmoor::CallModeStep(object, &Class::Method, context);                                                 \
        })
/// As `MODE_STEP`, run by `Step(Class&, const SModeStepContext&)`.
#define MODE_STEP_AS(Mode, Phase, Class, Method, Step)                                                                 \
    [[maybe_unused]] static const ::Brinmoor::CModeStepEntryOf<Class> REGISTRY_JOIN(modeStep, __LINE__)(               \
        ::Brinmoor::ModeSteps::Mode, ::Brinmoor::EModePhase::Phase, #Method, Step)
