/*
 * Loads the content that levels share in the constructor, then hands a world template functions
 * that build objects from it. Several of those functions capture this object and read its settings
 * when an object is built, not when the template is registered. The object therefore has to stay
 * at one address and outlive the world.
 */
#include "app/level_content.h"

#include "app/cat_sounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_json.h"
#include "foundation/template/skins/skeleton_data_asset.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/graffiti/graffiti.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/level_templates.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/rivals/replay/skeleton_rival_figure.h"
#include "gameplay/rooms/themes/room_theme_library.h"

namespace app {

using namespace Lumiro;

LevelContent::LevelContent(const std::filesystem::path& assets) : levelsFolder(assets / "levels") {
    // Filled once here and later passed to RegisterPack together with the pack, so a new map type
    // has to be registered before templates are.
    LevelManagement::RegisterStandardMapTypes(registry);
    LevelManagement::RegisterLevelMapTypes(registry);
    Objects::RegisterObjectMapTypes(registry);
    pack = LevelManagement::LevelsPackLoader(levelsFolder).Load(assets / "data" / "levels.json");

    // Read before the skin database and the view callbacks are set up, because the database's
    // skeleton asset is made from it and both the player's and the rivals' figures use these same
    // settings.
    figure.skeleton =
        engine::LoadSkeletonData((assets / "data" / "skeletons" / "cat.skeleton.json").string());
    // Built as a mutable object so that the skeleton can be attached, then moved into a pointer to
    // const; after that nobody can change it through Skins().
    auto database =
        std::make_shared<Skins::SkinDatabase>(Skins::SkinDatabase::Load(assets / "data" / "skins.json"));
    database->SkeletonDataAsset = std::make_shared<const Skins::SkeletonDataAsset>(figure.skeleton);
    skins = std::move(database);
    graffiti = std::make_shared<Graffiti::GraffitiDatabase>(
        Graffiti::GraffitiDatabase::Load(assets / "data" / "graffiti.json"));
    themes = std::make_shared<RoomThemeLibrary>(LoadRoomThemes(assets / "data"));

    character.body.jumpVFXTemplate = "JumpDust";
    character.buildView = [this](engine::Object& root) -> Character::ICharacterView* {
        return &Character::BuildCharacterView(root, figure);
    };
    rival.view = Bots::CatRivalViewSettings();
    rival.addFigure = [this](engine::Object& root) { Bots::AddSkeletonRivalFigure(root, figure); };
}

LevelContent::~LevelContent() = default;

void LevelContent::RegisterTemplates(engine::World& world) const {
    // A default CharacterEssentials is made just to read its template name, which keeps the
    // registered name equal to that default.
    world.RegisterTemplate(Character::CharacterEssentials{}.characterTemplate, [this](engine::Object& root) {
        Character::BuildCharacter(root, character);
        root.Add<CatSounds>();
    });
    // The puff kicked up at the cat's feet as it jumps.
    world.RegisterTemplate(character.body.jumpVFXTemplate, [](engine::Object& root) {
        // Starts from the shared dust look and overrides some of its fields; a field not set here
        // keeps the value Dust() gave it.
        Objects::Effects::BurstLook look = Objects::Effects::Dust();
        look.count = 10;
        look.size = 0.26f;
        look.speedMin = 0.6f;
        look.speedMax = 1.6f;
        look.lifetime = 0.45f;
        look.spread = 80.f;
        look.radius = 0.2f;
        Objects::Effects::MakeBurst(root, look);
    });
    // Captures this rather than a copy of the rival settings, and so depends on the same lifetime
    // as the character's template.
    world.RegisterTemplate(Bots::RivalTemplate::Name, [this](engine::Object& root) { rival.Build(root); });
    // A tag sprayed on the wall behind the cat, over the room's back wall.
    world.RegisterTemplate("Graffiti", [](engine::Object& root) {
        engine::Object& art = root.CreateChild("Art");
        art.Add<engine::SpriteRenderer>();
        root.Add<Graffiti::Graffiti>();
    });
    LevelManagement::LevelTemplates::RegisterPack(world, *pack, registry, levelsFolder);
}

}  // namespace app
