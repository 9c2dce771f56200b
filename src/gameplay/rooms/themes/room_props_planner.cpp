#include "gameplay/rooms/themes/room_props_planner.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/random.h"

namespace Lumiro {

using engine::Vec2;

namespace {

struct Box {
    Vec2 min, max;
    [[nodiscard]] bool Overlaps(const Box& o, float margin) const {
        return min.x - margin < o.max.x && o.min.x - margin < max.x && min.y - margin < o.max.y &&
               o.min.y - margin < max.y;
    }
    [[nodiscard]] bool Holds(Vec2 p, float margin) const {
        return p.x > min.x - margin && p.x < max.x + margin && p.y > min.y - margin && p.y < max.y + margin;
    }
};

float YAt(const Objects::Edge2D& edge, float x) {
    float dx = edge.Point1.x - edge.Point0.x;
    if (std::abs(dx) < 1e-5f) return edge.Point0.y;
    float t = std::clamp((x - edge.Point0.x) / dx, 0.f, 1.f);
    return edge.Point0.y + (edge.Point1.y - edge.Point0.y) * t;
}

bool InAny(const std::vector<Vec2>& spans, float lo, float hi, float margin) {
    for (Vec2 s : spans)
        if (lo - margin < s.y && s.x - margin < hi) return true;
    return false;
}

/// The box a prop covers with its pivot at `at`: floor props stand on it, ceiling props hang from it,
/// wall props are centred on it.
Box BoxOf(const PropShape& shape, Vec2 at) {
    float half = shape.size.x * 0.5f;
    switch (shape.place) {
        case PropPlace::Floor:
            return {{at.x - half, at.y}, {at.x + half, at.y + shape.size.y}};
        case PropPlace::Ceiling:
            return {{at.x - half, at.y - shape.size.y}, {at.x + half, at.y}};
        case PropPlace::Wall:
            break;
    }
    return {{at.x - half, at.y - shape.size.y * 0.5f}, {at.x + half, at.y + shape.size.y * 0.5f}};
}

}  // namespace

std::vector<PropSpot> PlanRoomProps(const PropRoom& room, const std::vector<PropShape>& shapes,
                                    std::uint64_t seed, const PropPlanSettings& settings) {
    std::vector<PropSpot> spots;
    if (shapes.empty() || settings.spacing <= 0.f) return spots;
    engine::Random random(seed);
    float left = std::max(std::min(room.floor.Point0.x, room.floor.Point1.x),
                          std::min(room.ceiling.Point0.x, room.ceiling.Point1.x));
    float right = std::min(std::max(room.floor.Point0.x, room.floor.Point1.x),
                           std::max(room.ceiling.Point0.x, room.ceiling.Point1.x));
    const float inset = 0.3f;  // units kept from the side walls
    if (right - left < 1.5f) return spots;

    std::vector<Box> placed;
    // The last two props placed: a slot takes neither when it has another choice.
    size_t last = shapes.size(), beforeLast = shapes.size();
    auto fits = [&](const PropShape& shape, Vec2 at, const Box& box) {
        if (box.min.x < left + inset || box.max.x > right - inset) return false;
        float floorY = YAt(room.floor, at.x), ceilingY = YAt(room.ceiling, at.x);
        if (box.min.y < floorY - 1e-3f || box.max.y > ceilingY + 1e-3f) return false;
        if (shape.place == PropPlace::Floor) {
            if (InAny(room.floorGaps, box.min.x, box.max.x, settings.clearance * 0.5f)) return false;
            // Only on level ground: on a slope one end would float and the other sink into the floor.
            if (std::abs(YAt(room.floor, box.min.x) - YAt(room.floor, box.max.x)) > 0.08f) return false;
        }
        if (shape.place == PropPlace::Ceiling) {
            if (InAny(room.ceilingGaps, box.min.x, box.max.x, settings.clearance * 0.5f)) return false;
            if (box.min.y - floorY < settings.minHeadroom) return false;
        }
        // Near the side walls, keep clear of their openings at the prop's height.
        bool nearSide = box.min.x < left + 1.f || box.max.x > right - 1.f;
        if (nearSide && InAny(room.wallGaps, box.min.y, box.max.y, settings.clearance * 0.5f)) return false;
        float margin = shape.place == PropPlace::Wall ? settings.clearance * 0.5f : settings.clearance;
        for (Vec2 p : room.keepClear)
            if (box.Holds(p, margin)) return false;
        // An object's drawn area: a prop half-hidden behind a platform or a hazard muddles both.
        for (const engine::Rect& area : room.keepClearAreas)
            if (box.Overlaps({area.min, area.max}, settings.areaClearance)) return false;
        for (const Box& other : placed)
            if (box.Overlaps(other, 0.25f)) return false;
        return true;
    };
    auto place = [&](PropPlace where, Vec2 anchor) {
        std::vector<size_t> candidates;
        for (size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].place == where && i != last && i != beforeLast) candidates.push_back(i);
        if (candidates.empty())
            for (size_t i = 0; i < shapes.size(); ++i)
                if (shapes[i].place == where && i != last) candidates.push_back(i);
        // Never the prop just placed again: a theme with one prop of a place leaves the slot to another.
        if (candidates.empty()) return false;
        random.Shuffle(std::span<size_t>(candidates));
        for (size_t index : candidates) {
            const PropShape& shape = shapes[index];
            Vec2 at = anchor;
            if (where == PropPlace::Wall) {
                float floorY = YAt(room.floor, at.x), ceilingY = YAt(room.ceiling, at.x);
                if (ceilingY - floorY < shape.size.y + 2.f) continue;
                at.y = std::clamp(anchor.y, floorY + 1.4f + shape.size.y * 0.5f,
                                  ceilingY - 0.6f - shape.size.y * 0.5f);
            }
            Box box = BoxOf(shape, at);
            if (!fits(shape, at, box)) continue;
            placed.push_back(box);
            spots.push_back({index, at});
            beforeLast = last;
            last = index;
            return true;
        }
        return false;
    };

