/// The game's typefaces, read from the system's font files once for all tests, with the fallbacks of the game's own
/// font descriptions.
#pragma once

#include "platform/text/Font.h"

namespace Testing {

struct SystemFonts {
    static const SystemFonts& Get();

    std::shared_ptr<Platform::Font> emoji, noto, black, bold;
};

}  // namespace Testing
