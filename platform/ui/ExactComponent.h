/// Finds a component of exactly one class by comparing types, where `Node::Get` casts. The UI looks up its own
/// classes, which nothing derives from, on every node of a canvas that it gathers or lays out.
#pragma once

#include "platform/scene/ComponentType.h"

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

}  // namespace Platform
