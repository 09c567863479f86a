/// Hands a scene's objects their collaborators and drives their life cycle.
///
/// An object asks with a public `Construct` method. A parameter `T&` must be bound, `T*` is null when it is not,
/// `std::vector<T*>` is every binding, and `Container&` or `Container*` is the container itself. A base class's
/// `Construct` is called before the subclass's, if the subclass names its base with `COMPONENT` or `EXTENDS`. Every
/// `Construct` runs before any `Initialize`, so objects may need each other; `Construct` should only store what it is
/// given.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/TypeId.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Platform {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Container {
public:
    /// What this container does not bind is looked up in `parent`.
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    void SetParent(Container* container) { parent = container; }

    /// A new object that lives as long as the container. It is not yet bound.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        T* const object = new T(std::forward<Args>(args)...);
        owned.emplace_back(object);
        return *object;
    }

    /// Binds the object under its class and the given interfaces, and appends it to the list of those that are
    /// injected and then initialised, ticked and disposed, as far as they have those roles.
    template <class... Interfaces, class T>
    T& Add(T& object) {
        Bind<T, Interfaces...>(object);
        Member member{.address = &object};
        member.inject = [](void* address, Container& container) { container.Inject(*static_cast<T*>(address)); };
        if constexpr (std::derived_from<T, Component>)
            member.component = object;
        member.initializable = RoleOf<IInitializable>(object);
        member.tickable = RoleOf<ITickable>(object);
        member.lateTickable = RoleOf<ILateTickable>(object);
        member.disposable = RoleOf<IDisposable>(object);
        members.push_back(std::move(member));
        return object;
    }

    /// Binds the object under each of `Types` and nothing more.
    template <class... Types, class T>
    void Bind(T& object) {
        static_assert(sizeof...(Types) > 0);
        (bindings.push_back({TypeIdOf<Types>(), static_cast<Types*>(&object)}), ...);
    }

    /// The nearest binding, or null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(TypeIdOf<T>()));
    }

    /// Throws when nothing is bound.
    template <class T>
    T& Resolve() const {
        return *static_cast<T*>(Resolve(TypeIdOf<T>()));
    }

    /// Every binding, the nearest container's first.
    template <class T>
    std::vector<T*> ResolveAll() const {
        std::vector<T*> all;
        for (const Container* container = this; container; container = container->parent)
            for (const Binding& binding : container->bindings)
                if (binding.type == TypeIdOf<T>())
                    all.push_back(static_cast<T*>(binding.object));
        return all;
    }

    /// Calls the object's `Construct` methods; for a component, those of its real class.
    template <class T>
    void Inject(T& object) {
        if constexpr (std::derived_from<T, Component>)
            InjectComponent(object);
        else
            CallConstruct(object);
    }

    /// Injects every component at and below `root`, active or not, except those that were added.
    void InjectTree(Node& root);

    /// Injects all that were added, in that order. Throws when one needs something that is not bound.
    void InjectMembers();
    // An exception in one of these ends only the call that threw it, and is logged.
    void Initialize();
    void Tick();
    void LateTick();
    /// Last added, first disposed. It happens once, and only after `Initialize`; nothing is ticked afterwards.
    void Dispose();

    /// Calls the `Construct` methods that `T` and its bases declare.
    template <class T>
    void CallConstruct(T& object) {
        if constexpr (requires { &T::Construct; })
            CallConstruct(object, &T::Construct);
    }

private:
    struct Binding {
        TypeId type;
        void* object;
    };

    struct Member {
        void* address;
        void (*inject)(void* address, Container& container);
        /// Set when the member is a component, which may be destroyed before its scene is.
        Ref<Component> component;
        IInitializable* initializable;
        ITickable* tickable;
        ILateTickable* lateTickable;
        IDisposable* disposable;
    };

    template <class Role, class T>
    static Role* RoleOf(T& object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<Role*>(&object);
        else
            return nullptr;
    }

    template <class Class, class... Parameters>
    void CallConstruct(std::type_identity_t<Class>& object, void (Class::*construct)(Parameters...)) {
        // A class that does not name its base has inherited `Self` from the nearest one above it that does.
        if constexpr (requires { requires std::same_as<typename Class::Self, Class>; })
            CallConstruct<typename Class::Super>(object);
        else if constexpr (requires { typename Class::Self; })
            CallConstruct<typename Class::Self>(object);
        (object.*construct)(Argument<Parameters>()...);
    }

    template <class Parameter>
    Parameter Argument() {
        if constexpr (std::same_as<Parameter, Container&>)
            return *this;
        else if constexpr (std::same_as<Parameter, Container*>)
            return this;
        else if constexpr (std::is_reference_v<Parameter>)
            return Resolve<std::remove_reference_t<Parameter>>();
        else if constexpr (std::is_pointer_v<Parameter>)
            return Find<std::remove_pointer_t<Parameter>>();
        else
            return ResolveAll<std::remove_pointer_t<typename Parameter::value_type>>();
    }

    void* Find(TypeId type) const;
    void* Resolve(TypeId type) const;
    void InjectComponent(Component& component);
    template <class Role>
    static void Call(const Member& member, Role* Member::* role, void (Role::*method)());

    Container* parent;
    std::vector<Binding> bindings;
    std::vector<Member> members;
    std::vector<std::shared_ptr<void>> owned;
    bool initialized = false;
    bool disposed = false;
};

/// Fills the container of the scene that it is part of. It runs before anything in the scene is injected or created.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Platform
