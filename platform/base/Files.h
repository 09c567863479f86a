/// Whole files. For where the game keeps its own, see DataFolder.h.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {

inline constexpr std::filesystem::perms ordinary{0644};
/// For secrets.
inline constexpr std::filesystem::perms ownerOnly{0600};

/// Empty when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step: whatever happens, it holds either all of the old bytes or all of the new. Makes the
/// folders that are missing. Throws `std::system_error`.
void Write(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms mode = ordinary);
/// The same for a file that must not be replaced: false, writing nothing, when there is one already, which is how two
/// programs that make the same file at the same moment agree on one. Throws `std::system_error`.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms mode = ordinary);

}  // namespace Platform::Files
