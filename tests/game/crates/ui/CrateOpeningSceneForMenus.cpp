// The hand-made crate scene of the turntable's tests, which the menus' tests drive as well.
#include "tests/game/crates/scene/CrateOpeningScene.cpp"  // NOLINT(bugprone-suspicious-include)
