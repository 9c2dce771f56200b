#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_device.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/folders.h"

namespace engine {

Renderer::Renderer(Engine& e, RendererSettings s)
    : engine(e),
      settings(std::move(s)),
      device(CreateNullDevice()),
      defaultMaterial(std::make_shared<Material>()) {
    art = std::make_unique<ArtLibrary>(device, settings.art);
    renderingConnection = engine.Rendering.Connect([this] { Render(); });
    sceneLoadedConnection = engine.GetWorld().SceneLoaded.Connect([this](Scene&) {
        if (!settings.releaseArtOnSceneLoad) return;
        // A scene asks for most of its pictures as its first frame is drawn, and many are often the
        // old scene's (the same level again, the next one of its theme): what nothing holds is freed
        // once that frame has taken its own, so those are not decoded again. A second load before
        // any frame was drawn frees the first one's leftovers at once.
        if (releaseAfterDrawing) art->ReleaseUnused();
        releaseAfterDrawing = true;
    });
}

namespace {

std::uint64_t CellKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

/// The culling grid's column (or row) of a coordinate, for cells `size` units wide.
int CellOf(float v, float size) {
    return static_cast<int>(std::floor(std::clamp(v / size, -1e9f, 1e9f)));
}

/// Takes `r` out of `list` by moving the last element into its place; `place` is an element's field
/// that holds its index in the list (-1 once out).
template <class Place>
void SwapRemove(std::vector<Renderable*>& list, Renderable& r, Place place) {
    auto at = static_cast<size_t>(place(r));
    list[at] = list.back();
    place(*list[at]) = static_cast<std::ptrdiff_t>(at);
    list.pop_back();
    place(r) = -1;
}

}  // namespace

Renderer::~Renderer() {
    for (Renderable* r : renderables) {
        r->renderer = nullptr;
        r->registryIndex = -1;
        r->alwaysIndex = -1;
        r->turnIndex = -1;
        r->cellX1 = r->cellX0 - 1;
        if (!r->mobile) r->GetObject().RemoveDrawWatch(*r);
        r->mobile = false;
    }
    for (Camera* c : cameras) c->renderer = nullptr;
}

bool Renderer::AttachGpu() {
    auto gl = CreateGlDevice();
    if (!gl) return false;
    if (art->SpriteCount() > 0)
        Log::Warning("The GPU was attached after art was loaded: that art draws blank");
    device = std::move(gl);
    art = std::make_unique<ArtLibrary>(device, settings.art);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] > 0 && viewport[3] > 0) SetTargetSize(viewport[2], viewport[3]);
    return true;
}

void Renderer::DetachGpu() {
    if (!device->Drawing()) return;
    device->Lose();
    device = CreateNullDevice();
    art = std::make_unique<ArtLibrary>(device, settings.art);
}

bool Renderer::HasGpu() const {
    return device->Drawing();
}

void Renderer::SetTargetSize(int width, int height) {
    targetWidth = std::max(1, width);
    targetHeight = std::max(1, height);
    // Only a drawing GPU keeps texels; without one the art keeps its sizes as the files give them.
    if (device->Drawing()) art->FitTo(targetWidth, targetHeight);
}

int Renderer::SortingLayerIndex(std::string_view name) {
    for (size_t i = 0; i < settings.sortingLayers.size(); ++i)
        if (settings.sortingLayers[i] == name) return static_cast<int>(i);
    if (std::find(unknownLayers.begin(), unknownLayers.end(), name) == unknownLayers.end()) {
        unknownLayers.emplace_back(name);
        Log::Error("Unknown sorting layer \"{}\": using \"Default\"", name);
    }
    if (name != "Default") return SortingLayerIndex("Default");
    return 0;
}

void Renderer::AddCamera(Camera& camera) {
    if (std::find(cameras.begin(), cameras.end(), &camera) != cameras.end()) return;
    if (camera.serial == 0) camera.serial = nextSerial++;
    camera.renderer = this;
    cameras.push_back(&camera);
}

void Renderer::RemoveCamera(Camera& camera) {
    std::erase(cameras, &camera);
}

