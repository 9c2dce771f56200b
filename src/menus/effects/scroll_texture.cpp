/*
 * Derives the UV offset on every update from the total time since the start instead of adding a
 * little per frame, so rounding errors do not build up. The angle is turned into a direction once
 * in OnStart, so later changes to it have no effect.
 */
#include "menus/effects/scroll_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"

engine::Vec2 ScrollTexture::OffsetAt(engine::Vec2 start, engine::Vec2 direction, float speed,
                                     double seconds) {
    // Subtracting the floor also wraps negative values upwards: -0.094 becomes 0.906.
    auto wrap = [](double v) { return std::clamp(static_cast<float>(v - std::floor(v)), 0.f, 1.f); };
    return {wrap(start.x + direction.x * speed * seconds), wrap(start.y + direction.y * speed * seconds)};
}

void ScrollTexture::OnStart() {
    if (!settings.rawImage) settings.rawImage = GetObject().Get<engine::RawImage>();
    if (settings.rawImage) startOffset = settings.rawImage->uvRect.min;
    float radians = settings.scrollAngle * 3.14159265f / 180.f;
    direction = {std::cos(radians), std::sin(radians)};
    startTime = GetTime().time;
}

void ScrollTexture::OnUpdate() {
    engine::RawImage* image = settings.rawImage.Get();
    if (!image) return;
    engine::Vec2 size = image->uvRect.Size();
    engine::Vec2 offset = OffsetAt(startOffset, direction, settings.scrollSpeed, GetTime().time - startTime);
    image->uvRect = engine::Rect{offset, offset + size};
}
