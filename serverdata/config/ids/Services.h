/// The platforms that the game runs on, the services that a player can sign in with, and the stores that they pay in.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EPlatform, None = 0, Android = 1, IOs = 2, Standalone = 3);

ENUM(ELoginService, DeviceId = 0, GooglePlay = 1, AppleLogin = 2, AuthToken = 3, FaceBook = 4);

ENUM(EStoreId, None = 0, GooglePlayStore = 1, iTunes = 2, Editor = 3);
// clang-format on

}  // namespace ServerData
