/*
 * Drives an immortal cat through the gallery with simulated input until the level reports its
 * finish, and checks that no errors were recorded on the way.
 */
#include <cmath>

#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/objects/finger/finger.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;

/// The gallery: one of every object in a row, outside the level pack.
class GalleryTest : public ObjectsRig {
public:
    GalleryTest() {
        mapFile = "gallery.tmx";
        folder = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels";
        guideMap = "fixtures/guide.tmx";
        levelId = "gallery";
    }
};

TEST_F(GalleryTest, EveryObjectBuildsAndAnImmortalCatRunsAndJumpsAcrossToTheFinish) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    // The route is blind and avoids nothing, so a death would send the cat back.
    Cat().GetDeath()->SetImmortal(true);
    auto* handler = engine->GetWorld().ActiveScene().FindFirst<LevelManagement::LevelStatesHandler>();
    ASSERT_NE(handler, nullptr);
    // The route: run right and hop every 0.7 s.
    input.force = 1.f;
    float furthest = 0.f;
    bool finished = false;
    for (int i = 0; i < 60 * 60 && !finished; ++i) {
        // Of every 42 frames jump is held for 20 and released for 22; the release makes the next
        // hold a new press. The loop gives up after 3600 frames.
        input.jump = (i % 42) < 20;
        Frame();
        furthest = std::max(furthest, CatPosition().x);
        finished = handler->IsLevelFinished();
    }
    EXPECT_TRUE(finished) << "furthest " << furthest << " at " << CatPosition().x << ", " << CatPosition().y;
    EXPECT_TRUE(errors.empty()) << FirstError();
}

}  // namespace
}  // namespace Lumiro::Objects::testing
