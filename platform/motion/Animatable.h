/// What clips can reach: the properties that a track can drive, and the methods that an event can call. Each is
/// declared in the .cpp file of its class:
///
///     DEFINE_ANIMATED_PROPERTY(CanvasGroup, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
///     DEFINE_CLIP_EVENT(CWorldBuilding, anim_ShowMaterialMenu)
#pragma once

#include "platform/base/Codec.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

/// Tracks name it "Class.name". It is a bool, a number, a vector or a colour.
#define DEFINE_ANIMATED_PROPERTY(Class, name, get, set)                                                                \
    static constexpr auto REGISTRY_JOIN(property, __LINE__) =                                                          \
        ::Platform::DescribeProperty<Class, get, set>(#Class "." name);                                                \
    REGISTER(::Platform::AnimatedProperty, REGISTRY_JOIN(property, __LINE__))

/// The method is public and takes nothing, or one number or text.
#define DEFINE_CLIP_EVENT(Class, method)                                                                               \
    [[maybe_unused]] static const bool REGISTRY_JOIN(clipEvent, __LINE__) =                                            \
        ::Platform::ClipEventMethod::Add(::Platform::DescribeClipEvent(#method, &Class::method));

namespace Platform {

struct AnimatedProperty {
    std::string_view name;
    /// What has the property on a node, or null.
    SceneObject* (*find)(Node& node);
    Vec4 (*get)(SceneObject& target);
    void (*set)(SceneObject& target, Vec4 value);
    /// Whether `get` returns what `set` was given. Euler angles do not: several triples mean one rotation.
    bool readsBack;
};

template <class Class, auto get, auto set>
constexpr AnimatedProperty DescribeProperty(std::string_view name, bool readsBack = true) {
    using T = std::decay_t<std::invoke_result_t<decltype(get), Class&>>;
    return {
        .name = name,
        .find = [](Node& node) -> SceneObject* {
            if constexpr (std::same_as<Class, Node>)
                return &node;
            else
                return node.Get<Class>();
        },
        .get = [](SceneObject& target) { return ToChannels<T>(std::invoke(get, static_cast<Class&>(target))); },
        .set = [](SceneObject& target,
                  Vec4 value) { std::invoke(set, static_cast<Class&>(target), FromChannels<T>(value)); },
        .readsBack = readsBack,
    };
}

struct ClipEventMethod {
    static bool Add(ClipEventMethod method);
    /// Several classes may have a method of one name.
    static std::span<const ClipEventMethod> Named(std::string_view name);

    std::string_view name;
    bool (*belongsTo)(const Component& component);
    std::function<void(Component& component, const Value& argument)> call;
};

template <class Class, class... Argument>
ClipEventMethod DescribeClipEvent(std::string_view name, void (Class::*method)(Argument...)) {
    return {
        .name = name,
        .belongsTo = [](const Component& component) { return dynamic_cast<const Class*>(&component) != nullptr; },
        .call =
            [method](Component& component, [[maybe_unused]] const Value& argument) {
                (dynamic_cast<Class&>(component).*method)(FromValue<std::decay_t<Argument>>(argument)...);
            },
    };
}

}  // namespace Platform
