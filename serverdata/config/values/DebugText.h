/// Lets fmt print a record as its `ToString()`:
///
///     template <>
///     struct fmt::formatter<ServerData::SCurrency> : ServerData::DebugText {};
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace ServerData {

struct DebugText : fmt::formatter<std::string_view> {
    template <class Record>
    auto format(const Record& record, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(record.ToString(), context);
    }
};

}  // namespace ServerData
