/// The engine library uses the platform's names unqualified.
#pragma once

namespace Platform {}

namespace OrvelEngine {
using namespace Platform;
}
