#include "hooks.h"

#include "app/game.h"

namespace playtest {

void ConnectHooks(app::Game& /*game*/, PlaytestHooks& /*hooks*/) {
    // The engine alone has no text, no UI and no level: every hook stays empty for now.
}

}  // namespace playtest
