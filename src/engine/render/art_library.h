#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/picture_coverage.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"

namespace engine {

class GpuDevice;
class WorkerPool;

struct ArtSettings {
    /// Folder of the rasterised art; empty: "assets/art" beside the program (the Renderer passes the
    /// engine's assets folder).
    std::string directory;
    /// Art units (SVG pixels) per world unit: a 100-unit wide drawing is one world unit wide.
    float unitsPerWorldUnit = 100.f;
    int atlasPageSize = 2048;  ///< Pixels.
    int atlasPadding = 4;      ///< Pixels around each packed picture.
    /// Pictures wider or taller than this (in pixels) get a texture of their own.
    int maxAtlasedSize = 1024;
    /// The drawable size (pixels) at which one art unit is one pixel on screen: the size the art's
    /// scales are made for.
    Vec2 referenceSize{1920.f, 1080.f};
    /// How much larger than at rest a picture may be drawn and stay sharp (a camera's zoom). Once the
    /// library knows its target (FitTo), a picture is loaded at a half (a quarter...) of its pixels
    /// when even at this zoom the screen would sample only its smaller mipmap levels; the picture
    /// looks the same and takes a quarter of the memory. 0 always loads every pixel.
    float maxZoom = 1.f;
    /// Threads that decode pictures while the frame goes on: -1 picks the cores less one (at most
    /// four), 0 decodes each picture on the spot, when it is first asked for.
    int decodeThreads = -1;
    /// Bytes of decoded pixels that may be on their way at once (their buffers, held until their
    /// textures take them), or as many as the largest picture waiting takes: that one always goes
    /// alone, however large. Lower keeps a level load's peak memory down, higher decodes more
    /// pictures side by side.
    size_t decodeBudget = size_t{4} << 20;
};

/// How a caller of ArtLibrary::GetSprite uses the sprite's texture coordinates.
enum class SpriteUse : std::uint8_t {
    Fixed,  ///< Reads them when it builds and keeps what it built (the usual).
    /// Builds again whenever the sprite's version grows (a SpriteRenderer). A large picture with a
    /// texture of its own may then leave out its clear edges: its texture holds the visible part, and
    /// once its pixels arrive its texture coordinates reach past that part, where the texture is
    /// clear, so it looks the same in less memory.
    Rebuilds,
};

/// The pictures of the game by name: "ui/panel" is assets/art/ui/panel.png (rasterised from
/// assets/art/ui/panel.svg by the build, at the scale the art manifest gives). Sprites are packed into
/// atlas pages on first use, so sprites of one folder usually share a texture and batch.
///
/// A missing picture logs its name once and draws as a magenta checkerboard. References are shared
/// pointers; ReleaseUnused frees what nothing else holds. Owned by the Renderer; textures must not
/// outlive it.
///
/// A PNG asked for is placed at once from its header (its sprite, size and atlas place are final) and
/// decoded on the library's worker threads; its pixels reach the GPU when FinishLoading collects them,
/// which the Renderer does before it draws. A file whose header reads but whose pixels do not logs
/// an error and stays blank.
///
/// The build's manifest (manifest.txt beside the pictures) gives each picture's scale and, when its SVG
/// says so, nine-slice borders and pivot; SetBorder and SetPivot override them at run time.
///
/// Art is made sharp for large screens; on a smaller one a picture is loaded at the level of detail
/// the screen can show (see ArtSettings::maxZoom): its sprite keeps its world size and nine-slice
/// proportions, with fewer texels.
class ArtLibrary {
public:
    ArtLibrary(std::shared_ptr<GpuDevice> device, ArtSettings settings = {});
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    /// The sprite of that picture, loading and packing it on first use; a placeholder when missing.
    SpriteRef GetSprite(std::string_view name, SpriteUse use = SpriteUse::Fixed);
    /// The picture as a texture of its own (for repeating backgrounds and large art).
    TextureRef GetTexture(std::string_view name, TextureSettings settings = {});
    /// Whether the picture exists on disk (or was added).
    [[nodiscard]] bool Exists(std::string_view name) const;
    /// Loads and packs every picture below `folder` ("" for all), the tallest first; returns the count.
    int Preload(std::string_view folder);
    /// Adds a picture made in memory under `name` (straight or premultiplied alpha);
    /// `pixelsPerUnit` 0 means the art's usual density.
    SpriteRef AddSprite(std::string_view name, const Image& image, float pixelsPerUnit = 0.f);
    /// A texture the caller fills and may update every frame (a glyph atlas, a painted wall).
    TextureRef CreateTexture(std::string_view name, int width, int height, TextureSettings settings = {});

