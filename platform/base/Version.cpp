#include "platform/base/Version.h"

namespace Platform {

std::string_view GameVersion() {
    return BRINMOOR_VERSION;
}

}  // namespace Platform
