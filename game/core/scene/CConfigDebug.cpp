/*
 * Reads the pop-up switch from the config asset; without an asset the answer is false.
 */
#include "game/core/scene/CConfigDebug.h"

#include "platform/scene/AssetType.h"

namespace Brinmoor {

bool CConfigDebug::PopupsSuppressed() {
    const std::shared_ptr<CConfigDebug> config = Instance();
    return config && config->DontShowPopups;
}

DEFINE_ASSET(CConfigDebug)

}  // namespace Brinmoor
