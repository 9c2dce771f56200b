/*
 * Owns one device texture from constructor to destructor and sends pixels to it. Whole-picture
 * updates end in UpdateRegion, which uploads, raises the version and marks the mipmaps stale;
 * PrepareMipmaps remakes them only when next asked.
 */
#include "engine/render/texture.h"

#include "engine/render/gpu_device.h"
#include "engine/render/image.h"

namespace engine {

Texture::Texture(std::shared_ptr<GpuDevice> d, std::string n, int w, int h, TextureSettings s)
    : device(std::move(d)), name(std::move(n)), width(w), height(h), settings(s) {
    id = device->CreateTexture(width, height, settings);
    mipmapsStale = settings.mipmaps;  // none made yet
}

Texture::~Texture() {
    if (id) device->DeleteTexture(id);
}

void Texture::Update(const void* pixels, int newWidth, int newHeight, int rowPixels) {
    if (newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        device->ResizeTexture(id, width, height, settings);
    }
    UpdateRegion(0, 0, width, height, pixels, rowPixels);
}

void Texture::Update(const Image& image) {
    if (settings.format == TextureFormat::Rgba8 && !image.premultiplied) {
        // Rgba8 textures hold premultiplied colour, so a picture with straight alpha is converted
        // in a copy, leaving the caller's image as it was.
        Image copy = image;
        copy.Premultiply();
        Update(copy.pixels.data(), copy.width, copy.height);
    } else {
        Update(image.pixels.data(), image.width, image.height);
    }
}

void Texture::UpdateRegion(int x, int y, int regionWidth, int regionHeight, const void* pixels,
                           int rowPixels) {
    // An empty region returns before the version grows, so anything comparing versions sees no
    // change.
    if (regionWidth <= 0 || regionHeight <= 0) return;
    device->UploadTexture(id, settings, x, y, regionWidth, regionHeight, pixels, rowPixels);
    ++version;
    mipmapsStale = settings.mipmaps;
}

bool Texture::PrepareMipmaps() {
    if (!settings.mipmaps) return false;
    if (mipmapsStale) {
        device->GenerateMipmaps(id);
        mipmapsStale = false;
    }
    return true;
}

}  // namespace engine
