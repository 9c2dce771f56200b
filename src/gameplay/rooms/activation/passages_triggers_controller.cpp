/*
 * Turns a room's gaps into triggers or solid boxes by testing where the player's collider lies
 * relative to each gap's exit face. Injection supplies the room, the player's body and two event
 * sources. Both events and the frame update lead to the same passage update, which keeps no state
 * between runs and so can be repeated freely.
 */
#include "gameplay/rooms/activation/passages_triggers_controller.h"

#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/geometry/direction_utilities.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room {

using engine::Vec2;
namespace DU = Utilites::DirectionUtilities;

void PassagesTriggersController::Inject(engine::Resolver& resolver) {
    RoomInfo* room = resolver.TryGet<RoomInfo>();
    if (!room) room = GetObject().Get<RoomInfo>();
    Construct(room, resolver.TryGet<IPlayerBody>(), resolver.TryGet<ICheckpointEvents>(),
              resolver.TryGet<IPlayerRoomEvents>());
}

void PassagesTriggersController::Construct(RoomInfo* room, const IPlayerBody* provider,
                                           ICheckpointEvents* loader, IPlayerRoomEvents* tracker) {
    roomInfo = room;
    roomConstructor = room ? room->GetRoomConstructor() : nullptr;
    characterProvider = provider;
    checkpointLoader = loader;
    charactersRoomTracker = tracker;
    if (checkpointLoader) checkpointLoader->CheckpointLoaded().Connect(*this, [this] { CheckpointLoaded(); });
    if (charactersRoomTracker)
        charactersRoomTracker->OnCharacterChangeRoom().Connect(*this,
                                                               [this](RoomInfo* r) { OnRoomChanged(r); });
}

void PassagesTriggersController::OnRoomChanged(RoomInfo* newRoomInfo) {
    // Comes before the switch below, so a room about to be disabled still leaves its gaps set for
    // the player's present position.
    UpdatePassages();
    // The null test keeps a controller without a room from matching a change to no room.
    SetEnabled(newRoomInfo != nullptr && newRoomInfo == roomInfo.Get());
}

void PassagesTriggersController::CheckpointLoaded() {
    StartRoutine(DelayedPassagesUpdate(), "DelayedPassagesUpdate");
}

engine::Task<> PassagesTriggersController::DelayedPassagesUpdate() {
    co_await engine::EndOfFrame();
    UpdatePassages();
}

void PassagesTriggersController::UpdatePassages() {
    RoomConstructor* constructor = roomConstructor.Get();
    if (!constructor || !characterProvider) return;
    const engine::Collider* collider = characterProvider->PlayerCollider();
    if (!collider) return;
    for (auto [data, direction] : constructor->GetWallsGenerationData()) {
        engine::Object* wall = data->Transform();
        if (!wall) continue;
        float rotation = wall->Rotation();
        for (const Passage& p : data->passages) {
            engine::BoxCollider* box = p.Collider.Get();
            if (!box) continue;
            if (p.IsAlwaysOpened) {
                if (!box->IsTrigger()) box->SetTrigger(true);
                continue;
            }
            Vec2 u = DU::GetDirection(p.Direction);
            Vec2 g = engine::Rotate(u, rotation);
            Vec2 size = box->Size();
            // The centre of the exit face: the box centre moved half the box size along the
            // passage direction. A 2 by 4 box facing right moves by (1, 0) before rotation.
            Vec2 c = wall->TransformPoint(box->Offset()) +
                     engine::Rotate(Vec2(u.x * size.x / 2.f, u.y * size.y / 2.f), rotation);
            Vec2 f = collider->ClosestPoint(c);
            // With the face at x 10 and the way out to the right, a nearest player point at 9.8
            // gives -0.2 and stays open, one at 10.4 gives 0.4 and closes; exactly 0 stays open.
            bool open = !(glm::dot(g, f - c) > 0.f);
            if (box->IsTrigger() != open) box->SetTrigger(open);
        }
    }
}

}  // namespace Lumiro::Room
