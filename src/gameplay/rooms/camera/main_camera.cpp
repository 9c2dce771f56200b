/*
 * Moves the camera after the player character inside the limits of the current room. Room data and
 * the character can arrive in either order, and whichever comes second snaps the view into place;
 * later rooms start a zoom or a glide. Each physics step smooths the logical position towards a
 * target, then adjusts the smoothing for the next step, and the late update draws between the last
 * two logical positions. Position writes go through Write, and Sync compares against the last one
 * to notice when other code has moved the object.
 */
#include "gameplay/rooms/camera/main_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/camera/camera_follow.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/room_neighbors.h"

namespace Lumiro {

namespace {

using CameraFollow::FactorAtSpeed;
using CameraFollow::StepFraction;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

void MainCamera::Inject(engine::Resolver& resolver) {
    characterProvider = resolver.TryGet<Character::CharacterProvider>();
    roomEvents = resolver.TryGet<Room::IPlayerRoomEvents>();
}

void MainCamera::Construct(Character::CharacterProvider* provider, Room::IPlayerRoomEvents* events) {
    characterProvider = provider;
    roomEvents = events;
    if (IsActiveAndEnabled()) ListenForCharacter();
}

void MainCamera::OnCreate() {
    Singleton<MainCamera>::OnCreate();
    // AdjustInterpolationFactor overwrites the setting as it runs, so the resting value is kept
    // apart as the maximum.
    maxInterpolationFactor = settings.interpolationFactor;
    appliedInterpolationFactor = settings.interpolationFactor;
}

void MainCamera::OnStart() {
    TakeMainCamera();
    maxInterpolationFactor = settings.interpolationFactor;
    appliedInterpolationFactor = settings.interpolationFactor;
}

void MainCamera::OnEnable() {
    if (!mainCamera) TakeMainCamera();
    Sync();
    ListenForCharacter();
}

void MainCamera::ListenForCharacter() {
    // Called from both Construct and OnEnable, so the old connection goes first and one creation
    // is not handled twice.
    characterCreated.Disconnect();
    if (characterProvider) {
        characterCreated = characterProvider->OnCharacterCreated.Connect(
            *this, [this](Character::CharacterObject& c) { SetCharacterAsTarget(c); });
        // The cat may have been made before this camera listened.
        if (!character && characterProvider->Character())
            SetCharacterAsTarget(*characterProvider->Character());
    }
    // Runs after the character is looked up, so that room data pulled here can snap the view to
    // it.
    if (!hasRoomData) PullCurrentRoom();
}

void MainCamera::OnDisable() {
    characterCreated.Disconnect();
    StopRoutines();
    // A stopped routine does not reach the line that clears this flag, and StartZooming would then
    // refuse later zooms.
    isZooming = false;
    if (engine::Camera* cam = mainCamera.Get()) cam->SetOrthographicSize(originalOrthographicSize);
}

void MainCamera::TakeMainCamera() {
    engine::Camera* cam = GetObject().Get<engine::Camera>();
    if (!cam) cam = GetObject().GetInChildren<engine::Camera>();
    if (!cam) cam = GetEngine().GetRenderer().MainCamera();
    // Returning for the same camera keeps the original size from being read again while a zoom has
    // changed it.
    if (!cam || cam == mainCamera.Get()) return;
    mainCamera = cam;
    originalOrthographicSize = cam->OrthographicSize();
}

void MainCamera::PullCurrentRoom() {
    // The room tracker may have reported the first room before this camera was there to hear it.
    if (!roomEvents) return;
    Room::RoomInfo* room = roomEvents->CurrentPlayerRoom();
    Room::RoomCameraData* data = room ? room->GetRoomCameraData() : nullptr;
    if (!data) return;
    // The room's data component may have no camera bound, so this one is set before it is asked to
    // send; the data comes back through StartRoomTransition.
    data->SetCamera(this);
    data->SendRoomDataToCamera();
}

// --- room data -------------------------------------------------------------------------------------------

void MainCamera::StartRoomTransition(const Objects::Bounds& roomBounds, bool isTube,
                                     const Room::RoomNeighbors* roomNeighbors) {
    // Read before TryGetRoomData, which sets the flag.
    bool first = !hasRoomData;
    if (!TryGetRoomData(roomBounds, isTube, roomNeighbors)) return;
    // The first room is where the level opens: the view is put there, not zoomed to.
    if (first && character) {
        SnapToTarget();
        return;
    }
    // With no character yet there is nothing to frame; SetCharacterAsTarget snaps the view once
    // one exists.
    if (first) return;
    StartZooming();
}

bool MainCamera::TryGetRoomData(const Objects::Bounds& roomBounds, bool isTube,
                                const Room::RoomNeighbors* roomNeighbors) {
    engine::Vec3 size = roomBounds.Size();
    // A box of practically no size or missing neighbours is refused before anything is stored, so
    // the previous room's limits stay in force.
    if (!roomNeighbors || glm::dot(size, size) < 1e-10f) {
        engine::Log::Error("Some sent room data to camera is invalid. Check inputs.");
        return false;
    }
    isTubeRoom = isTube;
    currentRoomNeighbors = {!roomNeighbors->Left().empty(), !roomNeighbors->Right().empty(),
                            !roomNeighbors->Top().empty(), !roomNeighbors->Bottom().empty()};
    targetRoomBounds = roomBounds;
    hasRoomData = true;
    return true;
}

void MainCamera::SetCharacterAsTarget(Character::CharacterObject& created) {
    // The provider's present character is preferred; the one from the event is the fallback.
    Character::CharacterObject* current = characterProvider ? characterProvider->Character() : nullptr;
    if (!current) current = &created;
    character = &current->GetObject();
    SnapToTarget();
}

// --- the rules -----------------------------------------------------------------------------------------

float MainCamera::GetConstrainedAxis(float targetPos, float minLimit, float maxLimit,
                                     bool hasNeighborNegative, bool hasNeighborPositive) {
    // A limit holds on a side without a neighbour and is dropped on a side with one, so the view
    // can run on into the next room. With limits -13 and 13 and a neighbour on the negative side,
    // a target of -20 stays -20 while 20 becomes 13.
    if (!hasNeighborNegative && !hasNeighborPositive) {
        if (targetPos < minLimit) return minLimit;
        if (targetPos > maxLimit) return maxLimit;
        return targetPos;
    }
    if (hasNeighborNegative && !hasNeighborPositive) return std::min(targetPos, maxLimit);
    if (!hasNeighborNegative && hasNeighborPositive) return std::max(targetPos, minLimit);
    return targetPos;
}

engine::Vec2 MainCamera::HalfView() const {
    if (engine::Camera* cam = mainCamera.Get())
        return {cam->OrthographicSize() * cam->Aspect(), cam->OrthographicSize()};
    // Without a camera a 16:9 view of the original size stands in: size 9 gives half extents of 16
    // by 9.
    return {originalOrthographicSize * 16.f / 9.f, originalOrthographicSize};
}

MainCamera::FixedAxes MainCamera::GetFixedAxes() const {
    // Uses the current size, so the answer can change during a zoom: at 16:9 a room 18 wide is
    // free at size 5 (view 17.8 wide) and fixed at size 6 (view 21.3 wide).
    engine::Vec2 half = HalfView();
    return {2.f * targetRoomBounds.extents.x <= 2.f * half.x,
            2.f * targetRoomBounds.extents.y <= 2.f * half.y};
}

std::array<bool, 4> MainCamera::GetRoomNeighbors() const {
    return currentRoomNeighbors;
}

engine::Vec3 MainCamera::GetTargetPosition() const {
    float z = GetObject().Position().z;
    engine::Object* target = character.Get();
    if (!target) return {logical, z};
    engine::Vec2 cat = target->Position2();
    if (settings.alwaysFollow) return {cat, z};
    engine::Vec2 half = HalfView();
    return CalculateDynamicTargetPosition(GetRoomNeighbors(), half.x, half.y);
}

engine::Vec3 MainCamera::CalculateDynamicTargetPosition(const std::array<bool, 4>& neighbors, float w,
                                                        float h) const {
    float z = GetObject().Position().z;
    // The character must exist here; GetTargetPosition checks it before calling.
    engine::Vec2 cat = character->Position2();
    float cx = targetRoomBounds.center.x, cy = targetRoomBounds.center.y;
    float ex = targetRoomBounds.extents.x, ey = targetRoomBounds.extents.y;
    // Limits for the view's centre: the room's edges moved in by half the view, then let out by
    // the offset. A room centred at 0 with extent 20, a half view of 8 and an offset of 1 gives
    // -13 to 13.
    float minX = cx - ex + w - settings.horizontalCameraOffset;
    float maxX = cx + ex - w + settings.horizontalCameraOffset;
    float minY = cy - ey + h - settings.verticalCameraOffset;
    float maxY = cy + ey - h + settings.verticalCameraOffset;
    bool fixedX = 2.f * ex <= 2.f * w;
    bool fixedY = 2.f * ey <= 2.f * h;

    float x = 0.f;
    if (fixedX) {
        x = cx;
        // In a tube the height follows the character without the vertical limits.
        if (isTubeRoom) return {cx, cat.y, z};
    } else {
        x = GetConstrainedAxis(cat.x, minX, maxX, neighbors[0], neighbors[1]);
        if (fixedY) return {x, cy + settings.verticalCameraOffset, z};
    }
    float y = cat.y;
    if (y < minY)
        y = minY;
    else if (y > maxY)
        y = maxY;
    return {x, y, z};
}

engine::Vec2 MainCamera::Interpolate(float dt, engine::Vec2 current, engine::Vec2 target) const {
    // Moves a share of the remaining way: with a share of 0.25, a view at 0 aiming for 8 goes to
    // 2.
    float fraction = StepFraction(appliedInterpolationFactor, dt);
    return target + (current - target) * (1.f - fraction);
}

engine::Vec2 MainCamera::CharacterVelocity() const {
    engine::Object* target = character.Get();
    auto* body = target ? target->Get<engine::Rigidbody>() : nullptr;
    // A body that is not dynamic counts as standing still, so its speed does not tighten the
    // smoothing.
    if (!body || !body->IsDynamic()) return engine::Vec2(0.f);
    return body->Velocity();
}

engine::Rect MainCamera::CharacterBody() const {
    engine::Object* target = character.Get();
    if (!target) return {};
    // Starts as a box of no size at the character's position, which remains the answer when no
    // enabled collider is found.
    engine::Rect body{target->Position2(), target->Position2()};
    if (auto* collider = target->Get<engine::Collider>(); collider && collider->Enabled())
        body = collider->Bounds();
    return body;
}

void MainCamera::KeepClearOf(std::vector<engine::Handle<engine::RectTransform>> areas) {
    clearAreas = std::move(areas);
    // Forces a layout at the next use, even if the former areas were already laid out this frame.
    clearAreasLaidOutFrame = -1;
}

engine::Vec2 MainCamera::ClearOfControls(engine::Vec2 position, float clearance) {
    engine::Camera* cam = mainCamera.Get();
    if (!character || !cam || clearAreas.empty() || clearance < 0.f) return position;
    std::erase_if(clearAreas, [](const auto& area) { return !area; });
    // The areas are read as last laid out; lay them out once a frame so that a run that never draws
    // (a tool on simulated time) frames the cat as a drawn one does.
    if (clearAreasLaidOutFrame != GetTime().frameCount) {
        clearAreasLaidOutFrame = GetTime().frameCount;
        engine::Canvas* last = nullptr;
        for (const auto& area : clearAreas)
            if (engine::Canvas* canvas = area->GetCanvas(); canvas && canvas != last) {
                canvas->LayOut();
                last = canvas;
            }
    }
    const engine::Rect body = CharacterBody();
    const engine::Vec2 half = HalfView();
    // The view's x may go no further right than `highest` (controls on the left) and no further left
    // than `lowest` (controls on the right).
    float lowest = -INFINITY, highest = INFINITY;
    for (const auto& area : clearAreas) {
        if (!area->GetObject().ActiveInHierarchy()) continue;
        const engine::Rect screen = area->ScreenRect();
        // Screen pixels (top left origin) to offsets from the view's centre, in world units.
        engine::Vec2 a = cam->ScreenToViewport(screen.min), b = cam->ScreenToViewport(screen.max);
        // Taking the minimum and maximum first gives ordered corners whichever way the vertical
        // axis runs. A viewport x of 0 to 0.25 with a half width of 8 becomes -8 to -4.
        engine::Vec2 low = (glm::min(a, b) - 0.5f) * 2.f * half, high = (glm::max(a, b) - 0.5f) * 2.f * half;
        if (high.x <= low.x || high.y <= low.y) continue;
        // An area counts only while the character is at its height: below its top plus the reach
        // and, with the clearance added, above its bottom.
        const bool near = body.min.y < position.y + high.y + settings.controlsReach &&
                          body.max.y + clearance > position.y + low.y;
        if (!near) continue;
        // The area's side is judged by its middle. For one spanning -8 to -4, a character whose
        // left edge is at 2 and a clearance of 1, the view may go up to 5, which puts the area's
        // right edge at 1.
        if (low.x + high.x < 0.f)
            highest = std::min(highest, body.min.x - clearance - high.x);
        else
            lowest = std::max(lowest, body.max.x + clearance - low.x);
    }
    if (lowest <= highest)
        position.x = std::clamp(position.x, lowest, highest);
    else  // Too narrow a screen for both: the cat between them.
        position.x = 0.5f * (lowest + highest);
    return position;
}

engine::Vec2 MainCamera::KeepInView(engine::Vec2 position) const {
    if (!character || settings.keepInViewMargin < 0.f) return position;
    const engine::Rect body = CharacterBody();
    engine::Vec2 half = HalfView();
    // Capped at a quarter of the half view, so that a large margin on a small view still leaves
    // space in the middle.
    engine::Vec2 margin{std::min(settings.keepInViewMargin, 0.25f * half.x),
                        std::min(settings.keepInViewMargin, 0.25f * half.y)};
    // The range of view centres that show the whole body with its margin. A body from 10 to 11, a
    // margin of 1 and a half view of 8 give 4 to 17. A body too big to fit turns the range round,
    // and the view centres on it.
    engine::Vec2 low = body.max + margin - half, high = body.min - margin + half;
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] > high[axis])
            position[axis] = body.Center()[axis];
        else
            position[axis] = std::clamp(position[axis], low[axis], high[axis]);
    }
    return position;
}

