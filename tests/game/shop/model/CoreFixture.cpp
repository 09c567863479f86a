// The core player-data fixture, built into this test program too.
#include "tests/game/core/model/CPlayerDataFixture.cpp"
#include "tests/game/core/model/CTestGameServer.cpp"
