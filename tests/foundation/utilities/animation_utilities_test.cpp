/*
 * Checks two groups of animation helpers against a real engine world: one switches bool parameters
 * of an animator and looks up clip lengths, the other merges skeleton skins by name. Each test
 * adds its component to the fixture's object. Parameter changes can be read back at once, but a
 * state change needs a Frame.
 */
#include <gtest/gtest.h>

#include "engine/animator/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/kit/kit_fixture.h"
#include "foundation/template/cat_skeleton_fixture.h"
#include "foundation/utilities/animation/animator_help_utility.h"
#include "foundation/utilities/animation/spine_skin_constructor.h"

namespace Lumiro::Utilites {
namespace {

// `cat` can be created in the member initializer because the base fixture, which holds the world,
// is constructed first.
struct AnimationUtilities : Brindle::testing_support::EngineFixture {
    engine::Object& cat = world.ActiveScene().CreateObject("Cat");
    AnimationUtilities() { engine.GetLog().SetEchoLevel(engine::LogKind::Exception); }
};

TEST_F(AnimationUtilities, BoolHelpersDriveTheAnimatorAndClipLengthsAreFoundByExactName) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // State and clip names differ in case on purpose: the length lookup below goes by the clip's
    // name.
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("idle", 1.f, true))
        .AddState("Jump", std::make_shared<engine::AnimationClip>("jump", 0.4f));
    controller->AddParameter("isJumping", engine::AnimatorParameterType::Bool);
    controller->AddTransition({"Idle", "Jump", {{"isJumping", engine::ConditionMode::If}}});
    auto& animator = cat.Add<engine::Animator>(controller);
    Frame();

    EXPECT_FALSE(AnimatorHelpUtility::IsBoolAnimActive("isJumping", animator));
    AnimatorHelpUtility::EnableBoolAnimation("isJumping", animator);
    // Enabling twice must leave the parameter on; a helper that toggled would switch it off.
    AnimatorHelpUtility::EnableBoolAnimation("isJumping", animator);
    EXPECT_TRUE(AnimatorHelpUtility::IsBoolAnimActive("isJumping", animator));
    Frame();
    EXPECT_TRUE(animator.IsInState("Jump"));
    AnimatorHelpUtility::DisableBoolAnimation("isJumping", animator);
    EXPECT_FALSE(AnimatorHelpUtility::IsBoolAnimActive("isJumping", animator));

    EXPECT_FLOAT_EQ(AnimatorHelpUtility::GetAnimationDuration(animator, "jump"), 0.4f);
    // "Jump" names a state but no clip, so the length is 0.
    EXPECT_EQ(AnimatorHelpUtility::GetAnimationDuration(animator, "Jump"), 0.f);
}

TEST_F(AnimationUtilities, SkinsAreMergedFromTheKnownPartsOnly) {
    auto& skeleton = cat.Add<engine::SkeletonAnimation>(Skins::testing_support::CatSkeleton());
    const std::vector<std::string> parts{"Skins/Skins_Fox", "Hat/Unknown", "Hat/Cap"};
    engine::SkinRef look = SpineSkinConstructor::ConstructSkin(skeleton, "preview", parts);
    EXPECT_EQ(look->Name(), "preview");
    // Attachments are looked up by slot index and name, so the slot is found first.
    int hat = skeleton.Data().FindSlot("hat");
    EXPECT_EQ(look->GetAttachment(hat, "hat")->picture, "hats/cap");
    // The fox and the cap give one attachment each, and the unknown hat is skipped.
    EXPECT_EQ(look->Size(), 2u);
    EXPECT_EQ(skeleton.GetSkeleton().GetSkin(), nullptr);  // not shown by itself

    EXPECT_EQ(SpineSkinConstructor::ConstructSkin(skeleton, "one", std::string("Hat/Crown"))->Size(), 1u);
    // An unknown name still gives a usable skin: named as asked, empty and not null.
    engine::SkinRef none = SpineSkinConstructor::ConstructSkin(skeleton, "none", std::string("Tail/Long"));
    EXPECT_EQ(none->Name(), "none");
    EXPECT_TRUE(none->Empty());
}

}  // namespace
}  // namespace Lumiro::Utilites