// --- the frame ---------------------------------------------------------------------------------------------

void MainCamera::OnPhysicsStep() {
    float dt = GetTime().deltaTime;
    if (dt <= 0.f) return;
    // The follow uses the factor left by the previous step; the adjustment after it takes effect
    // in the next one.
    FollowTarget(dt);
    AdjustInterpolationFactor(dt);
}

void MainCamera::FollowTarget(float dt) {
    if (!character) return;
    Sync();
    engine::Vec3 target = GetTargetPosition();
    // The smoothed view aims clear of the controls; a cat that outruns the smoothing still never goes
    // under one: the guard after the step holds it at the edge of the clearance, with the way the cat
    // runs in this step (the world steps after the camera) added.
    const float clearance = settings.controlsClearance;
    engine::Vec2 aim = ClearOfControls(engine::Vec2(target), clearance);
    // At a speed of 10 and a step of 0.02 the guard adds 0.4. A negative clearance is passed on as
    // it is, since it switches the avoidance off.
    const float guard = clearance < 0.f ? clearance : clearance + 2.f * std::abs(CharacterVelocity().x) * dt;
    // KeepInView comes last, so keeping the character visible wins over keeping clear of the
    // controls.
    engine::Vec2 next = KeepInView(ClearOfControls(Interpolate(dt, logical, aim), guard));
    // RenderPosition blends between these two, so the old position is stored before the new one
    // replaces it.
    previous = logical;
    logical = next;
    Write(next);
}

