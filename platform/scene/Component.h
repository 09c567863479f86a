/// A piece of behaviour or data on a node.
///
///     class CRewardRow : public Component {
///     public:
///         void Construct(CPlayerDataContractsManager& manager);  // optional; see Container.h
///
///     private:
///         void OnCreate() override;
///
///         Ref<Button> claimButton;
///         float fadeSeconds = 0.2f;
///         COMPONENT(CRewardRow, Component, claimButton, fadeSeconds)
///     };
///
/// The .cpp file includes ComponentType.h and says `DEFINE_COMPONENT(CRewardRow)`; an abstract class need not. Content
/// sets the listed fields, and a clone gets those and no others. The constructor and the destructor also run for
/// templates, so they must leave the world alone: that is what `OnCreate` and `OnDestroy` are for.
#pragma once

#include "platform/base/Fields.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>

/// The class, its base, and the fields that content sets. It belongs in the private section, after those fields.
#define COMPONENT(Class, Base, ...)                                                                                    \
public:                                                                                                                \
    using Defined = Class;                                                                                             \
    static const ::Platform::ComponentType& StaticType();                                                              \
    DERIVED_FIELDS(Class, Base __VA_OPT__(, ) __VA_ARGS__)                                                             \
private:

namespace Platform {

class Node;
struct ComponentType;

/// The hooks that are called every frame.
enum class FrameHook { Update, LateUpdate, EndOfFrame };
inline constexpr size_t frameHookCount = 3;

class Component : public SceneObject {
public:
    Node& Owner() const { return *node; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool state);
    /// Whether it is between `OnEnable` and `OnDisable`: enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }

    /// Runs the routine up to its first wait, and from then on once a frame. It ends when the node is deactivated or
    /// destroyed, but not when the component is merely disabled. Starting one on an inactive node is an error.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Takes the component off its node. `Node::Destroy` destroys the whole node.
    void Destroy();

    /// Which of the per-frame hooks `T` overrides; a component costs nothing for those it does not.
    template <class T>
    static constexpr std::array<bool, frameHookCount> FrameHooksOf() {
        // An override has another type than our own method, or is not accessible from here.
        return {!requires {IsOurs(&T::OnUpdate);
    }
    , !requires { IsOurs(&T::OnLateUpdate); }, !requires { IsOurs(&T::OnEndOfFrame); }
};
}  // namespace Platform

FIELDS(enabled)

protected:
// An exception ends only the hook that threw it, and is logged.

/// Once, when the node is first active in the hierarchy, enabled or not. Fields are set and services injected.
virtual void OnCreate() {}
/// Follows the `OnCreate` of everything that was activated together with this.
virtual void OnEnable() {}
/// Once, before the first `OnUpdate`.
virtual void OnStart() {}
virtual void OnUpdate() {}
/// After all updates, routines, tweens and animations.
virtual void OnLateUpdate() {}
/// After the frame has been drawn.
virtual void OnEndOfFrame() {}
virtual void OnDisable() {}
/// Only after an `OnCreate`. What is being destroyed together with this can still be reached.
virtual void OnDestroy() {}

// These reach every component that has been created on an active node, enabled or not.
virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
virtual void OnLowMemory() {}
virtual void OnApplicationQuit() {}

// These reach every component that has been created.
/// The node, or one above it, has a new parent.
virtual void OnParentChanged() {}
/// The node has gained or lost a child, or its children have a new order.
virtual void OnChildrenChanged() {}

private:
friend class ComponentScheduler;
friend class Node;
friend class RoutineScheduler;
friend class Stage;
friend struct RoutineState;

template <std::same_as<Component> Class>
static void IsOurs(void (Class::*)());

void CreateIfDue();
void FollowActivity();
void FinishDestruction();

Node* node = nullptr;
const ComponentType* type = nullptr;
/// Its place in the scheduler's list of each per-frame hook, or -1.
std::array<int32_t, frameHookCount> hookSlots{-1, -1, -1};
int32_t runningRoutines = 0;
bool enabled = true;
bool created = false;
bool creating = false;
bool started = false;
bool live = false;
}
;

/// Defined in ComponentType.h.
template <class T>
const ComponentType& DescribeComponent();

template <class T>
const ComponentType& ComponentTypeOf() {
    if constexpr (requires { requires std::same_as<typename T::Defined, T>; })
        return T::StaticType();
    else
        return DescribeComponent<T>();
}

}  // namespace Platform
