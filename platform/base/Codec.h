/// Reading, writing and copying of anything with a field list (Fields.h).
///
/// `Codec<T>` says how one type turns into a `Value` and back. Specialise it to teach field lists a new type:
///
///     static void Read(T& target, const Value& source, ReadContext& context);
///     static Value Write(const T& source);                          // unless only content holds the type
///     static void Remap(T& target, const Remapper& remapper);       // if it can hold references to scene objects
///     static constexpr bool required = true;                        // if content must set it
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

class FieldsRead;
class Remapper;

/// How to read. Loaders that resolve references to nodes and assets derive from it.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Our own content is read strictly: an unknown key or an unset required field is an error. Otherwise keys match
    /// in any case, unknown ones are passed over, and null empties a text or a list.
    bool strict = false;
};

template <class T>
struct Codec;

template <class T>
void ReadValue(T& target, const Value& source, ReadContext& context) {
    Codec<T>::Read(target, source, context);
}

/// Fills `target` leniently; what `source` does not mention keeps its value. Throws `DataError`.
template <class T>
void ReadValue(T& target, const Value& source) {
    ReadContext context;
    ReadValue(target, source, context);
}

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

template <class T>
T FromValue(const Value& source) {
    T target{};
    ReadValue(target, source);
    return target;
}

template <class T>
concept Writable = requires(const T& source) { Codec<T>::Write(source); };

template <class T>
concept HoldsReferences = requires(T& target, const Remapper& remapper) { Codec<T>::Remap(target, remapper); };

/// The operations of a field's type, with the type erased, so that the code that walks a record is compiled only once.
struct FieldType {
    void (*read)(void* field, const Value& source, ReadContext& context) = nullptr;
    Value (*write)(const void* field) = nullptr;
    void (*copy)(void* field, const void* source) = nullptr;
    void (*remap)(void* field, const Remapper& remapper) = nullptr;
    bool required = false;
};

template <class T>
constexpr FieldType MakeFieldType() {
    FieldType type;
    type.read = [](void* field, const Value& source, ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(field), source, context);
    };
    type.copy = [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); };
    if constexpr (Writable<T>)
        type.write = [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); };
    if constexpr (HoldsReferences<T>)
        type.remap = [](void* field, const Remapper& remapper) { Codec<T>::Remap(*static_cast<T*>(field), remapper); };
    if constexpr (requires { Codec<T>::required; })
        type.required = Codec<T>::required;
    return type;
}

template <class T>
inline constexpr FieldType fieldType = MakeFieldType<T>();

struct Field {
    std::string_view name;
    ptrdiff_t offset;
    const FieldType* type;
};

/// The fields of one class. Each operation takes the address of an object of exactly that class.
class FieldTable {
public:
    /// The table of `T`, learnt from the first object that is shown to it.
    template <class T>
    static const FieldTable& Of(const T& example) {
        static const FieldTable table = [&] {
            FieldTable learnt(TypeName<T>());
            Collector collector{learnt, &example};
            const_cast<T&>(example).VisitFields(collector);
            return learnt;
        }();
        return table;
    }

    std::span<const Field> Fields() const { return fields; }
    const Field* Find(std::string_view name) const;

    /// Notes in `given`, when there is one, each field that `source` sets.
    void Read(void* object, const Value& source, ReadContext& context, FieldsRead* given = nullptr) const;
    Value Write(const void* object) const;
    void Copy(void* object, const void* source) const;
    void Remap(void* object, const Remapper& remapper) const;

private:
    friend class FieldsRead;

    struct Collector {
        template <class... Types>
        void operator()(std::string_view names, Types&... fields) {
            table.Append(names, object, {std::addressof(fields)...}, {&fieldType<Types>...});
        }

        FieldTable& table;
        const void* object;
    };

    explicit FieldTable(std::string_view typeName) : typeName(typeName) {}
    void Append(std::string_view names, const void* object, std::initializer_list<const void*> addresses,
                std::initializer_list<const FieldType*> types);
    const Field* Match(std::string_view key, const Field* likely, bool strict) const;
    void CheckRequired(const Value& source) const;

    std::string_view typeName;
    std::vector<Field> fields;
};

/// The fields that one read of a record set, for an `AfterRead` that must tell a value the source gave from one that
/// the record already held. They are noted by their place in the record's table, so that reading the rectangles of
/// every prefab allocates nothing for it.
class FieldsRead {
public:
    /// The most fields that a record whose `AfterRead` takes them may have.
    static constexpr size_t capacity = 64;

    /// Throws `std::logic_error` for a table of more than `capacity` fields.
    FieldsRead(const FieldTable& table, const void* object);

    /// Whether the source gave `field`, a member of the record that was read.
    template <class T>
    bool Has(const T& field) const {
        const ptrdiff_t offset = reinterpret_cast<const char*>(&field) - static_cast<const char*>(object);
        const std::span<const Field> fields = table->Fields();
        const auto found = std::ranges::find(fields, offset, &Field::offset);
        return found != fields.end() && ((given >> (found - fields.begin())) & 1) != 0;
    }