void MainCamera::AdjustInterpolationFactor(float dt) {
    if (!character) return;
    FixedAxes fixed = GetFixedAxes();
    engine::Vec2 velocity = CharacterVelocity();
    float sx = std::abs(velocity.x), sy = std::abs(velocity.y);
    bool fastX = sx > settings.horizontalSpeedThreshold;
    bool fastY = sy > settings.verticalSpeedThreshold;
    // Speed matters along an axis the view can scroll; along a fixed axis it does not tighten the
    // follow. A smaller factor follows faster.
    bool horizontalRoom = fixed.y && !fixed.x;
    bool verticalRoom = fixed.x && !fixed.y;
    bool freeRoom = !fixed.x && !fixed.y;
    float max = maxInterpolationFactor, min = settings.minInterpolationFactor;

    if (horizontalRoom && fastX) {
        settings.interpolationFactor = FactorAtSpeed(max, min, sx, settings.horizontalSpeedThreshold);
    } else if (verticalRoom && fastY) {
        settings.interpolationFactor = FactorAtSpeed(max, min, sy, settings.verticalSpeedThreshold);
    } else if (freeRoom && (fastX || fastY)) {
        AdjustForBothAxes(dt, sx, sy, fastX, fastY);
    } else {
        settings.interpolationFactor = max;
        // Slow movement restarts the wait in AdjustForBothAxes.
        timeAboveChangeInterpolation = 0.f;
    }

    // The applied smoothing walks to the new factor by its share of a step, so tightening eases in.
    float wanted = settings.interpolationFactor;
    if (settings.interpolationFactorBlendTime <= 0.f) {
        appliedInterpolationFactor = wanted;
        return;
    }
    float from = StepFraction(appliedInterpolationFactor, dt), to = StepFraction(wanted, dt);
    // The largest change of share in one step, set so that crossing the full span takes the blend
    // time: a span of 0.47 over 0.5 seconds at a step of 0.02 moves 0.0188 each time, 25 steps in
    // all.
    float reach =
        std::abs(StepFraction(min, dt) - StepFraction(max, dt)) * dt / settings.interpolationFactorBlendTime;
    if (std::abs(to - from) <= reach) {
        appliedInterpolationFactor = wanted;
        return;
    }
    float fraction = from + (to > from ? reach : -reach);
    // Back from a fraction to its factor: the fraction falls as the factor grows, so bisect.
    float lo = std::min(min, max) * 0.5f, hi = std::max(min, max) * 2.f;
    // Forty halvings narrow the bracket past what a float can tell apart.
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        if (StepFraction(mid, dt) > fraction)
            lo = mid;
        else
            hi = mid;
    }
    appliedInterpolationFactor = 0.5f * (lo + hi);
}

