#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class BatchBuilder;
class Camera;
class Renderer;

/// The geometry a renderer makes in its object's local space. `parts` split the indices among
/// textures and materials; with no parts everything is drawn with the renderer's own texture and
/// material.
struct Geometry {
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        TextureRef texture;    ///< Null: the renderer's texture.
        MaterialRef material;  ///< Null: the renderer's material.
    };
    std::vector<Vertex> vertices;  ///< Colours already premultiplied and tinted.
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    bool quads = false;  ///< Vertices come in fours with the usual two triangles (no indices needed).
    /// The local rectangle the drawing stands for when its transparent parts were left out: the
    /// renderer's bounds take it in, so they are those of the whole shape.
    std::optional<Rect> extent;
    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
        quads = false;
        extent.reset();
    }
};

/// Base of everything drawn: sprites, meshes, lines and quad lists.
///
/// Draw order within a camera: sorting layer (in the order the Renderer's settings list them), then
/// order in layer (lower first), then world z (higher z is farther, so drawn first), then creation
/// order. Renderers are culled by their world bounds against the camera's view and by their object's
/// layer against the camera's culling mask.
///
/// Geometry is built in local space when something changes and kept in world space until the
/// object's transform changes, so still scenery costs only a copy per frame.
class Renderable : public Component {
public:
    Renderable();
    ~Renderable() override;

    /// Null (the default) draws with the renderer's shared sprite material.
    void SetMaterial(MaterialRef value);
    [[nodiscard]] const MaterialRef& GetMaterial() const { return material; }

    /// A layer name from RendererSettings::sortingLayers; an unknown name logs an error and uses "Default".
    void SetSortingLayer(std::string_view name);
    [[nodiscard]] const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetOrderInLayer(int order) { orderInLayer = order; }
    [[nodiscard]] int OrderInLayer() const { return orderInLayer; }

    /// Multiplies every vertex colour (straight alpha).
    void SetColor(const Color& c);
    [[nodiscard]] const Color& GetColor() const { return color; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Draws only inside this world rectangle; nullopt: no clip. The geometry is cut to it (so it still
    /// batches with others), or, under a rotated camera, a scissor clips it.
    void SetClipRect(std::optional<Rect> worldRect);
    [[nodiscard]] const std::optional<Rect>& ClipRect() const { return clipRect; }

    /// World-space bounds of what is drawn (empty when nothing is).
    [[nodiscard]] Rect WorldBounds();
    /// Whether a camera had it in sight at the last frame drawn: drawn, or lying within a view's size
    /// of the picture. True while nothing draws it (the engine not drawing frames, the renderer off, no
    /// frame drawn since it was added), so that what is spared while unseen goes on as usual then.
    [[nodiscard]] bool InSight() const;
    [[nodiscard]] std::uint64_t CreationOrder() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Builds local-space geometry (called when MarkDirty was called, before drawing).
    virtual void Build(Geometry& out) = 0;
    /// Called before each draw; a renderer that follows something (a theme, a time) marks itself dirty here.
    virtual void Refresh() {}
    /// The texture used when a part names none.
    [[nodiscard]] virtual Texture* MainTexture() const = 0;
    /// Whether the main texture is opaque where it is drawn (so opaque vertex colours need no blending);
    /// no texture draws white, which is.
    [[nodiscard]] virtual bool MainTextureOpaque() const {
        const Texture* t = MainTexture();
        return !t || t->Opaque();
    }
    /// Whether drawing only the parts of the sprite's picture that show anything (Sprite::coverage)
    /// gives the same pixels with this renderer's material: its shader draws nothing where the picture is
    /// transparent, it blends, and it marks the stencil only where something shows.
    [[nodiscard]] bool MayLeaveOutTransparent() const;
    void MarkDirty() { geometryDirty = true; }
    /// Whether the object's transform turns or skews its local axes (known when Build runs).
    [[nodiscard]] bool Turned() const { return turned; }

private:
    friend class Renderer;
    /// Brings the world geometry up to date (PrepareWorld) and tells the renderer where it now lies.
    void Prepare();
    void PrepareWorld();
    /// Where the geometry as last built lies under the object's transform now, without making its
    /// world vertices: a box that holds every vertex (the built local bounds, turned and moved).
    /// nullopt when never built or built empty. With `refresh`, the renderer first follows what it
    /// follows, and a renderer whose geometry must be built again also gives nullopt.
    [[nodiscard]] std::optional<Rect> MovedBounds(bool refresh);
    void Emit(BatchBuilder& builder, const Material& fallback, const Camera& camera);
    /// Cuts the world geometry to the clip rectangle, unless it is cut already.
    void ClipWorld();
    /// The rectangle culling judges this renderer by until it is built or moved again: its bounds while
    /// it stands where it was built, its built shape carried along once it moved; nullopt when it was
    /// never built, or built empty and moved since (the renderer looks at those every frame).
    [[nodiscard]] std::optional<Rect> CullingKey();

    MaterialRef material;
    std::string sortingLayerName = "Default";
    int sortingLayer = -1;  ///< Index resolved by the renderer.
    int orderInLayer = 0;
    Color color = Color::White;
    std::optional<Rect> clipRect;

    Geometry local;
    Rect localBounds;  ///< Of `local`'s vertices, when it has any.
    std::vector<Vertex> world;
    std::uint64_t worldVersion = 0;  ///< Grows whenever `world` is made again.
    Rect bounds;
    // `world` cut to the clip rectangle: vertices, indices and each part's range of them.
    struct Clipped {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> parts;
        std::uint64_t worldVersion = ~0ull;
        Rect rect;
    };
    Clipped clipped;
    std::uint64_t transformVersion = ~0ull;
    bool geometryDirty = true;
    bool turned = false;

    Renderer* renderer = nullptr;
    std::ptrdiff_t registryIndex = -1;
    std::uint64_t serial = 0;
    // Where the renderer files it for culling (Renderer::Refile).
    Rect cullKey;                     ///< The CullingKey it was filed by.
    std::ptrdiff_t alwaysIndex = -1;  ///< In the list looked at every frame, or -1.
    std::ptrdiff_t turnIndex = -1;    ///< In its list of renderers rebuilt in the same turn.
    int filedLayer = 0;               ///< The object layer whose grid and turns hold it.
    int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;  ///< The grid cells it is filed in.
    /// Moving every frame: looked at every frame, its object unwatched, until it stands still again.
    bool mobile = false;
    int movedStreak = 0;  ///< Frames in a row its object moved (or, when mobile, stood).
    std::uint64_t lastMovedFrame = 0;
    std::uint64_t seenVersion = ~0ull;  ///< The object's transform version at the last look, when mobile.
    std::uint64_t inSightFrame = 0;     ///< The renderer's frame count when a camera last had it in sight.
};

}  // namespace engine
