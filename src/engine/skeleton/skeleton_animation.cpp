/*
 * Drives one skeleton from an animation state and keeps a triangle list for drawing. Changes of
 * skin, data or time end in Pose, which applies the state, updates the world transforms and marks
 * the cached triangles stale; GetTriangles then rebuilds them at most once per pose. SetAnimation
 * and AddAnimation touch only the state, so their effect shows at the next Pose.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonDataRef& data, Settings s)
    : settings(std::move(s)), skeleton(data), state(data) {
    // The time scale is copied into the state here, so changing settings.timeScale later does not
    // reach it; defaultMix is read again in SetData.
    state.Data().defaultMix = settings.defaultMix;
    state.timeScale = settings.timeScale;
    if (!settings.skin.empty() && !skeleton.SetSkin(std::string_view(settings.skin)))
        throw std::invalid_argument(
            fmt::format("{}: there is no skin named \"{}\"", Data().file, settings.skin));
    skeleton.SetSlotsToSetupPose();
    if (!settings.animation.empty()) state.SetAnimation(0, settings.animation, settings.loop);
    Pose();
}

TrackEntryRef SkeletonAnimation::SetAnimation(std::string_view name, bool loop, int track) {
    return state.SetAnimation(track, name, loop);
}

TrackEntryRef SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay, int track) {
    return state.AddAnimation(track, name, loop, delay);
}

void SkeletonAnimation::ShowSkin(SkinRef skin) {
    skeleton.SetSkin(std::move(skin));
    skeleton.SetSlotsToSetupPose();
    Pose();
}

bool SkeletonAnimation::ShowSkin(std::string_view name) {
    SkinRef skin = Data().FindSkin(name);
    if (!skin) return false;
    ShowSkin(std::move(skin));
    return true;
}

void SkeletonAnimation::SetData(SkeletonDataRef data) {
    // A fresh Skeleton also drops the old skin, tint, position and scale, so a caller that wants
    // them must set them again.
    skeleton = Skeleton(data);
    auto stateData = std::make_shared<AnimationStateData>(std::move(data));
    stateData->defaultMix = settings.defaultMix;
    state.SetData(std::move(stateData));
    Pose();
}

void SkeletonAnimation::CopyLook(const SkeletonAnimation& from) {
    if (DataRef() != from.DataRef()) SetData(from.DataRef());
    skeleton.SetSkin(from.GetSkeleton().GetSkin());
    skeleton.SetSlotsToSetupPose();
    auto& slots = skeleton.Slots();
    const auto& source = from.GetSkeleton().Slots();
    // Copied after the slots' reset, which would otherwise overwrite these colours.
    for (size_t i = 0; i < slots.size() && i < source.size(); ++i) slots[i].color = source[i].color;
    skeleton.color = from.GetSkeleton().color;
    Pose();
}

void SkeletonAnimation::Advance(float seconds) {
    state.Update(seconds);
    Pose();
}

void SkeletonAnimation::Pose() {
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    // Counts poses, not rebuilds, so a reader sees the change even while the triangles are still
    // pending.
    ++trianglesVersion;
    trianglesPending = true;
    // Built now, as it is drawn this frame, unless the engine draws only on demand.
    if (!IsActiveAndEnabled() || GetEngine().Drawing()) (void)GetTriangles();
}

const TriangleList& SkeletonAnimation::GetTriangles() const {
    if (trianglesPending) {
        trianglesPending = false;
        triangles.Clear();
        skeleton.BuildTriangles(triangles);
    }
    return triangles;
}

// Built anew on each call, leaving the cached local-space list alone.
TriangleList SkeletonAnimation::WorldTriangles() const {
    TriangleList out;
    skeleton.BuildTriangles(out, GetObject().LocalToWorld());
    return out;
}

void SkeletonAnimation::OnCreate() {
    Pose();
}

void SkeletonAnimation::OnUpdate() {
    const Time& time = GetTime();
    Advance(settings.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
