#pragma once

#include "hooks.h"

namespace playtest {

/// `route N`: plays stored route N (from 1) of the level being played, read from the routes file
/// beside its map, through the game's input override; done once the cat has finished the level.
void ConnectRouteHooks(app::Game& game, PlaytestHooks& hooks);

}  // namespace playtest
