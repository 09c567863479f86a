/// Field lists. A record names its fields once, and that list serves JSON, content loading, cloning and checking:
///
///     struct SCurrency {
///         ECurrency Id{};
///         int Value = 0;
///         FIELDS(Id, Value)
///     };
///
/// A field's key is its name. The list costs nothing to compile until something reads or writes the record, for which
/// see Codec.h. A record may add `void AfterRead()` to tidy what was read, or `void AfterRead(const FieldsRead& given)`
/// where it matters which fields the source gave.
#pragma once

#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                              \
    }

/// Tells the platform a class's base, so that the base's `Construct` is called as well as the class's own.
#define EXTENDS(Class, Base)                                                                                           \
    using Self = Class;                                                                                                \
    using Super = Base;

/// The fields of `Base`, then these.
#define DERIVED_FIELDS(Class, Base, ...)                                                                               \
    EXTENDS(Class, Base)                                                                                               \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visitor) {                                                                               \
        Super::VisitFields(visitor);                                                                                   \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                              \
    }
