/// What decoding a payload gave: the message, or why there is none.
#pragma once

#include "serverdata/protocol/CAnyHit.h"

namespace ServerData {

struct SHitWrapper {
    /// Logs "{0} stacktrace for {1}" with the result's name and `text` when `log` is set.
    static SHitWrapper Failed(EErrorState error, std::string_view text, bool log);

    EErrorState error = EErrorState::None;
    std::shared_ptr<CAnyHit> hit;
};

}  // namespace ServerData
