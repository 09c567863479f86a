/// The realtime database as server discovery reads it: one value by its path. The game's services bind it.
#pragma once

#include "engine/Namespace.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvelEngine {

/// One read, which a routine can await. It is done when the value has come, the read has failed, or it took too long.
class CRealtimeDatabaseFetch {
public:
    bool IsDone() const { return done; }
    /// An answer came, with a non-empty text.
    bool IsSuccess() const { return success; }
    /// The value as JSON text.
    const std::string& Response() const { return response; }

    /// For the service. Only the first call counts.
    void Finish(bool succeeded, std::string answer = {});

private:
    std::string response;
    bool done = false;
    bool success = false;
};

class IRealtimeDatabase {
public:
    virtual ~IRealtimeDatabase() = default;
    /// The value under the root at `path`.
    virtual std::shared_ptr<CRealtimeDatabaseFetch> Fetch(std::vector<std::string> path) = 0;
};

}  // namespace OrvelEngine
