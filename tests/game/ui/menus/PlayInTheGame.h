/// Plays journey text in the real game against its own server, for the tests of menus in the started game.
#pragma once

#include "platform/base/Math.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Journey.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace Brinmoor::Testing {

/// `text` as the driver would play it at `size`; with BRINMOOR_SHOTS set, its `shot NAME` steps save
/// NAME-WxH.png there, else they are left out.
inline bool PlayIn(Tools::Driver& driver, std::string text, Platform::Int2 size) {
    const char* const shots = std::getenv("BRINMOOR_SHOTS");
    std::string journey;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("shot ")) {
            if (!shots)
                continue;
            line = fmt::format("shot {}/{}-{}x{}.png", shots, line.substr(5), size.x, size.y);
        }
        journey += line + "\n";
    }
    return driver.Play(Tools::ReadJourney(journey));
}

}  // namespace Brinmoor::Testing
