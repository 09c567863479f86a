/*
 * Reads, writes, copies and remaps objects through tables that give each field a name, an offset
 * and a set of type functions. `Read` matches the keys of a map to fields and lets each field's
 * type do the conversion; the scalar and enum codecs below are such conversions. A strict context
 * refuses unknown keys and missing required fields, while a lenient one ignores them.
 */
#include "platform/base/Codec.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

// Drops constness so that one helper serves both reading and writing. Callers that were given a
// const object must only read through the result.
void* AddressOf(const Field& field, const void* object) {
    return const_cast<char*>(static_cast<const char*>(object)) + field.offset;
}

// Fails rather than wraps: 300 does not fit a `uint8_t`, nor -1 any unsigned type.
template <std::integral Integer>
Integer ReadInteger(const Value& source) {
    const int64_t number = source.AsInteger();
    if (!std::in_range<Integer>(number))
        source.Fail(fmt::format("{} is out of range", number));
    return static_cast<Integer>(number);
}

/// The double that prints as the float does, so that 0.1f is written "0.1" and not "0.10000000149".
double Widen(float number) {
    const double shortest = ParseNumber<double>(fmt::format("{}", number)).value_or(number);
    // The short form is used only if it converts back to the very same float; otherwise, as for
    // NaN, the plain widening is returned.
    return static_cast<float>(shortest) == number ? shortest : number;
}

}  // namespace

const Field* FieldTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found != fields.end() ? &*found : nullptr;
}

// Checked once here, so that noting a field's index during a read stays within the capacity.
FieldsRead::FieldsRead(const FieldTable& table, const void* object) : table(&table), object(object) {
    if (table.Fields().size() > capacity)
        throw std::logic_error(fmt::format("{} has more fields than a read can note", table.typeName));
}

// Fields without a key keep the value they had. `given`, if not null, notes which fields had one,
// and does so before the value is converted.
void FieldTable::Read(void* object, const Value& source, ReadContext& context, FieldsRead* given) const {
    const Field* likely = fields.data();  // keys mostly come in the order of the fields
    for (const auto& [key, value] : source.AsMap()) {
        const Field* field = Match(key, likely, context.strict);
        if (!field) {
            if (context.strict)
                value.Fail(fmt::format("{} has no field '{}'", typeName, key));
            continue;
        }
        // May now point one past the last field, which `Match` checks before it looks.
        likely = field + 1;
        if (given)
            given->Add(static_cast<size_t>(field - fields.data()));
        try {
            field->type->read(AddressOf(*field, object), value, context);
        } catch (const DataError& error) {
            // Each level puts its field's name in front, so a fault in `b` within `a` reads "a: b:
            // ...". The innermost known origin is kept, as it is the most exact.
            throw DataError(fmt::format("{}: {}", field->name, error.what()),
                            error.origin ? error.origin : value.origin);
        }
    }
    if (context.strict)
        CheckRequired(source);
}

// Writes every field in table order, whatever its value. That is also the order in which `Read`
// finds keys without a search.
Value FieldTable::Write(const void* object) const {
    Value::Map members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        if (!field.type->write)
            throw std::logic_error(fmt::format("{}.{} is of a type that cannot be written", typeName, field.name));
        members.push_back({std::string(field.name), field.type->write(AddressOf(field, object))});
    }
    return members;
}

void FieldTable::Copy(void* object, const void* source) const {
    for (const Field& field : fields)
        field.type->copy(AddressOf(field, object), AddressOf(field, source));
}

// Types without a `remap` function are skipped.
void FieldTable::Remap(void* object, const Remapper& remapper) const {
    for (const Field& field : fields)
        if (field.type->remap)
            field.type->remap(AddressOf(field, object), remapper);
}

// `names` is a comma-separated list in the same order as `addresses` and `types`. Offsets are
// measured from one sample object and then hold for every object of that type.
void FieldTable::Append(std::string_view names, const void* object, std::initializer_list<const void*> addresses,
                        std::initializer_list<const FieldType*> types) {
    const std::vector<std::string_view> split = Split(names, ",");
    for (size_t i = 0; i < types.size(); ++i) {
        const ptrdiff_t offset = static_cast<const char*>(addresses.begin()[i]) - static_cast<const char*>(object);
        fields.push_back({Trim(split[i]), offset, types.begin()[i]});
    }
}

// Tries the expected field first, then an exact search. Only a lenient read goes on to ignore
// case, so an exact name always beats one that differs in case.
const Field* FieldTable::Match(std::string_view key, const Field* likely, bool strict) const {
    if (likely != fields.data() + fields.size() && likely->name == key)
        return likely;
    if (const Field* exact = Find(key); exact || strict)
        return exact;
    const auto found = std::ranges::find_if(fields, [&](const Field& f) { return EqualsIgnoringCase(f.name, key); });
    return found != fields.end() ? &*found : nullptr;
}

void FieldTable::CheckRequired(const Value& source) const {
    for (const Field& field : fields) {
        // A required field that is present but null counts as missing.
        const Value* value = field.type->required ? source.Find(field.name) : nullptr;
        if (field.type->required && (!value || value->IsNull()))
            source.Fail(fmt::format("{}.{} must be set", typeName, field.name));
    }
}

template <class T>
void ScalarCodec<T>::Read(T& target, const Value& source, ReadContext& context) {
    // A lenient read takes null as an empty text, but for no other scalar here.
    if constexpr (std::same_as<T, Value>)
        target = source;
    else if constexpr (std::same_as<T, std::string>)
        target = source.IsNull() && !context.strict ? std::string() : source.AsText();
    else if constexpr (std::same_as<T, bool>)
        target = source.AsBool();
    else if constexpr (std::floating_point<T>)
        target = static_cast<T>(source.AsReal());
    else
        target = ReadInteger<T>(source);
}

template <class T>
Value ScalarCodec<T>::Write(const T& source) {
    // `bool` is an integral type in C++, so it is excluded by name to be stored as a truth value
    // and not as a number.
    if constexpr (std::same_as<T, float>)
        return Widen(source);
    else if constexpr (std::integral<T> && !std::same_as<T, bool>)
        return int64_t{source};
    else
        return source;
}

// The templates are defined only in this source file, so each scalar type in use needs its
// instantiation here, or it will not link.
template struct ScalarCodec<bool>;
template struct ScalarCodec<uint8_t>;
template struct ScalarCodec<int16_t>;
template struct ScalarCodec<uint16_t>;
template struct ScalarCodec<int32_t>;
template struct ScalarCodec<uint32_t>;
template struct ScalarCodec<int64_t>;
template struct ScalarCodec<float>;
template struct ScalarCodec<double>;
template struct ScalarCodec<std::string>;
template struct ScalarCodec<Value>;

// A name must be a member of the enum, while a number need only fit in 32 bits.
int32_t ReadEnum(const EnumInfo& info, const Value& source) {
    if (!source.IsText())
        return ReadInteger<int32_t>(source);
    const std::optional<int32_t> value = info.Parse(source.AsText());
    if (!value)
        source.Fail(fmt::format("{} has no member '{}'", info.Name(), source.AsText()));
    return *value;
}

// A lenient read takes null as an empty list. The span owns nothing, so `source` must outlive its
// use.
std::span<const Value> ItemsOf(const Value& source, const ReadContext& context) {
    if (source.IsNull() && !context.strict)
        return {};
    return source.AsList();
}

}  // namespace Platform
