#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../level/level_scene_rig.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/character/rooms/level_rooms.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::Objects::testing {

inline const std::filesystem::path FixtureFolder =
    std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels/fixtures";

using LevelManagement::level_testing::HeldInput;

/// A level scene as the game composes it, on a simulated clock, playing one fixture map of
/// assets/levels/fixtures with the objects' map types: the real cat, the real checkpoint loader, the
/// real room tracker and the scene's pools. The cat takes HeldInput. Set `mapFile` in the test's
/// constructor.
struct ObjectsRig : LevelManagement::level_testing::LevelSceneRig {
    std::string mapFile;
    std::filesystem::path folder = FixtureFolder;
    std::string guideMap = "guide.tmx";
    std::string levelId = "objects";  ///< The map's levelId.

    ObjectPoolProvider* pools = nullptr;

    ObjectsRig() { countdown = 0.2f; }

    void SetUp() override {
        LevelSceneRig::SetUp();
        Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
    }

    /// Loads the level scene and runs until the countdown is over.
    void LoadLevel() {
        LevelSceneRig::LoadLevel();
        Run(countdown + 0.1);
    }

    [[nodiscard]] engine::Object& CatObject() const { return Cat().GetObject(); }
    [[nodiscard]] engine::Vec2 CatVelocity() const { return Movement().CharacterRigidbody2D()->Velocity(); }
    /// Puts the living cat at `at`, still.
    void PlaceCat(engine::Vec2 at) { Movement().SpawnAndResetAtPosition(at); }
    /// Counts the cat's deaths from now on.
    int* CountDeaths() {
        auto counter = std::make_shared<int>(0);
        deathCounters.push_back(counter);
        Cat().GetDeath()->Died.Connect([counter](engine::Object&) { ++*counter; });
        return counter.get();
    }
    /// The object built for the map object of that name.
    [[nodiscard]] engine::Object& Named(const std::string& name) const {
        auto* level = CurrentLevel();
        if (!level) throw std::logic_error("no level");
        engine::Object* found = nullptr;
        level->GetObject().ForEachInTree([&](engine::Object& o) {
            if (!found && o.Name() == name) found = &o;
        });
        if (!found) throw std::logic_error("no object named " + name);
        return *found;
    }
    [[nodiscard]] bool Has(const std::string& name) const {
        try {
            (void)Named(name);
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }
    template <class T>
    [[nodiscard]] T& Part(const std::string& name) const {
        T* t = Named(name).GetInChildren<T>(true);
        if (!t) throw std::logic_error(name + " has no such component");
        return *t;
    }
    [[nodiscard]] std::string FirstError() const { return errors.empty() ? std::string() : errors.front(); }

protected:
    [[nodiscard]] std::filesystem::path MapFolder() const override { return folder; }
    [[nodiscard]] std::shared_ptr<LevelManagement::LevelsPack> LoadPack(
        const std::filesystem::path& maps) override {
        const std::string catalogue =
            R"({ "chapterName": "Objects", "themes": [ { "theme": "Laboratory", "name": "Lab" } ],
          "guideLevel": { "id": "guide", "name": "Guide", "map": ")" +
            guideMap + R"(" },
          "levels": [ { "id": ")" +
            levelId + R"(", "name": "Objects", "map": ")" + mapFile + R"(" } ] })";
        return LevelManagement::LevelsPackLoader(maps).Parse(catalogue, "objects.json");
    }
    void RegisterMapTypes(LevelManagement::MapTypeRegistry& types) override { RegisterObjectMapTypes(types); }
    void AddSystems(engine::Object& systems, engine::SceneContext& sceneContext) override {
        auto& objectPools = systems.Add<ObjectPoolProvider>();
        sceneContext.AddInstaller(
            [&objectPools](engine::Container& c) { c.Bind<ObjectPoolProvider>().FromInstance(objectPools); });
    }
    void FindParts(engine::Scene& s) override { pools = s.FindFirst<ObjectPoolProvider>(); }

private:
    std::vector<std::shared_ptr<int>> deathCounters;
};

}  // namespace Lumiro::Objects::testing
