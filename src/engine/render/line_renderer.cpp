/*
 * Turns a list of points into the triangles of a line of varying width and colour. The setters
 * store their value and, where the geometry depends on it, mark it dirty; Build then makes
 * everything anew from the points, settings and gradient. It cleans the points, measures distances
 * along them, makes a joint of vertices at each point and spans each segment with two triangles
 * between neighbouring joints. A line in world space also goes stale when its object moves, which
 * Refresh watches for.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

void LineRenderer::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    MarkDirty();
}

void LineRenderer::SetSettings(const Settings& s) {
    settings = s;
    MarkDirty();
}

void LineRenderer::SetWidth(float start, float end) {
    settings.startWidth = start;
    settings.endWidth = end;
    MarkDirty();
}

void LineRenderer::SetGradient(std::vector<GradientKey> keys) {
    gradient = std::move(keys);
    // ColorAt reads the first and last key unchecked, so the gradient must never be empty.
    if (gradient.empty()) gradient.push_back({0.f, Color::White});
    // ColorAt needs the keys in order of time. Keys of equal time stay as given, so two keys at
    // 0.5 make a sharp step from the first colour to the second.
    std::stable_sort(gradient.begin(), gradient.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    MarkDirty();
}

void LineRenderer::SetTexture(TextureRef value) {
    texture = std::move(value);
}

Texture* LineRenderer::MainTexture() const {
    if (texture) return texture.get();
    return GetEngine().GetRenderer().Art().SoftLine().get();
}

void LineRenderer::Refresh() {
    // Build converts world points with the object's transform, so a moved object needs new
    // geometry to keep the line in place; local points simply follow the object.
    if (!settings.worldSpace) return;
    std::uint64_t version = GetObject().TransformVersion();
    if (version != followedTransform) {
        followedTransform = version;
        MarkDirty();
    }
}

// Blends the two keys around t and holds the end colours beyond them: with keys at 0.2 and 0.6, t
// = 0.3 gives k = 0.1 / 0.4 = 0.25.
Color LineRenderer::ColorAt(float t) const {
    if (t <= gradient.front().time) return gradient.front().color;
    for (size_t i = 1; i < gradient.size(); ++i)
        if (t <= gradient[i].time) {
            float span = gradient[i].time - gradient[i - 1].time;
            float k = span > 0.f ? (t - gradient[i - 1].time) / span : 1.f;
            const Color &a = gradient[i - 1].color, &b = gradient[i].color;
            return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
                    a.a + (b.a - a.a) * k};
        }
    return gradient.back().color;
}

void LineRenderer::Build(Geometry& out) {
    std::vector<Vec2> p;
    p.reserve(points.size());
    Mat3 toLocal = settings.worldSpace ? GetObject().WorldToLocal() : Mat3(1.f);
    for (Vec2 q : points) {
        if (settings.worldSpace) q = Vec2(toLocal * Vec3(q, 1.f));
        // A point within 1e-6 of the last one kept is dropped, as a segment without length has no
        // direction.
        if (p.empty() || glm::distance(p.back(), q) > 1e-6f) p.push_back(q);
    }
    bool loop = settings.loop && p.size() >= 3;
    // A loop may repeat its first point at the end (A B C A); the repeat goes, since the closing
    // segment makes that step itself.
    if (loop && glm::distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    if (p.size() < 2) return;
    size_t n = p.size();
    size_t segments = loop ? n : n - 1;

    // Distances along the line, per point (and the closing point of a loop at the end).
    std::vector<float> along(n + 1, 0.f);
    // A loop has n segments, so along[n] is the full length back at the first point; an open line
    // ends at along[n - 1].
    for (size_t i = 0; i < segments; ++i) along[i + 1] = along[i] + glm::distance(p[i], p[(i + 1) % n]);
    float total = std::max(along[segments], 1e-6f);
    Color tint = GetColor();
    // `across` is 0 on the left edge and 1 on the right. In Tile mode, distance 2 with a tile
    // length of 0.5 gives u = 4 before the texture scale.
    auto vertexAt = [&](Vec2 position, float distance, float across) {
        float t = distance / total;
        Color c = ColorAt(t);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        float u = settings.textureMode == TextureMode::Stretch
                      ? t
                      : distance / std::max(settings.tileLength, 1e-6f);
        out.vertices.push_back({position,
                                {u * settings.textureScale.x, across * settings.textureScale.y},
                                PackPremultiplied(c),
                                {t, across}});
        return static_cast<std::uint32_t>(out.vertices.size() - 1);
    };
    auto halfWidth = [&](float distance) {
        return 0.5f * Lerp(settings.startWidth, settings.endWidth, distance / total);
    };
    auto direction = [&](size_t segment) { return SafeNormalize(p[(segment + 1) % n] - p[segment]); };
    auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        out.indices.insert(out.indices.end(), {a, b, c});
    };

    // For each point: the left and right vertices the arriving segment ends on and the leaving one
    // starts from (they differ at a rounded join).
    struct Joint {
        std::uint32_t inLeft = 0, inRight = 0, outLeft = 0, outRight = 0;
    };
    std::vector<Joint> joints(n);
    for (size_t i = 0; i < n; ++i) {
        bool first = i == 0 && !loop, last = i == n - 1 && !loop;
        float h = halfWidth(along[i]);
        Joint& j = joints[i];
        if (first || last) {
            Vec2 d = direction(first ? 0 : n - 2);
            Vec2 normal(-d.y, d.x);
            j.inLeft = j.outLeft = vertexAt(p[i] + normal * h, along[i], 0.f);
            j.inRight = j.outRight = vertexAt(p[i] - normal * h, along[i], 1.f);
            int caps = settings.capSegments;
            if (caps > 0) {
                // A half disc behind the end, fanned from the point.
                std::uint32_t centre = vertexAt(p[i], along[i], 0.5f);
                std::uint32_t previous = first ? j.outRight : j.inLeft;
                float start = std::atan2(first ? -normal.y : normal.y, first ? -normal.x : normal.x);
                for (int k = 1; k <= caps; ++k) {
                    float a = start + Pi * static_cast<float>(k) / static_cast<float>(caps);
                    Vec2 offset = Vec2(std::cos(a), std::sin(a)) * h;
                    std::uint32_t next =
                        k == caps ? (first ? j.outLeft : j.inRight) : vertexAt(p[i] + offset, along[i], 0.f);
                    tri(centre, previous, next);
                    previous = next;
                }
            }
            continue;
        }
        size_t before = (i + n - 1) % n;
        Vec2 da = direction(before), db = direction(i);
        Vec2 na(-da.y, da.x), nb(-db.y, db.x);
        Vec2 miter = SafeNormalize(na + nb);
        float cosine = glm::dot(miter, na);
        // To meet both segments' edges the mitre is h over the cosine of half the turn, about 1.41
        // h at a right angle.
        float miterLength = h / std::max(cosine, 1e-3f);
        float turn = glm::dot(da, db);
        if (turn > 0.9f || miter == Vec2(0.f)) {
            if (miter == Vec2(0.f)) miter = na;
            j.inLeft = j.outLeft = vertexAt(p[i] + miter * miterLength, along[i], 0.f);
            j.inRight = j.outRight = vertexAt(p[i] - miter * miterLength, along[i], 1.f);
            continue;
        }
        // Turning left (counter-clockwise): the left side is inside. The inner corner is the mitre point,
        // kept within the shorter neighbouring segment; the outer corner is an arc around the point.
        float cross = da.x * db.y - da.y * db.x;
        float side = cross > 0.f ? 1.f : -1.f;
        // Point 0 gets this far only in a loop, where the closing segment arrives at it.
        float arriving = i == 0 ? along[n] - along[n - 1] : along[i] - along[i - 1];
        float shorter = std::min(arriving, along[i + 1] - along[i]);
        // A longer mitre would reach past the end of the shorter segment. With h = 3 and shorter =
        // 4 the limit is 5, so a mitre of 6 is cut to 5.
        float innerLength = std::min(miterLength, std::sqrt(h * h + shorter * shorter));
        std::uint32_t inner = vertexAt(p[i] + side * miter * innerLength, along[i], side > 0.f ? 0.f : 1.f);
        Vec2 outerA = p[i] - side * na * h, outerB = p[i] - side * nb * h;
        float across = side > 0.f ? 1.f : 0.f;
        std::uint32_t a = vertexAt(outerA, along[i], across);
        std::uint32_t b = a;
        // At least one triangle must fill the wedge between the segments' outer edges; a single
        // one gives a bevel.
        int steps = std::max(1, settings.cornerSegments);
        float angleA = std::atan2(outerA.y - p[i].y, outerA.x - p[i].x);
        float angleB = std::atan2(outerB.y - p[i].y, outerB.x - p[i].x);
        // The angles may lie on either side of atan2's jump at Pi: from 170 to -170 degrees the
        // difference is -340, which wraps to 20, the short way round.
        float sweep = angleB - angleA;
        while (sweep > Pi) sweep -= 2.f * Pi;
        while (sweep < -Pi) sweep += 2.f * Pi;
        std::uint32_t previous = a;
        for (int k = 1; k <= steps; ++k) {
            float angle = angleA + sweep * static_cast<float>(k) / static_cast<float>(steps);
            // The last step takes outerB itself rather than a computed arc point, so the leaving
            // segment starts exactly on its own edge.
            b = k == steps ? vertexAt(outerB, along[i], across)
                           : vertexAt(p[i] + Vec2(std::cos(angle), std::sin(angle)) * h, along[i], across);
            tri(inner, previous, b);
            previous = b;
        }
        if (side > 0.f) {
            j.inLeft = j.outLeft = inner;
            j.inRight = a;
            j.outRight = b;
        } else {
            j.inRight = j.outRight = inner;
            j.inLeft = a;
            j.outLeft = b;
        }
    }
    for (size_t s = 0; s < segments; ++s) {
        const Joint& from = joints[s];
        const Joint& to = joints[(s + 1) % n];
        std::uint32_t l0 = from.outLeft, r0 = from.outRight, l1 = to.inLeft, r1 = to.inRight;
        // The first joint's vertices carry u = 0 for the first segment; sharing them would run the
        // texture backwards along the closing one. The copies keep the first point's position and
        // colour, so both meet there.
        if (loop && s == segments - 1) {
            // The closing segment arrives at the first point with u at the full length.
            Vertex left = out.vertices[l1], right = out.vertices[r1];
            float u = settings.textureMode == TextureMode::Stretch
                          ? 1.f
                          : total / std::max(settings.tileLength, 1e-6f);
            left.uv.x = right.uv.x = u * settings.textureScale.x;
            left.local.x = right.local.x = 1.f;
            out.vertices.push_back(left);
            l1 = static_cast<std::uint32_t>(out.vertices.size() - 1);
            out.vertices.push_back(right);
            r1 = static_cast<std::uint32_t>(out.vertices.size() - 1);
        }
        tri(l0, r0, r1);
        tri(l0, r1, l1);
    }
}

}  // namespace engine
