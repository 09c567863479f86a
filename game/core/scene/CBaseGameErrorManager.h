/// Turns a server result code, or a named condition such as a ban or a short disk, into the matching dialog, and
/// decides what its button does: restart the game, try again, quit, or nothing.
#pragma once

namespace Brinmoor {

class CBaseGame;

class CBaseGameErrorManager {
public:
    explicit CBaseGameErrorManager(CBaseGame& game) : game(&game) {}

private:
    CBaseGame* game;
};

}  // namespace Brinmoor
