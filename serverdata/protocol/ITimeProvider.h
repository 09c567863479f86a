/// A clock that tells Unix seconds.
#pragma once

#include <cstdint>

namespace ServerData {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual int64_t GetTime() const = 0;
};

}  // namespace ServerData
