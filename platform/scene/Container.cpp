/*
 * Looks up bindings and drives the members' life cycle. Members are injected, initialised and
 * ticked in the order they were added and disposed in reverse, and `disposed` cuts short whichever
 * forward pass is under way.
 */
#include "platform/scene/Container.h"

#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace Platform {

Container::Container(Container* parent) : parent(parent) {}

Container::~Container() {
    Dispose();
    // Later objects may use earlier ones, so they are freed from the back; the vector's own
    // destructor promises no order.
    while (!owned.empty())
        owned.pop_back();
}

void Container::InjectTree(Node& root) {
    for (Component* component : root.GetAllInChildren<Component>(Search::IncludeInactive))
        if (std::ranges::none_of(members, [&](const Member& member) { return member.component == component; }))
            InjectComponent(*component);
}

void Container::InjectMembers() {
    // A `Construct` may take the container and add members, which can move the vector. An index
    // survives that, and the newcomers are injected too.
    for (size_t i = 0; i < members.size(); ++i)
        members[i].inject(members[i].address, *this);
}

void Container::Initialize() {
    // Set before the loop, so that a `Dispose` called from within an `Initialize` still reaches
    // the members.
    initialized = true;
    for (size_t i = 0; i < members.size() && !disposed; ++i)
        Call(members[i], &Member::initializable, &IInitializable::Initialize);
}

void Container::Tick() {
    for (size_t i = 0; i < members.size() && !disposed; ++i)
        Call(members[i], &Member::tickable, &ITickable::Tick);
}

void Container::LateTick() {
    for (size_t i = 0; i < members.size() && !disposed; ++i)
        Call(members[i], &Member::lateTickable, &ILateTickable::LateTick);
}

void Container::Dispose() {
    // Disposing before `Initialize` calls no member, but it still sets `disposed`, so later passes
    // do nothing.
    if (std::exchange(disposed, true) || !initialized)
        return;
    for (size_t i = members.size(); i-- > 0;)
        Call(members[i], &Member::disposable, &IDisposable::Dispose);
}

void* Container::Find(TypeId type) const {
    // The first match wins when a type is bound twice here, and a binding here hides the parent's.
    const auto found = std::ranges::find(bindings, type, &Binding::type);
    if (found != bindings.end())
        return found->object;
    return parent ? parent->Find(type) : nullptr;
}

void* Container::Resolve(TypeId type) const {
    void* const object = Find(type);
    if (!object)
        throw std::logic_error(fmt::format("Nothing is bound as {}", type->name));
    return object;
}

void Container::InjectComponent(Component& component) {
    try {
        component.Type().inject(component, *this);
    } catch (const std::logic_error& error) {
        throw std::logic_error(
            fmt::format("{} on {}: {}", component.Type().name, component.Owner().Path(), error.what()));
    }
}

template <class Role>
void Container::Call(const Member& member, Role* Member::* role, void (Role::*method)()) {
    // Read before the call, which may add members and so move the one that `member` refers to.
    Role* const object = member.*role;
    if (object && (member.component || member.component == Ref<Component>()))
        Log::Guard([&] { (object->*method)(); });
}

}  // namespace Platform