    /// The drawable size in pixels, for the pictures loaded from now on (see ArtSettings::maxZoom);
    /// the Renderer passes its target's.
    void FitTo(int width, int height);
    /// The reduction a picture of `pixelsPerUnit` texture pixels per world unit is loaded with now:
    /// 1 (every pixel), 2 (half its width and height), 4...
    [[nodiscard]] int ReductionFor(float pixelsPerUnit) const;

    /// Nine-slice borders in pixels of the picture file (left, bottom, right, top); applies to the
    /// sprite already loaded and to later loads.
    void SetBorder(std::string_view name, Vec4 borderPixels);
    /// Pivot in [0, 1] from the bottom left.
    void SetPivot(std::string_view name, Vec2 pivot);

    // --- sprite sets by theme -------------------------------------------------------------------------
    /// Names the picture that `set` shows under `theme`; theme "" is the fallback for any theme.
    void RegisterSpriteSet(std::string_view set, std::string_view theme, std::string_view spriteName);
    /// The sprite `set` shows under the current theme (or its fallback); a placeholder when neither.
    SpriteRef GetSpriteFromSet(std::string_view set, SpriteUse use = SpriteUse::Fixed);
    void SetTheme(std::string_view theme);
    [[nodiscard]] const std::string& Theme() const { return theme; }
    /// Grows whenever the theme or a set changes, so renderers know to look again.
    [[nodiscard]] std::uint64_t ThemeVersion() const { return themeVersion; }

    /// Frees sprites, pages and textures nothing outside the library refers to; returns how many.
    size_t ReleaseUnused();
    /// Waits for the pictures still being decoded and hands their pixels to their textures (main
    /// thread, before drawing). Cheap when nothing is pending. True when a sprite's texture coordinates
    /// changed meanwhile (see SpriteUse::Rebuilds): what was built from it must be built again.
    bool FinishLoading();
    /// Pictures placed whose pixels have not reached their texture yet.
    [[nodiscard]] size_t PendingCount() const { return pending.size(); }

