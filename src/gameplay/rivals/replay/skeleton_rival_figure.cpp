/*
 * Carries out a rival's animation, skin and opacity requests on a skeleton, and keeps a nickname
 * label floating over it. Skeleton requests go through Find and have no effect when it finds none.
 * The figure joins a list in the world's slot on creation and leaves it on destruction; whoever
 * reads that list can take the resting boxes and set lift targets. Each late update then glides
 * the lift and places the label.
 */
#include "gameplay/rivals/replay/skeleton_rival_figure.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "gameplay/rivals/replay/nickname_stack.h"

namespace Lumiro::Bots {

void SkeletonRivalFigure::OnCreate() {
    GetWorld().Slot<NicknameStack::Figures>().list.push_back(this);
    if (!skeleton) skeleton = GetObject().GetInChildren<engine::SkeletonAnimation>(true);
}

// Looks again on each call while no skeleton is stored, so one added after OnCreate is still
// found.
engine::SkeletonAnimation* SkeletonRivalFigure::Find() const {
    return skeleton ? skeleton : GetObject().GetInChildren<engine::SkeletonAnimation>(true);
}

bool SkeletonRivalFigure::HasAnimation(std::string_view name) const {
    auto* s = Find();
    return s && s->HasAnimation(name);
}

std::string SkeletonRivalFigure::CurrentAnimation() const {
    auto* s = Find();
    if (!s) return {};
    auto track = s->GetState().GetCurrent(0);
    return track ? track->GetAnimation().name : std::string();
}

void SkeletonRivalFigure::PlayAnimation(std::string_view name, bool loop, float timeScale) {
    auto* s = Find();
    if (!s) return;
    // Read before SetAnimation replaces what track 0 plays; the landing test below depends on it.
    const std::string previous = CurrentAnimation();
    engine::AnimationState& state = s->GetState();
    state.SetAnimation(0, name, loop);
    state.timeScale = timeScale;
    const bool airborne = name == "jump" || name == "glide";
    // Going from "jump" to a running clip layers the squash on track 1 over the new animation.
    // Going from "jump" to "glide" does not, as the rival is still in the air, and "death" and
    // "win" play without it.
    if ((previous == "jump" || previous == "glide") && !airborne && name != "death" && name != "win" &&
        s->HasAnimation(landAnimation)) {
        state.SetAnimation(1, landAnimation, false);
        // The empty animation queued behind the squash releases track 1, so its last pose does not
        // stay over the main track.
        state.AddEmptyAnimation(1, 0.f, 0.f);
    } else if (airborne) {
        // A new take-off cuts short a squash that is still playing.
        state.ClearTrack(1);
    }
}

void SkeletonRivalFigure::ShowSkin(std::string_view skinName, std::span<const std::string> parts) {
    auto* s = Find();
    if (!s) return;
    s->ShowSkin(engine::ConstructSkin(s->Data(), std::string(skinName), parts));
}

// The value is stored even with no label or skeleton yet; a label made later starts with it.
void SkeletonRivalFigure::SetOpacity(float value) {
    opacity = value;
    if (auto* label = nicknameLabel.Get()) label->SetAlpha(opacity);
    auto* s = Find();
    if (!s) return;
    s->GetSkeleton().color.a = opacity;
    s->Pose();
}

// The first non-empty name builds the canvas and later names reuse it. An empty name builds
// nothing, but it does blank an existing label.
void SkeletonRivalFigure::SetNickname(std::string_view value) {
    nickname = value;
    if (!nicknameLabel && !nickname.empty()) {
        engine::UiBuilder ui(GetObject().GetScene());
        engine::CanvasSettings world;
        world.mode = engine::CanvasMode::World;
        world.sortingLayer = "Default";
        world.sortingOrder = 15;  // over the rivals, under the player's cat
        auto& canvas = ui.Canvas(GetObject().Name() + " nickname", world);
        // At this scale the 320 by 60 canvas covers 3.2 by 0.6 world units.
        canvas.GetObject().SetLocalScale(0.01f);  // one canvas unit is one art unit
        canvas.Rect().SetSizeDelta({320.f, 60.f});
        auto& label = canvas.Label(nickname, "Nickname")
                          .Anchor(engine::Anchor::Center)
                          .Size(320.f, 60.f)
                          .FontSize(nicknameSize)
                          .TextColor(engine::Color::White)
                          .Outline(engine::Color::Hex(0x2a1b3dff), 3.f);
        nicknameCanvas = canvas.GetObject();
        nicknameLabel = label.Get<engine::Label>();
        nicknameLabel->SetAlpha(opacity);
        // Places the canvas at once, so the label is over its rival before the next late update.
        FollowRival();
    }
    if (auto* label = nicknameLabel.Get()) {
        label->SetText(nickname);
        // Label sizes are in canvas units, hence the 0.01. The fallback below gives a name of 10
        // single-byte characters at size 22 a width of 1.21 world units.
        nicknameWidth = label->PreferredSize().x * 0.01f;
        // Without a font to measure (a test's silent text), a fair guess.
        if (nicknameWidth <= 0.f)
            nicknameWidth = static_cast<float>(nickname.size()) * nicknameSize * 0.55f * 0.01f;
    }
}

// Leaves the current lift out, so stacking worked out from these boxes is not disturbed by labels
// that are still gliding. At size 22 the box is 0.275 high.
std::optional<engine::Rect> SkeletonRivalFigure::NicknameRestingBox() const {
    if (!nicknameLabel) return std::nullopt;
    const engine::Vec2 at = GetObject().Position2() + nicknameOffset;
    // The text's height is about its size; a little air around it keeps stacked names apart.
    const engine::Vec2 size{nicknameWidth + 0.12f, nicknameSize * 0.01f * 1.25f};
    return engine::Rect::FromCenter(at, size);
}

void SkeletonRivalFigure::FollowRival() {
    if (auto* canvas = nicknameCanvas.Get()) {
        const engine::Vec2 at = GetObject().Position2() + nicknameOffset + engine::Vec2(0.f, nicknameLift);
        canvas->SetPosition(engine::Vec3(at, GetObject().Position().z));
    }
}

// Unscaled time keeps labels gliding when game time is slowed or stopped. At 60 frames a second
// and speed 6 a step is 0.1, so a lift of 0.3 takes about three frames; the clamp lands on the
// target without passing it.
void SkeletonRivalFigure::OnLateUpdate() {
    const float step = nicknameLiftSpeed * GetTime().unscaledDeltaTime;
    nicknameLift += std::clamp(nicknameLiftTarget - nicknameLift, -step, step);
    FollowRival();
}

// The list holds raw pointers, so the figure must leave it before it is gone. The canvas is a
// separate object and has to be destroyed explicitly.
void SkeletonRivalFigure::OnDestroy() {
    std::erase(GetWorld().Slot<NicknameStack::Figures>().list, this);
    if (auto* canvas = nicknameCanvas.Get()) canvas->Destroy();
}

// Copies from default-constructed cat settings, so changes made to a particular cat's settings do
// not reach the rivals.
BotView::Settings CatRivalViewSettings() {
    BotView::Settings settings;
    const Character::CharacterView::Settings cat;
    settings.deathSkinParts = cat.deathSkinParts;
    settings.idleAnimation = cat.idleAnimation;
    settings.runAnimation = cat.runAnimation;
    settings.jumpAnimation = cat.jumpAnimation;
    settings.deathAnimation = cat.deathAnimation;
    settings.winAnimation = cat.winAnimation;
    settings.horizontalTransitionAnimation = cat.horizontalTransitionAnimation;
    settings.wheelRunningForward = cat.wheelRunningForward;
    settings.wheelRunningBackward = cat.wheelRunningBackward;
    return settings;
}

void AddSkeletonRivalFigure(engine::Object& root, const Character::CatFigureSettings& figure) {
    Character::CatFigureSettings behind = figure;
    // An order of 5 becomes -5; the caller's settings stay unchanged because a copy is edited.
    behind.orderInLayer = figure.orderInLayer - 10;
    auto& skeleton = Character::AddCatSkeleton(root, behind);
    root.Add<SkeletonRivalFigure>(&skeleton);
}

}  // namespace Lumiro::Bots
