#pragma once

#include <string_view>

namespace engine {
class Preferences;
}

namespace Corvel {

/// The tutorial-progress flags, kept in the device's preference store apart from the save file. A flag
/// is set when its key exists, whatever its value; setting it stores 1 and writes the store at once.
///
/// The application owns one PlayerPrefsStorage over its preference store; the static calls go to the
/// newest live one (as the engine's Log does), so a test can make its own and drop it. Without one,
/// every flag reads as unset and setting one logs an error.
class PlayerPrefsStorage {
public:
    static constexpr const char* GUIDE_LEVEL_COMPLETE = "GuideLevelComplete";
    static constexpr const char* GUIDE_COMPLETE = "MainMenuGuideComplete";
    static constexpr const char* PLAYER_FINISHED_FIRST_LEVEL = "PlayerFinishedFirstLevel";

    /// `preferences` must outlive this object. Becomes the current flag store.
    explicit PlayerPrefsStorage(engine::Preferences& preferences);
    ~PlayerPrefsStorage();
    PlayerPrefsStorage(const PlayerPrefsStorage&) = delete;
    PlayerPrefsStorage& operator=(const PlayerPrefsStorage&) = delete;

    /// The guided first level was finished or skipped.
    static bool IsGuideLevelComplete() { return Has(GUIDE_LEVEL_COMPLETE); }
    /// The main-menu tutorial was finished or skipped.
    static bool IsGuideComplete() { return Has(GUIDE_COMPLETE); }
    /// A regular level was finished once (or the guide skipped).
    static bool IsPlayerFinishedFirstLevel() { return Has(PLAYER_FINISHED_FIRST_LEVEL); }
    static void SetGuideLevelComplete() { Set(GUIDE_LEVEL_COMPLETE); }
    static void SetGuideComplete() { Set(GUIDE_COMPLETE); }
    static void SetPlayerFinishedFirstLevel() { Set(PLAYER_FINISHED_FIRST_LEVEL); }

    /// The current store's preferences, or nullptr.
    static engine::Preferences* CurrentPreferences();

private:
    static bool Has(std::string_view key);
    static void Set(std::string_view key);

    engine::Preferences& preferences;
    PlayerPrefsStorage* previous = nullptr;
};

}  // namespace Corvel
