/// What client and server share uses the engine's and the platform's names unqualified.
#pragma once

#include "engine/Namespace.h"

namespace ServerData {
using namespace OrvelEngine;
}
