#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "foundation/kit/singletons/singleton.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/geometry/bounds.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::Character {
class CharacterObject;
class CharacterProvider;
}  // namespace Lumiro::Character

namespace Lumiro {

/// The level's follow camera. It keeps the cat in view inside the room the cat is in: the view stays in
/// the room's box (looking past a side wall only where a neighbouring room lies), holds still on an axis
/// along which the whole room fits, runs freely up and down a narrow tube room, tightens its follow when
/// the cat is fast, and zooms out and back in (or glides, then zooms in) when the cat enters another room.
///
/// It moves its own object (put the scene's Camera on the same object) and zooms the scene's main
/// camera. The follow runs in physics steps on game time; the zoom and the glide once a frame. Between
/// steps the object is drawn interpolated, as bodies are. Whatever the room change, the cat's whole body
/// is kept at least `keepInViewMargin` inside the view, and beside the on-screen controls given to
/// KeepClearOf rather than under them.
///
/// Room data comes from the rooms (IRoomCamera), the cat from the injected CharacterProvider. One per
/// level scene; reach it as `MainCamera::Instance(world)`.
class MainCamera final : public Brindle::Singleton<MainCamera>,
                         public engine::Injectable,
                         public Room::IRoomCamera {
public:
    struct Settings {
        bool alwaysFollow = false;             ///< Follow the cat directly, ignore rooms, never zoom.
        float horizontalCameraOffset = 0.7f;   ///< Units the view may pass a room's side wall.
        float verticalCameraOffset = 0.7f;     ///< Units past floor or ceiling; also lifts a fixed height.
        float interpolationFactor = 4.f;       ///< Resting smoothing: 4 covers ~9% of the gap a step.
        float minInterpolationFactor = 0.1f;   ///< Tightest smoothing, at speed (~99% a step).
        float horizontalSpeedThreshold = 5.f;  ///< Units per second above which the follow tightens.
        float verticalSpeedThreshold = 5.f;
        float requiredTimeToChangeInterpolation = 0.5f;  ///< Seconds of speed, in a free room.
        float zoomOutSize = 7.f;                   ///< Orthographic size zoomed out to on a room change.
        float zoomOutDuration = 0.5f;              ///< Seconds.
        float zoomInDuration = 0.7f;               ///< Seconds.
        float cameraShiftDuration = 0.5f;          ///< Shortest glide, seconds.
        float cameraShiftDurationPerUnit = 0.02f;  ///< Seconds of glide per unit of distance.
        /// Longest glide, seconds: a long, slow glide would let a running cat leave the view.
        float maxCameraShiftDuration = 0.8f;
        float shiftDistanceThresholdMin = 10.f;  ///< Units: the smallest target jump that is glided.
        float shiftDistanceThresholdMax = 30.f;  ///< Units: the largest target jump that is glided.
        /// Seconds over which the applied smoothing follows a change of the factor (0: at once), so that
        /// tightening at speed does not jolt the view.
        float interpolationFactorBlendTime = 0.25f;
        /// Units the cat's body (its collider's box) is kept inside the view's edges (at most a quarter
        /// of the half view); a negative value turns the guard off.
        float keepInViewMargin = 0.6f;
        /// Units kept between the cat's body and a shown on-screen control it stands near, so a thumb
        /// on the button never hides the cat; a negative value turns this off. The view moves sideways
        /// for it (past a side wall, or off a fixed axis), by as little as that takes.
        float controlsClearance = 0.35f;
        /// Units above a control's top within which the cat counts as near it: about a held jump, so
        /// the view holds still while the cat hops beside a wall.
        float controlsReach = 3.5f;
    };

    /// Which axes of the room fit the view, X first.
    struct FixedAxes {
        bool x = false;
        bool y = false;
    };

    MainCamera() = default;
    explicit MainCamera(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    /// Screen areas the cat is kept beside rather than under (the on-screen controls: arrows, sticks,
    /// the jump and graffiti buttons). Only areas shown at the moment count; a destroyed one is dropped.
    void KeepClearOf(std::vector<engine::Handle<engine::RectTransform>> areas);
    /// The same by hand (tests, tools); either may be null.
    void Construct(Character::CharacterProvider* provider, Room::IPlayerRoomEvents* roomEvents = nullptr);

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] Settings& MutableSettings() { return settings; }

    // --- room data -----------------------------------------------------------------------------------
    /// The room just entered: takes its data and, when accepted, zooms (or glides).
    void StartRoomTransition(const Objects::Bounds& roomBounds, bool isTube,
                             const Room::RoomNeighbors* roomNeighbors) override;
    /// Stores the data; a missing neighbour record or an empty box is logged and refused.
    bool TryGetRoomData(const Objects::Bounds& roomBounds, bool isTube,
                        const Room::RoomNeighbors* roomNeighbors);
    /// Follows the provider's current character (the argument is only the event's).
    void SetCharacterAsTarget(Character::CharacterObject& character);

    // --- the rules -----------------------------------------------------------------------------------
    /// One axis of the view against the room: clamped on the sides without a neighbour.
    [[nodiscard]] static float GetConstrainedAxis(float targetPos, float minLimit, float maxLimit,
                                                  bool hasNeighborNegative, bool hasNeighborPositive);
    [[nodiscard]] FixedAxes GetFixedAxes() const;
    /// Left, right, top, bottom: whether the room has a neighbour there.
    [[nodiscard]] std::array<bool, 4> GetRoomNeighbors() const;
    /// Where the view wants to be now (x, y, and the camera's z).
    [[nodiscard]] engine::Vec3 GetTargetPosition() const;

    // --- state ---------------------------------------------------------------------------------------
    /// The simulated position (the last step's, or the glide's).
    [[nodiscard]] engine::Vec2 Position() const { return logical; }
    /// Where it is drawn this frame: between the last two steps.
    [[nodiscard]] engine::Vec2 RenderPosition() const;
    /// Half the view's width and height now.
    [[nodiscard]] engine::Vec2 HalfView() const;
    [[nodiscard]] float InterpolationFactor() const { return settings.interpolationFactor; }
    [[nodiscard]] float MaxInterpolationFactor() const { return maxInterpolationFactor; }
    [[nodiscard]] float OriginalOrthographicSize() const { return originalOrthographicSize; }
    [[nodiscard]] bool IsZooming() const { return isZooming; }
    [[nodiscard]] bool IsGliding() const { return glide.Running(); }
    [[nodiscard]] bool IsTubeRoom() const { return isTubeRoom; }
    [[nodiscard]] const Objects::Bounds& TargetRoomBounds() const { return targetRoomBounds; }
    [[nodiscard]] engine::Camera* GetCamera() const { return mainCamera.Get(); }
    [[nodiscard]] engine::Object* Target() const { return character.Get(); }
    /// Puts the view where it wants to be at once (a level start, a teleport).
    void SnapToTarget();

    /// Editor aid: the room box in magenta and the view in blue on the debug overlay.
    void DrawGizmos() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

private:
    void FollowTarget(float dt);
    void AdjustInterpolationFactor(float dt);
    void AdjustForBothAxes(float dt, float sx, float sy, bool fastX, bool fastY);
    [[nodiscard]] engine::Vec2 Interpolate(float dt, engine::Vec2 current, engine::Vec2 target) const;
    [[nodiscard]] engine::Vec3 CalculateDynamicTargetPosition(const std::array<bool, 4>& neighbors, float w,
                                                              float h) const;
    [[nodiscard]] engine::Vec2 CharacterVelocity() const;
    [[nodiscard]] engine::Vec2 KeepInView(engine::Vec2 position) const;
    /// `position` moved sideways so the cat's body is `clearance` units clear of the shown controls near
    /// it (a negative clearance: unchanged).
    [[nodiscard]] engine::Vec2 ClearOfControls(engine::Vec2 position, float clearance);
    /// The world rectangle of the cat's body (its collider's box, else its origin).
    [[nodiscard]] engine::Rect CharacterBody() const;
    void StartZooming();
    void TakeMainCamera();
    void PullCurrentRoom();
    void ListenForCharacter();

    /// Adopts the object's position when something else moved it.
    void Sync();
    void Write(engine::Vec2 position);
    void PlaceAt(engine::Vec2 position);

    engine::Task<> Zoom(float targetSize, float duration);
    engine::Task<> ZoomOutInCoroutine();
    engine::Task<> ZoomOutCoroutine();
    engine::Task<> ZoomInCoroutine();
    engine::Task<> CameraShiftThenZoomInCoroutine(engine::Vec3 targetPos);

    Settings settings;
    Character::CharacterProvider* characterProvider = nullptr;
    Room::IPlayerRoomEvents* roomEvents = nullptr;
    engine::ScopedConnection characterCreated;

    float maxInterpolationFactor = 4.f;
    float appliedInterpolationFactor = 4.f;
    float originalOrthographicSize = 5.4f;
    float timeAboveChangeInterpolation = 0.f;
    bool isZooming = false;
    bool isTubeRoom = false;
    bool hasRoomData = false;
    engine::Handle<engine::Object> character;
    engine::Handle<engine::Camera> mainCamera;
    Objects::Bounds targetRoomBounds;
    std::array<bool, 4> currentRoomNeighbors{};  ///< Left, right, top, bottom; all false with no record.

    engine::Vec2 logical{0.f};
    engine::Vec2 previous{0.f};
    engine::Vec2 lastWritten{0.f};
    bool positionKnown = false;
    engine::RoutineHandle glide;
    std::vector<engine::Handle<engine::RectTransform>> clearAreas;
    std::int64_t clearAreasLaidOutFrame = -1;
};

}  // namespace Lumiro
