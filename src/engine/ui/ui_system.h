#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Engine;
class Camera;
class Canvas;
class Graphic;
class Object;
class Selectable;
class TextSystem;
class ArtLibrary;

struct UiSettings {
    /// How far a pressed pointer moves, in pixels at 96 dpi, before it drags (more pixels on denser
    /// screens, so a finger's wobble stays a tap).
    float dragThreshold = 10.f;
    /// Two clicks on one object closer than this many seconds count as a double click.
    float multiClickSeconds = 0.35f;
    /// Render order of the camera that draws the screen-overlay canvases (after every world camera).
    int overlayCameraDepth = 1000;
};

/// One element under a screen point.
struct UiHit {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    Canvas* canvas = nullptr;
    Vec2 worldPosition{0.f};
};

/// The interface of one engine: it keeps the canvases, lays them out once a frame before drawing,
/// turns the input's fingers and mouse into pointer events on interface elements, answers raycasts
/// of screen points, and holds what interface drawing shares (glyph textures, mask materials, the
/// built-in shapes). Made by Engine::GetUi on first use; main thread only.
///
/// A frame: after the input's frame begins, DispatchInput lays the canvases out (so hit tests see this
/// frame's rectangles) and sends the pointer events; after the late updates LayOut lays them out again
/// and prepares their drawing.
class UiSystem {
public:
    explicit UiSystem(Engine& engine, UiSettings settings = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    [[nodiscard]] Engine& GetEngine() const { return engine; }
    [[nodiscard]] TextSystem& Text() const;
    [[nodiscard]] UiSettings& Settings() { return settings; }

    // --- the frame (Engine::RunFrame) -------------------------------------------------------------------
    void DispatchInput();
    void LayOut();

    // --- the screen -------------------------------------------------------------------------------------
    /// The render target's size in pixels.
    [[nodiscard]] Vec2 ScreenSize() const;
    /// Dots per inch of the display (96 when it reports none).
    [[nodiscard]] float Dpi() const;
    /// The part of the screen free of notches and rounded corners, pixels from the top left; the whole
    /// screen unless the host says otherwise.
    [[nodiscard]] Rect SafeArea() const;
    void SetSafeArea(std::optional<Rect> pixels) { safeArea = pixels; }
    /// Throws std::logic_error "Dpi unsupported on this device." when the display reports 0 dpi.
    [[nodiscard]] float PixelsToCentimeters(float pixels) const;
    [[nodiscard]] float CentimetersToPixels(float centimeters) const;

    // --- canvases and raycasts -------------------------------------------------------------------------
    /// Root and nested canvases, the topmost first: screen overlays before world canvases, then by
    /// sorting order (higher first), then the later made first.
    [[nodiscard]] std::vector<Canvas*> CanvasesTopmostFirst() const;
    /// Every element under the point, the topmost first. Elements hit when they are active, their
    /// graphic's raycast target is on, the point lies in their rectangle and inside every mask above
    /// them, their raycast filter agrees, and no canvas group above them stops raycasts.
    [[nodiscard]] std::vector<UiHit> RaycastAll(Vec2 screen) const;
    /// The topmost element's object under the point, or nullptr.
    [[nodiscard]] Object* TopmostAt(Vec2 screen) const;
    /// Whether any interface element is under the point.
    [[nodiscard]] bool IsOverUi(Vec2 screen) const { return TopmostAt(screen) != nullptr; }
    /// Whether `target` is the topmost element at the point once the `ignored` objects are left out.
    [[nodiscard]] bool IsTopElement(Vec2 screen, const Object& target,
                                    const std::set<const Object*>& ignored = {}) const;

    // --- pointers and focus ----------------------------------------------------------------------------
    /// Whether a pointer (finger) is currently pressing an interface element.
    [[nodiscard]] bool IsPointerPressingUi(int pointerId) const;
    /// The selected element (a text field being edited), or nullptr.
    [[nodiscard]] Selectable* Selected() const { return selected.Get(); }
    void Select(Selectable* s);
    /// The drag threshold in pixels for this display.
    [[nodiscard]] float DragThresholdPixels() const;

    // --- what interface drawing shares ------------------------------------------------------------------
    [[nodiscard]] ArtLibrary& Art() const;
    /// Grows whenever the renderer's art library is replaced (a GPU attached): sprites held by name
    /// are looked up again.
    [[nodiscard]] std::uint64_t ArtGeneration() const { return artGeneration; }
    /// A picture by name; "ui/builtin/..." names the shapes the toolkit draws itself (rounded, round,
    /// pill, check, caret, white).
    [[nodiscard]] SpriteRef GetSprite(std::string_view name);
    /// The texture of a glyph atlas page, kept up to date with the text system's atlas.
    [[nodiscard]] TextureRef GlyphTexture(int page);
    /// The default material of graphics inside `depth` nested stencil masks (0: none).
    [[nodiscard]] MaterialRef MaskedMaterial(int depth, const std::string& shader = "Sprite");
    /// Writes the mask bit of `depth` (1 to 8) inside the masks above, invisibly.
    [[nodiscard]] MaterialRef MaskWriter(int depth);
    /// Clears the mask bit of `depth` again after the masked children were drawn.
    [[nodiscard]] MaterialRef MaskEraser(int depth);
    /// A material for a text pass by key, made once by `make`.
    [[nodiscard]] MaterialRef CachedMaterial(const std::string& key,
                                             const std::function<MaterialRef()>& make);

    // Called by canvases as they are enabled and disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// The camera that draws the screen overlays (made when the first overlay canvas appears).
    [[nodiscard]] Camera* OverlayCamera() const;

private:
    struct Pointer {
        int id = 0;
        Vec2 position{0.f};
        Vec2 pressPosition{0.f};
        double pressTime = 0.0;
        Handle<Object> hovered;
        Handle<Object> pressed;     ///< Takes up and click.
        Handle<Object> pressedRaw;  ///< What the press landed on.
        Handle<Object> dragTarget;
        bool down = false;
        bool dragging = false;
        bool clickable = false;
        Handle<Object> lastClicked;
        double lastClickTime = -1.0;
        int clickCount = 0;
        Canvas* canvas = nullptr;
    };

    void EnsureOverlayCamera();
    void SyncArt();
    void UploadGlyphs();
    void LayOutCanvases();
    void ProcessPointer(Pointer& p, Vec2 position, bool pressedNow, bool releasedNow, bool held,
                        bool canceled);
    void UpdateHover(Pointer& p, Object* hit);
    PointerEvent MakeEvent(const Pointer& p, Object* hit) const;
    void ProcessKeyboard();
    Pointer& PointerFor(int id);

    Engine& engine;
    UiSettings settings;
    std::vector<Canvas*> canvases;
    Handle<Camera> overlayCamera;
    std::map<int, Pointer> pointers;
    Handle<Selectable> selected;
    std::optional<Rect> safeArea;

    const ArtLibrary* artSeen = nullptr;
    bool gpuSeen = false;
    std::uint64_t artGeneration = 1;
    struct GlyphPageTexture {
        TextureRef texture;
        std::uint64_t version = 0;
    };
    std::vector<GlyphPageTexture> glyphTextures;
    std::map<std::string, MaterialRef, std::less<>> materials;
    std::map<std::string, SpriteRef, std::less<>> builtins;
    Vec2 lastMouse{-1.f};
};

}  // namespace engine
