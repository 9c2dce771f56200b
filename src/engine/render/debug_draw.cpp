/*
 * Stores debug shapes as world-space line segments and turns them into quads for the batch
 * builder. Circles, boxes and crosses all break down into AddLine, which stamps each segment with
 * its end time. Emit leaves the list as it is and Expire removes what is over, so a frame must
 * emit before it expires, or one-frame shapes are never seen.
 */
#include "engine/render/debug_draw.h"

#include <cmath>

#include "engine/render/batch_builder.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {
DebugDraw* current = nullptr;
}

// Remembers the instance that was current, for the destructor to put back.
DebugDraw::DebugDraw() : previous(current) {
    current = this;
}

DebugDraw::~DebugDraw() {
    if (current == this) current = previous;
}

DebugDraw* DebugDraw::Current() {
    return current;
}

void DebugDraw::Line(Vec2 a, Vec2 b, Color color, float seconds) {
    if (current) current->AddLine(a, b, color, seconds);
}
void DebugDraw::Circle(Vec2 center, float radius, Color color, float seconds) {
    if (current) current->AddCircle(center, radius, color, seconds);
}
void DebugDraw::Box(const Rect& rect, Color color, float seconds) {
    if (current) current->AddBox(rect, color, seconds);
}
void DebugDraw::Cross(Vec2 at, float size, Color color, float seconds) {
    if (current) current->AddCross(at, size, color, seconds);
}

void DebugDraw::SetEnabled(bool value) {
    enabled = value;
    if (!enabled) lines.clear();
}

void DebugDraw::AddLine(Vec2 a, Vec2 b, Color color, float seconds) {
    if (!enabled) return;
    // Nothing draws them while the engine does not render: keep the newest only.
    constexpr size_t maxLines = 100000;
    // Drops the oldest 50000 at once, so that a full list does not shift all its elements on every
    // new line.
    if (lines.size() >= maxLines) lines.erase(lines.begin(), lines.begin() + maxLines / 2);
    // Times count from the last Expire call, which sets now; -1 marks a one-frame shape.
    lines.push_back({a, b, color, seconds > 0.f ? now + seconds : -1.0, seconds});
}

void DebugDraw::AddCircle(Vec2 center, float radius, Color color, float seconds) {
    if (!enabled) return;  // hazards draw their paths at every step: skip the segments' sines too
    constexpr int segments = 32;
    for (int i = 0; i < segments; ++i) {
        // Each segment spans 11.25 degrees and ends at the angle where the next begins.
        float a0 = 2.f * Pi * static_cast<float>(i) / segments,
              a1 = 2.f * Pi * static_cast<float>(i + 1) / segments;
        AddLine(center + radius * Vec2(std::cos(a0), std::sin(a0)),
                center + radius * Vec2(std::cos(a1), std::sin(a1)), color, seconds);
    }
}

void DebugDraw::AddBox(const Rect& r, Color color, float seconds) {
    AddLine(r.min, {r.max.x, r.min.y}, color, seconds);
    AddLine({r.max.x, r.min.y}, r.max, color, seconds);
    AddLine(r.max, {r.min.x, r.max.y}, color, seconds);
    AddLine({r.min.x, r.max.y}, r.min, color, seconds);
}

void DebugDraw::AddCross(Vec2 at, float size, Color color, float seconds) {
    // The size is the full width: a cross of size 2 reaches 1 unit from its centre along each
    // axis.
    float h = size * 0.5f;
    AddLine(at - Vec2(h, h), at + Vec2(h, h), color, seconds);
    AddLine(at - Vec2(h, -h), at + Vec2(h, -h), color, seconds);
}

void DebugDraw::Emit(BatchBuilder& builder, const Material& material, const Sprite& white,
                     float worldPerPixel) const {
    if (lines.empty()) return;
    std::vector<Vertex> quads;
    quads.reserve(lines.size() * 4);
    // At 2 pixels and 0.01 units a pixel, the quad extends 0.01 to either side of the line.
    float half = lineWidthPixels * worldPerPixel * 0.5f;
    Vec2 uv = white.Uv(Vec2(0.5f));
    for (const Shape& s : lines) {
        Vec2 d = SafeNormalize(s.b - s.a);
        // A segment without direction takes the x axis, and its extended ends make it a square
        // dot.
        if (d == Vec2(0.f)) d = {1.f, 0.f};
        Vec2 n(-d.y * half, d.x * half);
        Vec2 a = s.a - d * half, b = s.b + d * half;  // square ends close the corners of boxes
        std::uint32_t c = PackPremultiplied(s.color);
        quads.push_back({a - n, uv, c, {0.f, 0.f}});
        quads.push_back({b - n, uv, c, {1.f, 0.f}});
        quads.push_back({b + n, uv, c, {1.f, 1.f}});
        quads.push_back({a + n, uv, c, {0.f, 1.f}});
    }
    // The state's opaque flag stays false, so the batch is drawn with blending and translucent
    // colours work.
    builder.AddQuads(DrawState{&material, white.texture.get(), std::nullopt}, quads);
}

void DebugDraw::Expire(double time) {
    now = time;
    std::erase_if(lines, [&](const Shape& s) { return s.until < 0.0 || s.until <= now; });
}

}  // namespace engine
