/// Makes copies of templates for pools and other factories. The default makes the platform's plain copy; the game's
/// own also injects the copy's collaborators.
#pragma once

#include "engine/Namespace.h"
#include "platform/scene/Node.h"

namespace OrvelEngine {

class IObjectInstatiator {
public:
    virtual ~IObjectInstatiator() = default;

    /// Below `parent`, with the template's local pose.
    virtual Component& InstantiateComponent(const Component& original, Node* parent) = 0;

    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, Node* parent) {
        return static_cast<T&>(InstantiateComponent(original, parent));
    }
};

class CBaseObjectInstantiator final : public IObjectInstatiator {
public:
    Component& InstantiateComponent(const Component& original, Node* parent) override {
        return Platform::InstantiateComponent(original, parent, nullptr);
    }
};

}  // namespace OrvelEngine
