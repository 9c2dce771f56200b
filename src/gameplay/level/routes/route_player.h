#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/level/routes/route.h"
#include "gameplay/level/routes/route_world.h"

namespace Lumiro::LevelManagement {

/// Steers the cat along a route, as a player's keys would: it is an input provider, and moves on through
/// the route's steps whenever it is polled (the movement asks for the jump each frame and the force each
/// physics step), reading the world at that moment. Nothing happens before the run starts.
///
/// The direction a `run` step sets is held through the jumps that follow, and after the last step, so a
/// route usually ends running into the finish; `wait` and `waitFor` let go of it. Two jumps in a row
/// are always separated by a frame with jump released, so the second is a new press.
///
/// The route and the world are not owned and must outlive the player.
class RoutePlayer final : public Character::ICharacterInputProvider {
public:
    RoutePlayer(const Route& route, const IRouteWorld& world) : route(route), world(world) {}

    [[nodiscard]] bool IsJump() override;
    [[nodiscard]] float GetHorizontalMoveForce() override;

    /// Moves on through the steps whose end has come (what the polls do first).
    void Advance();

    [[nodiscard]] const Route& GetRoute() const { return route; }
    /// Every step has been done (the last direction is still held).
    [[nodiscard]] bool Finished() const { return index >= route.steps.size(); }
    /// The step being played, from 0; the step count once finished.
    [[nodiscard]] size_t StepIndex() const { return index; }
    /// "step 3 (jump 0.35 s)" or "the end of its steps", for messages.
    [[nodiscard]] std::string DescribeStep() const;
    /// The first object a step names that the level does not have, or nothing.
    [[nodiscard]] std::optional<std::string> MissingObject() const;

private:
    /// Whether the current step is over; starts it first when it has not started.
    bool StepDone(const RouteStep& step, const IRouteWorld::Cat& cat, double now);
    bool Holds(const RouteCondition& c, const IRouteWorld::Cat& cat) const;
    /// Presses jump (once let go) and lets go after `seconds`; true once let go.
    bool JumpDone(float seconds, double now);
    [[nodiscard]] std::optional<engine::Vec2> Subject(const RouteCondition& c,
                                                      const IRouteWorld::Cat& cat) const;
    void Next();

    const Route& route;
    const IRouteWorld& world;
    size_t index = 0;
    bool stepStarted = false;
    double stepStart = 0.0;
    engine::Vec2 stepStartPosition{0.f};  ///< Of the condition's subject, for `x` while standing.
    int direction = 0;
    bool conditionMet = false;  ///< JumpWhen: its condition has held, it is jumping now.
    bool jumpHeld = false;
    double jumpPressed = 0.0;
    /// How far the last press has been let go: the movement sees a new press only after a frame read
    /// jump released and a physics step took that in.
    enum class Release { Held, Read, Stepped } release = Release::Stepped;
};

}  // namespace Lumiro::LevelManagement
