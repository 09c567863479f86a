/// Small conveniences for files and nodes.
#pragma once

#include "engine/core/CExtension.h"

#include <filesystem>

namespace OrvelEngine::CUtils {

/// Does nothing when there is no such file. Throws `std::system_error`.
inline void DeleteFile(const std::filesystem::path& path) {
    if (std::filesystem::is_regular_file(path))
        std::filesystem::remove(path);
}

/// With the folders above it; does nothing when it is there. Throws `std::system_error`.
inline void CreateDirectory(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

inline void SetActive(Node& node, bool state) {
    CExtension::SetActiveObject(node, state);
}

}  // namespace OrvelEngine::CUtils
