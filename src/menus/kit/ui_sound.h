#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace Lumiro::UI::Kit {

/// The interface's sounds by name: "audio/ui/<name>.ogg" (or .wav) under the assets, played once on
/// the Sounds group. A sound whose file is not there plays nothing and logs nothing, so screens work
/// before their sounds are made.
///
/// Names in use: "panel_open" (the reward panel opens), "podium_land" (a cat lands on its place),
/// "reward_card" (a card's flip bounces), "reward_count" (a multiplied card counts up), "xp_tick" (the
/// experience bar grows by 3), "level_up", "unlock" (the next level's lock opens), "countdown" (each
/// second before the start), "countdown_go" (START!), "coin" (a picked-up coin reaches the counter).
void PlayUiSound(engine::Engine& engine, std::string_view name);

}  // namespace Lumiro::UI::Kit
