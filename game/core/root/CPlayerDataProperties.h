/// The consistency check over the whole player data: it walks every value cell reachable from the root, in the order
/// in which each part declares them, and reports the first whose local copy (the client's prediction) and server copy
/// disagree. The server client runs it whenever nothing is queued or in flight. Nothing is repaired.
#pragma once

#include <string_view>

namespace Brinmoor {

class CPlayerData;

class CPlayerDataProperties {
public:
    /// True when every cell is consistent. Otherwise, with `logErrors`, one error line for the innermost cell that is
    /// not, and one for each counted collection on the way whose count is wrong too. `debug` writes a line per cell.
    static bool ValidateObject(const CPlayerData& targetObject, bool debug, bool logErrors);
};

}  // namespace Brinmoor