    /// Texture pixels per art unit (2 when the build rasterises at twice the drawing's size).
    [[nodiscard]] float ArtScale() const { return artScale; }
    [[nodiscard]] float PixelsPerUnit() const { return artScale * settings.unitsPerWorldUnit; }
    [[nodiscard]] const std::string& Directory() const { return directory; }
    /// A white pixel, for untextured meshes, lines and debug shapes.
    [[nodiscard]] const SpriteRef& White() const { return white; }
    /// A strip whose alpha fades at its top and bottom rows: lines drawn with it have smooth edges.
    [[nodiscard]] const TextureRef& SoftLine() const { return softLine; }
    [[nodiscard]] size_t SpriteCount() const { return sprites.size(); }
    [[nodiscard]] int PageCount() const;
    /// Pictures that were asked for and not found, in the order they were first asked for.
    [[nodiscard]] const std::vector<std::string>& Missing() const { return missing; }

private:
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        int page = -1;      ///< Atlas page, or -1 for a texture of its own.
        int reduction = 1;  ///< Picture pixels per texel, each way.
    };
    struct ManifestEntry {
        float scale = 0.f;
        Vec4 border{0.f};  ///< Drawing units.
        std::optional<Vec4> borderPixels;
        Vec2 pivot{0.5f};
        bool hasPivot = false;
    };
    /// A decoded picture and what the worker measured of it.
    struct Decoded {
        Image image;  ///< Premultiplied, already reduced.
        PictureCoverage coverage;
        /// The part of `image` its texture keeps, when its clear edges are to be left out.
        std::optional<PixelRect> cropped;
    };
    /// A picture waiting for its decode or being decoded: where its pixels go once they are ready.
    struct PendingLoad {
        std::string name;
        int reduction = 1;  ///< What Decode is asked for.
        int width = 0;
        int height = 0;
        std::optional<Vec2> pixelSize;
        bool crop = false;     ///< Its texture may leave out the picture's clear edges.
        size_t bytes = 0;      ///< Of its decode buffer, while it is decoding.
        bool started = false;  ///< Its decode was started (`pixels` is its result).
        bool done = false;     ///< Delivered (or failed): to be dropped.
        std::future<Decoded> pixels;
        std::optional<TextureAtlas::Placement> placement;
        TextureRef texture;              ///< When it has a texture of its own.
        std::shared_ptr<Sprite> sprite;  ///< Told its coverage on delivery; none for a bare texture.
    };
    void ReadManifest();
    std::string PathOf(std::string_view name) const;
    float ScaleOf(std::string_view name) const;
    SpriteRef Insert(const std::string& name, Image image, float pixelsPerUnit);
    /// GetSprite's path for a PNG: placed from its header, decoded off the main thread.
    SpriteRef InsertPending(const std::string& name, int width, int height, SpriteUse use);
    /// Starts decoding `name` (a file of `width` x `height` pixels) at a reduction of `reduction` each way,
    /// then measures where it shows anything as a sprite of `pixelSize` texels (only whether it is
    /// opaque when `pixelSize` is nothing).
    std::future<Decoded> Decode(const std::string& name, int reduction, int width, int height,
                                std::optional<Vec2> pixelSize, bool crop);
    /// Queues a picture for decoding, then starts what the budget allows.
    void Enqueue(PendingLoad load);
    /// Starts the queued decodes, in order, while their buffers stay within the budget (at least one
    /// runs while any waits).
    void StartDecodes();
    /// Hands the ready pictures to their textures; with `wait`, every one, else only those done.
    void Collect(bool wait);
    /// Hands over one picture; true when its sprite's texture coordinates changed.
    bool Deliver(PendingLoad& load);
    SpriteRef Placeholder(const std::string& name);
    void ApplyManifest(Sprite& sprite, float pixelsPerArtUnit, int reduction) const;

    std::shared_ptr<GpuDevice> device;
    ArtSettings settings;
    std::string directory;
    float artScale = 1.f;
    float screenScale = 0.f;  ///< The target over the reference size; 0 until FitTo.
    std::unique_ptr<TextureAtlas> atlas;
    int atlasReduction = 0;  ///< What the atlas pages' pictures are reduced by; 0 until the first.
    std::map<std::string, Entry, std::less<>> sprites;
    std::map<std::string, TextureRef, std::less<>> textures;
    std::map<std::string, ManifestEntry, std::less<>> manifest;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sets;
    std::set<std::string, std::less<>> reported;
    std::vector<std::string> missing;
    std::string theme;
    std::uint64_t themeVersion = 1;
    TextureRef placeholderTexture;
    SpriteRef white;
    TextureRef softLine;
    std::vector<PendingLoad> pending;
    size_t decodingBytes = 0;  ///< The buffers of the decodes started and not yet delivered.
    /// The largest buffer among the pictures waiting or decoding since none was last.
    size_t largestPending = 0;
    bool uvsChanged = false;  ///< A delivery moved a sprite's texture coordinates since FinishLoading.
    std::shared_ptr<std::atomic<bool>> closing = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<WorkerPool> workers;  ///< Last: it ends first, before what its jobs fill.
};

}  // namespace engine
