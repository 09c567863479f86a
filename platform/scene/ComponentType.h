/// What the platform knows about a class of component. Include it where `DEFINE_COMPONENT` is used; it brings along
/// all that a component's code commonly needs.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCodec.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

/// Lets content name the class. The types of its listed fields must be complete here.
#define DEFINE_COMPONENT(Class)                                                                                        \
    const ::Platform::ComponentType& Class::StaticType() {                                                             \
        return ::Platform::DescribeComponent<Class>();                                                                 \
    }                                                                                                                  \
    REGISTER(::Platform::ComponentType, Class::StaticType())

namespace Platform {

// A table of function pointers for one component class, through which code that holds a plain
// `Component&` reaches the real class. The functions downcast without a check, so they must be
// given components of the class that the table describes.
struct ComponentType {
    std::string_view name;
    std::array<bool, frameHookCount> frameHooks;
    // Yields a bare object without node or type; `Node::Add` sets both before any hook can run.
    std::unique_ptr<Component> (*create)();
    void (*read)(Component& component, const Value& fields, ReadContext& context);
    // Copies the listed fields. Both arguments must be of the described class.
    void (*copy)(Component& component, const Component& original);
    // Runs on a copied tree once all its nodes and components are known to the remapper.
    void (*remap)(Component& component, const Remapper& remapper);
    // Calls the `Construct` methods of the real class, the base's before its own.
    void (*inject)(Component& component, Container& container);
};

template <class T>
const ComponentType& DescribeComponent() {
    // There is one table per class, and it lasts as long as the program. That matters because each
    // component keeps the address of its table in `type`.
    static constexpr ComponentType type{
        .name = TypeName<T>(),
        .frameHooks = Component::FrameHooksOf<T>(),
        .create = [] { return std::unique_ptr<Component>(new T); },
        .read = [](Component& component, const Value& fields,
                   ReadContext& context) { ReadValue(static_cast<T&>(component), fields, context); },
        .copy =
            [](Component& component, const Component& original) {
                T& target = static_cast<T&>(component);
                FieldTable::Of(target).Copy(&target, &static_cast<const T&>(original));
            },
        .remap = [](Component& component,
                    const Remapper& remapper) { Codec<T>::Remap(static_cast<T&>(component), remapper); },
        .inject = [](Component& component,
                     Container& container) { container.CallConstruct(static_cast<T&>(component)); },
    };
    return type;
}

}  // namespace Platform