    // Along the room: one slot every `spacing` units, jittered, each a floor, wall or ceiling prop.
    int slots = std::max(1, static_cast<int>((right - left) / settings.spacing));
    float step = (right - left) / static_cast<float>(slots);
    for (int i = 0; i < slots; ++i) {
        if (random.Chance(settings.emptyShare)) continue;
        float x = left + step * (static_cast<float>(i) + 0.5f) + random.Range(-0.3f, 0.3f) * step;
        float pick = random.Value();
        PropPlace first = pick < 0.42f   ? PropPlace::Floor
                          : pick < 0.75f ? PropPlace::Wall
                                         : PropPlace::Ceiling;
        float floorY = YAt(room.floor, x), ceilingY = YAt(room.ceiling, x);
        float wallY = floorY + (ceilingY - floorY) * random.Range(0.45f, 0.75f);
        auto anchorFor = [&](PropPlace where) {
            switch (where) {
                case PropPlace::Floor:
                    return Vec2(x, floorY);
                case PropPlace::Ceiling:
                    return Vec2(x, ceilingY);
                case PropPlace::Wall:
                    break;
            }
            return Vec2(x, wallY);
        };
        // The slot's first choice, else the others in turn.
        for (int k = 0; k < 3; ++k) {
            auto where = static_cast<PropPlace>((static_cast<int>(first) + k) % 3);
            if (place(where, anchorFor(where))) break;
        }
    }

    // Up a tall room: wall props every few units of height, off the middle.
    float bottom = std::max(room.floor.Point0.y, room.floor.Point1.y);
    float top = std::min(room.ceiling.Point0.y, room.ceiling.Point1.y);
    if (top - bottom > 9.f) {
        for (float y = bottom + 5.f; y < top - 3.f; y += 4.5f) {
            if (random.Chance(settings.emptyShare)) continue;
            float x = left + (right - left) * random.Range(0.25f, 0.75f);
            place(PropPlace::Wall, {x, y});
        }
    }
    return spots;
}

}  // namespace Lumiro
