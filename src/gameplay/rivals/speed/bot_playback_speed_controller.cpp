/*
 * Turns race progress, the camera's view and the player's finish into one stored speed per rival,
 * each change passing through SetSpeed, which announces it. Progress signals set speeds from the
 * gap, and each update returns nearly visible rivals to 1. Once the override is active, both paths
 * write the override speed instead. Injection has to come before OnStart, which connects to the
 * links.
 */
#include "gameplay/rivals/speed/bot_playback_speed_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/rivals/race_events.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/speed/race_progress.h"

namespace Lumiro::Bots {

BotPlaybackSpeedController::BotPlaybackSpeedController(Settings s, Links l) : settings(s), links(l) {}

// Links given to the constructor win over the container's. Those still null by OnStart are logged
// there as errors.
void BotPlaybackSpeedController::Inject(engine::Resolver& resolver) {
    if (!links.progress) links.progress = resolver.TryGet<IRaceProgress>();
    if (!links.raceEvents) links.raceEvents = resolver.TryGet<RaceEvents>();
}

// With the default settings, a player at 50 and a rival at 40 give 1.5, and the reverse gives 0.9.
// A lead of 50 would give 3.5 and is clamped to 2.
float BotPlaybackSpeedController::SpeedFromProgress(float playerProgress, float botProgress,
                                                    const Settings& s) {
    const float d = (playerProgress - botProgress) / 100.f;
    const float k = d > 0.f ? s.accelerationFactor : s.decelerationFactor;
    return std::clamp(1.f + k * d, 1.f - s.maxSpeedDelta, 1.f + s.maxSpeedDelta);
}

void BotPlaybackSpeedController::OnStart() {
    camera = links.camera ? links.camera : GetWorld().FindFirst<engine::Camera>();
    if (links.progress) {
        playerProgressChanged = links.progress->OnPlayerProgressChanged().Connect(
            *this, [this](float p) { OnPlayerProgress(p); });
        botProgressChanged = links.progress->OnBotProgressChanged().Connect(
            *this, [this](BotInfo& bot, float p) { OnBotProgress(bot, p); });
    } else {
        engine::Log::Error("Null reference {} in {}", "levelProgressTracker", DebugName());
    }
    if (!links.raceEvents) {
        engine::Log::Error("Null reference {} in {}", "levelStatesHandler", DebugName());
        return;
    }
    levelFinished = links.raceEvents->LevelFinished.Connect(*this, [this](const RaceLevel&) {
        GetEngine().GetTweens().DelayedCall(
            settings.overrideDelay, [this] { ActivateOverrideSpeed(); }, *this);
    });
}

// A handle whose rival is gone yields null, which cannot match the address of a live one.
std::optional<float> BotPlaybackSpeedController::SpeedOf(const BotInfo& bot) const {
    for (const auto& [handle, speed] : botPlaybackSpeeds)
        if (handle.Get() == &bot) return speed;
    return std::nullopt;
}

// Drops entries of destroyed rivals, then updates or adds this one, so a rival has a single entry.
// The signal is raised last, even for an unchanged speed, so a listener that asks SpeedOf gets the
// new value.
void BotPlaybackSpeedController::SetSpeed(BotInfo& bot, float speed) {
    std::erase_if(botPlaybackSpeeds, [](const auto& entry) { return !entry.first; });
    bool known = false;
    for (auto& [handle, stored] : botPlaybackSpeeds)
        if (handle.Get() == &bot) {
            stored = speed;
            known = true;
        }
    if (!known) botPlaybackSpeeds.emplace_back(engine::Handle<BotInfo>(bot), speed);
    OnBotSpeedChanged.Raise(bot, speed);
}

// Goes through the rivals the tracker knows, so it also adds those with no stored speed yet.
void BotPlaybackSpeedController::RecomputeFromProgress() {
    if (!links.progress) return;
    for (auto& [bot, progress] : links.progress->BotsProgress())
        if (BotInfo* b = bot.Get())
            SetSpeed(*b, SpeedFromProgress(currentPlayerProgress, progress, settings));
}

void BotPlaybackSpeedController::ActivateOverrideSpeed() {
    overrideActive = true;
    // Loops over a copy because SetSpeed erases from and appends to the stored list. Only rivals
    // with an entry are reached; another one gets the override speed at its first progress signal.
    auto known = botPlaybackSpeeds;
    for (auto& [bot, speed] : known)
        if (BotInfo* b = bot.Get()) SetSpeed(*b, settings.overrideSpeed);
}

void BotPlaybackSpeedController::DeactivateOverrideSpeed() {
    overrideActive = false;
    RecomputeFromProgress();
}

void BotPlaybackSpeedController::OnPlayerProgress(float percent) {
    // Stored during the override too, so that DeactivateOverrideSpeed recomputes from the latest
    // progress.
    currentPlayerProgress = percent;
    if (overrideActive)
        ActivateOverrideSpeed();
    else
        RecomputeFromProgress();
}

void BotPlaybackSpeedController::OnBotProgress(BotInfo& bot, float percent) {
    SetSpeed(bot, overrideActive ? settings.overrideSpeed
                                 : SpeedFromProgress(currentPlayerProgress, percent, settings));
}

// With a margin of 0.5, viewport positions from -0.5 to 1.5 count on both axes. Without a camera
// no rival counts, so speeds from progress stand.
bool BotPlaybackSpeedController::NearlyVisible(const BotInfo& bot) const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return false;
    const engine::Vec2 at = cam->WorldToViewport(bot.GetObject().Position2());
    const float lo = -settings.visibleMargin, hi = 1.f + settings.visibleMargin;
    return at.x >= lo && at.x <= hi && at.y >= lo && at.y <= hi;
}

void BotPlaybackSpeedController::OnUpdate() {
    if (overrideActive) {
        ActivateOverrideSpeed();
        // Returning here keeps the visibility rule from pulling rivals back to 1 during the fast
        // forward.
        return;
    }
    auto known = botPlaybackSpeeds;
    for (auto& [bot, speed] : known) {
        BotInfo* b = bot.Get();
        // The tolerance stops repeated announcements: a speed of 1.8 is set to 1 once, then left
        // alone until progress changes it.
        if (b && NearlyVisible(*b) && std::abs(speed - 1.f) > 0.01f) SetSpeed(*b, 1.f);
    }
}

// The connected callbacks capture this component, so they are cut off before it goes.
void BotPlaybackSpeedController::OnDestroy() {
    playerProgressChanged.Disconnect();
    botProgressChanged.Disconnect();
    levelFinished.Disconnect();
    // The progress tracker may already be gone with the scene, so no speeds are recomputed here.
    overrideActive = false;
}

}  // namespace Lumiro::Bots
