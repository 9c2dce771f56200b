#include "engine/render/art_library.h"

#include <SDL.h>
#include <cmath>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gpu_device.h"
#include "engine/render/image.h"
#include "engine/render/picture_coverage.h"
#include "engine/render/picture_loading.h"
#include "engine/render/texture_atlas.h"
#include "engine/tasks/worker_pool.h"

namespace engine {
namespace {

/// Clear texels kept around the visible part of a cropped picture, so that filtering and its first
/// mipmaps see clear neighbours at the cut as they did in the whole picture.
constexpr int CropMargin = 4;

/// The storage a decode of a `width` x `height` file takes: the rows inflate into the picture's own
/// storage first, filtered (a byte a row more than its RGBA rows, at most), and a picture halved as it
/// decodes is made from the front of them, never longer.
size_t DecodeBytes(int width, int height) {
    return static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1);
}

std::string DefaultDirectory() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base + "assets/art";
}

Vec4 ParseNumbers(const std::string& text) {
    Vec4 v(0.f);
    std::stringstream in(text);
    std::string item;
    for (int i = 0; i < 4 && std::getline(in, item, ','); ++i) v[i] = std::strtof(item.c_str(), nullptr);
    return v;
}

}  // namespace

ArtLibrary::ArtLibrary(std::shared_ptr<GpuDevice> d, ArtSettings s)
    : device(std::move(d)), settings(std::move(s)), directory(settings.directory) {
    if (directory.empty()) directory = DefaultDirectory();
    workers = std::make_unique<WorkerPool>(settings.decodeThreads < 0 ? WorkerPool::SuggestedThreads(4)
                                                                      : settings.decodeThreads);
    ReadManifest();
    atlas = std::make_unique<TextureAtlas>(
        [this](int size, int index) {
            auto page = std::make_shared<Texture>(device, fmt::format("atlas page {}", index), size, size,
                                                  TextureSettings{});
            page->SetTexelScale(static_cast<float>(std::max(1, atlasReduction)));
            return page;
        },
        settings.atlasPageSize, settings.atlasPadding);

    // A magenta and white checkerboard: a missing picture is obvious on screen.
    Image checker(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) checker.Set(x, y, ((x / 8 + y / 8) % 2) ? 0xff00ffffu : 0xffffffffu);
    checker.premultiplied = true;
    placeholderTexture = std::make_shared<Texture>(device, "missing", 32, 32, TextureSettings{false, false});
    placeholderTexture->Update(checker);

    Image pixel(4, 4, 0xffffffffu);
    pixel.premultiplied = true;
    auto whiteTexture = std::make_shared<Texture>(device, "white", 4, 4, TextureSettings{true, false});
    whiteTexture->SetOpaque(true);
    whiteTexture->SetSolidWhite(true);
    whiteTexture->Update(pixel);
    auto whiteSprite = std::make_shared<Sprite>();
    whiteSprite->name = "white";
    whiteSprite->texture = whiteTexture;
    whiteSprite->uvMin = Vec2(0.375f);  // the middle texels only, so filtering never reaches an edge
    whiteSprite->uvMax = Vec2(0.625f);
    whiteSprite->pixelSize = Vec2(1.f);
    whiteSprite->pixelsPerUnit = 1.f;
    whiteSprite->opaque = true;
    white = whiteSprite;

    // 32 rows: transparent at the outer row, opaque from the third row in.
    Image strip(4, 32);
    for (int y = 0; y < 32; ++y) {
        float edge = std::min(static_cast<float>(y) + 0.5f, 31.5f - static_cast<float>(y));
        auto a = static_cast<std::uint32_t>(std::lround(std::clamp((edge - 0.5f) / 2.5f, 0.f, 1.f) * 255.f));
        for (int x = 0; x < 4; ++x) strip.Set(x, y, 0xffffff00u | a);
    }
    softLine = std::make_shared<Texture>(device, "soft line", 4, 32, TextureSettings{true, true, true});
    softLine->Update(strip);
}

ArtLibrary::~ArtLibrary() {
    // Decodes still queued are not worth finishing.
    closing->store(true);
    workers.reset();
}

