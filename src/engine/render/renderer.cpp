#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_device.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"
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
        if (settings.releaseArtOnSceneLoad) art->ReleaseUnused();
    });
}

Renderer::~Renderer() {
    for (Renderable* r : renderables) {
        r->renderer = nullptr;
        r->registryIndex = -1;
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
}

void Renderer::RemoveRenderable(Renderable& r) {
    if (r.registryIndex < 0) return;
    auto index = static_cast<size_t>(r.registryIndex);
    renderables[index] = renderables.back();
    renderables[index]->registryIndex = static_cast<std::ptrdiff_t>(index);
    renderables.pop_back();
    r.registryIndex = -1;
}

std::vector<Camera*> Renderer::Cameras() const {
    std::vector<Camera*> ordered = cameras;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) {
        if (a->settings.depth != b->settings.depth) return a->settings.depth < b->settings.depth;
        return a->serial < b->serial;
    });
    return ordered;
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
    items.clear();
    for (Renderable* r : renderables) {
        ++stats.considered;
        const Object& object = r->GetObject();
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
        if (!moved && !r->bounds.Overlaps(near) && !inTurn(r->bounds)) {
            ++stats.culled;
            continue;
        }
        // One that moved (a mover far off, what rides it) is judged by its built shape carried along:
        // outside the view it draws nothing, and its world geometry is made only once it may show.
        // One whose shape changes too (an animation) waits its turn as a still one does, while that
        // shape as last built stays a view away.
        if (moved) {
            std::optional<Rect> carried = r->MovedBounds(true);
            if (carried && !carried->Overlaps(view)) {
                ++stats.culled;
                continue;
            }
            if (!carried) {
                std::optional<Rect> last = r->MovedBounds(false);
                if (last && !last->Overlaps(near) && !inTurn(*last)) {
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
    builder.Reset();
    for (const Item& item : items) item.renderable->Emit(builder, *defaultMaterial, camera);
    builder.Finish();
}

void Renderer::Submit(const Camera& camera) {
    // Pictures first asked for while building are decoded meanwhile; their pixels go up now.
    art->FinishLoading();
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
            // A picture that arrived without its clear edges moved its sprite's texture coordinates:
            // what was built from them is built again before it is drawn.
            if (art->FinishLoading()) BuildCamera(*camera);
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
}

Image Renderer::ReadPixels() {
    return device->ReadPixels(PixelRect{0, 0, targetWidth, targetHeight});
}

bool Renderer::SaveScreenshot(const std::string& path) {
    return SavePng(ReadPixels(), path);
}

}  // namespace engine
