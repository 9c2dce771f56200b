#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/skeleton/animation_state.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/rivals/profiles/cat_skin_parts.h"
#include "gameplay/rivals/view_types.h"

namespace engine {
class SkeletonAnimation;
}
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::Character {

/// Shows the cat: plays the animation of each view state on the cat's skeleton, in the player's own
/// look (the equipped parts combined into one skin) or, while a state asks for it, the death skin.
///
/// A state whose animation already plays changes nothing (CurrentState keeps its old value), so two
/// states may share one animation. Coming down from a jump or a glide it layers a short squash on
/// track 1. Lives on the character's root; the skeleton is usually on a child that the flipper
/// mirrors. Needs its skeleton by OnCreate, where it checks every state's animation (a missing one
/// throws std::invalid_argument naming it and the object) and builds both skins.
class CharacterView final : public engine::Component, public engine::Injectable, public ICharacterView {
public:
    struct Settings {
        std::vector<std::string> deathSkinParts{"Dead_Fox"};  ///< Combined into "death-skin".
        AnimationInfo idleAnimation{"idle", false, 1.f, true};
        AnimationInfo runAnimation{"run", false, 1.f, true};
        AnimationInfo jumpAnimation{"jump", false, 1.f, false};
        AnimationInfo deathAnimation{"death", true, 1.f, false};
        AnimationInfo winAnimation{"win", false, 1.f, true};
        AnimationInfo horizontalTransitionAnimation{"glide", false, 1.f, true};
        AnimationInfo wheelRunningForward{"wheel_run", false, 1.f, true};
        AnimationInfo wheelRunningBackward{"wheel_run_back", false, 1.f, true};
        /// Layered once on track 1 when the cat lands; empty or unknown: none.
        std::string landAnimation = "land";
        /// Seconds of cross-fade into the jump and the death, which should snap (others use the
        /// skeleton's default mix).
        float quickMix = 0.04f;
        /// The skeleton it plays; null: the first one on this object or below it.
        engine::SkeletonAnimation* skeletonAnimation = nullptr;
    };

    CharacterView() = default;
    explicit CharacterView(Settings settings) : settings(std::move(settings)) {}

    /// Takes the user repository when there is one: the equipped parts are the player's look.
    void Inject(engine::Resolver& resolver) override;

    /// Requests a state, stamped now, and shows it.
    void SetState(ViewState state) override;
    [[nodiscard]] ViewState CurrentState() const override { return currentState; }
    [[nodiscard]] bool HasCurrentTrack() const override { return currentTrack != nullptr; }
    [[nodiscard]] bool IsMixing() const override;
    [[nodiscard]] CharacterViewData GetCharacterViewData() const override { return characterViewData; }
    /// Requests the given data (its stamp kept) and shows it, as SetState does.
    void SetCharacterViewData(CharacterViewData data);

    [[nodiscard]] bool HasAnimation(std::string_view name) const;
    [[nodiscard]] const engine::TrackEntryRef& CurrentTrack() const { return currentTrack; }
    [[nodiscard]] engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation; }
    [[nodiscard]] const AnimationInfo& CurrentAnimationInfo() const { return currentAnimationInfo; }
    [[nodiscard]] const AnimationInfo& InfoOf(ViewState state) const;

    /// The look worn when not dead. Without a repository it is the default parts until set here; after
    /// OnCreate it is shown at once unless the death skin is on.
    void SetPlayerSkin(const CatSkinParts& parts);
    [[nodiscard]] const CatSkinParts& PlayerSkin() const { return playerSkin; }
    [[nodiscard]] const engine::SkinRef& DefaultSkin() const { return defaultSkin; }
    [[nodiscard]] const engine::SkinRef& DeathSkin() const { return deathSkin; }
    [[nodiscard]] bool IsDeathSkin() const { return isDeathSkin; }

    Settings settings;

protected:
    void OnCreate() override;

private:
    void OnAnimationChanged();
    void SwitchSkin(bool death);
    /// The player's look on this skeleton; an empty part takes its default.
    [[nodiscard]] engine::SkinRef CombinedSkinOf(const CatSkinParts& parts) const;

    Corvel::Repository::UserRepository* userRepository = nullptr;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::array<std::shared_ptr<const engine::Animation>, ViewStateCount> stateAnimations{};
    CharacterViewData characterViewData;
    AnimationInfo currentAnimationInfo;
    CatSkinParts playerSkin;
    bool playerSkinSet = false;
    bool requested = false;  ///< A state was asked for (maybe before OnCreate).
    bool isDeathSkin = false;
    engine::SkinRef deathSkin, defaultSkin;
    engine::TrackEntryRef currentTrack;
    ViewState currentState = ViewState::Idle;
};

}  // namespace Lumiro::Character
