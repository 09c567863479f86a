#include "platform/base/Enum.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration, bool isFlags) : name(name), isFlags(isFlags) {
    int64_t next = 0;
    for (const std::string_view member : Split(declaration, ",")) {
        if (Trim(member).empty())
            continue;
        const size_t equals = member.find('=');
        const std::optional<int32_t> value =
            equals == member.npos ? static_cast<int32_t>(next) : ParseUnion(member.substr(equals + 1));
        if (!value)
            throw std::logic_error(fmt::format("{}: cannot work out the value of '{}'", name, Trim(member)));
        members.push_back({Trim(member.substr(0, equals)), *value});
        next = int64_t{*value} + 1;
    }
    byValue = members;
    std::ranges::stable_sort(byValue, {}, &Member::value);
}

const EnumInfo::Member* EnumInfo::Find(int32_t value) const {
    const auto found = std::ranges::lower_bound(byValue, value, {}, &Member::value);
    return found != byValue.end() && found->value == value ? &*found : nullptr;
}

std::string EnumInfo::ToString(int32_t value) const {
    if (const Member* member = Find(value))
        return std::string(member->name);

    std::string names;
    int32_t rest = value;
    for (auto member = byValue.rbegin(); isFlags && member != byValue.rend(); ++member) {
        if (member->value > 0 && (rest & member->value) == member->value) {
            rest &= ~member->value;
            names = names.empty() ? std::string(member->name) : fmt::format("{}, {}", member->name, names);
        }
    }
    return rest == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<int32_t> EnumInfo::Parse(std::string_view text) const {
    return isFlags ? ParseUnion(text) : ParseTerm(text);
}

std::optional<int32_t> EnumInfo::ParseUnion(std::string_view text) const {
    int32_t bits = 0;
    for (const std::string_view term : Split(text, ",|")) {
        const std::optional<int32_t> value = ParseTerm(term);
        if (!value)
            return std::nullopt;
        bits |= *value;
    }
    return bits;
}

std::optional<int32_t> EnumInfo::ParseTerm(std::string_view text) const {
    text = Trim(text);
    if (const std::optional<int32_t> number = ParseNumber<int32_t>(text))
        return number;
    const auto member = std::ranges::find(members, text, &Member::name);
    return member != members.end() ? std::optional(member->value) : std::nullopt;
}

}  // namespace Platform
