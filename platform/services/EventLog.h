/// A file of JSON lines in the data folder, where the desktop keeps what a phone's services would send away:
/// analytics, attribution, crash reports and the adverts' settings. It never grows past its cap: when a line would pass
/// it, the file starts again and the previous one is kept beside it as "NAME.old".
#pragma once

#include "platform/base/Value.h"

#include <filesystem>
#include <mutex>
#include <string_view>

namespace Platform {

class EventLog {
public:
    static constexpr uintmax_t defaultCapBytes = 4 << 20;

    /// `file` is relative to the current data folder unless it is absolute.
    explicit EventLog(std::filesystem::path file, uintmax_t capBytes = defaultCapBytes);

    /// Any thread. A failure to write is logged as a warning, never thrown: a report must not end the game.
    void Write(const Value& record);

    const std::filesystem::path& Path() const { return path; }

private:
    std::mutex mutex;
    std::filesystem::path path;
    uintmax_t capBytes;
};

}  // namespace Platform
