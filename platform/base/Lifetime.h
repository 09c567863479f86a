/// Weak handles to objects that may die while something still points at them.
#pragma once

#include "platform/base/TypeId.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace Platform {

/// Tells whether one `Tracked` object still lives. Any thread may copy or drop it.
class Life {
public:
    /// The life of nothing, which is not alive.
    Life() = default;
    Life(const Life& other) : cell(other.cell) {
        if (cell)
            cell->holders.fetch_add(1, std::memory_order_relaxed);
    }
    Life(Life&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Life() {
        if (cell && cell->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete cell;
    }

    bool IsAlive() const { return cell && cell->alive.load(std::memory_order_relaxed); }
    /// Differs for any two objects, even for one that was built where the other stood. Null for the life of nothing.
    const void* Identity() const { return cell; }

private:
    friend class Tracked;

    struct Cell {
        std::atomic<int> holders = 1;
        std::atomic<bool> alive = true;
    };

    Cell* cell = nullptr;
};

/// The base of whatever owns listeners, timers, tweens or request callbacks, or is held by `Ref`: when it dies, they
/// are never called again and the handles read as null.
class Tracked {
public:
    Tracked() { life.cell = new Life::Cell; }
    /// A copy is another object with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    const Life& Lifetime() const { return life; }

protected:
    ~Tracked() { EndLife(); }

    /// Dies ahead of the destructor.
    void EndLife() { life.cell->alive.store(false, std::memory_order_relaxed); }

private:
    Life life;
};

[[noreturn]] void ThrowNullRef(std::string_view typeName);

/// A weak handle, which reads as null once its target has died. `->` and `*` throw on null.
/// `T` may be forward-declared, and may be an interface of the tracked object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object ? LifeOf(*object) : Life()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Lifetime()) {}

    /// A handle to `object` that lasts as long as `owner`, of which it is a part.
    Ref(T* object, const Tracked& owner) : target(object), life(owner.Lifetime()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (!*this)
            ThrowNullRef(TypeName<T>());
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The target as a `U`, or null if it is none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    const Life& Lifetime() const { return life; }

    /// Handles keep their identity after the target's death, so they can be keys; compare with null to test for life.
    friend bool operator==(const Ref& a, const Ref& b) { return a.life.Identity() == b.life.Identity(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    static const Life& LifeOf(U& object) {
        if constexpr (std::derived_from<U, Tracked>)
            return object.Lifetime();
        else
            return dynamic_cast<const Tracked&>(object).Lifetime();
    }

    T* target = nullptr;
    Life life;
};

/// In a field list, content must set every `Ref`, but may leave this one out.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    size_t operator()(const Platform::Ref<T>& ref) const { return std::hash<const void*>()(ref.Lifetime().Identity()); }
};
