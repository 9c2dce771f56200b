#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/triangle_list.h"

namespace engine {

struct SkeletonAnimationSettings {
    std::string skin;       ///< A skin of the data shown from the start; empty: the default skin.
    std::string animation;  ///< Played on track 0 from the start; empty: the setup pose.
    bool loop = true;
    float timeScale = 1.f;      ///< The state's time scale.
    float defaultMix = 0.1f;    ///< Seconds of cross-fade between animations without a mix of their own.
    bool unscaledTime = false;  ///< Plays on real time (menus, pauses).
};

/// Shows an animated skeleton on its object: skeleton space is the object's local space, so the
/// object's transform places, turns and mirrors it. Each frame (OnUpdate) it advances the animation
/// state by the frame's game time (or real time with `unscaledTime`), poses the skeleton, and rebuilds
/// its triangle list. A TriangleListRenderer on the same object draws it in the world; on an interface
/// element, a TriangleListGraphic draws it in the canvas (the podium, the shop's preview).
///
/// The skeleton, the state and the triangle list are plain objects (Skeleton, AnimationState,
/// TriangleList) that know nothing of where they are drawn.
class SkeletonAnimation final : public Component, public TriangleListSource {
public:
    using Settings = SkeletonAnimationSettings;

    /// Throws std::invalid_argument for a skin or animation the data does not have.
    explicit SkeletonAnimation(const SkeletonDataRef& data, Settings settings = {});

    [[nodiscard]] Skeleton& GetSkeleton() { return skeleton; }
    [[nodiscard]] const Skeleton& GetSkeleton() const { return skeleton; }
    [[nodiscard]] AnimationState& GetState() { return state; }
    [[nodiscard]] const SkeletonData& Data() const { return skeleton.Data(); }
    [[nodiscard]] const SkeletonDataRef& DataRef() const { return skeleton.DataRef(); }
    [[nodiscard]] bool HasAnimation(std::string_view name) const { return Data().HasAnimation(name); }

    /// Shortcuts to the state on track `track`.
    TrackEntryRef SetAnimation(std::string_view name, bool loop, int track = 0);
    TrackEntryRef AddAnimation(std::string_view name, bool loop, float delay, int track = 0);

    /// Shows a skin: sets it, resets the slots to the setup pose and applies the state again, so the
    /// change is visible this frame.
    void ShowSkin(SkinRef skin);
    /// The data's skin of that name; false when there is none.
    bool ShowSkin(std::string_view name);

    /// Shows another skeleton data from now on: a new skeleton in its setup pose and no animation
    /// playing (the state's listeners stay).
    void SetData(SkeletonDataRef data);
    /// Takes on another skeleton's look: its data (when different), its skin, its slot colours and its
    /// tint, over the setup pose. The podium's copies of the finishers are made this way.
    void CopyLook(const SkeletonAnimation& from);

    /// Advances the state by `seconds`, poses the skeleton and rebuilds the triangle list (OnUpdate does it).
    void Advance(float seconds);
    /// Poses from the state without advancing and rebuilds the triangle list.
    void Pose();

    /// The triangles of the last pose in the object's local space. While the engine does not draw every
    /// frame (a tool's undrawn run), a pose leaves them to be built here, when asked for.
    [[nodiscard]] const TriangleList& GetTriangles() const override;
    [[nodiscard]] std::uint64_t TrianglesVersion() const override { return trianglesVersion; }
    /// The same in world space, by the object's current transform.
    [[nodiscard]] TriangleList WorldTriangles() const;

    Settings settings;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Skeleton skeleton;
    AnimationState state;
    mutable TriangleList triangles;
    mutable bool trianglesPending = false;  ///< Posed since the triangles were built.
    std::uint64_t trianglesVersion = 0;
};

}  // namespace engine
