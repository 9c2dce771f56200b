/*
 * Keeps a line renderer in step with two end points copied from the object's line at start. Apply
 * runs once at start and then every frame, comparing first and writing settings or points only
 * when they differ. Later changes to the line itself are therefore not picked up.
 */
#include "gameplay/objects/effects/line_texture_renderer.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/lines/custom_line.h"

void LineTextureRenderer::OnCreate() {
    lineRenderer = GetObject().Get<engine::LineRenderer>();
    line = GetObject().Get<Lumiro::Utilites::CustomLine>();
    if (!lineRenderer || !line)
        engine::Log::Error("{}: a textured line needs a LineRenderer and a CustomLine on its object",
                           GetObject().Name());
}

void LineTextureRenderer::OnStart() {
    if (line) {
        startPoint = engine::Vec3(line->StartPoint(), 0.f);
        endPoint = engine::Vec3(line->EndPoint(), 0.f);
    }
    Apply();
}

void LineTextureRenderer::OnUpdate() {
    Apply();
}

void LineTextureRenderer::Apply() {
    if (!lineRenderer) return;
    engine::LineRenderer::Settings s = lineRenderer->GetSettings();
    // Switching to world space counts as a change by itself, so it is written even when the
    // material has no texture.
    bool changed = !s.worldSpace;
    s.worldSpace = true;
    const auto& material = lineRenderer->GetMaterial();
    if (material && material->GetTexture("_MainTex")) {
        // The repeat count grows with length: points 3 units apart with a tiling of 2 give a scale
        // of 6 along the line.
        engine::Vec2 scale{glm::distance(startPoint, endPoint) * settings.textureTiling, 1.f};
        changed = changed || scale != s.textureScale;
        s.textureScale = scale;
    }
    if (changed) lineRenderer->SetSettings(s);
    const std::vector<engine::Vec2> points{engine::Vec2(startPoint), engine::Vec2(endPoint)};
    if (lineRenderer->Points() != points) lineRenderer->SetPoints(points);
}