void Renderer::AddRenderable(Renderable& r) {
    if (r.registryIndex >= 0) return;
    if (r.serial == 0) r.serial = nextSerial++;
    r.renderer = this;
    r.sortingLayer = SortingLayerIndex(r.sortingLayerName);
    r.registryIndex = static_cast<std::ptrdiff_t>(renderables.size());
    renderables.push_back(&r);
    r.filedLayer = r.GetObject().Layer();
    JoinTurn(r);
    r.mobile = false;
    r.movedStreak = 0;
    r.inSightFrame = frameCount;  // seen until a frame drawn says otherwise
    r.GetObject().AddDrawWatch(r);
    Refile(r);
}

void Renderer::RemoveRenderable(Renderable& r) {
    if (r.registryIndex < 0) return;
    SwapRemove(renderables, r, [](Renderable& x) -> std::ptrdiff_t& { return x.registryIndex; });
    LeaveTurn(r);
    Unfile(r);
    if (!r.mobile) r.GetObject().RemoveDrawWatch(r);
    r.mobile = false;
}

void Renderer::SetMobile(Renderable& r, bool mobile) {
    if (r.mobile == mobile) return;
    r.mobile = mobile;
    r.movedStreak = 0;
    if (mobile) {
        r.GetObject().RemoveDrawWatch(r);
        UnfileFromCells(r);
        SetAlways(r, true);
        r.seenVersion = ~0ull;
    } else {
        r.GetObject().AddDrawWatch(r);
        Refile(r);
    }
}

void Renderer::SetAlways(Renderable& r, bool always) {
    if ((r.alwaysIndex >= 0) == always) return;
    if (always) {
        r.alwaysIndex = static_cast<std::ptrdiff_t>(alwaysLooked.size());
        alwaysLooked.push_back(&r);
    } else {
        SwapRemove(alwaysLooked, r, [](Renderable& x) -> std::ptrdiff_t& { return x.alwaysIndex; });
    }
    UpdateTurn(r);
}

void Renderer::FileInCells(Renderable& r) {
    auto& cells = grids[static_cast<size_t>(r.filedLayer)].cells;
    for (int x = r.cellX0; x <= r.cellX1; ++x)
        for (int y = r.cellY0; y <= r.cellY1; ++y) cells[CellKey(x, y)].push_back(&r);
}

void Renderer::UnfileFromCells(Renderable& r) {
    auto& cells = grids[static_cast<size_t>(r.filedLayer)].cells;
    for (int x = r.cellX0; x <= r.cellX1; ++x)
        for (int y = r.cellY0; y <= r.cellY1; ++y) {
            auto it = cells.find(CellKey(x, y));
            if (it == cells.end()) continue;
            std::vector<Renderable*>& cell = it->second;
            auto found = std::find(cell.begin(), cell.end(), &r);
            if (found != cell.end()) {
                *found = cell.back();
                cell.pop_back();
            }
            if (cell.empty()) cells.erase(it);
        }
    r.cellX1 = r.cellX0 - 1;
}

void Renderer::Unfile(Renderable& r) {
    UnfileFromCells(r);
    SetAlways(r, false);
}

std::vector<Renderer::TurnEntry>& Renderer::TurnOf(const Renderable& r) {
    return grids[static_cast<size_t>(r.filedLayer)].turns[r.serial % DeferredFrames];
}

void Renderer::JoinTurn(Renderable& r) {
    std::vector<TurnEntry>& turn = TurnOf(r);
    r.turnIndex = static_cast<std::ptrdiff_t>(turn.size());
    turn.push_back({r.cullKey, r.serial, &r, r.alwaysIndex >= 0});
}

void Renderer::LeaveTurn(Renderable& r) {
    std::vector<TurnEntry>& turn = TurnOf(r);
    auto at = static_cast<size_t>(r.turnIndex);
    turn[at] = turn.back();
    turn[at].renderable->turnIndex = static_cast<std::ptrdiff_t>(at);
    turn.pop_back();
    r.turnIndex = -1;
}

void Renderer::UpdateTurn(const Renderable& r) {
    if (r.turnIndex < 0) return;
    TurnEntry& entry = TurnOf(r)[static_cast<size_t>(r.turnIndex)];
    entry.key = r.cullKey;
    entry.looked = r.alwaysIndex >= 0;
}

void Renderer::MoveToLayer(Renderable& r, int layer) {
    UnfileFromCells(r);
    LeaveTurn(r);
    r.filedLayer = layer;
    JoinTurn(r);
}

