/*
 * Plays the experience screen from a snapshot of level and experience. Initialize stores the
 * numbers and draws the starting state, so it has to run before Show, which starts Opening.
 * Opening brings the parts in and ends by launching AnimateExperienceProgress as a second routine,
 * which runs Fill, LevelUpAnimation and UnlockAnimation in turn until the gain is spent or
 * MaxLevel is reached. They share previousPlayerLevel, the level on show, which moves up by one
 * for each filled bar. Both buttons end in Leave, which sets the runtime flags and loads the menu
 * scene.
 */
#include "menus/level_end/level_progress_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/repository/experience_calculator.h"
#include "foundation/template/repository/profile_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_template.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "menus/kit/ui_sound.h"
#include "menus/level_end/reward_card.h"

namespace Lumiro::UI {

using engine::Ease;
using Lumirow::ExperienceCalculator;

namespace {
const char* DifficultyName(LevelManagement::LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelManagement::LevelDifficulty::Easy:
            return "EASY";
        case LevelManagement::LevelDifficulty::Medium:
            return "MEDIUM";
        case LevelManagement::LevelDifficulty::Hard:
            return "HARD";
        case LevelManagement::LevelDifficulty::Impossible:
            return "IMPOSSIBLE";
    }
    // Reached by a value outside the four cases; the difficulty label then goes blank.
    return "";
}

/// The glow behind the bar while it fills: shown turning, or hidden.
void Glow(engine::Object* glow, bool on) {
    if (!glow) return;
    if (on)
        RewardCard::Restart(glow, true);
    else
        glow->SetActive(false);
}
}  // namespace

// Uses the defaults of Settings: two seconds for a bar, and half a second each way for the badge
// at 1.5 times its size.
LevelProgressView::LevelProgressView(Parts parts, Links links)
    : LevelProgressView(std::move(parts), std::move(links), Settings{}) {}

LevelProgressView::LevelProgressView(Parts parts, Links links, Settings settings)
    : parts(std::move(parts)), links(std::move(links)), settings(std::move(settings)) {}

