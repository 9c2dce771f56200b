#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// Gives a screen a second arrangement for tall screens (a phone held upright). Each element added
/// keeps the placement it had when added for wide screens and takes the one given for tall ones; the
/// component switches them whenever the screen's shape crosses `portraitBelow`, on enable and as a
/// window is resized. Only the placement and the scale change: what an element holds stays.
class OrientationLayout final : public engine::Component {
public:
    /// Where an element sits against its parent (see RectTransform), and its scale.
    struct Placement {
        engine::Vec2 anchorMin{0.5f};
        engine::Vec2 anchorMax{0.5f};
        engine::Vec2 pivot{0.5f};
        engine::Vec2 anchoredPosition{0.f};
        engine::Vec2 sizeDelta{100.f};
        float scale = 1.f;
        /// Leaves the height as it is (an element that animates it, as a chosen tab grows).
        bool keepHeight = false;
        /// When above 0: the element covers its parent, laid out as if the parent were this many
        /// canvas units tall and drawn as much larger (the other fields aside from `maxZoom` are
        /// unused). Followed as the window is resized.
        float zoomHeight = 0.f;
        float maxZoom = 1.f;  ///< The largest scale a zoomed element is drawn at.

        /// An element's current placement.
        static Placement Of(const engine::RectTransform& rect);
        /// Stretched over the parent, `left`, `bottom`, `right` and `top` canvas units in from its edges.
        static Placement Inset(float left, float bottom, float right, float top);
        /// Anchored and pivoted at `anchor`, `size` big, `position` from the anchor's point.
        static Placement At(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {});
        /// Over the whole parent, laid out `height` canvas units tall and scaled up (between 1 and
        /// `maxScale` times) to the parent's height: what it holds, drawn larger on a tall screen.
        static Placement Zoom(float height, float maxScale);
    };

    struct Settings {
        /// The screen's width over its height under which the tall arrangement applies (1: taller than
        /// wide; 4:3 is 1.33, a 720 x 1280 phone 0.56).
        float portraitBelow = 1.f;
    };

    OrientationLayout() = default;
    explicit OrientationLayout(Settings settings) : settings(settings) {}

    /// Adds `object` (an interface element): its placement now is the wide one, `portrait` the tall one.
    void Add(engine::Object& object, const Placement& portrait);

    /// True while the tall arrangement is applied.
    [[nodiscard]] bool Portrait() const { return portrait; }
    /// Measures the screen and applies the arrangement it calls for (done on enable and every frame).
    void Apply();

    /// Raised with Portrait() whenever the arrangement is applied anew (the first time too), for what
    /// a placement cannot say (a list's length).
    engine::Signal<bool> Switched;

protected:
    void OnEnable() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    struct Entry {
        engine::Handle<engine::RectTransform> rect;
        Placement landscape, portrait;
    };
    void Place(Entry& entry, const Placement& placement);
    static void Zoom(engine::RectTransform& rect, const Placement& placement);

    Settings settings;
    std::vector<Entry> entries;
    bool portrait = false;
    bool applied = false;
};

}  // namespace Lumiro::UI
