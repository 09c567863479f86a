/*
 * Appends each record to a file as one line of JSON, under a lock, opening the file anew each time
 * and first setting it aside when the line would pass the cap.
 */
#include "platform/services/EventLog.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <fstream>

namespace Platform {

EventLog::EventLog(std::filesystem::path file, uintmax_t capBytes)
    : path(file.is_absolute() ? std::move(file) : DataFolder::Current().Path() / file), capBytes(capBytes) {}

void EventLog::Write(const Value& record) {
    const std::string line = WriteJson(record) + "\n";
    const std::lock_guard lock(mutex);
    try {
        // The error is not looked at here: without the folder, the steps below fail and the
        // warning reports it.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        const uintmax_t size = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
        // With a cap of 100 bytes, a file of 90 still takes a line of 10 but is set aside for one
        // of 11.
        if (size > 0 && size + line.size() > capBytes) {
            std::filesystem::path old = path;
            old += ".old";
            std::filesystem::rename(path, old);
        }
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        if (!out)
            throw std::runtime_error("the write failed");
    } catch (const std::exception& failure) {
        Log::Warning("{0} could not be written: {1}", path.filename().string(), failure.what());
    }
}

}  // namespace Platform
