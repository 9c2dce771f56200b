/*
 * Turns requested view states into skeleton animations and skins. OnCreate resolves the skeleton,
 * looks up one animation per state, sets the blend times and builds the normal and death skins.
 * Each request, whether from SetState or SetCharacterViewData, is stored and ends in
 * OnAnimationChanged, which switches skin, base track and landing squash together. Requests and
 * skins given before OnCreate are remembered and applied there.
 */
#include "gameplay/character/view/character_view.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/combined_cat_skin.h"

namespace Lumiro::Character {
namespace {

bool IsGrounded(ViewState state) {
    return state == ViewState::Idle || state == ViewState::Run || state == ViewState::WheelRunningForward ||
           state == ViewState::WheelRunningBackward;
}

// Decides when the squash plays: Jump to Run is a landing, while Jump to Win or Idle to Run is
// not.
bool LandsFrom(ViewState from, ViewState to) {
    return (from == ViewState::Jump || from == ViewState::HorizontalTransition) && IsGrounded(to);
}

}  // namespace

void CharacterView::Inject(engine::Resolver& resolver) {
    userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

const AnimationInfo& CharacterView::InfoOf(ViewState state) const {
    return AnimationOf(settings, state);
}

void CharacterView::OnCreate() {
    skeletonAnimation = settings.skeletonAnimation
                            ? settings.skeletonAnimation
                            : GetObject().GetInChildren<engine::SkeletonAnimation>(true);
    if (!skeletonAnimation)
        throw std::logic_error(fmt::format("{} has no skeleton to show the cat", GetObject().Name()));
    const engine::SkeletonData& data = skeletonAnimation->Data();
    // The state's numeric value is the index into stateAnimations, so the enum has to run from 0
    // to ViewStateCount - 1 without gaps. Checking all of them here makes a misspelt name fail at
    // creation rather than when the state is first shown.
    for (int s = 0; s < ViewStateCount; ++s) {
        const AnimationInfo& info = InfoOf(static_cast<ViewState>(s));
        stateAnimations[static_cast<size_t>(s)] = data.FindAnimation(info.AnimationName);
        if (!stateAnimations[static_cast<size_t>(s)])
            throw std::invalid_argument(fmt::format("info: There is no animation with name: {} in object: {}",
                                                    info.AnimationName, GetObject().Name()));
    }
    // Into the jump and the death the cat snaps; everything else blends by the skeleton's default.
    engine::AnimationStateData& mixes = skeletonAnimation->GetState().Data();
    // Mix times belong to a pair of animations, so the short one has to be set from every
    // animation in the data to each of the two targets.
    for (const auto& from : data.animations)
        for (ViewState to : {ViewState::Jump, ViewState::Death})
            mixes.SetMix(from->name, InfoOf(to).AnimationName, settings.quickMix);

    // A look given through SetPlayerSkin before creation wins over the equipped items. With
    // neither, playerSkin keeps its empty parts and CombinedSkinOf uses the defaults.
    if (!playerSkinSet && userRepository && userRepository->HasData()) {
        const auto equipped = userRepository->PlayerEquippedItems().GetPlayerSkinParts();
        playerSkin = CatSkinParts{equipped.skin, equipped.hat, equipped.face, equipped.body};
    }
    defaultSkin = CombinedSkinOf(playerSkin);
    deathSkin = engine::ConstructSkin(data, "death-skin", settings.deathSkinParts);
    // Through the death skin and back, so that the player's look is on the skeleton from the start.
    isDeathSkin = false;
    // SwitchSkin(false) alone would return early, because isDeathSkin is already false.
    SwitchSkin(true);
    SwitchSkin(false);
    // A state asked for before the skeleton was known (the state machine starts first) shows now.
    if (requested) OnAnimationChanged();
}

void CharacterView::SetPlayerSkin(const CatSkinParts& parts) {
    playerSkin = parts;
    playerSkinSet = true;
    // Before OnCreate there is no skeleton to build a skin for; the stored parts are used there.
    if (!skeletonAnimation) return;
    defaultSkin = CombinedSkinOf(playerSkin);
    // While the death skin is on, the rebuilt look waits in defaultSkin until SwitchSkin(false)
    // shows it.
    if (!isDeathSkin) skeletonAnimation->ShowSkin(defaultSkin);
}

engine::SkinRef CharacterView::CombinedSkinOf(const CatSkinParts& parts) const {
    auto given = [](const std::string& name) {
        return name.empty() ? std::nullopt : std::optional<std::string>(name);
    };
    return Skins::CombinedCatSkin(skeletonAnimation, given(parts.skin), given(parts.hat), given(parts.face),
                                  given(parts.body))
        .CombinedSkin();
}

void CharacterView::SwitchSkin(bool death) {
    if (death == isDeathSkin || !skeletonAnimation) return;
    isDeathSkin = death;
    skeletonAnimation->ShowSkin(death ? deathSkin : defaultSkin);
}

bool CharacterView::IsMixing() const {
    return currentTrack && currentTrack->MixingFrom() != nullptr;
}

bool CharacterView::HasAnimation(std::string_view name) const {
    return skeletonAnimation && skeletonAnimation->HasAnimation(name);
}

void CharacterView::SetState(ViewState state) {
    // The stamp is in microseconds since the clock's epoch.
    const auto now = GetTime().UtcNow().time_since_epoch();
    SetCharacterViewData({state, std::chrono::duration_cast<std::chrono::microseconds>(now).count()});
}

void CharacterView::SetCharacterViewData(CharacterViewData data) {
    characterViewData = data;
    requested = true;
    OnAnimationChanged();
}

void CharacterView::OnAnimationChanged() {
    // Before OnCreate has run the request stays in characterViewData, and OnCreate replays the
    // latest one.
    if (!skeletonAnimation || !stateAnimations[0]) return;
    const ViewState wanted = characterViewData.viewState;
    const auto& animation = stateAnimations[static_cast<size_t>(wanted)];
    currentAnimationInfo = InfoOf(wanted);
    // Compares animations, not states, so repeating a state does not restart its track.
    // currentAnimationInfo has already changed by now, but the skin, the play speed and
    // currentState stay as they were.
    if (currentTrack && &currentTrack->GetAnimation() == animation.get()) return;
    SwitchSkin(currentAnimationInfo.DeathSkin);
    // The old state and track are read before both are overwritten below, since the landing test
    // needs them.
    const ViewState previous = currentState;
    const bool hadTrack = currentTrack != nullptr;
    currentState = wanted;
    engine::AnimationState& state = skeletonAnimation->GetState();
    currentTrack = state.SetAnimation(0, animation, currentAnimationInfo.Loop);
    // This scales the whole animation state, so the squash on track 1 runs at the new state's
    // speed too.
    state.timeScale = currentAnimationInfo.PlaytimeMultiplayer;
    // Without an earlier track there was no fall to land from, so the first state shown never
    // squashes.
    if (hadTrack && LandsFrom(previous, wanted) && HasAnimation(settings.landAnimation)) {
        state.SetAnimation(1, settings.landAnimation, false);
        // Queued behind the squash so that track 1 lets go of the pose once it ends, leaving the
        // base animation on track 0. Changing between grounded states, such as Idle to Run, takes
        // neither branch and lets a running squash finish.
        state.AddEmptyAnimation(1, 0.f, 0.f);
    } else if (!IsGrounded(wanted)) {
        state.ClearTrack(1);  // a squash still playing would flatten the stretch of a jump
    }
}

}  // namespace Lumiro::Character
