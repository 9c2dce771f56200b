/*
 * Answers questions about the running level by looking things up in the active scene. Each lookup
 * result is kept in a handle and searched for again only when that handle is empty, or, for named
 * objects, when the object is no longer active. Missing objects yield false, null or an empty
 * optional.
 */
#include "gameplay/level/routes/level_route_world.h"

#include "engine/host/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/objects/movers/horizontal_mover.h"

namespace Lumiro::LevelManagement {

double LevelRouteWorld::Now() const {
    return engine.GetTime().time;
}

LevelStatesHandler* LevelRouteWorld::Handler() const {
    if (!handler) handler = engine.GetWorld().ActiveScene().FindFirst<LevelStatesHandler>();
    return handler.Get();
}

bool LevelRouteWorld::IsRunning() const {
    LevelStatesHandler* h = Handler();
    // Without a states handler nothing counts as running, not even the guided level.
    if (!h) return false;
    if (h->IsRunStarted()) return true;
    // The guided level has no countdown and never starts a run: it is played from the first frame.
    if (!level) level = engine.GetWorld().ActiveScene().FindFirst<LevelInfo>();
    return level && level->IsGuideLevel();
}

Character::CharacterObject* LevelRouteWorld::PlayerCharacter() const {
    if (!characters) characters = engine.GetWorld().ActiveScene().FindFirst<Character::CharacterProvider>();
    return characters ? characters->Character() : nullptr;
}

bool LevelRouteWorld::IsLevelFinished() const {
    LevelStatesHandler* h = Handler();
    return h && h->IsLevelFinished();
}

std::optional<IRouteWorld::Cat> LevelRouteWorld::PlayerCat() const {
    Character::CharacterObject* character = PlayerCharacter();
    if (!character) return std::nullopt;
    // Without a movement component or state machine, the matching field keeps its default value.
    Cat cat;
    cat.position = character->GetObject().Position2();
    if (auto* movement = character->GetCharacterMovement()) cat.grounded = movement->CharacterOnGround();
    if (auto* fsm = character->CharacterFSM()) cat.dead = fsm->IsDead();
    return cat;
}

engine::Object* LevelRouteWorld::Find(std::string_view name) const {
    auto cached = objects.find(name);
    // A cached object that is gone or inactive is not returned; the search below may then find
    // another one of the same name.
    if (cached != objects.end())
        if (engine::Object* o = cached->second.Get(); o && o->ActiveInHierarchy()) return o;
    engine::Object* found = nullptr;
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    for (size_t i = 0; i < scene.RootCount() && !found; ++i)
        scene.Root(i).ForEachInTree([&](engine::Object& o) {
            // The visit goes on through the rest of the tree after a hit, so the test on `found`
            // keeps the first match.
            if (!found && o.Name() == name && o.ActiveInHierarchy() && !o.IsDestroyed()) found = &o;
        });
    // Misses are not stored, so an object that appears later can still be found.
    if (found) objects[std::string(name)] = engine::Handle<engine::Object>(found);
    return found;
}

std::optional<engine::Vec2> LevelRouteWorld::ObjectPosition(std::string_view name) const {
    engine::Object* o = Find(name);
    if (!o) return std::nullopt;
    // A mover out of play leaves its object behind: where it has got to is where it is.
    if (const auto* mover = o->Get<Objects::Obstacles::HorizontalMover>()) {
        const engine::Object* movable = mover->MovableObject();
        const engine::Object* parent = movable ? movable->Parent() : nullptr;
        // The mover's place is relative to the parent of the moved object, so the parent's
        // transform turns it into a world position. Without a parent the steps below decide.
        if (parent) return parent->TransformPoint(engine::Vec2(mover->Place()));
    }
    // When the named object has no body of its own but one below it does, that body's position is
    // returned, since physics moves the body and not the object above it.
    if (!o->Get<engine::Rigidbody>())
        if (auto* body = o->GetInChildren<engine::Rigidbody>()) return body->GetObject().Position2();
    return o->Position2();
}

}  // namespace Lumiro::LevelManagement
