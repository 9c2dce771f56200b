/*
 * Runs an engine's canvases: lays them out, finds what lies under a pointer, turns touches and the
 * mouse into handler calls, and keeps the glyph textures, built-in sprites and stencil materials
 * that graphics share. LayOut brings the drawing up to date; DispatchInput lays out as well when
 * there is input, because hit tests read the rectangles. A Pointer record carries a press from its
 * start to its release, across calls. SyncArt guards the shared caches and runs ahead of their
 * use, emptying them when the art library or the GPU's presence changes.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/text/text_system.h"
#include "engine/ui/builtin_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// A point on the edge between two touching rectangles hits one of them: with 0 to 10 and 10 to 20,
// x = 10 belongs to the second.
bool HalfOpenContains(const Rect& r, Vec2 p) {
    return p.x >= r.min.x && p.y >= r.min.y && p.x < r.max.x && p.y < r.max.y;
}

// Adds hits parent before child and sibling by sibling, the order that RaycastAll reverses to get
// the topmost first. `blocked` is passed down so that a canvas group also stops hits on the
// objects below it.
void CollectHits(Canvas& canvas, Object& o, Vec2 screen, Vec2 world, bool blocked, bool root,
                 std::vector<UiHit>& out) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    // A nested canvas gets its own turn in RaycastAll; entering it here would report its graphics
    // twice.
    if (!root)
        if (auto* c = o.Get<Canvas>(); c && c->Enabled()) return;
    if (auto* g = o.Get<CanvasGroup>(); g && g->Enabled())
        blocked = g->ignoreParentGroups ? !g->BlocksRaycasts() : blocked || !g->BlocksRaycasts();
    auto* rt = o.Get<RectTransform>();
    bool inside = false;
    if (rt) inside = HalfOpenContains(rt->GetRect(), o.InverseTransformPoint(world));
    if (inside && !blocked)
        for (Graphic* g : o.GetAll<Graphic>())
            if (g->Enabled() && g->RaycastTarget() && g->IsRaycastLocationValid(screen))
                out.push_back({g, &o, &canvas, world});
    // Outside an enabled mask its children are clipped, so they can't be hit.
    if (auto* mask = o.Get<Mask>(); mask && mask->Enabled() && !inside) return;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        CollectHits(canvas, o.Child(i), screen, world, blocked, false, out);
}

std::vector<Object*> Chain(Object* o) {
    std::vector<Object*> chain;
    for (; o; o = o->Parent()) chain.push_back(o);
    return chain;
}

template <class H>
void SendExact(Object* o, PointerEvent& e, void (H::*call)(PointerEvent&)) {
    // SendEvent would climb to an ancestor if the object had no handler; the check keeps an up or
    // click from an object that had no part in the press.
    if (!o || HandlersOn<H>(*o).empty()) return;
    SendEvent<H>(o, e, call);
}

}  // namespace

UiSystem::UiSystem(Engine& e, UiSettings s) : engine(e), settings(s) {}

UiSystem::~UiSystem() {
    for (Canvas* c : canvases) c->ui = nullptr;
}

TextSystem& UiSystem::Text() const {
    return engine.GetText();
}

ArtLibrary& UiSystem::Art() const {
    return engine.GetRenderer().Art();
}

// --- the screen ----------------------------------------------------------------------------------------

Vec2 UiSystem::ScreenSize() const {
    return engine.GetRenderer().TargetSize();
}

float UiSystem::Dpi() const {
    return engine.GetScreen().dpi;
}

Rect UiSystem::SafeArea() const {
    if (safeArea) return *safeArea;
    return {{0.f, 0.f}, ScreenSize()};
}

float UiSystem::PixelsToCentimeters(float pixels) const {
    float dpi = Dpi();
    if (dpi <= 0.f) throw std::logic_error("Dpi unsupported on this device.");
    return pixels / dpi * 2.54f;
}

float UiSystem::CentimetersToPixels(float centimeters) const {
    float dpi = Dpi();
    if (dpi <= 0.f) throw std::logic_error("Dpi unsupported on this device.");
    return centimeters / 2.54f * dpi;
}

float UiSystem::DragThresholdPixels() const {
    // The threshold grows with density: 192 dpi doubles it, and anything below 96 leaves it as
    // set.
    return settings.dragThreshold * std::max(1.f, Dpi() / 96.f);
}

// --- canvases ------------------------------------------------------------------------------------------

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

Camera* UiSystem::OverlayCamera() const {
    return overlayCamera.Get();
}

void UiSystem::EnsureOverlayCamera() {
    bool any = std::any_of(canvases.begin(), canvases.end(), [](Canvas* c) {
        return c->RootCanvas().settings.mode == CanvasMode::ScreenOverlay;
    });
    if (!any) return;
    Vec2 screen = ScreenSize();
    Camera* camera = overlayCamera.Get();
    if (!camera) {
        Object& o = engine.GetWorld().PersistentScene().CreateObject("UiCamera");
        Camera::Settings s;
        s.clear = Camera::Clear::Nothing;
        s.cullingMask = 1u << UiLayer;
        s.depth = settings.overlayCameraDepth;
        camera = &o.Add<Camera>(s);
        overlayCamera = camera;
    }
    // Half the screen height as size, placed half a screen from OverlayOrigin: at 1920 by 1080
    // that is 540 and an offset of (960, 540), which puts the screen's bottom left corner at
    // OverlayOrigin with one unit per pixel.
    camera->settings.orthographicSize = screen.y * 0.5f;
    Vec2 at = OverlayOrigin + screen * 0.5f;
    Object& o = camera->GetObject();
    if (o.Position2() != at) o.SetPosition(at);
}

std::vector<Canvas*> UiSystem::CanvasesTopmostFirst() const {
    std::vector<Canvas*> list;
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled()) list.push_back(c);
    auto key = [](Canvas* c) {
        bool overlay = c->RootCanvas().settings.mode == CanvasMode::ScreenOverlay;
        // Overlay canvases beat all others, then the higher sorting order wins, then the higher
        // draw serial.
        return std::tuple(overlay ? 1 : 0, c->SortingOrder(), c->DrawSerial());
    };
    std::stable_sort(list.begin(), list.end(), [&](Canvas* a, Canvas* b) { return key(a) > key(b); });
    return list;
}

void UiSystem::LayOutCanvases() {
    auto list = canvases;
    for (Canvas* c : list) {
        if (!c->IsActiveAndEnabled()) continue;
        if (!c->IsNested()) LayOutCanvas(*c);
    }
    for (Canvas* c : list) {
        CanvasRenderer* r = c->Renderer();
        if (!r) continue;
        bool overlay = c->RootCanvas().settings.mode == CanvasMode::ScreenOverlay;
        const std::string& layer = overlay ? std::string("UI") : c->RootCanvas().settings.sortingLayer;
        if (r->SortingLayerName() != layer) r->SetSortingLayer(layer);
        r->SetOrderInLayer(c->SortingOrder());
        // The overlay camera's culling mask holds UiLayer alone, so overlay canvases must sit on
        // it.
        if (overlay && c->GetObject().Layer() != UiLayer) c->GetObject().SetLayer(UiLayer);
    }
}

void UiSystem::LayOut() {
    // SyncArt comes first so the layout resolves sprites against the current art; the upload comes
    // last so it takes in the glyphs that laying out text has added.
    SyncArt();
    EnsureOverlayCamera();
    LayOutCanvases();
    UploadGlyphs();
}

// --- raycasts ------------------------------------------------------------------------------------------

std::vector<UiHit> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<UiHit> all;
    for (Canvas* c : CanvasesTopmostFirst()) {
        auto world = c->ScreenToWorld(screen);
        if (!world) continue;
        if (c->RootCanvas().settings.mode == CanvasMode::World) {
            Camera* cam = c->RootCanvas().EventCamera();
            if (!cam || !cam->ContainsScreenPoint(screen)) continue;
        }
        std::vector<UiHit> hits;
        CollectHits(*c, c->GetObject(), screen, *world, false, true, hits);
        // Reversed, because what is drawn later lies on top. Canvases already come topmost first,
        // so the front of the result is the topmost hit.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

Object* UiSystem::TopmostAt(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

bool UiSystem::IsTopElement(Vec2 screen, const Object& target, const std::set<const Object*>& ignored) const {
    for (const UiHit& h : RaycastAll(screen)) {
        if (ignored.count(h.object)) continue;
        return h.object == &target;
    }
    return false;
}

// --- pointers ------------------------------------------------------------------------------------------

UiSystem::Pointer& UiSystem::PointerFor(int id) {
    auto [it, added] = pointers.try_emplace(id);
    if (added) it->second.id = id;
    return it->second;
}

bool UiSystem::IsPointerPressingUi(int pointerId) const {
    auto it = pointers.find(pointerId);
    // pressedRaw is what lay under the press, so UI without a handler counts as pressed too.
    return it != pointers.end() && it->second.down && it->second.pressedRaw.Get() != nullptr;
}

void UiSystem::Select(Selectable* s) {
    Selectable* old = selected.Get();
    if (old == s) return;
    // Stored before the callbacks, so that they see the new selection and selecting the same
    // object again from within returns at once.
    selected = s;
    if (old) old->OnDeselect();
    if (s) s->OnSelect();
}

PointerEvent UiSystem::MakeEvent(const Pointer& p, Object* hit) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.pressTime = p.pressTime;
    e.hit = hit;
    e.pressed = p.pressed;
    e.dragged = p.dragTarget;
    e.dragging = p.dragging;
    e.clickCount = p.clickCount;
    e.canvas = p.canvas;
    return e;
}

// Compares the ancestor chains of the old and new object, so shared ancestors get no event: from
// one button to another in the same panel, the first exits, the second enters and the panel hears
// nothing. Exits run from the inside out, enters from the outside in.
void UiSystem::UpdateHover(Pointer& p, Object* hit) {
    Object* old = p.hovered.Get();
    if (old == hit) return;
    auto oldChain = Chain(old), newChain = Chain(hit);
    p.hovered = hit;
    PointerEvent e = MakeEvent(p, hit);
    for (Object* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            for (auto* h : HandlersOn<PointerExitHandler>(*o)) h->OnPointerExit(e);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            for (auto* h : HandlersOn<PointerEnterHandler>(**it)) h->OnPointerEnter(e);
}

void UiSystem::ProcessPointer(Pointer& p, Vec2 position, bool began, bool released, bool held,
                              bool canceled) {
    auto hits = RaycastAll(position);
    Object* hit = hits.empty() ? nullptr : hits.front().object;
    p.canvas = hits.empty() ? nullptr : hits.front().canvas;
    double now = engine.GetTime().unscaledTime;
    Vec2 delta = position - p.position;

    if (began) {
        p.position = position;
        p.pressPosition = position;
        p.pressTime = now;
        p.down = true;
        p.dragging = false;
        UpdateHover(p, hit);
        // A press away from the selected object clears the selection before the down event, so a
        // down handler can select anew.
        if (Selectable* s = selected.Get(); s && (!hit || !hit->IsChildOf(s->GetObject()))) Select(nullptr);
        PointerEvent e = MakeEvent(p, hit);
        Object* downTaker = SendEvent<PointerDownHandler>(hit, e, &PointerDownHandler::OnPointerDown);
        // Without a down handler the press belongs to the nearest click handler, or such an object
        // could never match the click test on release.
        p.pressed = downTaker ? downTaker : FindHandlerObject<PointerClickHandler>(hit);
        p.pressedRaw = hit;
        p.dragTarget = FindHandlerObject<DragHandler>(hit);
        p.clickable = true;
        return;
    }
    if (!p.down) return;
    if (held && !released) {
        bool moved = delta != Vec2(0.f);
        p.position = position;
        if (moved) UpdateHover(p, hit);
        Object* dragTarget = p.dragTarget.Get();
        // Measured from the press point, so slow moves add up to a drag.
        if (dragTarget && !p.dragging && glm::length(position - p.pressPosition) >= DragThresholdPixels()) {
            p.dragging = true;
            PointerEvent e = MakeEvent(p, hit);
            e.delta = delta;
            SendEvent<BeginDragHandler>(dragTarget, e, &BeginDragHandler::OnBeginDrag);
            Object* pressed = p.pressed.Get();
            if (pressed && pressed != dragTarget) {
                // The drag goes elsewhere (a scroll view behind a button): the press ends without a click.
                PointerEvent up = MakeEvent(p, hit);
                SendExact<PointerUpHandler>(pressed, up, &PointerUpHandler::OnPointerUp);
                p.pressed.Reset();
                p.clickable = false;
            }
        }
        // The target is read again, as the begin handler may have destroyed it. The first drag
        // event follows the begin event in the same step.
        if (p.dragging && moved && p.dragTarget.Get()) {
            PointerEvent e = MakeEvent(p, hit);
            e.delta = delta;
            SendEvent<DragHandler>(p.dragTarget.Get(), e, &DragHandler::OnDrag);
        }
        return;
    }
    if (!released) return;
    p.position = position;
    PointerEvent e = MakeEvent(p, hit);
    e.delta = delta;
    Object* pressed = p.pressed.Get();
    if (pressed) SendExact<PointerUpHandler>(pressed, e, &PointerUpHandler::OnPointerUp);
    Object* clickTarget = FindHandlerObject<PointerClickHandler>(hit);
    // A click needs the release over the object that took the press. If a child handled the down
    // event but has no click handler, the search finds an ancestor instead, and no click follows.
    if (!canceled && pressed && p.clickable && clickTarget == pressed) {
        // Clicks count up while each follows the last on the same object within multiClickSeconds:
        // 1, 2, 3; a slower one starts at 1.
        if (p.lastClicked.Get() == pressed && now - p.lastClickTime <= settings.multiClickSeconds)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.lastClicked = pressed;
        p.lastClickTime = now;
        PointerEvent click = MakeEvent(p, hit);
        SendExact<PointerClickHandler>(pressed, click, &PointerClickHandler::OnPointerClick);
    }
    // Sent for a cancelled pointer too, so a begun drag gets its end while its target exists.
    if (p.dragging && p.dragTarget.Get()) {
        PointerEvent end = MakeEvent(p, hit);
        SendEvent<EndDragHandler>(p.dragTarget.Get(), end, &EndDragHandler::OnEndDrag);
    }
    p.down = false;
    p.dragging = false;
    p.pressed.Reset();
    p.pressedRaw.Reset();
    p.dragTarget.Reset();
    // A finger leaves the screen when it lifts; the mouse stays where it is.
    if (p.id != 0 || canceled) UpdateHover(p, nullptr);
}

void UiSystem::DispatchInput() {
    const Input& input = engine.GetInput();
    // Without a finger, a held pointer, a mouse move or a wheel there is nothing to hit-test: the layout
    // waits for the frame's own, after the updates.
    bool held = std::any_of(pointers.begin(), pointers.end(), [](const auto& p) { return p.second.down; });
    // A last position of (-1, -1) stands for no reading yet, so the first reading is not taken for
    // a move.
    bool hovering = input.MousePosition() != lastMouse && lastMouse != Vec2(-1.f);
    if (input.Touches().empty() && !held && !hovering && input.MouseWheel() == Vec2(0.f)) {
        lastMouse = input.MousePosition();
        return;
    }
    SyncArt();
    LayOutCanvases();
    std::set<int> seen;
    for (const Touch& t : input.Touches()) {
        seen.insert(t.id);
        Pointer& p = PointerFor(t.id);
        bool began = t.phase == TouchPhase::Began;
        bool canceled = t.phase == TouchPhase::Canceled;
        bool released = t.phase == TouchPhase::Ended || canceled;
        // A new touch under an id that is still down means its release was not seen; the old press
        // is cancelled first so its handlers get their up event without a click.
        if (began && p.down) ProcessPointer(p, p.position, false, true, false, true);
        ProcessPointer(p, t.position, began, released, t.Down(), canceled);
    }
    // A pointer that is down without a touch this frame is cancelled where it was last seen.
    for (auto& [id, p] : pointers)
        if (p.down && !seen.count(id)) ProcessPointer(p, p.position, false, true, false, true);

    // The mouse hovers without a button (pointer 0), once it has moved at all.
    Vec2 mouse = input.MousePosition();
    if (mouse != lastMouse && lastMouse != Vec2(-1.f) && !seen.count(0)) {
        Pointer& p = PointerFor(0);
        p.position = mouse;
        UpdateHover(p, TopmostAt(mouse));
    }
    lastMouse = mouse;

    if (Vec2 wheel = input.MouseWheel(); wheel != Vec2(0.f)) {
        Pointer& p = PointerFor(0);
        p.position = mouse;
        Object* hit = TopmostAt(mouse);
        PointerEvent e = MakeEvent(p, hit);
        e.scrollDelta = wheel;
        // Climbs from the topmost object to the nearest scroll handler, so the wheel over a row
        // can move the list around it.
        SendEvent<ScrollHandler>(hit, e, &ScrollHandler::OnScroll);
    }
}

// --- shared drawing resources --------------------------------------------------------------------------

void UiSystem::SyncArt() {
    Renderer& r = engine.GetRenderer();
    const ArtLibrary* art = &r.Art();
    bool gpu = r.HasGpu();
    if (art == artSeen && gpu == gpuSeen) return;
    artSeen = art;
    gpuSeen = gpu;
    // The new generation makes images look their sprites up again; the caches below hold objects
    // made for the old art.
    ++artGeneration;
    glyphTextures.clear();
    builtins.clear();
    materials.clear();
}

SpriteRef UiSystem::GetSprite(std::string_view name) {
    SyncArt();
    if (name == "ui/builtin/white") return Art().White();
    if (name.starts_with("ui/builtin/")) {
        if (auto found = builtins.find(name); found != builtins.end()) return found->second;
        auto art = MakeBuiltinArt(name);
        if (!art) return Art().GetSprite(name);
        SpriteRef sprite = Art().AddSprite(name, art->image, 200.f);
        Art().SetBorder(name, art->border);
        // Fetched again after SetBorder so that the cached sprite has the border.
        sprite = Art().GetSprite(name);
        builtins.emplace(std::string(name), sprite);
        return sprite;
    }
    return Art().GetSprite(name);
}

TextureRef UiSystem::GlyphTexture(int page) {
    SyncArt();
    GlyphAtlas& atlas = Text().Atlas();
    if (page < 0 || page >= atlas.PageCount()) return Art().White()->texture;
    auto index = static_cast<size_t>(page);
    if (glyphTextures.size() <= index) glyphTextures.resize(index + 1);
    GlyphPageTexture& slot = glyphTextures[index];
    GlyphPage& p = atlas.Page(page);
    if (!slot.texture) {
        TextureSettings ts;
        ts.linear = true;
        ts.mipmaps = false;
        ts.format = TextureFormat::R8;
        slot.texture = Art().CreateTexture(fmt::format("ui/glyphs/{}", page), p.Width(), p.Height(), ts);
        // Version 0 marks a texture that has never been filled, which forces a full upload.
        slot.version = 0;
    }
    if (slot.version != p.Version()) {
        GlyphPage::Region dirty = p.Dirty();
        if (slot.version == 0 || dirty.Empty()) {
            slot.texture->Update(p.Pixels().data(), p.Width(), p.Height());
        } else {
            // Region rows lie p.Width() bytes apart in the page and must be packed for the upload:
            // a 10 by 4 region of a 512-wide page becomes 40 bytes in four copies.
            std::vector<std::uint8_t> rows(static_cast<size_t>(dirty.width) *
                                           static_cast<size_t>(dirty.height));
            for (int y = 0; y < dirty.height; ++y)
                std::copy_n(
                    p.Pixels().data() + static_cast<size_t>(dirty.y + y) * static_cast<size_t>(p.Width()) +
                        static_cast<size_t>(dirty.x),
                    dirty.width, rows.data() + static_cast<size_t>(y) * static_cast<size_t>(dirty.width));
            slot.texture->UpdateRegion(dirty.x, dirty.y, dirty.width, dirty.height, rows.data());
        }
        slot.version = p.Version();
    }
    return slot.texture;
}

void UiSystem::UploadGlyphs() {
    if (!engine.GetRenderer().HasGpu()) return;
    GlyphAtlas& atlas = Text().Atlas();
    for (int i = 0; i < atlas.PageCount(); ++i) (void)GlyphTexture(i);
    // Cleared after the uploads: GlyphTexture reads the dirty region, and an empty one makes it
    // send the whole page.
    for (int i = 0; i < atlas.PageCount(); ++i) atlas.Page(i).ClearDirty();
}

MaterialRef UiSystem::CachedMaterial(const std::string& key, const std::function<MaterialRef()>& make) {
    SyncArt();
    // A hit returns without calling `make`, so the key must name whatever the material depends on.
    if (auto found = materials.find(key); found != materials.end()) return found->second;
    MaterialRef m = make();
    materials.emplace(key, m);
    return m;
}

MaterialRef UiSystem::MaskedMaterial(int depth, const std::string& shader) {
    if (depth <= 0 && shader == "Sprite") return engine.GetRenderer().DefaultMaterial();
    return CachedMaterial(fmt::format("masked-{}-{}", shader, depth), [&] {
        auto m = std::make_shared<Material>(shader);
        if (depth > 0) {
            // Each mask level owns one stencil bit. At depth 2 the bits are 11 in binary, so
            // drawing passes where both masks have written theirs.
            auto bits = static_cast<std::uint8_t>((1u << depth) - 1u);
            m->stencil.test = StencilTest::Equal;
            m->stencil.reference = bits;
            m->stencil.readMask = bits;
        }
        return m;
    });
}

MaterialRef UiSystem::MaskWriter(int depth) {
    return CachedMaterial(fmt::format("mask-writer-{}", depth), [&] {
        auto m = std::make_shared<Material>("StencilWriter");
        // Depth counts from 1. At depth 3 the test reads 011, so the mask draws inside its two
        // parents; the reference 111 supplies the new bit and the write mask 100 leaves the
        // parents' bits alone.
        auto parents = static_cast<std::uint8_t>((1u << (depth - 1)) - 1u);
        m->stencil.test = StencilTest::Equal;
        m->stencil.reference = static_cast<std::uint8_t>((1u << depth) - 1u);
        m->stencil.readMask = parents;
        m->stencil.writeMask = static_cast<std::uint8_t>(1u << (depth - 1));
        m->stencil.colorWrite = false;
        return m;
    });
}

MaterialRef UiSystem::MaskEraser(int depth) {
    return CachedMaterial(fmt::format("mask-eraser-{}", depth), [&] {
        auto m = std::make_shared<Material>("StencilWriter");
        // The counterpart of MaskWriter: the reference lacks the mask's own bit, so redrawing the
        // same triangles clears it. At depth 3 the reference is 011 and the write mask 100, which
        // leaves the parents' bits for what is drawn next.
        auto parents = static_cast<std::uint8_t>((1u << (depth - 1)) - 1u);
        m->stencil.test = StencilTest::Equal;
        m->stencil.reference = parents;
        m->stencil.readMask = parents;
        m->stencil.writeMask = static_cast<std::uint8_t>(1u << (depth - 1));
        m->stencil.colorWrite = false;
        return m;
    });
}

}  // namespace engine
