#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LineRenderer;
}
namespace Lumiro::Utilites {
class CustomLine;
}

/// Draws the two-point line of its object (a laser, a rope) with a line renderer, its texture repeated
/// `textureTiling` times per unit of length. The points are the line's own stored ones, taken at start
/// and used as world positions every frame. Needs a LineRenderer and a CustomLine on its object; the
/// texture tiles only when the renderer's material names one ("_MainTex").
class LineTextureRenderer final : public engine::Component {
public:
    struct Settings {
        float textureTiling = 1.f;  ///< Texture repeats per unit of length.
    };

    LineTextureRenderer() = default;
    explicit LineTextureRenderer(Settings settings) : settings(settings) {}

    [[nodiscard]] engine::Vec3 StartPoint() const { return startPoint; }
    [[nodiscard]] engine::Vec3 EndPoint() const { return endPoint; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Apply();

    Settings settings;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<Lumiro::Utilites::CustomLine> line;
    engine::Vec3 startPoint{0.f};
    engine::Vec3 endPoint{0.f};
};
