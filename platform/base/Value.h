/// A tree of plain data: what JSON, content files and bundles hold before a field list gives it a type.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Data that does not have the form its reader needs.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& problem, uint32_t origin = 0) : runtime_error(problem), origin(origin) {}

    /// The `Value::origin` of the offending value, or 0.
    uint32_t origin;
};

class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    /// Members keep the order in which they were written.
    using Map = std::vector<Member>;
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> Bool>
    Value(Bool flag) : Value() {
        data = flag;
    }
    Value(int number);
    Value(int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(List items);
    Value(Map members);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    // Each of these throws a `DataError` when the value is of another kind.
    bool AsBool() const;
    /// Also accepts a real number without a fraction.
    int64_t AsInteger() const;
    /// Also accepts an integer.
    double AsReal() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    /// A map's member, or null when there is none or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A map's member, which must be there.
    const Value& At(std::string_view key) const;
    /// A map's member, added when it is absent. A null value first becomes a map.
    Value& operator[](std::string_view key);

    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Numbers compare by amount, and the order of a map's members does not count.
    bool operator==(const Value& other) const;

    /// Where the value was written, in a code that only its parser knows; 0 when nobody does.
    uint32_t origin = 0;

private:
    template <class T>
    const T& Expect(Kind kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> data;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace Platform
