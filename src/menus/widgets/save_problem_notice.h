#pragma once

#include <string>
#include <system_error>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/storage/io_result.h"

namespace engine {
class World;
}

namespace Lumiro::UI {

namespace Kit {
class Toast;
}

/// Tells the player, over every screen, that their progress is not being saved (the disk is full, the
/// data folder is read-only) while the game plays on; the save on the disk stays as it was. Said at
/// the first failed save, again at most every `repeatSeconds` while saves keep failing, and afresh
/// after a save has gone through. The message never takes a tap.
class SaveProblemNotice final : public engine::Component {
public:
    struct Settings {
        float repeatSeconds = 60.f;  ///< Real seconds between two reminders.
        float holdSeconds = 4.f;     ///< How long the message stays before it fades.
    };

    /// Builds the notice on a canvas of its own above every other and keeps it across scenes.
    static SaveProblemNotice& Create(engine::World& world, Settings settings);
    static SaveProblemNotice& Create(engine::World& world) { return Create(world, Settings()); }

    /// The outcome of a save of the player's data or preferences.
    void Report(const engine::IoResult<>& written);

    /// What the player reads for the reason of a failed save.
    [[nodiscard]] static std::string MessageFor(std::error_code reason);

    [[nodiscard]] int TimesShown() const { return timesShown; }

private:
    Settings settings;
    engine::Handle<Kit::Toast> toast;
    bool failing = false;
    double shownAt = 0.0;
    int timesShown = 0;
};

}  // namespace Lumiro::UI