void Renderer::Refile(Renderable& r) {
    if (r.registryIndex < 0) return;
    if (int layer = r.GetObject().Layer(); layer != r.filedLayer) MoveToLayer(r, layer);
    if (r.mobile) return;
    float size = settings.cullingCellSize;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    auto place = [&](const std::optional<Rect>& key) {
        if (!key || size <= 0.f || !std::isfinite(key->min.x) || !std::isfinite(key->min.y) ||
            !std::isfinite(key->max.x) || !std::isfinite(key->max.y))
            return false;
        x0 = CellOf(key->min.x, size);
        y0 = CellOf(key->min.y, size);
        x1 = CellOf(key->max.x, size);
        y1 = CellOf(key->max.y, size);
        return static_cast<std::int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) <= MaxFiledCells;
    };
    std::optional<Rect> key = r.CullingKey();
    bool placed = place(key);
    // One whose place is not known but that draws only inside a clip rectangle (a room's dust, never
    // built while its room is out of sight) is filed by that rectangle: whenever the rectangle meets the
    // view, its cells are among those near it, and otherwise a look would cull it at once.
    if (!placed && r.clipRect) {
        key = r.clipRect;
        placed = place(key);
    }
    if (!placed) {
        UnfileFromCells(r);
        SetAlways(r, true);
        return;
    }
    r.cullKey = *key;
    SetAlways(r, false);
    UpdateTurn(r);
    if (r.cellX0 == x0 && r.cellY0 == y0 && r.cellX1 == x1 && r.cellY1 == y1) return;
    UnfileFromCells(r);
    r.cellX0 = x0;
    r.cellY0 = y0;
    r.cellX1 = x1;
    r.cellY1 = y1;
    FileInCells(r);
}

void Renderer::GatherCandidates(const Rect& near, const Rect& far, std::uint32_t layers) {
    // What moved since the last look is filed again first, by where its built shape is carried.
    engine.GetWorld().TakeDrawMovedObjects(drawMoved);
    for (const Handle<Object>& h : drawMoved) {
        const Object* object = h.Get();
        if (!object) continue;
        // The watchers of an object are the renderers this renderer keeps of it.
        // One that keeps moving is looked at every frame instead of being filed again and again.
        for (Component* watcher : object->DrawWatchers()) {
            auto& r = *static_cast<Renderable*>(watcher);
            if (r.lastMovedFrame != frameCount) {
                r.movedStreak = r.lastMovedFrame + 1 == frameCount ? r.movedStreak + 1 : 1;
                r.lastMovedFrame = frameCount;
            }
            if (r.movedStreak < MobileFrames)
                Refile(r);
            else
                becomingMobile.push_back(&r);
        }
    }
    // (Apart: making one mobile unwatches its object, whose watchers were being walked.)
    for (Renderable* r : becomingMobile) SetMobile(*r, true);
    becomingMobile.clear();
    candidateBits.assign((renderables.size() + 63) / 64, 0);
    auto take = [this](Renderable* r) {
        auto i = static_cast<size_t>(r->registryIndex);
        candidateBits[i / 64] |= std::uint64_t{1} << (i % 64);
    };
    // (These are kept apart from the layers' grids, as a renderer that keeps moving is not told of its
    // object's layer changing: its layer is read now.)
    for (Renderable* r : alwaysLooked)
        if ((layers >> (r->GetObject().Layer() & 31)) & 1u) take(r);
    float size = settings.cullingCellSize;
    int x0 = CellOf(near.min.x, size), y0 = CellOf(near.min.y, size), x1 = CellOf(near.max.x, size),
        y1 = CellOf(near.max.y, size);
    const size_t turn = (DeferredFrames - frameCount % DeferredFrames) % DeferredFrames;
    for (std::uint32_t left = layers; left; left &= left - 1) {
        LayerGrid& grid = grids[static_cast<size_t>(std::countr_zero(left))];
        // Those filed near the view.
        auto& cells = grid.cells;
        if (static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(cells.size())) {
            for (auto& [key, filed] : cells) {
                auto x = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
                auto y = static_cast<int>(static_cast<std::uint32_t>(key));
                if (x < x0 || x > x1 || y < y0 || y > y1) continue;
                for (Renderable* r : filed) take(r);
            }
        } else {
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) {
                    auto it = cells.find(CellKey(x, y));
                    if (it == cells.end()) continue;
                    for (Renderable* r : it->second) take(r);
                }
        }
        // Those whose turn it is to be rebuilt though far off.
        for (const TurnEntry& entry : grid.turns[turn]) {
            if (entry.looked) continue;
            if ((entry.serial + frameCount) % FarDeferredFrames == 0 || entry.key.Overlaps(far))
                take(entry.renderable);
        }
    }
    // In the registry's order, as a walk of every renderer would go (what a build asks of the art
    // library comes in the same order).
    candidates.clear();
    for (size_t w = 0; w < candidateBits.size(); ++w)
        for (std::uint64_t bits = candidateBits[w]; bits; bits &= bits - 1)
            candidates.push_back(renderables[w * 64 + static_cast<size_t>(std::countr_zero(bits))]);
}

