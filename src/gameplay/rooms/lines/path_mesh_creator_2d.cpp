#include "gameplay/rooms/lines/path_mesh_creator_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/lines/path_points_provider.h"

namespace Lumiro::Utilites {

PathMeshCreator2D::PathMeshCreator2D(Settings s, engine::Object* holder)
    : settings(s), lineRendererObject(holder) {}

void PathMeshCreator2D::Create() {
    if (!GetObject().Get<IPathPointsProvider>()) {
        engine::Log::Error("IPathPointsProvider not found for mesh creation!");
        return;
    }
    engine::Object& holder =
        settings.setLineRendererParent && lineRendererObject ? *lineRendererObject : GetObject();
    engine::LineRenderer* line = holder.Get<engine::LineRenderer>();
    if (!line) line = &holder.Add<engine::LineRenderer>();
    engine::LineRenderer::Settings s = line->GetSettings();
    s.textureMode = settings.textureMode;
    s.worldSpace = false;
    line->SetSettings(s);
    line->SetWidth(settings.roadWidth, settings.roadWidth);
    lineRenderer = line;
    created = true;
    UpdateLineRenderer();
}

void PathMeshCreator2D::UpdateLineRenderer() {
    const IPathPointsProvider* provider = GetObject().Get<IPathPointsProvider>();
    engine::LineRenderer* line = lineRenderer.Get();
    if (!provider || !line) return;
    std::vector<engine::Vec2> points;
    for (engine::Vec3 p : provider->GetPathPoints()) points.emplace_back(p.x, p.y);
    line->SetPoints(std::move(points));
}

void PathMeshCreator2D::OnUpdate() {
    if (settings.enableScroll && created)
        textureOffset = std::fmod(textureOffset + settings.scrollSpeed * GetTime().deltaTime, 1.f);
    if (settings.dynamicMeshUpdate) UpdateLineRenderer();
}

}  // namespace Lumiro::Utilites
