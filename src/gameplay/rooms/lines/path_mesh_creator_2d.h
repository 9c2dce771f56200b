#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Utilites {

class IPathPointsProvider;

/// Draws its object's path (an IPathPointsProvider on the same object) as a textured strip, a road or a
/// conveyor belt, whose texture scrolls along it. The strip's points are in the holder's local frame.
class PathMeshCreator2D final : public engine::Component {
public:
    struct Settings {
        float roadWidth = 0.4f;  ///< Units.
        bool enableScroll = true;
        float scrollSpeed = 1.f;         ///< Texture lengths per second; negative scrolls back.
        bool dynamicMeshUpdate = false;  ///< Re-read the path every frame (a moving path).
        engine::LineRenderer::TextureMode textureMode = engine::LineRenderer::TextureMode::Tile;
        bool setLineRendererParent = false;  ///< Draw on lineRendererObject instead.
    };

    PathMeshCreator2D() = default;
    /// `meshMaterial`: the strip's template material, copied at Create; null keeps the drawer's own.
    explicit PathMeshCreator2D(Settings settings, engine::Object* lineRendererObject = nullptr,
                               engine::MaterialRef meshMaterial = nullptr);

    /// Finds the path and sets up the strip (adds a line renderer when there is none).
    void Create();
    void UpdateLineRenderer();
    /// The scroll position in (-1, 1), keeping the sign of the scroll.
    [[nodiscard]] float TextureOffset() const { return textureOffset; }
    /// This strip's own copy of the template material; null without one.
    [[nodiscard]] const engine::MaterialRef& DynamicMaterial() const { return dynamicMaterial; }

protected:
    void OnStart() override { Create(); }
    void OnUpdate() override;

private:
    Settings settings;
    engine::Handle<engine::Object> lineRendererObject;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::MaterialRef meshMaterial;
    engine::MaterialRef dynamicMaterial;
    const IPathPointsProvider* pathPointsProvider = nullptr;  ///< On this object; found by Create.
    float textureOffset = 0.f;
    bool created = false;
};

}  // namespace Lumiro::Utilites
