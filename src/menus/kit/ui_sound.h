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
/// Names in use: "button", "panel_open", "podium_land", "reward_card", "reward_count", "xp_tick",
/// "level_up", "unlock", "countdown", "countdown_go", "coin".
void PlayUiSound(engine::Engine& engine, std::string_view name);

}  // namespace Lumiro::UI::Kit
