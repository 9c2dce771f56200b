/*
 * Feeds a path's points to a line renderer and keeps a scroll position for its texture. Create
 * finds the path and prepares the renderer, which UpdateLineRenderer then fills; OnUpdate advances
 * the scroll and, if asked, refills the points each frame.
 */
#include "gameplay/rooms/lines/path_mesh_creator_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/lines/path_points_provider.h"

namespace Lumiro::Utilites {

PathMeshCreator2D::PathMeshCreator2D(Settings s, engine::Object* holder, engine::MaterialRef material)
    : settings(s), lineRendererObject(holder), meshMaterial(std::move(material)) {}

void PathMeshCreator2D::Create() {
    pathPointsProvider = GetObject().Get<IPathPointsProvider>();
    if (!pathPointsProvider) {
        engine::Log::Error("IPathPointsProvider not found for mesh creation!");
        return;
    }
    engine::Object& holder =
        settings.setLineRendererParent && lineRendererObject ? *lineRendererObject : GetObject();
    engine::LineRenderer* line = holder.Get<engine::LineRenderer>();
    if (!line) line = &holder.Add<engine::LineRenderer>();
    // Starts from the renderer's present settings, so those not set here survive on a renderer
    // that already existed.
    engine::LineRenderer::Settings s = line->GetSettings();
    s.textureMode = settings.textureMode;
    s.worldSpace = false;
    line->SetSettings(s);
    line->SetWidth(settings.roadWidth, settings.roadWidth);
    if (meshMaterial) {
        // A clone, so changes to this strip's material leave the shared template alone.
        dynamicMaterial = meshMaterial->Clone();
        line->SetMaterial(dynamicMaterial);
    }
    // Must be stored before UpdateLineRenderer, which reads this handle and does nothing while it
    // is empty.
    lineRenderer = line;
    created = true;
    UpdateLineRenderer();
}

void PathMeshCreator2D::UpdateLineRenderer() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!pathPointsProvider || !line) return;
    std::vector<engine::Vec2> points;
    for (engine::Vec3 p : pathPointsProvider->GetPathPoints()) points.emplace_back(p.x, p.y);
    line->SetPoints(std::move(points));
}

void PathMeshCreator2D::OnUpdate() {
    // Wraps without a jump: 0.9 plus a step of 0.25 becomes 0.15, and -0.9 less 0.25 becomes
    // -0.15.
    if (settings.enableScroll && created)
        textureOffset = std::fmod(textureOffset + settings.scrollSpeed * GetTime().deltaTime, 1.f);
    if (settings.dynamicMeshUpdate) UpdateLineRenderer();
}

}  // namespace Lumiro::Utilites