void MainCamera::AdjustForBothAxes(float dt, float sx, float sy, bool fastX, bool fastY) {
    timeAboveChangeInterpolation += dt;
    // In a room free on both axes the speed must last for a while; until then the factor keeps its
    // former value.
    if (timeAboveChangeInterpolation < settings.requiredTimeToChangeInterpolation) return;
    float max = maxInterpolationFactor, min = settings.minInterpolationFactor;
    float a = max, b = max;
    if (fastX) a = FactorAtSpeed(max, min, sx, settings.horizontalSpeedThreshold);
    if (fastY) b = FactorAtSpeed(max, min, sy, settings.verticalSpeedThreshold);
    // The smaller factor wins, so the axis that needs the tighter follow decides.
    settings.interpolationFactor = std::min(a, b);
}

void MainCamera::OnLateUpdate() {
    Sync();
    // Guarded again for drawing: a cat put somewhere else (a respawn) after this step's follow.
    Write(KeepInView(RenderPosition()));
}

engine::Vec2 MainCamera::RenderPosition() const {
    float alpha = std::clamp(GetTime().physicsInterpolation, 0.f, 1.f);
    // At an interpolation of 0.25, a previous position of 4 and a logical one of 8 draw at 5.
    return previous + (logical - previous) * alpha;
}

