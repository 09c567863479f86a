/// Something to call later, on behalf of an owner. Once the owner is dead, calling it does nothing.
///
///     timer->AddTimer({this, &CRewardRow::Claim}, 2);
///     menu->Open({this, [this, id] { Select(id); }});
///
/// Copying and calling never allocate. Two callbacks to the same method of the same object are equal; one that holds a
/// lambda equals only its own copies.
#pragma once

#include "platform/base/Lifetime.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace Platform {

/// Marks a callable that has no owner: it captures nothing that can die before the last call.
template <class Function>
struct Unowned {
    explicit Unowned(Function function) : function(std::move(function)) {}
    Function function;
};

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` is a method of the owner, or any callable. It takes either all of the arguments or none.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : life(static_cast<const Tracked*>(owner)->Lifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            BindMethod(owner, function);
        else
            BindClosure(std::move(function));
    }

    template <class Function>
    Callback(Unowned<Function> unowned) {
        BindClosure(std::move(unowned.function));
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return thunk && (!life.Identity() || life.IsAlive()); }

    void operator()(Args... args) const {
        if (*this)
            thunk(*this, std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Tracked& owner) const { return life.Identity() == owner.Lifetime().Identity(); }

    bool operator==(const Callback& other) const {
        return life.Identity() == other.life.Identity() && target == other.target && method == other.method;
    }

    size_t Hash() const { return std::hash<const void*>()(target) ^ method[0]; }

private:
    template <class Function, class... Bound>
    static void Call(Function& function, Args&&... args, Bound*... bound) {
        if constexpr (std::is_invocable_v<Function&, Bound*..., Args...>)
            std::invoke(function, bound..., std::forward<Args>(args)...);
        else
            std::invoke(function, bound...);
    }

    template <class Class, class Signature>
    void BindMethod(std::type_identity_t<Class>* object, Signature Class::* pointer) {
        static_assert(sizeof pointer == sizeof method);
        target = const_cast<std::remove_const_t<Class>*>(object);
        std::memcpy(method.data(), &pointer, sizeof pointer);
        thunk = [](const Callback& self, Args&&... args) {
            Signature Class::* stored;
            std::memcpy(&stored, self.method.data(), sizeof stored);
            Call<Signature Class::*, Class>(stored, std::forward<Args>(args)..., static_cast<Class*>(self.target));
        };
    }

    template <class Function>
    void BindClosure(Function function) {
        closure = std::shared_ptr<void>(new Function(std::move(function)));
        target = closure.get();
        thunk = [](const Callback& self, Args&&... args) {
            const std::shared_ptr<void> kept = self.closure;  // the call may overwrite the callback that is running
            Call<Function>(*static_cast<Function*>(kept.get()), std::forward<Args>(args)...);
        };
    }

    Life life;
    void (*thunk)(const Callback&, Args&&...) = nullptr;
    void* target = nullptr;
    std::array<size_t, 2> method{};
    std::shared_ptr<void> closure;
};

using Action = Callback<>;

}  // namespace Platform

template <class... Args>
struct std::hash<Platform::Callback<Args...>> {
    size_t operator()(const Platform::Callback<Args...>& callback) const { return callback.Hash(); }
};
