/*
 * Plays one route in the active level and judges recordings against the level's start and
 * finishes. Update runs as a small state machine: it attaches the recorder, notes the run's start,
 * counts deaths, notes the finish, waits out the settling time and then closes the recording.
 * Negative runStart and finishedAt mean "not yet". Fail and the end of settling both set done,
 * after which Update does nothing.
 */
#include "gameplay/level/routes/route_run.h"

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/rivals/recording/character_recorder.h"

namespace Lumiro::LevelManagement {

std::optional<LevelMarks> LevelMarks::Of(engine::Engine& engine) {
    LevelInfo* level = engine.GetWorld().ActiveScene().FindFirst<LevelInfo>();
    if (!level || !level->StartCheckpoint()) return std::nullopt;
    LevelMarks marks;
    marks.start = level->StartCheckpoint()->GetObject().Position2();
    for (FinishZone* zone : level->GetFinishZones()) {
        engine::Object& o = zone->GetObject();
        auto* box = o.GetInChildren<engine::BoxCollider>();
        // A zone without a box becomes a zero-size rectangle at its object, so in Check just the
        // finish slack gives it an area.
        engine::Vec2 size = box ? box->Size() : engine::Vec2(0.f);
        engine::Vec2 centre = box ? box->GetObject().Position2() : o.Position2();
        marks.finishes.push_back(engine::Rect::FromCenter(centre, size));
    }
    return marks;
}

std::vector<std::string> LevelMarks::Check(const RecordingData& recording, float startSlack,
                                           float finishSlack) const {
    std::vector<std::string> problems;
    if (recording.frames.empty()) {
        problems.emplace_back("it has no frames");
        // Leaves here because front() and back() below need at least one frame.
        return problems;
    }
    engine::Vec2 first = recording.frames.front().position;
    engine::Vec2 d = first - start;
    // Compares squared distances: with a slack of 1, an offset of (0.6, 0.7) gives 0.85 and
    // passes, while (0.8, 0.8) gives 1.28 and is reported.
    if (d.x * d.x + d.y * d.y > startSlack * startSlack)
        problems.push_back(
            fmt::format("it starts at ({:.2f}, {:.2f}), not at the level's start ({:.2f}, {:.2f})", first.x,
                        first.y, start.x, start.y));
    engine::Vec2 last = recording.frames.back().position;
    bool inside = false;
    // One matching zone is enough; with no finish zones this stays false and the end is reported
    // as outside.
    for (const engine::Rect& zone : finishes) inside = inside || zone.Expanded(finishSlack).Contains(last);
    if (!inside)
        problems.push_back(
            fmt::format("it ends at ({:.2f}, {:.2f}), outside every finish zone", last.x, last.y));
    return problems;
}

// The player keeps references to the route and to this object's world, so world must stay declared
// before player, and the route must outlive the run.
RouteRun::RouteRun(engine::Engine& e, const Route& r, Settings s)
    : route(r), settings(std::move(s)), world(e), player(r, world) {}

RouteRun::~RouteRun() = default;

// Stops the recorder without filling kept, so Recording returns no frames after a failure.
void RouteRun::Fail(std::string why) {
    error = std::move(why);
    done = true;
    if (CharacterRecorder* r = recorder.Get()) r->settings.enableRecord = false;
}

void RouteRun::Update() {
    if (done) return;
    const double now = world.Now();
    Character::CharacterObject* cat = world.PlayerCharacter();
    LevelStatesHandler* handler = world.Handler();

    // The cat and handler may appear some frames after the run object is made, so this is tried on
    // each Update until a recorder exists.
    if (settings.record && !recorder && cat && handler) {
        CharacterRecorder::Settings recording;
        recording.enableRecord = true;
        recorder = cat->GetObject().Add<CharacterRecorder>(
            recording, CharacterRecorder::Links{&handler->GetRaceEvents(), nullptr, nullptr});
        // A recorder attached after the start can't rely on the start event, so it is started by
        // hand.
        if (handler->IsRunStarted()) recorder->StartRecording();
    }
    if (runStart < 0.0 && world.IsRunning()) {
        // Set before the object check, so the check happens once, on the first Update that sees
        // the level running.
        runStart = now;
        if (auto missing = player.MissingObject())
            return Fail(
                fmt::format("route \"{}\" waits on \"{}\", and the level has no object of that name; "
                            "name an object of the map",
                            route.name, *missing));
    }
    if (auto state = world.PlayerCat()) {
        // Counts the change from alive to dead, not each frame spent dead. The increment sits last
        // in the condition, so it happens just on that change; a fourth death still raises the
        // count but adds no text.
        if (state->dead && !wasDead && ++deaths <= 3)
            firstDeath += fmt::format("{} ({:.2f}, {:.2f}) during {}", deaths == 1 ? "; it died at" : ",",
                                      state->position.x, state->position.y, player.DescribeStep());
        wasDead = state->dead;
    }
    if (finishedAt < 0.0 && world.IsLevelFinished()) {
        finishedAt = now;
        finishSeconds = runStart < 0.0 ? 0.0 : now - runStart;
    }
    if (finishedAt >= 0.0) {
        // Returning here also keeps a finished run from failing on the time limit while it
        // settles.
        if (now - finishedAt + 1e-6 < settings.settleSeconds) return;
        done = true;
        if (CharacterRecorder* r = recorder.Get()) {
            // Copied so that Recording no longer depends on the recorder once the run is done.
            kept = r->RecordedFrames();
            if (!settings.saveTo.empty()) {
                // A failed write sets the error although the finish was reached; the frames in
                // kept remain available.
                if (!r->SaveRecordingAs(settings.saveTo))
                    error = fmt::format("route \"{}\": the recording could not be written to {}", route.name,
                                        settings.saveTo.string());
            }
            r->settings.enableRecord = false;
        }
        return;
    }
    // The limit counts from the run's start, so time spent in the countdown is not charged to the
    // route.
    if (runStart >= 0.0 && now - runStart > settings.timeLimit) {
        std::string where = "no cat";
        if (auto state = world.PlayerCat())
            where = fmt::format("the cat at ({:.2f}, {:.2f}){}", state->position.x, state->position.y,
                                deaths ? fmt::format(" after {} death(s)", deaths) : std::string());
        Fail(
            fmt::format("route \"{}\" did not reach the finish within {} s: it was at {}, {}{}; make that "
                        "step come true (or the step before it)",
                        route.name, settings.timeLimit, player.DescribeStep(), where, firstDeath));
    }
}

RecordingData RouteRun::Recording() const {
    if (!done)
        if (CharacterRecorder* r = recorder.Get()) return RecordingData(r->RecordedFrames());
    return RecordingData(kept);
}

}  // namespace Lumiro::LevelManagement
