#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Objects {
class QuadrangleArea2DProvider;
}

namespace Lumiro::Objects::ManualTests {

/// A hands-on check of edge projection: two upright edges on two objects and a direction; each edge is
/// drawn red when it overlaps the other across the direction, green otherwise, with magenta arrows of
/// the direction from their centres.
class Edge2DManualTest final : public engine::Component {
public:
    struct Settings {
        float edge1HalfLength = 2.f;
        float edge2HalfLength = 2.f;
        engine::Handle<engine::Object> edge1;
        engine::Handle<engine::Object> edge2;
        engine::Vec2 direction{1.f, 0.f};
    };
    Edge2DManualTest() = default;
    explicit Edge2DManualTest(Settings settings) : settings(std::move(settings)) {}
    /// Whether edge 1 overlaps edge 2 across the direction, and the other way round.
    [[nodiscard]] std::pair<bool, bool> Overlaps() const;
    void Draw();

protected:
    void OnLateUpdate() override { Draw(); }

private:
    Settings settings;
};

/// A hands-on check of an area: whether a point lies in it (border included), with its projections on
/// the four edges and the crossings of a ray along the point object's right axis.
class QuadrangleArea2DManualTest final : public engine::Component {
public:
    struct Settings {
        engine::Handle<QuadrangleArea2DProvider> quadrangleArea2DProvider;
        engine::Handle<engine::Object> point;
    };
    QuadrangleArea2DManualTest() = default;
    explicit QuadrangleArea2DManualTest(Settings settings) : settings(std::move(settings)) {}
    [[nodiscard]] bool IsInArea() const { return isInArea; }
    void Draw();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override { Draw(); }

private:
    Settings settings;
    bool isInArea = false;
};

}  // namespace Lumiro::Objects::ManualTests