std::vector<Camera*> Renderer::Cameras() const {
    std::vector<Camera*> ordered = cameras;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) {
        if (a->settings.depth != b->settings.depth) return a->settings.depth < b->settings.depth;
        return a->serial < b->serial;
    });
    return ordered;
}

bool Renderer::HadInSight(std::uint64_t frame) const {
    return frame == frameCount || !engine.Drawing();
}

bool Renderer::InSight(const Rect& bounds, int layer) const {
    if (!engine.Drawing() || sightsFrame == 0) return true;
    for (const Sight& sight : sights)
        if (((sight.layers >> (layer & 31)) & 1u) != 0 && sight.near.Overlaps(bounds)) return true;
    return false;
}

Camera* Renderer::MainCamera() const {
    auto ordered = Cameras();
    return ordered.empty() ? nullptr : ordered.front();
}

void Renderer::BuildCamera(Camera& camera) {
    Rect view = camera.WorldView();
    // Renderers that stood still and were last seen farther than a whole view away are not rebuilt
    // (an animation, a particle system far off), save for a few each frame in turn, so one that grew
    // towards the view while standing still is met within DeferredFrames frames (FarDeferredFrames when
    // it was farther than three views).
    Vec2 margin(std::max(view.max.x - view.min.x, view.max.y - view.min.y));
    Rect near{view.min - margin, view.max + margin};
    Rect far{view.min - 3.f * margin, view.max + 3.f * margin};
    std::uint32_t mask = camera.settings.cullingMask;
    sights.push_back({near, mask});
    items.clear();
    // The renderers left out of the candidates are those a look would cull at once: they stand still,
    // lie more than a view away and it is not their turn. Each renderer counts as considered.
    GatherCandidates(near, far, mask);
    stats.considered += static_cast<int>(renderables.size());
    stats.culled += static_cast<int>(renderables.size() - candidates.size());
    for (Renderable* r : candidates) {
        const Object& object = r->GetObject();
        if (r->mobile && r->lastMovedFrame != frameCount) {
            // Filed again once its object has stood still a while.
            r->lastMovedFrame = frameCount;
            std::uint64_t version = object.TransformVersion();
            r->movedStreak = version == r->seenVersion ? r->movedStreak + 1 : 0;
            r->seenVersion = version;
            if (r->movedStreak >= StillFrames) SetMobile(*r, false);
        }
        if (((mask >> (object.Layer() & 31)) & 1u) == 0) {
            ++stats.culled;
            continue;
        }
        // A clip rectangle bounds all a renderer can draw: one that misses the view draws nothing, however
        // its shape changes meanwhile (a room's dust), so it is neither rebuilt nor carried along.
        if (r->clipRect && !r->clipRect->Overlaps(view)) {
            ++stats.culled;
            continue;
        }
        auto inTurn = [&](const Rect& seen) {
            std::uint64_t every = seen.Overlaps(far) ? DeferredFrames : FarDeferredFrames;
            return (r->serial + frameCount) % every == 0;
        };
        bool moved = r->transformVersion != object.TransformVersion();
        if (!moved) {
            if (r->bounds.Overlaps(near)) {
                r->inSightFrame = frameCount;
            } else if (!inTurn(r->bounds)) {
                ++stats.culled;
                continue;
            }
        }
        // One that moved (a mover far off, what rides it) is judged by its built shape carried along:
        // outside the view it draws nothing, and its world geometry is made only once it may show.
        // One whose shape changes too (an animation) waits its turn as a still one does, while that
        // shape as last built stays a view away.
        if (moved) {
            std::optional<Rect> carried = r->MovedBounds(true);
            if (carried && carried->Overlaps(near)) r->inSightFrame = frameCount;
            if (carried && !carried->Overlaps(view)) {
                ++stats.culled;
                continue;
            }
            if (!carried) {
                std::optional<Rect> last = r->MovedBounds(false);
                if (!last || last->Overlaps(near))
                    r->inSightFrame = frameCount;
                else if (!inTurn(*last)) {
                    ++stats.culled;
                    continue;
                }
            }
        }
        Rect bounds = r->WorldBounds();
        if (r->world.empty() || !bounds.Overlaps(view)) {
            ++stats.culled;
            continue;
        }
        items.push_back({r->sortingLayer, r->orderInLayer, object.Position().z, r->serial, r});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    stats.visible += static_cast<int>(items.size());
}

void Renderer::BatchItems(const Camera& camera) {
    // Pictures first asked for while culling are decoded meanwhile; their pixels go up now. One that
    // arrived without its clear edges moved its sprite's texture coordinates: the renderers about to
    // draw it make their geometry again from them.
    if (art->FinishLoading())
        for (const Item& item : items) item.renderable->Prepare();
    float worldPerPixel = camera.WorldPerPixel();
    builder.Reset(camera.WorldView(), worldPerPixel > 0.f ? 1.f / worldPerPixel : 1.f);
    for (const Item& item : items) item.renderable->Emit(builder, *defaultMaterial, camera);
    builder.Finish();
}

void Renderer::Submit(const Camera& camera) {
    DrawList list;
    list.vertices = builder.Vertices();
    list.indices = builder.Indices();
    list.batches = builder.Batches();
    list.styles = builder.Styles();
    list.viewProjection = camera.ViewProjection();
    list.viewport = camera.PixelViewport();
    list.time = static_cast<float>(engine.GetTime().unscaledTime);
    stats.batches += static_cast<int>(list.batches.size());
    if (recordBatches) {
        for (const Batch& b : list.batches)
            recorded.push_back({stats.cameras - 1, b.material ? b.material->Shader() : std::string(),
                                b.texture ? b.texture->Name() : std::string(),
                                b.material ? b.material->blend : BlendMode::Normal,
                                b.material ? b.material->stencil : StencilState{}, b.clip.has_value(),
                                b.opaque, b.indexCount});
    }
    stats.vertices += list.vertices.size();
    stats.indices += list.indices.size();
    int calls = device->Draw(list);
    if (device->Drawing()) stats.drawCalls += calls;
}

void Renderer::Render() {
    using clock = std::chrono::steady_clock;
    stats = {};
    recorded.clear();
    ++frameCount;
    sights.clear();
    sightsFrame = frameCount;
    device->BeginFrame(targetWidth, targetHeight);
    device->Clear(PixelRect{0, 0, targetWidth, targetHeight}, settings.background);
    for (Camera* camera : Cameras()) {
        if (!camera->IsActiveAndEnabled()) continue;
        BeginCameraRendering.Raise(*camera);
        camera->PreRender.Raise(*camera);
        if (camera->IsActiveAndEnabled()) {
            ++stats.cameras;
            auto start = clock::now();
            BuildCamera(*camera);
            BatchItems(*camera);
            stats.buildMilliseconds +=
                std::chrono::duration<double, std::milli>(clock::now() - start).count();
            PixelRect viewport = camera->PixelViewport();
            std::optional<Color> clear;
            if (camera->settings.clear == Camera::Clear::Color) clear = camera->settings.clearColor;
            device->Clear(viewport, clear);
            Submit(*camera);
        }
        camera->PostRender.Raise(*camera);
        EndCameraRendering.Raise(*camera);
    }
    if (debug.Enabled() && debug.LineCount() > 0) {
        if (Camera* main = MainCamera()) {
            builder.Reset();
            debug.Emit(builder, *defaultMaterial, *art->White(), main->WorldPerPixel());
            builder.Finish();
            Submit(*main);
        }
    }
    device->EndFrame();
    debug.Expire(engine.GetTime().Realtime());
    if (std::exchange(releaseAfterDrawing, false)) art->ReleaseUnused();
}

Image Renderer::ReadPixels() {
    return device->ReadPixels(PixelRect{0, 0, targetWidth, targetHeight});
}

bool Renderer::SaveScreenshot(const std::string& path) {
    return SavePng(ReadPixels(), path);
}

}  // namespace engine
