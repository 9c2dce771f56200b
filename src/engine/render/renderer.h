#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/art_library.h"
#include "engine/render/batch_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_stats.h"
#include "engine/scene/handle.h"

namespace engine {

class Engine;
class Camera;
class GpuDevice;
class Object;
class Renderable;

struct RendererSettings {
    ArtSettings art;
    /// Sorting layers from back to front.
    std::vector<std::string> sortingLayers{"Background", "Default", "Foreground", "Effects", "UI", "Overlay"};
    /// Where no camera draws.
    Color background = Color::Black;
    /// After each scene load, free the art that nothing holds any more (the old scene's), once the
    /// new scene's first frame is drawn and has taken what it shares with the old one.
    bool releaseArtOnSceneLoad = true;
    /// Side of the square cells (world units) renderers are filed in for culling; a few to a view.
    float cullingCellSize = 8.f;
};

/// Draws the scene: each enabled Camera, in depth order, culls and sorts the enabled renderers, merges
/// them into batches and hands those to the GPU. One per Engine; it draws whenever the engine raises
/// Rendering (once a frame, after the late updates), before the Rendering listeners connected after it,
/// so whatever must be in the picture is placed by the late updates.
///
/// Without a GPU (no GL context, or before AttachGpu) everything runs but the drawing itself, so
/// cameras, culling, batching and stats work in headless tests. The host calls AttachGpu once its
/// GL ES 3.0 context is current and before art is loaded, SetTargetSize when the drawable size
/// changes, and DetachGpu before the context goes away.
class Renderer {
public:
    explicit Renderer(Engine& engine, RendererSettings settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws with the GL ES context current on this thread; false (logged) when there is none. The art
    /// library starts afresh: art loaded before is dropped.
    bool AttachGpu();
    void DetachGpu();
    [[nodiscard]] bool HasGpu() const;

    /// The drawable size in pixels (1920 x 1080 until set; AttachGpu reads the context's viewport).
    void SetTargetSize(int width, int height);
    [[nodiscard]] Vec2 TargetSize() const {
        return {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    }

    /// Renders every camera now (the engine's Rendering signal calls it), then lets one-frame debug
    /// shapes go.
    void Render();
    /// The target's pixels, rows from the top, premultiplied (transparent black without a GPU).
    [[nodiscard]] Image ReadPixels();
    /// Writes the target as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);
    [[nodiscard]] const RenderStats& Stats() const { return stats; }

    /// One batch of the last Render(), as a profiler lists it.
    struct BatchRecord {
        int camera = 0;  ///< Index among the cameras drawn.
        std::string shader;
        std::string texture;  ///< Empty for none.
        BlendMode blend = BlendMode::Normal;
        StencilState stencil;
        bool clipped = false;
        bool opaque = false;  ///< Batch::opaque
        std::uint32_t indices = 0;
    };
    /// While on, each Render() lists its batches (cleared at the start of each); off by default.
    void RecordBatches(bool on) { recordBatches = on; }
    [[nodiscard]] const std::vector<BatchRecord>& RecordedBatches() const { return recorded; }

    /// Raised for every camera before its PreRender and after its PostRender.
    Signal<Camera&> BeginCameraRendering;
    Signal<Camera&> EndCameraRendering;

    [[nodiscard]] ArtLibrary& Art() { return *art; }
    [[nodiscard]] DebugDraw& Debug() { return debug; }
    /// The material renderers without one share.
    [[nodiscard]] const MaterialRef& DefaultMaterial() const { return defaultMaterial; }
    /// Index of a sorting layer by name; an unknown name logs an error once and gives "Default".
    int SortingLayerIndex(std::string_view name);
    [[nodiscard]] const RendererSettings& Settings() const { return settings; }

    /// Enabled cameras in render order.
    [[nodiscard]] std::vector<Camera*> Cameras() const;
    /// The first camera in render order, or nullptr.
    [[nodiscard]] Camera* MainCamera() const;
    /// Whether a renderer that a camera last had in sight when `frame` frames had been rendered has it
    /// in sight now (Renderable::InSight): at the last frame drawn, or always while frames are not drawn.
    [[nodiscard]] bool HadInSight(std::uint64_t frame) const;
    /// Whether a world rectangle on `layer` lay within a view's size of what a camera drawing that layer
    /// showed at the last frame drawn, as Renderable::InSight judges a picture: for what is not a picture
    /// (the whole reach of a moving hazard). True while frames are not drawn or none has been yet.
    [[nodiscard]] bool InSight(const Rect& bounds, int layer) const;
    [[nodiscard]] size_t RenderableCount() const { return renderables.size(); }

    // Called by Camera and Renderable as they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderable(Renderable& renderable);
    void RemoveRenderable(Renderable& renderable);
    /// Files a renderer for culling again after its world geometry was made (or its object moved).
    void Refile(Renderable& renderable);

private:
    struct Item {
        int layer;
        int order;
        float z;
        std::uint64_t serial;
        Renderable* renderable;
    };
    /// Culls and sorts what the camera shows into `items`, counting it in the stats.
    void BuildCamera(Camera& camera);
    /// Makes the batches of `items`, once their pictures are in.
    void BatchItems(const Camera& camera);
    /// Takes the renderers a camera may have to look at this frame into `candidates`, in registry order.
    void GatherCandidates(const Rect& near, const Rect& far, std::uint32_t layers);
    void Unfile(Renderable& renderable);
    void MoveToLayer(Renderable& renderable, int layer);
    /// A renderer in its turn's list, with what the walk of that list reads of it kept in line.
    struct TurnEntry {
        Rect key;  ///< Its cullKey.
        std::uint64_t serial;
        Renderable* renderable;
        bool looked;  ///< In alwaysLooked.
    };
    std::vector<TurnEntry>& TurnOf(const Renderable& renderable);
    /// Copies a renderer's culling key and list into its turn entry.
    void UpdateTurn(const Renderable& renderable);
    void JoinTurn(Renderable& renderable);
    void LeaveTurn(Renderable& renderable);
    void FileInCells(Renderable& renderable);
    void UnfileFromCells(Renderable& renderable);
    void SetAlways(Renderable& renderable, bool always);
    void SetMobile(Renderable& renderable, bool mobile);
    void Submit(const Camera& camera);

    Engine& engine;
    RendererSettings settings;
    std::shared_ptr<GpuDevice> device;
    std::unique_ptr<ArtLibrary> art;
    DebugDraw debug;
    MaterialRef defaultMaterial;
    std::vector<Camera*> cameras;
    /// What each camera drawn at the last frame showed: its view grown by its size on every side.
    struct Sight {
        Rect near;
        std::uint32_t layers;
    };
    std::vector<Sight> sights;
    std::uint64_t sightsFrame = 0;  ///< The frameCount `sights` were taken at.
    std::vector<Renderable*> renderables;
    std::vector<Item> items;
    BatchBuilder builder;
    RenderStats stats;
    std::vector<std::string> unknownLayers;
    ScopedConnection renderingConnection;
    ScopedConnection sceneLoadedConnection;
    std::vector<BatchRecord> recorded;
    bool recordBatches = false;
    /// A scene was loaded since the last frame drawn: the art nothing holds goes after the next one.
    bool releaseAfterDrawing = false;
    std::uint64_t nextSerial = 1;
    /// Renders so far; a far renderer that stood still is rebuilt one frame in DeferredFrames.
    std::uint64_t frameCount = 0;
    static constexpr std::uint64_t DeferredFrames = 8;
    /// For those farther than three views.
    static constexpr std::uint64_t FarDeferredFrames = 32;
    /// A renderer spanning more grid cells than this is looked at every frame instead.
    static constexpr int MaxFiledCells = 64;
    /// A renderer whose object moved this many frames in a row is looked at every frame; one that then
    /// stood still for StillFrames frames is filed again.
    static constexpr int MobileFrames = 3;
    static constexpr int StillFrames = 60;
    // Culling looks only at what may show: the renderers filed in the grid cells near the view, those
    // whose place is not known (never built, or moved while built empty, or spanning too many cells),
    // and those whose turn to be rebuilt it is. Each object layer has a grid of its own, so that a
    // camera meets only the layers it draws (the interface's camera, whose view spans thousands of
    // units, none of the level's).
    struct LayerGrid {
        std::unordered_map<std::uint64_t, std::vector<Renderable*>> cells;
        std::array<std::vector<TurnEntry>, DeferredFrames> turns;  ///< By serial modulo DeferredFrames.
    };
    std::array<LayerGrid, 32> grids;
    std::vector<Renderable*> alwaysLooked;
    std::vector<Handle<Object>> drawMoved;
    std::vector<std::uint64_t> candidateBits;  ///< One bit a registry index.
    std::vector<Renderable*> candidates;
    std::vector<Renderable*> becomingMobile;
    int targetWidth = 1920;
    int targetHeight = 1080;
};

}  // namespace engine
