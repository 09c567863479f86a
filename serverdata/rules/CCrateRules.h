/// What client and server both know of crate openings.
#pragma once

namespace ServerData {

struct CCrateRules {
    /// A crate kind's count of openings until a legendary vehicle is certain, when it starts and after each legendary.
    static constexpr int SpinsToGuaranteedLegendary = 10;
};

}  // namespace ServerData
