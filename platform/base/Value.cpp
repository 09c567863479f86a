/*
 * Holds one of seven kinds of data in a variant, whose index is also the value's kind. The typed
 * readers go through Expect, which hands out a reference to the held data or fails with both kinds
 * named. Failures pass through Fail, which attaches the value's origin so that the source can be
 * located. Maps are plain vectors, searched from the front.
 */
#include "platform/base/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Indexed by Kind and by the variant's index alike, so the names, the enumeration and the
// variant's alternatives must keep the same order.
constexpr const char* kindNames[] = {"nothing", "true or false", "a whole number", "a number",
                                     "a text",  "a list",        "a map"};

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(int number) : data(int64_t{number}) {}
Value::Value(int64_t number) : data(number) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Map members) : data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Expect(Kind kind) const {
    if (const T* held = std::get_if<T>(&data))
        return *held;
    Fail(fmt::format("expected {}, found {}", kindNames[static_cast<size_t>(kind)], kindNames[data.index()]));
}

bool Value::AsBool() const {
    return Expect<bool>(Kind::Bool);
}

int64_t Value::AsInteger() const {
    const double* real = std::get_if<double>(&data);
    // The bound keeps the cast within int64_t, and NaN and infinity fail it. So 3.0 reads as 3,
    // while 3.5 falls through to Expect and is reported as "a number".
    if (real && std::abs(*real) < 0x1p63 && *real == std::trunc(*real))
        return static_cast<int64_t>(*real);
    return Expect<int64_t>(Kind::Integer);
}

double Value::AsReal() const {
    const int64_t* integer = std::get_if<int64_t>(&data);
    return integer ? static_cast<double>(*integer) : Expect<double>(Kind::Real);
}

const std::string& Value::AsText() const {
    return Expect<std::string>(Kind::Text);
}

const Value::List& Value::AsList() const {
    return Expect<List>(Kind::List);
}

Value::List& Value::AsList() {
    // Casting const away is sound here, since this overload runs only on a value that is not
    // const.
    return const_cast<List&>(std::as_const(*this).AsList());
}

const Value::Map& Value::AsMap() const {
    return Expect<Map>(Kind::Map);
}

Value::Map& Value::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Value* Value::Find(std::string_view key) const {
    if (const Map* members = std::get_if<Map>(&data))
        for (const Member& member : *members)
            if (member.key == key)
                return &member.value;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found)
        Fail(fmt::format("'{}' is missing", key));
    return *found;
}

Value& Value::operator[](std::string_view key) {
    if (IsNull())
        data = Map();
    Value* found = Find(key);
    // On a value that is neither null nor a map, Find gives null and AsMap then throws. Adding a
    // member can move the others, so references from earlier calls may not outlast it.
    return found ? *found : AsMap().emplace_back(Member{std::string(key), {}}).value;
}

void Value::Fail(const std::string& problem) const {
    throw DataError(problem, origin);
}

bool Value::operator==(const Value& other) const {
    // Only the two number kinds may differ and still be equal: the integer 2 equals the real 2.0.
    if (GetKind() != other.GetKind())
        return IsNumber() && other.IsNumber() && AsReal() == other.AsReal();

    switch (GetKind()) {
    case Kind::Null: return true;
    case Kind::Bool: return AsBool() == other.AsBool();
    case Kind::Integer: return AsInteger() == other.AsInteger();
    case Kind::Real: return AsReal() == other.AsReal();
    case Kind::Text: return AsText() == other.AsText();
    case Kind::List: return AsList() == other.AsList();
    case Kind::Map: break;
    }
    // Members are matched by key, and equal sizes rule out extra ones on the other side.
    return AsMap().size() == other.AsMap().size() && std::ranges::all_of(AsMap(), [&](const Member& member) {
               const Value* theirs = other.Find(member.key);
               return theirs && *theirs == member.value;
           });
}

}  // namespace Platform
