/*
 * Registers the node properties that tracks can drive and keeps the table of methods that clip
 * events can call. `Add` fills the table by name and `Named` looks a name up.
 */
#include "platform/motion/Animatable.h"

namespace Platform {
namespace {

constexpr auto position = DescribeProperty<Node, &Node::LocalPosition, &Node::SetLocalPosition>("position");
constexpr auto rotation = DescribeProperty<Node, &Node::LocalEuler, &Node::SetLocalEuler>("rotation", false);
constexpr auto scale = DescribeProperty<Node, &Node::LocalScale, &Node::SetLocalScale>("scale");
constexpr auto active = DescribeProperty<Node, &Node::IsActiveSelf, &Node::SetActive>("active");

REGISTER(AnimatedProperty, position)
REGISTER(AnimatedProperty, rotation)
REGISTER(AnimatedProperty, scale)
REGISTER(AnimatedProperty, active)

OrderedMap<std::string_view, std::vector<ClipEventMethod>>& EventMethods() {
    // Made on first use, because static initializers in other .cpp files call `Add` in no fixed
    // order.
    static OrderedMap<std::string_view, std::vector<ClipEventMethod>> methods;
    return methods;
}

}  // namespace

bool ClipEventMethod::Add(ClipEventMethod method) {
    EventMethods()[method.name].push_back(method);
    return true;
}

std::span<const ClipEventMethod> ClipEventMethod::Named(std::string_view name) {
    const auto* const methods = EventMethods().Find(name);
    // The span points into the table, so a later `Add` under the same name can invalidate it.
    return methods ? *methods : std::span<const ClipEventMethod>();
}

}  // namespace Platform
