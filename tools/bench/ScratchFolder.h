/// A data folder of a benchmark's own, removed at the end.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace Tools {

struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / fmt::format("brinmoor-bench-{}", std::random_device()())) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace Tools
