/// Finds a component of exactly one class by comparing types, where `Node::Get` casts. The UI looks up its own
/// classes, which nothing derives from, on every node of a canvas that it gathers or lays out; and the bases that
/// many classes derive from, such as the graphics, through what it learned of each class the first time.
#pragma once

#include "platform/scene/ComponentType.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

template <class T>
T* ExactOn(const Node& node) {
    const ComponentType& type = T::StaticType();
    for (const std::unique_ptr<Component>& component : node.Components())
        if (&component->Type() == &type)
            return static_cast<T*>(component.get());
    return nullptr;
}

/// Null also for one that is disabled.
template <class T>
T* EnabledExactOn(const Node& node) {
    T* const found = ExactOn<T>(node);
    return found && found->IsEnabled() ? found : nullptr;
}

/// Whether the component is a `T`, from what was learned of its class the first time: a failed cast compares the
/// names of every class on the way, and a canvas asks this of each component of its nodes in every frame in which
/// it changes.
template <class T>
bool IsKind(const Component& component) {
    // Each class of component once, in the order of their addresses; a thread's UI meets a few dozen classes.
    thread_local std::vector<std::pair<const ComponentType*, bool>> known;
    const ComponentType* const type = &component.Type();
    const auto found =
        std::ranges::lower_bound(known, type, std::less{}, &std::pair<const ComponentType*, bool>::first);
    if (found != known.end() && found->first == type)
        return found->second;
    const bool is = dynamic_cast<const T*>(&component) != nullptr;
    known.emplace(found, type, is);
    return is;
}

/// What `Node::Get<T>` finds, the first component that is a `T`, with no cast for a class that was seen before.
template <class T>
T* KindOn(const Node& node) {
    static_assert(std::is_base_of_v<Component, T>, "found through the component's own class");
    for (const std::unique_ptr<Component>& component : node.Components())
        if (IsKind<T>(*component))
            return static_cast<T*>(component.get());
    return nullptr;
}

/// Null also for one that is disabled.
template <class T>
T* EnabledKindOn(const Node& node) {
    T* const found = KindOn<T>(node);
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace Platform
