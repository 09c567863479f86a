/// The classes that content can name. They enter themselves before `main` begins.
#pragma once

#include "platform/base/OrderedMap.h"

#include <string_view>

namespace Platform {

template <class Type>
class Registry {
public:
    /// Two classes with one name stop the program at once.
    static bool Add(const Type& type) { return All().Add(type.name, &type); }

    static const Type* Find(std::string_view name) {
        const Type* const* found = All().Find(name);
        return found ? *found : nullptr;
    }

    /// In no order that can be relied on.
    static const OrderedMap<std::string_view, const Type*>& Entries() { return All(); }

private:
    static OrderedMap<std::string_view, const Type*>& All() {
        static OrderedMap<std::string_view, const Type*> all;
        return all;
    }
};

}  // namespace Platform

#define REGISTRY_JOIN_EXPANDED(a, b) a##b
#define REGISTRY_JOIN(a, b) REGISTRY_JOIN_EXPANDED(a, b)
#define REGISTER(Type, type)                                                                                           \
    [[maybe_unused]] static const bool REGISTRY_JOIN(registered, __LINE__) = ::Platform::Registry<Type>::Add(type);
