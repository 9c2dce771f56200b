#pragma once

#include <filesystem>
#include <memory>

#include "engine/skeleton/skeleton_data.h"
#include "gameplay/character/character_template.h"
#include "gameplay/character/view/cat_figure.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/rivals/replay/rival_template.h"

namespace engine {
class World;
}
namespace Lumiro::LevelManagement {
class LevelsPack;
}
namespace Lumiro::Skins {
class SkinDatabase;
}
namespace Lumiro::Graffiti {
class GraffitiDatabase;
}
namespace Lumiro {
class RoomThemeLibrary;
}

namespace app {

/// What every level scene of the run shares, read once at start: the map types, the level catalogue
/// with every map (loaded and checked now, so a bad map stops the game at once with its name), the
/// cat's skeleton, the skin and graffiti catalogues, the themes, and the templates of the player's cat,
/// the rivals and the graffiti tags.
class LevelContent {
public:
    /// Reads assets/data/levels.json, the maps of assets/levels, the cat's skeleton and skins.json
    /// under `assets`. Throws (naming the file and the fix) when any of them is refused.
    explicit LevelContent(const std::filesystem::path& assets);
    ~LevelContent();
    LevelContent(const LevelContent&) = delete;
    LevelContent& operator=(const LevelContent&) = delete;

    /// Registers the cat's template ("Character"), the rivals' (Bots::RivalTemplate::Name), the graffiti
    /// tag's ("Graffiti") and one template a level with `world`, which must not outlive this.
    void RegisterTemplates(engine::World& world) const;

    [[nodiscard]] const std::shared_ptr<Lumiro::LevelManagement::LevelsPack>& Pack() const { return pack; }
    [[nodiscard]] const std::shared_ptr<const Lumiro::Skins::SkinDatabase>& Skins() const { return skins; }
    [[nodiscard]] const std::shared_ptr<Lumiro::Graffiti::GraffitiDatabase>& Graffiti() const {
        return graffiti;
    }
    [[nodiscard]] const engine::SkeletonDataRef& CatSkeleton() const { return figure.skeleton; }
    /// The levels' looks (assets/data/themes.json and parallax.json).
    [[nodiscard]] Lumiro::RoomThemeLibrary& Themes() const { return *themes; }

private:
    Lumiro::LevelManagement::MapTypeRegistry registry;
    std::filesystem::path levelsFolder;
    std::shared_ptr<Lumiro::LevelManagement::LevelsPack> pack;
    std::shared_ptr<const Lumiro::Skins::SkinDatabase> skins;
    std::shared_ptr<Lumiro::Graffiti::GraffitiDatabase> graffiti;
    std::shared_ptr<Lumiro::RoomThemeLibrary> themes;
    Lumiro::Character::CatFigureSettings figure;
    Lumiro::Character::CharacterSettings character;
    Lumiro::Bots::RivalTemplate rival;
};

}  // namespace app