    /// `index` is the field's place in the table.
    void Add(size_t index) { given |= uint64_t{1} << index; }

private:
    const FieldTable* table;
    const void* object;
    uint64_t given = 0;
};

struct AnyFieldVisitor {
    template <class... Types>
    void operator()(std::string_view, Types&...) {}
};

template <class T>
concept Record = requires(T& record, AnyFieldVisitor& visitor) { record.VisitFields(visitor); };

template <Record T>
struct Codec<T> {
    static void Read(T& target, const Value& source, ReadContext& context) {
        if constexpr (requires(const FieldsRead& given) { target.AfterRead(given); }) {
            const FieldTable& table = FieldTable::Of(target);
            FieldsRead given(table, &target);
            table.Read(&target, source, context, &given);
            target.AfterRead(given);
        } else {
            FieldTable::Of(target).Read(&target, source, context);
            if constexpr (requires { target.AfterRead(); })
                target.AfterRead();
        }
    }
    static Value Write(const T& source) { return FieldTable::Of(source).Write(&source); }
    static void Remap(T& target, const Remapper& remapper) { FieldTable::Of(target).Remap(&target, remapper); }
};

template <class T>
struct ScalarCodec {
    static void Read(T& target, const Value& source, ReadContext& context);
    static Value Write(const T& source);
};

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>
struct Codec<T> : ScalarCodec<T> {};

int32_t ReadEnum(const EnumInfo& info, const Value& source);

/// Written as its number; read from a number or a name.
template <NamedEnum E>
struct Codec<E> {
    static void Read(E& target, const Value& source, ReadContext&) {
        target = static_cast<E>(ReadEnum(DescribeEnum(target), source));
    }
    static Value Write(E source) { return static_cast<int32_t>(source); }
};

/// The items of a list, or none for a null that may stand for an empty list.
std::span<const Value> ItemsOf(const Value& source, const ReadContext& context);

template <class Sequence, class T = typename Sequence::value_type>
struct SequenceCodec {
    static Value Write(const Sequence& source)
        requires Writable<T>
    {
        Value::List items;
        items.reserve(source.size());
        for (const T& item : source)
            items.push_back(Codec<T>::Write(item));
        return items;
    }

    static void Remap(Sequence& target, const Remapper& remapper)
        requires HoldsReferences<T>
    {
        for (T& item : target)
            Codec<T>::Remap(item, remapper);
    }
};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& source, ReadContext& context) {
        const std::span<const Value> items = ItemsOf(source, context);
        target.clear();
        target.reserve(items.size());
        for (const Value& item : items) {
            T read{};
            Codec<T>::Read(read, item, context);
            target.push_back(std::move(read));
        }
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> : SequenceCodec<std::array<T, count>> {
    static void Read(std::array<T, count>& target, const Value& source, ReadContext& context) {
        if (source.AsList().size() != count)
            source.Fail(fmt::format("expected a list of {}", count));
        for (size_t i = 0; i < count; ++i)
            Codec<T>::Read(target[i], source.AsList()[i], context);
    }
};

/// A map from texts or from an enum's names.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& target, const Value& source, ReadContext& context) {
        target.Clear();
        if (source.IsNull() && !context.strict)
            return;
        for (const auto& [text, item] : source.AsMap()) {
            Value spelled = text;
            spelled.origin = item.origin;
            Key key{};
            Codec<Key>::Read(key, spelled, context);
            Codec<T>::Read(target[key], item, context);
        }
    }

    static Value Write(const OrderedMap<Key, T>& source)
        requires Writable<T>
    {
        Value::Map members;
        for (const auto& [key, item] : source)
            members.push_back({fmt::format("{}", key), Codec<T>::Write(item)});
        return members;
    }

    static void Remap(OrderedMap<Key, T>& target, const Remapper& remapper)
        requires HoldsReferences<T>
    {
        for (auto& [key, item] : target)
            Codec<T>::Remap(item, remapper);
    }
};

template <class Nullable, class T>
struct NullableCodec {
    static Value Write(const Nullable& source)
        requires Writable<T>
    {
        return source ? Codec<T>::Write(*source) : Value();
    }
};

/// Keeps null apart from an empty text or list.
template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T> {
    static void Read(std::optional<T>& target, const Value& source, ReadContext& context) {
        target.reset();
        if (!source.IsNull())
            Codec<T>::Read(target.emplace(), source, context);
    }

    static void Remap(std::optional<T>& target, const Remapper& remapper)
        requires HoldsReferences<T>
    {
        if (target)
            Codec<T>::Remap(*target, remapper);
    }
};

/// Reading makes a new record, so that whoever holds the old one keeps it as it was; copying shares it.
template <class T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {
    static void Read(std::shared_ptr<T>& target, const Value& source, ReadContext& context) {
        target = source.IsNull() ? nullptr : std::make_shared<T>();
        if (target)
            Codec<T>::Read(*target, source, context);
    }
};

}  // namespace Platform