// Fills just the links that are still empty, so a service handed to the constructor wins over the
// container's. Either may stay null, and the code that uses them tests for that. The menu scene
// and its service are not looked up here and have to come in through the links.
void LevelProgressView::Inject(engine::Resolver& resolver) {
    if (!links.globalLevelsData)
        links.globalLevelsData = resolver.TryGet<LevelManagement::GlobalLevelsData>();
    if (!links.userRepository) links.userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

// The pulse loops without end, so it is ended here in case the screen goes away in the middle of a
// fill.
void LevelProgressView::OnDestroy() {
    pulse.Kill();
}

void LevelProgressView::SetActive(bool active) {
    GetObject().SetActive(active);
}

// Both numbers are cut to whole ones, not rounded: 149.9 of 200 reads "149/200".
void LevelProgressView::ShowExperience(float shown, float required) {
    if (parts.playerXPText)
        parts.playerXPText->SetText(
            fmt::format("{}/{}", static_cast<long long>(shown), static_cast<long long>(required)));
}

void LevelProgressView::ShowMax() {
    if (parts.levelProgressSlider) parts.levelProgressSlider->SetFillAmount(1.f);
    if (parts.playerXPText) parts.playerXPText->SetText("MAX");
}

// Takes the state from before the reward, with experience counted from the start of the current
// level, not as a lifetime total. It also clears unlocked and leaving, so the unlock can play and
// the buttons work again after an earlier run.
void LevelProgressView::Initialize(float gained, float previousExperience, int previousLevel) {
    gainedExperience = gained;
    previousPlayerExperience = previousExperience;
    previousPlayerLevel = previousLevel;
    unlocked = false;
    leaving = false;
    if (parts.playerLevelText) parts.playerLevelText->SetText(fmt::format("{}", previousLevel));
    if (previousLevel >= MaxLevel) {
        ShowMax();
    } else {
        // The bar at level N is as long as the cost of level N + 1. With a cost of 200, 50 points
        // show as "50/200" and a fill of 0.25.
        float required = ExperienceCalculator::GetLevelCost(previousLevel + 1);
        ShowExperience(previousExperience, required);
        if (parts.levelProgressSlider && required > 0.f)
            parts.levelProgressSlider->SetFillAmount(std::clamp(previousExperience / required, 0.f, 1.f));
    }
    // Drops the handlers of an earlier call before connecting again, so one tap does not run its
    // action twice.
    nextClicked.Disconnect();
    backClicked.Disconnect();
    if (parts.nextMatchButton)
        nextClicked = parts.nextMatchButton->OnClick.Connect(*this, [this] { NextMatch(); });
    if (parts.backButton) backClicked = parts.backButton->OnClick.Connect(*this, [this] { GoToMenu(); });

    LevelManagement::GlobalLevelsData* levels = links.globalLevelsData;
    // The player level serves as the id of the level it opens next: at player level 4 the card
    // shows GetLevelById(4). The range test comes first because the last levels of the player may
    // have no entry in the pack.
    if (levels && previousLevel >= 0 && previousLevel < levels->GetLevelsPack().Count()) {
        const LevelManagement::LevelTemplate& next =
            levels->GetLevelsPack().GetLevelById(previousLevel).LevelInfo();
        if (parts.cardName) parts.cardName->SetText(next.name);
        if (parts.cardLocation) parts.cardLocation->SetText(next.GetLevelLocation());
        if (parts.cardDifficulty) parts.cardDifficulty->SetText(DifficultyName(next.levelDifficulty));
        // A preview without a path or without art leaves the sprite from the layout in place.
        std::string preview = next.GetLocationPreview();
        if (parts.cardPreview && !preview.empty() && GetEngine().GetRenderer().Art().Exists(preview))
            parts.cardPreview->SetSprite(preview);
        if (parts.lockCardRect) parts.lockCardRect->SetActive(true);
        if (parts.cardRect) parts.cardRect->SetActive(true);
    } else if (parts.cardRect) {
        // Every level is open already: the card stays as laid out, without its lock.
        if (parts.lockCardRect) parts.lockCardRect->SetActive(false);
        // Hides the label's parent and not just the label, so whatever frames the text goes with
        // it.
        if (engine::Object* pill =
                parts.cardDifficulty ? parts.cardDifficulty->GetObject().Parent() : nullptr)
            pill->SetActive(false);
        // Marks the unlock as done, so AnimateExperienceProgress skips UnlockAnimation on a
        // level-up.
        unlocked = true;
    }
}

// Stops both routines before starting again: the fill runs apart from Opening, so stopping Opening
// alone would leave an old fill changing the bar and the level.
void LevelProgressView::Show() {
    opening.Stop();
    animation.Stop();
    GetObject().SetActive(true);
    opening = StartRoutine(Opening(), "experience opening");
}

// Works in two halves. The first records where each part rests and moves or shrinks it away; the
// second, after the panel has unfolded, tweens each one back to the recorded value. The layout
// therefore decides the final places, and a part that is missing is skipped.
engine::Task<> LevelProgressView::Opening() {
    engine::Object& panel = parts.panel ? *parts.panel : GetObject();
    engine::Canvas* canvas = GetObject().Get<engine::RectTransform>()
                                 ? GetObject().Get<engine::RectTransform>()->GetCanvas()
                                 : nullptr;
    engine::Vec2 canvasSize = canvas ? canvas->Size() : engine::Vec2(1920.f, 1080.f);
    // Settles the layout before the resting positions are read below, since those become the
    // targets of the tweens.
    if (auto* rect = GetObject().Get<engine::RectTransform>()) rect->ForceLayout();

    // The fade, the unfolding and the pattern run on unscaled time.
    if (engine::CanvasGroup* group = parts.canvasGroup.Get()) {
        group->SetAlpha(0.f);
        // The pointer is copied now and used when the fade ends. The panel below stays up until
        // then, as it would otherwise vanish while this screen is still half transparent.
        IWinPanelView* panelBelow = links.winPanelView;
        engine::FadeTo(*group, 1.f, 0.3f)
            .SetEase(Ease::InExpo)
            .SetUnscaled()
            .SetOwner(*this)
            .OnComplete([panelBelow] {
                if (panelBelow) panelBelow->SetActive(false);
            });
    }
    panel.SetLocalScale({1.f, 0.f});
    engine::ScaleYTo(panel, 1.f, 0.3f).SetEase(Ease::OutBack).SetUnscaled().SetOwner(*this);
    if (parts.patternImage) {
        parts.patternImage->SetAlpha(0.f);
        engine::FadeTo(*parts.patternImage, 1.f, 0.3f)
            .SetDelay(0.3f)
            .SetEase(Ease::InQuad)
            .SetUnscaled()
            .SetOwner(*this);
    }
    if (parts.nextMatchButton) parts.nextMatchButton->GetObject().SetActive(false);

    engine::Vec3 titleRest{0.f}, nextRest{0.f};
    engine::Vec2 barScale{1.f}, iconScale{1.f}, cardScale{1.f}, backScale{1.f};
    if (engine::Object* title = parts.titleRect.Get()) {
        titleRest = title->LocalPosition();
        // Starts one whole canvas height away from its rest: on a canvas 1080 high, a title
        // resting at y 400 starts at 1480.
        title->SetLocalPosition(titleRest + engine::Vec3(0.f, canvasSize.y, 0.f));
    }
    if (engine::Object* bar = parts.progressBarRect.Get()) {
        barScale = bar->LocalScale();
        // Only X is collapsed, so the bar later stretches sideways at its full height.
        bar->SetLocalScale({0.f, barScale.y});
    }
    if (engine::Object* icon = parts.progressBarIconRect.Get()) {
        iconScale = icon->LocalScale();
        icon->SetLocalScale(0.f);
    }
    if (engine::Object* card = parts.cardRect.Get()) {
        cardScale = card->LocalScale();
        card->SetLocalScale(0.f);
    }
    if (parts.backButton) {
        backScale = parts.backButton->GetObject().LocalScale();
        parts.backButton->GetObject().SetLocalScale(0.f);
    }
    if (parts.nextMatchButton) {
        engine::Object& next = parts.nextMatchButton->GetObject();
        next.SetActive(true);
        nextRest = next.LocalPosition();
        // Waits one canvas width to the side, so the distance follows the real canvas and not a
        // fixed number.
        next.SetLocalPosition(nextRest + engine::Vec3(canvasSize.x, 0.f, 0.f));
    }

    // Gives the fade and the unfolding their 0.3 seconds before anything moves inside the panel.
    co_await engine::Seconds(0.3f);
    if (engine::Object* title = parts.titleRect.Get()) {
        engine::Tween back =
            engine::LocalMoveTo(*title, titleRest, 0.5f).SetEase(Ease::OutBack).SetOwner(*this);
        co_await back;
    }
    if (engine::Object* icon = parts.progressBarIconRect.Get()) {
        // The icon pops in first and the bar stretches after it, one second in all. Without an
        // icon the bar starts at once.
        engine::Sequence s = GetEngine().GetTweens().CreateSequence();
        s.Append(engine::ScaleTo(*icon, iconScale, 0.5f).SetEase(Ease::OutBack));
        if (engine::Object* bar = parts.progressBarRect.Get())
            s.Append(engine::ScaleXTo(*bar, barScale.x, 0.5f).SetEase(Ease::OutBack));
        s.SetOwner(*this);
    } else if (engine::Object* bar = parts.progressBarRect.Get()) {
        engine::ScaleXTo(*bar, barScale.x, 0.5f).SetEase(Ease::OutBack).SetOwner(*this);
    }
    if (parts.nextMatchButton)
        engine::LocalMoveTo(parts.nextMatchButton->GetObject(), nextRest, 0.5f)
            .SetEase(Ease::OutBack)
            .SetOwner(*this);
    if (parts.backButton)
        engine::ScaleTo(parts.backButton->GetObject(), backScale, 0.5f)
            .SetDelay(0.5f)
            .SetEase(Ease::OutBack)
            .SetOwner(*this);
    if (engine::Object* card = parts.cardRect.Get()) {
        engine::Tween grow = engine::ScaleTo(*card, cardScale, 0.5f).SetEase(Ease::OutBack).SetOwner(*this);
        co_await grow;
    } else {
        // Waits as long as the card would have taken, so the fill starts at the same moment
        // without one.
        co_await engine::Seconds(0.5f);
    }
    // Together with the card's 0.5 this makes 1.2 seconds. The icon and bar sequence and the
    // delayed back button both end at 1.0, so the fill starts on a bar of full width.
    co_await engine::Seconds(0.7f);
    // Runs as a routine of its own, which is the one IsAnimating reports; during the opening that
    // still answers false.
    animation = StartRoutine(AnimateExperienceProgress(gainedExperience, previousPlayerExperience),
                             "experience fill");
}

// Lights the glow even without a badge to pulse. An older pulse is killed first, so two never pull
// at the same scale.
void LevelProgressView::StartPulse() {
    Glow(parts.progressExpParticle.Get(), true);
    engine::Object* badge = parts.playerLevelRect.Get();
    if (!badge) return;
    pulse.Kill();
    pulse = engine::ScaleTo(*badge, {1.1f, 1.1f}, 0.2f)
                .SetEase(Ease::OutBack)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetOwner(*this);
}

void LevelProgressView::StopPulse() {
    pulse.Kill();
    // A killed pulse can leave the badge anywhere between 1 and 1.1. LevelUpAnimation reads the
    // scale next as its resting size, so it has to be put back here.
    if (engine::Object* badge = parts.playerLevelRect.Get()) badge->SetLocalScale(1.f);
    Glow(parts.progressExpParticle.Get(), false);
}

// Spends toAdd one bar at a time. Say 250 is added to 50, with costs of 200 and then 300: the
// first pass needs 150, fills the bar and levels up, and 100 remain. The second pass starts from
// 0, needs 300 and stops at a third of the bar.
engine::Task<> LevelProgressView::AnimateExperienceProgress(float toAdd, float current) {
    while (true) {
        // Matters on the first pass, for a player who is already at the top; a level-up that
        // reaches the top returns further down.
        if (previousPlayerLevel >= MaxLevel) {
            ShowMax();
            co_return;
        }
        float required = ExperienceCalculator::GetLevelCost(previousPlayerLevel + 1);
        float needed = required - current;
        StartPulse();
        // Ticks are counted on the scale of the current bar. Keeping the 200 of a finished bar
        // would silence the next one until it passed 203.
        lastSoundExperience = current;
        // An exact hit counts as a level-up: 150 added where 150 are needed fills the bar and
        // leaves a rest of 0.
        bool levelUp = toAdd >= needed;
        if (!levelUp) {
            // The time follows the share of what is still needed: 75 points where 150 are needed
            // take half of xpAnimationDuration, one second by default.
            float seconds = needed > 0.f ? settings.xpAnimationDuration * toAdd / needed : 0.f;
            engine::Task<> fill =
                Fill(current / required, (toAdd + current) / required, seconds, required, false);
            co_await fill;
            StopPulse();
            co_return;
        }
        // Takes the full duration wherever the bar starts, so a nearly full bar fills more slowly.
        engine::Task<> fill = Fill(current / required, 1.f, settings.xpAnimationDuration, required, true);
        co_await fill;
        StopPulse();
        engine::Task<> grow = LevelUpAnimation();
        co_await grow;
        // The card shows a single level, so its lock opens at most once per Initialize, however
        // many level-ups follow.
        if (!unlocked) {
            unlocked = true;
            engine::Task<> unlock = UnlockAnimation();
            co_await unlock;
        }
        if (parts.levelProgressSlider) parts.levelProgressSlider->SetFillAmount(0.f);
        // Has to stay after LevelUpAnimation, which adds one itself to get the number it shows and
        // stores.
        previousPlayerLevel += 1;
        if (previousPlayerLevel >= MaxLevel) {
            ShowMax();
            co_return;
        }
        ShowExperience(0.f, ExperienceCalculator::GetLevelCost(previousPlayerLevel + 1));
        float rest = toAdd - needed;
        // With nothing left over, the bar stays empty at 0 of the next level's cost.
        if (rest <= 0.f) co_return;
        toAdd = rest;
        current = 0.f;
    }
}

// One tweened value drives both the bar and the text, so they stay in step, and the text still
// counts when there is no bar image. The ends are clamped to 0 and 1, and levelUp changes nothing
// but the easing.
engine::Task<> LevelProgressView::Fill(float from, float to, float seconds, float required, bool levelUp) {
    from = std::clamp(from, 0.f, 1.f);
    to = std::clamp(to, 0.f, 1.f);
    engine::Handle<engine::UiImage> slider = parts.levelProgressSlider;
    engine::Tween fill = GetEngine()
                             .GetTweens()
                             .FromTo<float>(
                                 [this, slider, required](float v) {
                                     if (slider) slider->SetFillAmount(v);
                                     // A hair over the product, so that a fill that lands on a whole number
                                     // shows it.
                                     float shown =
                                         static_cast<float>(static_cast<long long>(v * required + 1e-3f));
                                     ShowExperience(shown, required);
                                     // Plays at most one tick per update, and only after at least
                                     // 3 more points: from 50 the first comes at 53 or later, and
                                     // a jump of 10 points still gives one.
                                     if (shown - lastSoundExperience >= 3.f) {
                                         lastSoundExperience = shown;
                                         Kit::PlayUiSound(GetEngine(), "xp_tick");
                                     }
                                 },
                                 from, to, seconds)
                             .SetEase(levelUp ? Ease::OutCubic : Ease::OutQuad)
                             .SetOwner(*this);
    co_await fill;
}

// The badge swells and shrinks back to the size it had, and only then does the number change.
engine::Task<> LevelProgressView::LevelUpAnimation() {
    if (engine::Object* badge = parts.playerLevelRect.Get()) {
        engine::Vec2 scale = badge->LocalScale();
        engine::Tween grow =
            engine::ScaleTo(*badge, scale * settings.levelScaleFactor, settings.levelScaleDuration)
                .SetEase(Ease::OutElastic)
                .SetOwner(*this);
        co_await grow;
        Kit::PlayUiSound(GetEngine(), "level_up");
        engine::Tween shrink =
            engine::ScaleTo(*badge, scale, settings.levelScaleDuration).SetEase(Ease::InBack).SetOwner(*this);
        co_await shrink;
    }
    int reached = previousPlayerLevel + 1;
    if (parts.playerLevelText) parts.playerLevelText->SetText(fmt::format("{}", reached));
    // Stands outside the badge block, so the level is stored even when there is no badge to
    // animate. A stored 4 becomes 5 when 5 is reached, while a stored 6 is kept.
    if (links.userRepository && links.userRepository->Profile().Level() < reached)
        links.userRepository->Profile().SetLevel(reached);
    Glow(parts.progressExpParticle.Get(), false);
    RewardCard::Restart(parts.levelUpExpParticle.Get(), false);
}

engine::Task<> LevelProgressView::UnlockAnimation() {
    engine::Object* lock = parts.lockImageRect.Get();
    engine::Object* caption = parts.lockInfoRect.Get();
    // Without a visible lock there is nothing to open; Initialize hides it when the pack has no
    // next level.
    if (!lock || !parts.lockCardRect || !parts.lockCardRect->ActiveInHierarchy()) co_return;
    Kit::PlayUiSound(GetEngine(), "unlock");
    // Not awaited: the caption folds away in 0.3 seconds while the lock tilts both ways in 0.4, so
    // it is gone before the lock shrinks.
    if (caption) engine::ScaleXTo(*caption, 0.f, 0.3f).SetEase(Ease::InBack).SetOwner(*this);
    engine::Tween tilt = engine::RotateTo(*lock, 30.f, 0.2f).SetEase(Ease::InQuad).SetOwner(*this);
    co_await tilt;
    // The sprite changes at the far end of the tilt, between the two swings.
    if (auto* image = lock->Get<engine::UiImage>()) image->SetSprite(settings.lockAnimSprite);
    engine::Tween back = engine::RotateTo(*lock, -30.f, 0.2f).SetEase(Ease::OutQuad).SetOwner(*this);
    co_await back;
    engine::Tween gone = engine::ScaleTo(*lock, 0.f, 0.2f).SetEase(Ease::InBack).SetOwner(*this);
    co_await gone;
    if (engine::Object* card = parts.cardRect.Get()) {
        engine::Vec2 scale = card->LocalScale();
        // The veil fades in 0.2 seconds beside the card's growth of 0.3, so the card is clear
        // before it reaches its largest size.
        if (parts.cardCanvasGroup)
            engine::FadeTo(*parts.cardCanvasGroup, 0.f, 0.2f).SetEase(Ease::OutQuad).SetOwner(*this);
        engine::Tween grow =
            engine::ScaleTo(*card, scale * 1.2f, 0.3f).SetEase(Ease::OutBack).SetOwner(*this);
        co_await grow;
        engine::Tween settle = engine::ScaleTo(*card, 1.f, 0.3f).SetEase(Ease::InBack).SetOwner(*this);
        co_await settle;
    }
}

// The flag is set before anything else, so a second tap on either button does nothing until
// Initialize clears it. The runtime flags are written before the load is asked for, so the next
// scene can read them.
void LevelProgressView::Leave(bool nextMatch) {
    if (leaving) return;
    leaving = true;
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    // This is all that sets the two buttons apart, as both load the same menu scene. Going back
    // leaves the flag as it was.
    if (nextMatch) runtime.StartNextMatch = true;
    runtime.GameStartedFromGuideLevel = false;
    if (links.sceneService && links.mainMenuScene) links.sceneService->LoadScene(links.mainMenuScene);
}

void LevelProgressView::NextMatch() {
    Leave(true);
}

void LevelProgressView::GoToMenu() {
    Leave(false);
}

}  // namespace Lumiro::UI
