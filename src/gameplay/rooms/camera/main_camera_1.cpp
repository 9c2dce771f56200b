/*
 * Eases the camera's object toward a cat once per physics step, inside limits worked out from the
 * current room's box, and runs a zoom out and back in as a routine when a room change is accepted.
 * The character arrives through the provider's event, the room through StartRoomTransition;
 * GetTargetPosition combines the two with the live view size. The smoothing factor in the settings
 * is rewritten while running, so its resting value is kept apart from it.
 */
#include "gameplay/rooms/camera/main_camera_1.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/rooms/camera/camera_follow.h"
#include "gameplay/rooms/camera/main_camera.h"
#include "gameplay/rooms/graph/room_neighbors.h"

namespace Lumiro {

void MainCamera1::Inject(engine::Resolver& resolver) {
    characterProvider = resolver.TryGet<Character::CharacterProvider>();
}

void MainCamera1::Construct(Character::CharacterProvider* provider) {
    characterProvider = provider;
    // Running OnEnable again moves the subscription to the new provider; it drops the old
    // connection first, so repeated calls never stack handlers.
    if (IsActiveAndEnabled()) OnEnable();
}

void MainCamera1::OnCreate() {
    Singleton<MainCamera1>::OnCreate();
    // AdjustInterpolationFactor overwrites the setting, so the resting value has to be saved
    // before the first step.
    maxInterpolationFactor = settings.interpolationFactor;
}

void MainCamera1::OnStart() {
    TakeMainCamera();
    maxInterpolationFactor = settings.interpolationFactor;
}

void MainCamera1::OnEnable() {
    if (!mainCamera) TakeMainCamera();
    characterCreated.Disconnect();
    if (!characterProvider) return;
    characterCreated = characterProvider->OnCharacterCreated.Connect(
        *this, [this](Character::CharacterObject& c) { SetCharacterAsTarget(c); });
    // The character may have been created before this subscription, in which case its event has
    // already passed.
    if (!character && characterProvider->Character()) SetCharacterAsTarget(*characterProvider->Character());
}

// A stopped zoom never reaches its own last line, so the flag and the view size are put back here.
// A flag left raised would block every later zoom.
void MainCamera1::OnDisable() {
    characterCreated.Disconnect();
    StopRoutines();
    isZooming = false;
    if (engine::Camera* cam = mainCamera.Get()) cam->SetOrthographicSize(originalOrthographicSize);
}

void MainCamera1::TakeMainCamera() {
    engine::Camera* cam = GetObject().Get<engine::Camera>();
    if (!cam) cam = GetEngine().GetRenderer().MainCamera();
    // Leaving early for the camera already held keeps the stored size from being read again in the
    // middle of a zoom.
    if (!cam || cam == mainCamera.Get()) return;
    mainCamera = cam;
    originalOrthographicSize = cam->OrthographicSize();
}

void MainCamera1::StartRoomTransition(const Objects::Bounds& roomBounds,
                                      const Room::RoomNeighbors* roomNeighbors, float newFallTime) {
    if (!TryGetRoomData(roomBounds, roomNeighbors, newFallTime)) return;
    // The room data is already stored by now, so a change during a zoom still moves the limits.
    if (!settings.zoomEnabled || isZooming || settings.alwaysCharacterFollow) return;
    StartRoutine(ZoomOutInCoroutine(), "camera zoom");
}

bool MainCamera1::TryGetRoomData(const Objects::Bounds& roomBounds, const Room::RoomNeighbors* roomNeighbors,
                                 float newFallTime) {
    engine::Vec3 size = roomBounds.Size();
    // The test is on the squared diagonal, so only a box under about 0.00001 units across is
    // refused; one flat along a single axis passes.
    if (!roomNeighbors || glm::dot(size, size) < 1e-10f || newFallTime < 0.f) {
        engine::Log::Error("Some sent to camera room data is invalid. Check inputs.");
        return false;
    }
    currentRoomNeighbors = {!roomNeighbors->Left().empty(), !roomNeighbors->Right().empty(),
                            !roomNeighbors->Top().empty(), !roomNeighbors->Bottom().empty()};
    targetRoomBounds = roomBounds;
    fallTime = newFallTime;
    return true;
}

void MainCamera1::SetCharacterAsTarget(Character::CharacterObject& created) {
    // The provider's current character wins over the one handed in, which serves only when the
    // provider has none.
    Character::CharacterObject* current = characterProvider ? characterProvider->Character() : nullptr;
    if (!current) current = &created;
    character = &current->GetObject();
    GetObject().SetPosition(engine::Vec3(character->Position2(), GetObject().Position().z));
}

engine::Vec2 MainCamera1::HalfView() const {
    if (engine::Camera* cam = mainCamera.Get())
        return {cam->OrthographicSize() * cam->Aspect(), cam->OrthographicSize()};
    // Without a camera a 16:9 view is assumed: a size of 5.4 gives a half width of 9.6.
    return {originalOrthographicSize * 16.f / 9.f, originalOrthographicSize};
}

engine::Vec3 MainCamera1::GetTargetPosition() const {
    engine::Vec3 own = GetObject().Position();
    engine::Object* target = character.Get();
    if (!target) return own;
    engine::Vec2 cat = target->Position2();
    if (settings.alwaysCharacterFollow) return {cat, own.z};
    engine::Vec2 half = HalfView();
    const Objects::Bounds& room = targetRoomBounds;
    // The limits are for the view's centre, hence the half view taken off each side. With a room
    // centre of 0, extents of 15, a half width of 9.6 and an offset of 0.7, x runs from -6.1 to
    // 6.1. Zooming out narrows this range.
    float minX = room.center.x - room.extents.x + half.x - settings.horizontalCameraOffset;
    float maxX = room.center.x + room.extents.x - half.x + settings.horizontalCameraOffset;
    float minY = room.center.y - room.extents.y + half.y - settings.verticalCameraOffset;
    float maxY = room.center.y + room.extents.y - half.y + settings.verticalCameraOffset;
    const auto& [left, right, top, bottom] = currentRoomNeighbors;
    return {MainCamera::GetConstrainedAxis(cat.x, minX, maxX, left, right),
            MainCamera::GetConstrainedAxis(cat.y, minY, maxY, bottom, top), own.z};
}

void MainCamera1::OnPhysicsStep() {
    float dt = GetTime().deltaTime;
    if (dt <= 0.f || !character) return;
    FollowTarget(dt);
    // Adjusting after the move means a new factor takes effect on the next step.
    AdjustInterpolationFactor(dt);
}

void MainCamera1::FollowTarget(float dt) {
    engine::Vec3 current = GetObject().Position();
    engine::Vec3 target = GetTargetPosition();
    float fraction = CameraFollow::StepFraction(settings.interpolationFactor, dt);
    // Keeps the uncovered share of the gap: with a fraction of 0.09, a gap of 10 units shrinks to
    // 9.1.
    engine::Vec2 next =
        engine::Vec2(target) + (engine::Vec2(current) - engine::Vec2(target)) * (1.f - fraction);
    GetObject().SetPosition(engine::Vec3(next, current.z));
}

void MainCamera1::AdjustInterpolationFactor(float dt) {
    auto* body = character->Get<engine::Rigidbody>();
    // A missing or non-dynamic body counts as standing still, which returns the factor to rest.
    engine::Vec2 velocity = body && body->IsDynamic() ? body->Velocity() : engine::Vec2(0.f);
    float sx = std::abs(velocity.x), sy = std::abs(velocity.y);
    bool fastX = sx > settings.horizontalSpeedThreshold;
    bool fastY = sy > settings.verticalSpeedThreshold;
    float max = maxInterpolationFactor, min = settings.minInterpolationFactor;
    if (!fastX && !fastY) {
        settings.interpolationFactor = max;
        timeAboveChangeInterpolation = 0.f;
        return;
    }
    // One timer serves both axes, so speed may pass from one to the other without restarting it; a
    // single step slow on both clears it.
    timeAboveChangeInterpolation += dt;
    if (timeAboveChangeInterpolation < settings.requiredTimeToChangeInterpolation) return;
    float a = fastX ? CameraFollow::FactorAtSpeed(max, min, sx, settings.horizontalSpeedThreshold) : max;
    float b = fastY ? CameraFollow::FactorAtSpeed(max, min, sy, settings.verticalSpeedThreshold) : max;
    // A smaller factor follows more tightly, and both axes share it, so the more demanding axis
    // decides.
    settings.interpolationFactor = std::min(a, b);
}

engine::Task<> MainCamera1::ZoomOutInCoroutine() {
    // Stays raised through both halves, so StartRoomTransition cannot start a second zoom that
    // fights over the size.
    isZooming = true;
    while (!mainCamera) co_await engine::NextFrame();
    auto out = CameraFollow::ZoomOrthographicSize(mainCamera, settings.zoomOutSize, settings.zoomDuration,
                                                  GetTime());
    co_await out;
    auto in = CameraFollow::ZoomOrthographicSize(mainCamera, originalOrthographicSize, settings.zoomDuration,
                                                 GetTime());
    co_await in;
    isZooming = false;
}

}  // namespace Lumiro