void ArtLibrary::ReadManifest() {
    std::ifstream in(directory + "/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream words(line);
        std::string name, word;
        words >> name;
        if (name == "scale") {
            words >> artScale;
            continue;
        }
        ManifestEntry entry;
        while (words >> word) {
            auto eq = word.find('=');
            if (eq == std::string::npos) continue;
            std::string key = word.substr(0, eq), value = word.substr(eq + 1);
            if (key == "scale") {
                entry.scale = std::strtof(value.c_str(), nullptr);
            } else if (key == "border") {
                entry.border = ParseNumbers(value);
            } else if (key == "pivot") {
                Vec4 p = ParseNumbers(value);
                entry.pivot = Vec2(p.x, p.y);
                entry.hasPivot = true;
            }
        }
        manifest[name] = entry;
    }
    if (artScale <= 0.f) artScale = 1.f;
}

std::string ArtLibrary::PathOf(std::string_view name) const {
    return fmt::format("{}/{}.png", directory, name);
}

bool ArtLibrary::Exists(std::string_view name) const {
    if (sprites.find(name) != sprites.end() && !sprites.find(name)->second.sprite->placeholder) return true;
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

void ArtLibrary::FitTo(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenScale = std::max(static_cast<float>(width) / std::max(settings.referenceSize.x, 1.f),
                           static_cast<float>(height) / std::max(settings.referenceSize.y, 1.f));
}

int ArtLibrary::ReductionFor(float pixelsPerUnit) const {
    if (screenScale <= 0.f || settings.maxZoom <= 0.f) return 1;
    // Texture pixels per screen pixel at the largest zoom: from 2 on, level 0 is never sampled.
    float ratio = pixelsPerUnit / settings.unitsPerWorldUnit / (screenScale * settings.maxZoom);
    int reduction = 1;
    while (reduction < 8 && static_cast<float>(reduction * 2) <= ratio * 1.0001f) reduction *= 2;
    return reduction;
}

void ArtLibrary::ApplyManifest(Sprite& sprite, float pixelsPerArtUnit, int reduction) const {
    auto it = manifest.find(sprite.name);
    if (it == manifest.end()) return;
    sprite.border = it->second.borderPixels ? *it->second.borderPixels / static_cast<float>(reduction)
                                            : it->second.border * pixelsPerArtUnit;
    if (it->second.hasPivot) sprite.pivot = it->second.pivot;
}

float ArtLibrary::ScaleOf(std::string_view name) const {
    if (auto it = manifest.find(name); it != manifest.end() && it->second.scale > 0.f)
        return it->second.scale;
    return artScale;
}

SpriteRef ArtLibrary::Insert(const std::string& name, Image image, float pixelsPerUnit) {
    // A picture replaced while its first version is still on its way.
    if (sprites.find(name) != sprites.end()) FinishLoading();
    image.Premultiply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    float scale = ScaleOf(name);
    float fullDensity = pixelsPerUnit > 0.f ? pixelsPerUnit : scale * settings.unitsPerWorldUnit;
    int reduction = ReductionFor(fullDensity);
    // The sprite keeps the picture's proportions exactly; the texels cover it rounded up.
    sprite->pixelSize = Vec2(static_cast<float>(image.width), static_cast<float>(image.height)) /
                        static_cast<float>(reduction);
    for (int r = reduction; r > 1; r /= 2) image = image.Halved();
    sprite->pixelsPerUnit = fullDensity / static_cast<float>(reduction);
    PictureCoverage coverage = MeasureCoverage(image, sprite->pixelSize);
    sprite->coverage = std::move(coverage.rects);
    sprite->opaque = coverage.opaque;
    ApplyManifest(*sprite, sprite->pixelsPerUnit / settings.unitsPerWorldUnit, reduction);

    Entry entry;
    entry.sprite = sprite;
    entry.reduction = reduction;
    bool small = image.width <= settings.maxAtlasedSize && image.height <= settings.maxAtlasedSize;
    // The pages hold pictures of one reduction, so that a shader's texel steps mean one thing there.
    if (atlas->PageCount() == 0) atlasReduction = reduction;
    std::optional<TextureAtlas::Placement> placed;
    if (small && reduction == atlasReduction) placed = atlas->Add(image);
    if (placed) {
        float size = static_cast<float>(atlas->PageSize());
        sprite->texture = placed->page;
        sprite->uvMin = Vec2(static_cast<float>(placed->x), static_cast<float>(placed->y)) / size;
        sprite->uvMax =
            (Vec2(static_cast<float>(placed->x), static_cast<float>(placed->y)) + sprite->pixelSize) / size;
        entry.page = placed->pageIndex;
    } else {
        auto texture = std::make_shared<Texture>(device, name, image.width, image.height, TextureSettings{});
        texture->SetTexelScale(static_cast<float>(reduction));
        texture->SetOpaque(sprite->opaque);
        texture->Update(image);
        sprite->texture = texture;
    }
    if (auto old = sprites.find(name); old != sprites.end() && old->second.page >= 0)
        atlas->Remove(old->second.page);
    sprites[name] = entry;
    return sprite;
}

SpriteRef ArtLibrary::InsertPending(const std::string& name, int width, int height, SpriteUse use) {
    // As Insert does with the decoded picture, from its size alone.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    float fullDensity = ScaleOf(name) * settings.unitsPerWorldUnit;
    int reduction = ReductionFor(fullDensity);
    sprite->pixelSize =
        Vec2(static_cast<float>(width), static_cast<float>(height)) / static_cast<float>(reduction);
    int texelsWide = width, texelsHigh = height;
    for (int r = reduction; r > 1; r /= 2) {
        texelsWide = (texelsWide + 1) / 2;
        texelsHigh = (texelsHigh + 1) / 2;
    }
    sprite->pixelsPerUnit = fullDensity / static_cast<float>(reduction);
    ApplyManifest(*sprite, sprite->pixelsPerUnit / settings.unitsPerWorldUnit, reduction);

    Entry entry;
    entry.sprite = sprite;
    entry.reduction = reduction;
    PendingLoad load;
    load.name = name;
    bool small = texelsWide <= settings.maxAtlasedSize && texelsHigh <= settings.maxAtlasedSize;
    if (atlas->PageCount() == 0) atlasReduction = reduction;
    if (small && reduction == atlasReduction) load.placement = atlas->Reserve(texelsWide, texelsHigh);
    if (load.placement) {
        const TextureAtlas::Placement& placed = *load.placement;
        float size = static_cast<float>(atlas->PageSize());
        sprite->texture = placed.page;
        sprite->uvMin = Vec2(static_cast<float>(placed.x), static_cast<float>(placed.y)) / size;
        sprite->uvMax =
            (Vec2(static_cast<float>(placed.x), static_cast<float>(placed.y)) + sprite->pixelSize) / size;
        entry.page = placed.pageIndex;
    } else {
        load.texture = std::make_shared<Texture>(device, name, texelsWide, texelsHigh, TextureSettings{});
        load.texture->SetTexelScale(static_cast<float>(reduction));
        sprite->texture = load.texture;
        // A nine-sliced picture maps its borders by texture coordinates of its own: kept whole.
        load.crop = use == SpriteUse::Rebuilds && sprite->border == Vec4(0.f);
    }
    sprites[name] = entry;
    load.sprite = sprite;
    load.reduction = reduction;
    load.width = width;
    load.height = height;
    load.pixelSize = sprite->pixelSize;
    Enqueue(std::move(load));
    return sprite;
}

std::future<ArtLibrary::Decoded> ArtLibrary::Decode(const std::string& name, int reduction, int width,
                                                    int height, std::optional<Vec2> pixelSize, bool crop) {
    // The pixels are reserved here, so their memory comes from (and goes back to) the main thread's
    // heap rather than staying with a worker's.
    Image image;
    image.pixels.reserve(DecodeBytes(width, height));
    return workers->Run([path = PathOf(name), reduction, pixelSize, crop, closing = closing,
                         image = std::move(image)]() mutable {
        Decoded decoded;
        if (closing->load()) return decoded;
        std::string error;
        if (!LoadPicture(path, reduction, image, &error))
            throw std::runtime_error(error.empty() ? "cannot be decoded" : error);
        if (pixelSize)
            decoded.coverage = MeasureCoverage(image, *pixelSize);
        else
            decoded.coverage.opaque = IsOpaque(image);
        if (crop) {
            // Worth it only when a good part is clear (a backdrop drawn on a taller canvas, say).
            std::optional<PixelRect> visible = VisibleBounds(image, CropMargin);
            if (visible && static_cast<long>(visible->width) * visible->height * 8 <=
                               static_cast<long>(image.width) * image.height * 7)
                decoded.cropped = visible;
        }
        decoded.image = std::move(image);
        return decoded;
    });
}

bool ArtLibrary::Deliver(PendingLoad& load) {
    Decoded decoded;
    try {
        decoded = load.pixels.get();
    } catch (const std::exception& e) {
        if (reported.insert(load.name).second) {
            missing.push_back(load.name);
            Log::Error("Picture \"{}\" ({}) cannot be read: {}", load.name, PathOf(load.name), e.what());
        }
        return false;
    }
    // Asked for since by a caller that keeps its texture coordinates: the whole picture after all.
    if (!(load.crop && load.sprite && load.texture)) decoded.cropped.reset();
    bool moved = false;
    const Image& image = decoded.image;
    if (load.placement) {
        atlas->Fill(*load.placement, image);
    } else if (load.texture) {
        load.texture->SetOpaque(decoded.coverage.opaque);
        if (decoded.cropped) {
            // The texture holds the visible part; the sprite's texture coordinates reach past it, where
            // clamping repeats the clear margin, so every texel drawn is the one it was.
            const PixelRect& kept = *decoded.cropped;
            Vec2 whole(static_cast<float>(load.texture->Width()), static_cast<float>(load.texture->Height()));
            Vec2 origin(static_cast<float>(kept.x), static_cast<float>(kept.y));
            Vec2 size(static_cast<float>(kept.width), static_cast<float>(kept.height));
            load.sprite->uvMin = -origin / size;
            load.sprite->uvMax = (whole - origin) / size;
            moved = true;
            // Straight from the decoded rows: the part's first pixel, rows a whole picture's width apart.
            size_t first =
                static_cast<size_t>(kept.y) * static_cast<size_t>(image.width) + static_cast<size_t>(kept.x);
            load.texture->Update(&image.pixels[first * 4], kept.width, kept.height, image.width);
        } else {
            load.texture->Update(image);
        }
    }
    // Built before its pixels came, a sprite's renderers draw all of it until they learn where it shows.
    if (load.sprite) {
        load.sprite->coverage = std::move(decoded.coverage.rects);
        load.sprite->opaque = decoded.coverage.opaque;
        ++load.sprite->version;
    }
    return moved;
}

void ArtLibrary::Enqueue(PendingLoad load) {
    pending.push_back(std::move(load));
    Collect(false);
}

void ArtLibrary::StartDecodes() {
    auto bytesOf = [](const PendingLoad& load) { return DecodeBytes(load.width, load.height); };
    // A picture larger than the budget goes alone, so buffers as large as it are on their way at
    // some point of the load anyway: until the pictures asked for together are all in, pictures that
    // fit in as much go side by side (the rock and a backdrop beside the largest backdrop's turn),
    // and the peak stays what that one picture takes.
    std::vector<PendingLoad*> queued;
    for (PendingLoad& load : pending) {
        if (load.done) continue;
        largestPending = std::max(largestPending, load.started ? load.bytes : bytesOf(load));
        if (!load.started) queued.push_back(&load);
    }
    const size_t limit = std::max(settings.decodeBudget, largestPending);
    // The largest first: they are the longest decodes, and the smaller ones fill in beside them
    // (but never overtake one waiting for room, which would then wait for ever more of them).
    std::stable_sort(queued.begin(), queued.end(),
                     [&](const PendingLoad* a, const PendingLoad* b) { return bytesOf(*a) > bytesOf(*b); });
    for (PendingLoad* load : queued) {
        size_t bytes = bytesOf(*load);
        if (decodingBytes + bytes > limit) return;
        load->started = true;
        load->bytes = bytes;
        decodingBytes += bytes;
        load->pixels =
            Decode(load->name, load->reduction, load->width, load->height, load->pixelSize, load->crop);
    }
}

void ArtLibrary::Collect(bool wait) {
    // Decoded pictures wait here only briefly, and only as many are decoded at once as the budget
    // holds: a level asks for all its pictures in one frame, and their buffers then come and go a
    // few at a time instead of all being held together. Each delivery frees budget for the next
    // decode at once, so the workers are not left idle while a long one finishes.
    for (;;) {
        StartDecodes();
        size_t done = 0;
        PendingLoad* running = nullptr;
        for (PendingLoad& load : pending) {
            if (!load.started || load.done) continue;
            if (load.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                if (!running) running = &load;
                continue;
            }
            if (Deliver(load)) uvsChanged = true;
            decodingBytes -= load.bytes;
            ++done;
            load.done = true;
            load.placement.reset();
            load.texture.reset();
            load.sprite.reset();
        }
        if (done > 0) {
            std::erase_if(pending, [](const PendingLoad& load) { return load.done; });
            continue;
        }
        if (pending.empty()) largestPending = 0;
        if (pending.empty() || !wait || !running) return;
        running->pixels.wait();
    }
}

bool ArtLibrary::FinishLoading() {
    if (!pending.empty()) Collect(true);
    return std::exchange(uvsChanged, false);
}

SpriteRef ArtLibrary::Placeholder(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = placeholderTexture;
    sprite->pixelSize = Vec2(32.f);
    sprite->pixelsPerUnit = 32.f;
    sprite->placeholder = true;
    sprites[name] = Entry{sprite, -1};
    return sprite;
}

SpriteRef ArtLibrary::GetSprite(std::string_view name, SpriteUse use) {
    if (auto it = sprites.find(name); it != sprites.end()) {
        // A caller that keeps its texture coordinates gets them as they are now, and final.
        if (use == SpriteUse::Fixed)
            for (PendingLoad& load : pending)
                if (load.sprite == it->second.sprite) load.crop = false;
        return it->second.sprite;
    }
    std::string key(name);
    int width = 0, height = 0;
    if (ReadImageSize(PathOf(name), width, height)) return InsertPending(key, width, height, use);
    std::string error;
    Image image = LoadImageFile(PathOf(name), &error);
    if (image.Empty()) {
        if (reported.insert(key).second) {
            missing.push_back(key);
            Log::Error("Missing picture \"{}\" ({}): drawing a placeholder", key, PathOf(name));
        }
        return Placeholder(key);
    }
    return Insert(key, std::move(image), 0.f);
}

TextureRef ArtLibrary::GetTexture(std::string_view name, TextureSettings textureSettings) {
    if (auto it = textures.find(name); it != textures.end()) return it->second;
    std::string key(name);
    float scale = ScaleOf(key);
    int width = 0, height = 0;
    if (ReadImageSize(PathOf(name), width, height)) {
        int fileWidth = width, fileHeight = height;
        // Halved only while the sizes stay whole, so that a repeating picture still meets itself.
        int reduction = 1;
        for (int wanted = ReductionFor(scale * settings.unitsPerWorldUnit); reduction < wanted;) {
            if (width % 2 != 0 || height % 2 != 0) break;
            width /= 2;
            height /= 2;
            reduction *= 2;
        }
        auto texture = std::make_shared<Texture>(device, key, width, height, textureSettings);
        texture->SetTexelScale(static_cast<float>(reduction));
        textures[key] = texture;
        PendingLoad load;
        load.name = key;
        load.texture = texture;
        load.reduction = reduction;
        load.width = fileWidth;
        load.height = fileHeight;
        Enqueue(std::move(load));
        return texture;
    }
    std::string error;
    Image image = LoadImageFile(PathOf(name), &error);
    if (image.Empty()) {
        if (reported.insert(key).second) {
            missing.push_back(key);
            Log::Error("Missing picture \"{}\" ({}): drawing a placeholder", key, PathOf(name));
        }
        return placeholderTexture;
    }
    image.Premultiply();
    // Halved only while the sizes stay whole, so that a repeating picture still meets itself.
    int reduction = 1;
    for (int wanted = ReductionFor(scale * settings.unitsPerWorldUnit); reduction < wanted;) {
        if (image.width % 2 != 0 || image.height % 2 != 0) break;
        image = image.Halved();
        reduction *= 2;
    }
    auto texture = std::make_shared<Texture>(device, key, image.width, image.height, textureSettings);
    texture->SetTexelScale(static_cast<float>(reduction));
    texture->SetOpaque(IsOpaque(image));
    texture->Update(image);
    textures[key] = texture;
    return texture;
}

int ArtLibrary::Preload(std::string_view folder) {
    std::error_code error;
    std::filesystem::path root = folder.empty() ? std::filesystem::path(directory)
                                                : std::filesystem::path(directory) / std::string(folder);
    std::vector<std::string> names;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        std::string relative =
            std::filesystem::relative(it->path(), directory).replace_extension().generic_string();
        if (sprites.find(relative) == sprites.end()) names.push_back(relative);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::pair<std::string, Image>> loaded;
    for (const auto& n : names) {
        Image image = LoadImageFile(PathOf(n));
        if (!image.Empty()) loaded.emplace_back(n, std::move(image));
    }
    // Tallest first packs tighter.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const auto& a, const auto& b) { return a.second.height > b.second.height; });
    for (auto& [n, image] : loaded) Insert(n, std::move(image), 0.f);
    return static_cast<int>(loaded.size());
}

SpriteRef ArtLibrary::AddSprite(std::string_view name, const Image& image, float pixelsPerUnit) {
    return Insert(std::string(name), image, pixelsPerUnit);
}

TextureRef ArtLibrary::CreateTexture(std::string_view name, int width, int height,
                                     TextureSettings textureSettings) {
    return std::make_shared<Texture>(device, std::string(name), width, height, textureSettings);
}

void ArtLibrary::SetBorder(std::string_view name, Vec4 borderPixels) {
    manifest[std::string(name)].borderPixels = borderPixels;
    if (auto it = sprites.find(name); it != sprites.end())
        it->second.sprite->border = borderPixels / static_cast<float>(it->second.reduction);
}

void ArtLibrary::SetPivot(std::string_view name, Vec2 pivot) {
    auto& entry = manifest[std::string(name)];
    entry.pivot = pivot;
    entry.hasPivot = true;
    if (auto it = sprites.find(name); it != sprites.end()) it->second.sprite->pivot = pivot;
}

void ArtLibrary::RegisterSpriteSet(std::string_view set, std::string_view themeKey,
                                   std::string_view spriteName) {
    sets[std::string(set)][std::string(themeKey)] = std::string(spriteName);
    ++themeVersion;
}

SpriteRef ArtLibrary::GetSpriteFromSet(std::string_view set, SpriteUse use) {
    auto it = sets.find(set);
    if (it != sets.end()) {
        auto chosen = it->second.find(theme);
        if (chosen == it->second.end()) chosen = it->second.find(std::string_view{});
        if (chosen != it->second.end()) return GetSprite(chosen->second, use);
    }
    std::string key = fmt::format("set {} ({})", set, theme);
    if (reported.insert(key).second) {
        missing.push_back(key);
        Log::Error("Sprite set \"{}\" has no picture for theme \"{}\" and no fallback", set, theme);
    }
    return Placeholder(key);
}

void ArtLibrary::SetTheme(std::string_view value) {
    if (theme == value) return;
    theme = std::string(value);
    ++themeVersion;
}

size_t ArtLibrary::ReleaseUnused() {
    FinishLoading();
    size_t released = 0;
    for (auto it = sprites.begin(); it != sprites.end();) {
        if (it->second.sprite.use_count() == 1) {
            if (it->second.page >= 0) atlas->Remove(it->second.page);
            it = sprites.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.use_count() == 1) {
            it = textures.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

int ArtLibrary::PageCount() const {
    return atlas->PageCount();
}

}  // namespace engine
