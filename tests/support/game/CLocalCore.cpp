/*
 * Builds the core managers on a local game's snapshot in two passes, first connecting them and
 * then initializing them, because progress and currencies each refer to the other.
 */
#include "tests/support/game/CLocalCore.h"

namespace Brinmoor::Testing {

CLocalCore::CLocalCore(CLocalGame& game) : hits(game.Hits()), playerData(game.Snapshot()) {
    progress.Construct(hits, currencies, modifiedData, nullptr, &peers, nullptr, nullptr);
    currencies.Construct(hits, modifiedData, progress, &peers, &peers);
    profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
    customFlags.Construct(hits);
    messages.Construct(hits, modifiedData);
    toRequest.Construct(hits, peers, nullptr);
    // No delta sections yet: Wire constructs the handler again with the feature's own.
    modifiedData.Construct(currencies, toRequest, {});
    progress.Initialize();
    currencies.Initialize();
    profile.Initialize();
    customFlags.Initialize();
    messages.Initialize();
}

}  // namespace Brinmoor::Testing
