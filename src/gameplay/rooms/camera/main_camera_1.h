#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "foundation/kit/singletons/singleton.h"
#include "gameplay/rooms/geometry/bounds.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace Lumiro::Character {
class CharacterObject;
class CharacterProvider;
}  // namespace Lumiro::Character

namespace Lumiro::Room {
class RoomNeighbors;
}

namespace Lumiro {

/// The first follow camera, kept beside MainCamera for scenes built around it. It follows the cat with
/// the same smoothing and the same zoom on a room change, but it knows no tube rooms and never holds an
/// axis still: the view is clamped inside the room on both axes, except towards a side where a
/// neighbouring room lies (left and right on x, bottom and top on y). It tightens its follow whenever the
/// cat is fast on either axis for long enough, and every room change (when zooming is on) zooms out and
/// back in over `zoomDuration` each way.
///
/// The rooms do not feed it (they talk to MainCamera): whoever uses it calls StartRoomTransition. It
/// moves its own object and zooms the scene's main camera; one per scene, as `MainCamera1::Instance`.
class MainCamera1 final : public Brindle::Singleton<MainCamera1>, public engine::Injectable {
public:
    struct Settings {
        bool alwaysCharacterFollow = false;    ///< Follow the cat directly, ignore rooms, never zoom.
        float horizontalCameraOffset = 0.7f;   ///< Units the view may pass a room's side wall.
        float verticalCameraOffset = 0.7f;     ///< Units the view may pass a floor or ceiling.
        float interpolationFactor = 4.f;       ///< Resting smoothing: 4 covers ~9% of the gap a step.
        float minInterpolationFactor = 0.1f;   ///< Tightest smoothing, at speed.
        float horizontalSpeedThreshold = 5.f;  ///< Units per second above which the follow tightens.
        float verticalSpeedThreshold = 5.f;
        float requiredTimeToChangeInterpolation = 0.5f;  ///< Seconds of speed before it tightens.
        bool zoomEnabled = true;                         ///< Room changes zoom out and in.
        float zoomOutSize = 7.f;                         ///< Orthographic size zoomed out to.
        float zoomDuration = 0.5f;                       ///< Seconds of each half of the zoom.
    };

    MainCamera1() = default;
    explicit MainCamera1(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    /// The same by hand (tests, tools); may be null.
    void Construct(Character::CharacterProvider* provider);

    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// The room just entered, with the time the cat may fall in it (seconds, not negative): takes the
    /// data and, when accepted and zooming is on, zooms out and back in.
    void StartRoomTransition(const Objects::Bounds& roomBounds, const Room::RoomNeighbors* roomNeighbors,
                             float fallTime);
    /// Stores the data; a missing neighbour record, an empty box or a negative fall time is logged and
    /// refused, keeping the previous room.
    bool TryGetRoomData(const Objects::Bounds& roomBounds, const Room::RoomNeighbors* roomNeighbors,
                        float fallTime);
    /// Follows the provider's current character and moves onto it.
    void SetCharacterAsTarget(Character::CharacterObject& character);

    /// Where the view wants to be now (x, y, and the camera's z).
    [[nodiscard]] engine::Vec3 GetTargetPosition() const;
    /// Half the view's width and height now.
    [[nodiscard]] engine::Vec2 HalfView() const;
    [[nodiscard]] float InterpolationFactor() const { return settings.interpolationFactor; }
    [[nodiscard]] float FallTime() const { return fallTime; }
    [[nodiscard]] bool IsZooming() const { return isZooming; }
    [[nodiscard]] engine::Object* Target() const { return character.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void FollowTarget(float dt);
    void AdjustInterpolationFactor(float dt);
    void TakeMainCamera();
    engine::Task<> ZoomOutInCoroutine();

    Settings settings;
    Character::CharacterProvider* characterProvider = nullptr;
    engine::ScopedConnection characterCreated;

    float maxInterpolationFactor = 4.f;
    float originalOrthographicSize = 5.4f;
    float timeAboveChangeInterpolation = 0.f;
    float fallTime = 0.f;
    bool isZooming = false;
    engine::Handle<engine::Object> character;
    engine::Handle<engine::Camera> mainCamera;
    Objects::Bounds targetRoomBounds;
    std::array<bool, 4> currentRoomNeighbors{};  ///< Left, right, top, bottom; all false with no record.
};

}  // namespace Lumiro