void MainCamera::Sync() {
    engine::Vec2 now = GetObject().Position2();
    // A position other than the last written one means that something else moved the object. Both
    // smoothing positions then restart there, which avoids a slide from the old place. The drawn
    // position does not trigger this, as Write recorded it.
    if (!positionKnown || now != lastWritten) {
        logical = previous = lastWritten = now;
        positionKnown = true;
    }
}

void MainCamera::Write(engine::Vec2 position) {
    GetObject().SetPosition(position);
    // Read back so that Sync compares with what the object reports and not with what was asked
    // for.
    lastWritten = GetObject().Position2();
}

void MainCamera::PlaceAt(engine::Vec2 position) {
    Sync();
    // Both positions are set alike so that drawing does not blend across the jump.
    logical = previous = position;
    Write(position);
}

void MainCamera::SnapToTarget() {
    engine::Object* target = character.Get();
    if (!target) return;
    // Without room data there are no limits to apply, so the character's own position is taken.
    engine::Vec2 at =
        hasRoomData || settings.alwaysFollow ? engine::Vec2(GetTargetPosition()) : target->Position2();
    PlaceAt(KeepInView(ClearOfControls(at, settings.controlsClearance)));
}

// --- room changes ---------------------------------------------------------------------------------------

void MainCamera::StartZooming() {
    // A running zoom on the spot is not restarted; the new room's limits are already stored and
    // the follow uses them.
    if (isZooming || settings.alwaysFollow) return;
    Sync();
    engine::Vec3 target = GetTargetPosition();
    float d = glm::length(engine::Vec2(target) - logical);
    // Shifts within the threshold range glide; shorter or longer ones zoom out and in and leave
    // the movement to the follow.
    if (d < settings.shiftDistanceThresholdMin || d > settings.shiftDistanceThresholdMax) {
        StartRoutine(ZoomOutInCoroutine(), "camera zoom");
        return;
    }
    StartRoutine(ZoomOutCoroutine(), "camera zoom out");
    // Two glides would both place the view, so an earlier one is stopped first.
    glide.Stop();
    glide = StartRoutine(CameraShiftThenZoomInCoroutine(target), "camera glide");
}

