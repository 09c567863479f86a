/*
 * Connects progress, currencies and the request manager over a local game's snapshot, leaving the
 * modified data handler unconstructed until Wire is called.
 */
#include "tests/support/game/CLocalCoreManagers.h"

namespace Brinmoor::Testing {

CLocalCoreManagers::CLocalCoreManagers(CLocalGame& game) : hits(game.Hits()), playerData(game.Snapshot()) {
    progress.Construct(hits, currencies, modifiedData, nullptr, &peers, nullptr, nullptr);
    currencies.Construct(hits, modifiedData, progress, &peers, &peers);
    toRequest.Construct(hits, peers, nullptr);
}

}  // namespace Brinmoor::Testing
