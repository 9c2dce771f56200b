// Every catalogue item on the cat, in every animation: a geometric check that each worn picture stays on
// the part it belongs to, and (with LUMIRO_CONTACT_SHEETS=DIR) contact sheets to look at, one row per
// item and one column per pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "cat_test_support.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/template/skins/combined_cat_skin.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/character/view/cat_figure.h"

namespace Lumiro::Character::testing {
namespace {

using Skins::SkinType;

struct Pose {
    const char* animation;
    float time;
    const char* layer = nullptr;  ///< Played over it on track 1 (the landing squash).
};

// The states a look must survive: standing, its idle breaks, running, take-off, the fall, the landing,
// dying, the podium's win, the gate glide and the wheels.
const Pose poses[] = {
    {"idle", 0.f},    {"idle_break", 0.9f}, {"idle_break_two", 0.9f}, {"run", 0.f},
    {"run", 0.2f},    {"jump", 0.05f},      {"jump", 0.5f},           {"idle", 0.f, "land"},
    {"death", 0.35f}, {"death", 0.9f},      {"win", 0.25f},           {"win", 0.6f},
    {"glide", 0.2f},  {"wheel_run", 0.1f},  {"wheel_run_back", 0.1f},
};

/// Puts the skeleton in the pose, from the setup pose, with no cross-fade.
void Strike(engine::SkeletonAnimation& skeleton, const Pose& pose) {
    skeleton.GetState().ClearTracks();
    skeleton.GetSkeleton().SetToSetupPose();
    skeleton.SetAnimation(pose.animation, true);
    if (pose.layer) skeleton.SetAnimation(pose.layer, false, 1);
    skeleton.Advance(pose.time > 0.f ? pose.time : 1e-4f);
}

struct Box {
    engine::Vec2 min{1e9f}, max{-1e9f};
    void Add(engine::Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    [[nodiscard]] float Area() const { return std::max(0.f, max.x - min.x) * std::max(0.f, max.y - min.y); }
    [[nodiscard]] Box Meet(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

/// Where a slot's current region attachment is, in skeleton space.
Box Where(const engine::Skeleton& skeleton, const engine::Slot& slot) {
    Box box;
    engine::Vec2 corners[4];
    slot.attachment->RegionCorners(corners);
    const engine::Bone& bone = skeleton.Bones()[static_cast<size_t>(slot.data->bone)];
    for (const auto& c : corners) box.Add(bone.LocalToSkeleton(c));
    return box;
}

std::string BoneOf(const engine::Skeleton& skeleton, const engine::Slot& slot) {
    return skeleton.Data().bones[static_cast<size_t>(slot.data->bone)].name;
}

struct CatOutfits : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    Skins::SkinDatabase catalogue = Skins::SkinDatabase::Load(SourceAsset("data/skins.json"));

    engine::SkeletonAnimation& NewCat(const std::string& name) {
        engine::Object& o = engine.GetWorld().ActiveScene().CreateObject(name);
        return AddCatSkeleton(o, {.skeleton = CatSkeleton(), .defaultMix = 0.f});
    }
};

TEST_F(CatOutfits, EveryWornPictureStaysOnItsPartInEveryPose) {
    const auto& data = *CatSkeleton();
    for (const auto& item : catalogue.GetAllSkins()) {
        if (item->SkinType == SkinType::Skin) continue;  // a whole look replaces the parts themselves
        const auto part = data.FindSkin(item->SkinName);
        ASSERT_TRUE(part) << item->SkinName;
        auto& skeleton = NewCat(item->SkinName);
        Skins::CombinedCatSkin look(&skeleton, *item);
        skeleton.ShowSkin(look.CombinedSkin());
        for (const Pose& pose : poses) {
            Strike(skeleton, pose);
            engine::Skeleton& posed = skeleton.GetSkeleton();
            const Box head = Where(posed, *posed.FindSlot("head"));
            const Box body = Where(posed, *posed.FindSlot("body"));
            for (const auto& entry : part->Entries()) {
                const engine::Slot& slot = posed.Slots()[static_cast<size_t>(entry.slot)];
                if (slot.attachment != entry.attachment) continue;  // not shown in this pose
                const std::string bone = BoneOf(posed, slot);
                SCOPED_TRACE(item->SkinName + " on " + slot.data->name + " in " + pose.animation + " at " +
                             std::to_string(pose.time));
                ASSERT_TRUE(bone == "head" || bone == "hat" || bone == "body")
                    << "worn on the " << bone << " bone, which the head and body do not carry";
                const Box worn = Where(posed, slot);
                const Box& anchor = bone == "body" ? body : head;
                // At least a fifth of the item lies over its part: close enough to look worn, whatever
                // the part does in this pose.
                EXPECT_GE(worn.Meet(anchor).Area(), 0.2f * worn.Area());
            }
        }
    }
}

/// A sheet of cats: one row a look, one column a pose, on a light wall, as LUMIRO_CONTACT_SHEETS/NAME.png.
void SaveSheet(const std::filesystem::path& folder, const std::string& name,
               const std::vector<std::vector<std::string>>& looks) {
    constexpr float cell = 1.5f;  // world units a cell
    constexpr int pixels = 120;   // a cell's pixels
    const int columns = static_cast<int>(std::size(poses));
    const int rows = static_cast<int>(looks.size());
    engine::gputest::GpuTestScene scene(columns * pixels, rows * pixels);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    scene.AddCamera(cell * static_cast<float>(rows),
                    {cell * static_cast<float>(columns) * 0.5f, -cell * static_cast<float>(rows) * 0.5f},
                    engine::Color{0.86f, 0.9f, 0.96f, 1.f});
    std::vector<std::pair<engine::SkeletonAnimation*, const Pose*>> cats;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            engine::Object& o = scene.GetScene().CreateObject("cat");
            o.SetPosition(
                engine::Vec2((static_cast<float>(c) + 0.5f) * cell, -(static_cast<float>(r) + 0.8f) * cell));
            auto& skeleton = AddCatSkeleton(o, {.skeleton = CatSkeleton(), .defaultMix = 0.f});
            const auto& parts = looks[static_cast<size_t>(r)];
            Skins::CombinedCatSkin look(&skeleton, parts[0], parts[1], parts[2], parts[3]);
            skeleton.ShowSkin(look.CombinedSkin());
            cats.emplace_back(&skeleton, &poses[c]);
        }
    scene.Frame(0.0);
    for (auto& [skeleton, pose] : cats) Strike(*skeleton, *pose);
    scene.GetRenderer().Render();
    engine::SavePng(scene.GetRenderer().ReadPixels(), (folder / (name + ".png")).string());
}

TEST_F(CatOutfits, ContactSheets) {
    const char* dir = std::getenv("LUMIRO_CONTACT_SHEETS");
    if (!dir || !*dir) GTEST_SKIP() << "set LUMIRO_CONTACT_SHEETS=DIR to draw the sheets";
    const std::filesystem::path folder(dir);
    std::filesystem::create_directories(folder);
    const std::string fox = Skins::CombinedCatSkin::DefaultSkin, noHat = Skins::CombinedCatSkin::DefaultHat,
                      noFace = Skins::CombinedCatSkin::DefaultFace,
                      noBody = Skins::CombinedCatSkin::DefaultBody;
    auto sheetOf = [&](SkinType type) {
        std::vector<std::vector<std::string>> looks;
        for (const auto& item : catalogue.GetSkinsByType(type)) {
            std::vector<std::string> look{fox, noHat, noFace, noBody};
            look[type == SkinType::Skin   ? 0
                 : type == SkinType::Hat  ? 1
                 : type == SkinType::Face ? 2
                                          : 3] = item->SkinName;
            looks.push_back(look);
        }
        return looks;
    };
    SaveSheet(folder, "skins", sheetOf(SkinType::Skin));
    SaveSheet(folder, "hats", sheetOf(SkinType::Hat));
    SaveSheet(folder, "faces", sheetOf(SkinType::Face));
    SaveSheet(folder, "body", sheetOf(SkinType::Body));

    // Random full outfits, the same every run: each kind shuffled, so every item turns up.
    std::mt19937 random(7);
    std::vector<std::vector<std::string>> shuffled;
    for (auto type : {SkinType::Skin, SkinType::Hat, SkinType::Face, SkinType::Body}) {
        std::vector<std::string> names;
        for (const auto& item : catalogue.GetSkinsByType(type)) names.push_back(item->SkinName);
        std::shuffle(names.begin(), names.end(), random);
        shuffled.push_back(std::move(names));
    }
    std::vector<std::vector<std::string>> outfits;
    for (size_t i = 0; i < 8; ++i) {
        std::vector<std::string> outfit;
        for (const auto& names : shuffled) outfit.push_back(names[i % names.size()]);
        outfits.push_back(std::move(outfit));
    }
    SaveSheet(folder, "outfits", outfits);
}

}  // namespace
}  // namespace Lumiro::Character::testing
