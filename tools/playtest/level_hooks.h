#pragma once

#include "hooks.h"

namespace playtest {

/// The level's fields of the state line: the level's id, the cat's place in units, its deaths in this
/// level scene, whether the level is finished, the player's place and run time (seconds) at the finish and
/// the rivals' count.
void ConnectLevelHooks(app::Game& game, PlaytestHooks& hooks);

}  // namespace playtest
