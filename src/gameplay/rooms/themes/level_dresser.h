#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/themes/level_dressing.h"

namespace Lumiro {

class RoomThemeLibrary;

/// Dresses the level it sits on (its object is the level's root) in the theme of its settings, once,
/// at its first frame: by then the level switch has built the walls. Takes the themes from the
/// injected RoomThemeLibrary; without one the level keeps its plain look. The scene's MainCamera, when
/// there is one, clears to the theme's sky, and the rooms draw none.
class LevelDresser final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string theme = "Laboratory";  ///< A theme's name, as the catalogue writes it.
        LevelDressingSettings dressing;
    };

    LevelDresser() = default;
    explicit LevelDresser(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void Construct(const RoomThemeLibrary* themes) { library = themes; }

    /// Dresses now (again, if it was); nothing without a library.
    void Dress();
    [[nodiscard]] bool IsDressed() const { return dressed; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// A seed for a level's props that stays the same for the same id on every machine.
    [[nodiscard]] static std::uint64_t SeedOf(std::string_view levelId);

protected:
    void OnStart() override;

private:
    Settings settings;
    const RoomThemeLibrary* library = nullptr;
    bool dressed = false;
};

}  // namespace Lumiro
