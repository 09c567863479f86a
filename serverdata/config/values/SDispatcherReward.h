/// A dispatcher who is given to the player for a time.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/values/DebugText.h"

namespace ServerData {

struct SDispatcherReward {
    EDispatcher Id{};
    int DurationInSeconds = 0;
    FIELDS(Id, DurationInSeconds)

    std::string ToString() const;
    bool operator==(const SDispatcherReward&) const = default;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SDispatcherReward> : ServerData::DebugText {};
