/*
 * Turns a route's steps into two outputs, a jump flag and a horizontal direction. Both polls first
 * call Advance, which takes the cat and the time once and runs steps through StepDone until one is
 * unfinished. StepDone sets the direction and leaves presses to JumpDone and conditions to Holds.
 * The release state ties the polls together: after a jump, a new press needs a jump poll and then
 * a force poll with jump up.
 */
#include "gameplay/level/routes/route_player.h"

#include <fmt/format.h>

namespace Lumiro::LevelManagement {

namespace {

/// Seconds: float time stamps of whole frames may fall a hair short of a hold they meet.
constexpr double TimeSlack = 1e-6;

}  // namespace

bool RoutePlayer::IsJump() {
    Advance();
    if (!jumpHeld && release == Release::Held) release = Release::Read;
    return jumpHeld;
}

float RoutePlayer::GetHorizontalMoveForce() {
    Advance();
    // Held is left alone here, so a physics step that comes before a jump poll has reported the
    // release does not count.
    if (!jumpHeld && release == Release::Read) release = Release::Stepped;
    return static_cast<float>(direction);
}

void RoutePlayer::Advance() {
    if (Finished() || !world.IsRunning()) return;
    std::optional<IRouteWorld::Cat> cat = world.PlayerCat();
    if (!cat) return;
    const double now = world.Now();
    // Steps that end at once (a run without a condition, a wait that already holds) give way to the
    // next in the same poll; each pass either stops or moves on, so this ends.
    while (!Finished() && StepDone(route.steps[index], *cat, now)) Next();
}

void RoutePlayer::Next() {
    ++index;
    stepStarted = false;
    conditionMet = false;
}

std::optional<engine::Vec2> RoutePlayer::Subject(const RouteCondition& c, const IRouteWorld::Cat& cat) const {
    if (c.object.empty()) return cat.position;
    return world.ObjectPosition(c.object);
}

bool RoutePlayer::StepDone(const RouteStep& step, const IRouteWorld::Cat& cat, double now) {
    if (!stepStarted) {
        stepStarted = true;
        stepStart = now;
        if (step.condition)
            if (auto at = Subject(*step.condition, cat)) stepStartPosition = *at;
        // The direction must be set before Holds runs below, because Holds picks its `x` test by
        // it.
        if (step.kind == RouteStep::Kind::Run) direction = step.direction;
        if (step.kind == RouteStep::Kind::Wait || step.kind == RouteStep::Kind::WaitFor) direction = 0;
    }
    switch (step.kind) {
        case RouteStep::Kind::Run:
            return !step.condition || Holds(*step.condition, cat);
        case RouteStep::Kind::Jump:
            return JumpDone(step.seconds, now);
        case RouteStep::Kind::JumpWhen:
            // The result is latched because the jump itself can undo the condition: with
            // `grounded`, the cat leaves the floor and the hold would stop being timed.
            if (!conditionMet) conditionMet = Holds(*step.condition, cat);
            return conditionMet && JumpDone(step.seconds, now);
        case RouteStep::Kind::Wait:
            return Holds(*step.condition, cat);
        case RouteStep::Kind::WaitFor:
            return now - stepStart + TimeSlack >= step.seconds;
    }
    return true;
}

bool RoutePlayer::JumpDone(float seconds, double now) {
    if (!jumpHeld) {
        // Returning false keeps the step current, so the press is tried again at the next poll.
        if (release != Release::Stepped) return false;
        jumpHeld = true;
        jumpPressed = now;
        release = Release::Held;
        return false;
    }
    if (now - jumpPressed + TimeSlack < seconds) return false;
    jumpHeld = false;
    return true;
}

bool RoutePlayer::Holds(const RouteCondition& c, const IRouteWorld::Cat& cat) const {
    std::optional<engine::Vec2> at = Subject(c, cat);
    if (!at) return false;
    const engine::Vec2 p = *at;
    if (c.x) {
        // A moving cat is tested by its direction, not its starting side: running right to x 12.5
        // fails at 12.4, and holds at once from 14.
        if (c.object.empty() && direction != 0) {
            if (direction > 0 ? p.x < *c.x : p.x > *c.x) return false;
        } else {
            // Standing (or watching an object): reached once it has come to the line from its side.
            const bool fromLeft = stepStartPosition.x <= *c.x;
            // With x 12.5, a start at 10 needs p.x of at least 12.5, and a start at 15 needs at
            // most 12.5.
            if (fromLeft ? p.x < *c.x : p.x > *c.x) return false;
        }
    }
    if (c.xAbove && !(p.x > *c.xAbove)) return false;
    if (c.xBelow && !(p.x < *c.xBelow)) return false;
    if (c.yAbove && !(p.y > *c.yAbove)) return false;
    if (c.yBelow && !(p.y < *c.yBelow)) return false;
    if (c.grounded && cat.grounded != *c.grounded) return false;
    if (c.dead && cat.dead != *c.dead) return false;
    if (!c.near.empty()) {
        std::optional<engine::Vec2> other = world.ObjectPosition(c.near);
        if (!other) return false;
        // Measured from the cat even when `object` names another subject; squares avoid a root, so
        // within 1 accepts (0.6, 0.7), as 0.85.
        engine::Vec2 d = *other - cat.position;
        if (d.x * d.x + d.y * d.y > c.within * c.within) return false;
    }
    return true;
}

std::string RoutePlayer::DescribeStep() const {
    if (Finished()) return "the end of its steps";
    return fmt::format("step {} ({})", index + 1, route.steps[index].Describe());
}

std::optional<std::string> RoutePlayer::MissingObject() const {
    for (const RouteStep& step : route.steps)
        if (step.condition)
            for (const std::string& name : step.condition->ObjectNames())
                if (!world.ObjectPosition(name)) return name;
    return std::nullopt;
}

}  // namespace Lumiro::LevelManagement