engine::Task<> MainCamera::Zoom(float targetSize, float duration) {
    return CameraFollow::ZoomOrthographicSize(mainCamera, targetSize, duration, GetTime());
}

engine::Task<> MainCamera::ZoomOutInCoroutine() {
    isZooming = true;
    while (!mainCamera) co_await engine::NextFrame();
    auto out = Zoom(settings.zoomOutSize, settings.zoomOutDuration);
    co_await out;
    auto in = Zoom(originalOrthographicSize, settings.zoomInDuration);
    co_await in;
    isZooming = false;
}

engine::Task<> MainCamera::ZoomOutCoroutine() {
    auto out = Zoom(settings.zoomOutSize, settings.zoomOutDuration);
    co_await out;
}

engine::Task<> MainCamera::ZoomInCoroutine() {
    auto in = Zoom(originalOrthographicSize, settings.zoomInDuration);
    co_await in;
}

engine::Task<> MainCamera::CameraShiftThenZoomInCoroutine(engine::Vec3 targetPos) {
    engine::Vec2 start = logical;
    engine::Vec2 target(targetPos);
    float distance = glm::length(start - target);
    // The time grows with distance between a floor and a cap, and the cap is not allowed below the
    // floor. With a base of 0.5, 0.1 per unit and a maximum of 1, a distance of 2 takes 0.5, 8
    // takes 0.8 and 20 takes 1.
    float duration = std::max(settings.cameraShiftDuration, distance * settings.cameraShiftDurationPerUnit);
    duration = std::min(duration, std::max(settings.cameraShiftDuration, settings.maxCameraShiftDuration));
    float elapsed = 0.f;
    while (elapsed < duration) {
        // The target moves with the cat: the glide ends where the follow wants to be, not where it was.
        if (character)
            target = ClearOfControls(engine::Vec2(GetTargetPosition()), settings.controlsClearance);
        float t = Clamp01(elapsed / duration);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // covers half.
        float s = 3.f * t * t - 2.f * t * t * t;
        PlaceAt(KeepInView(ClearOfControls(start + (target - start) * s, settings.controlsClearance)));
        // Ending early leaves at most a small jump, because the target is taken afresh below and
        // the view placed there before zooming in.
        if (glm::length(logical - target) < 0.1f) break;
        elapsed += GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    if (character) target = ClearOfControls(engine::Vec2(GetTargetPosition()), settings.controlsClearance);
    PlaceAt(KeepInView(target));
    auto in = ZoomInCoroutine();
    co_await in;
}

void MainCamera::DrawGizmos() const {
    // Magenta marks the room box that the limits come from, blue the area the view covers now.
    engine::DebugDraw::Box(targetRoomBounds.ToRect(), engine::Color{1.f, 0.f, 1.f, 1.f});
    engine::Vec2 half = HalfView();
    engine::Vec2 at = GetObject().Position2();
    engine::DebugDraw::Box({at - half, at + half}, engine::Color{0.f, 0.f, 1.f, 1.f});
}

}  // namespace Lumiro
