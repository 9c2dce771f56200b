#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace Lumiro::Objects::Platforms {

/// One panel of a retractable floor, seen as a door that runs into the floor's middle: the
/// panel reaches from its outer end to the middle, and as it slides in, the part that has gone past the
/// middle is neither drawn nor solid. At a local x of `width` / 2 from the middle (fully out) it is whole,
/// at the middle it is gone: a retracted floor leaves an open hole, not a plate. Put it on the panel's
/// object (a child of the floor), whose box and sliced art it narrows.
class RetractablePanelView final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::BoxCollider> box;     ///< The panel's solid box, on the panel's object.
        engine::Handle<engine::SpriteRenderer> art;  ///< The panel's sliced picture.
        float width = 1.5f;                          ///< Units: the whole panel, half the floor.
        float height = 0.4f;                         ///< Units.
        float slot = 0.02f;  ///< Units: a panel narrower than this is gone (its box off).
    };
    RetractablePanelView() = default;
    explicit RetractablePanelView(Settings settings) : settings(std::move(settings)) {}

    /// Units of the panel still out of the slot, for its local x.
    [[nodiscard]] float VisibleWidth(float localX) const;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Follow();
    Settings settings;
    float shown = -1.f;
};

}  // namespace Lumiro::Objects::Platforms
