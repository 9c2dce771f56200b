#pragma once

#include <string>

/// The kit's per-game settings: the game's id (from the build's settings) and the ad placement names
/// the game passes. `init` is the kit's only start: the app calls it once, before the first scene.
struct VantorelConfig {
    static constexpr const char* INT_FINISH_LEVEL = "int_finish_level";
    static constexpr const char* INT_GET_BATTLE_PASS_REWARD = "int_get_battle_pass_reward";
    static constexpr const char* REW_LEVEL_REWARD_MULTIPLIER = "rew_level_reward_multiplier";
    static constexpr const char* REW_UNLOCK_SKIN = "rew_unlock_skin";
    static constexpr const char* REW_OPEN_BATTLE_PASS_LEVEL_INSTANT = "rew_open_battle_pass_level_instant";
    static constexpr const char* REW_SHOP_REWARD = "rew_shop_reward";

    /// The publisher's id of this game (26 letters and digits); empty without a live kit.
    [[nodiscard]] static std::string gameId();
    /// Starts the kit (Vantorel::Init).
    static void init();
};
