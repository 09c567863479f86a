/// The small files that a program keeps for itself: settings, keys, records of what is under way.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Files {

/// The most that such a file may hold. Theirs hold a few kilobytes; one far larger is damaged, and reading it whole
/// would only hold the start up or exhaust the memory.
inline constexpr size_t recordLimit = size_t{16} << 20;

/// As `Read`, and throws `std::system_error` (`EFBIG`, whose text names the path and says that the file is too large)
/// for one that holds more than `recordLimit` bytes.
std::optional<std::string> ReadRecord(const std::filesystem::path& path);

}  // namespace Platform::Files
