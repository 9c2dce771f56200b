/*
 * Gathers geometry in draw order and turns it into as few draw calls as the state and overlaps
 * allow. The add calls append to shared vertex and index lists and hand each piece's bounds,
 * visible area and opacity to Extend, which grows the last run or opens a new one. Finish then
 * chains runs into groups, patches vertices where a run joined on looser terms, and writes one
 * batch per group. Reset comes first for each camera, because areas are measured against its view
 * while pieces are added.
 */
#include "engine/render/batch_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Null matches only null, so DrawsLike is never called through or with a null pointer.
bool SameMaterial(const Material* a, const Material* b) {
    return a == b || (a && b && a->DrawsLike(*b));
}

bool SameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.clip == b.clip && SameMaterial(a.material, b.material);
}

/// Draws plain vertex colours: no texture, or a white one, through the sprite shader.
bool Untextured(const DrawState& s) {
    return (!s.texture || s.texture->SolidWhite()) && s.material && s.material->Shader() == "Sprite";
}

/// Whether drawings within the two bounds may share a pixel. Bounds that only touch do not: a pixel
/// centre on the line between them belongs to one side only by the rasterisation rules.
bool Covers(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The area of a triangle within `view`, estimated by the share of its bounding box inside the view
/// (exact for a triangle wholly inside or outside).
float VisibleArea(Vec2 a, Vec2 b, Vec2 c, const Rect& view) {
    // Half the cross product of two edges. For (0,0), (4,0), (0,4) that is 8; a view starting at x
    // = 2 keeps 2 by 4 of the 4 by 4 box, so the estimate is 8 * 8 / 16 = 4.
    Vec2 u = b - a, v = c - a;
    float area = 0.5f * std::abs(u.x * v.y - u.y * v.x);
    Vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    Vec2 box = hi - lo;
    // Clamped per axis: for a box outside the view on both axes, two negative extents would
    // multiply to a positive area.
    Vec2 inside = glm::max(glm::min(hi, view.max) - glm::max(lo, view.min), Vec2(0.f));
    // The unbounded default view always ends here for finite triangles, before any division.
    if (inside == box) return area;
    return box.x > 0.f && box.y > 0.f ? area * (inside.x * inside.y) / (box.x * box.y) : 0.f;
}

}  // namespace

void BatchBuilder::Reset(const Rect& viewRect, float scale) {
    view = viewRect;
    pixelsPerUnit = scale;
    vertices.clear();
    indices.clear();
    runs.clear();
    ordered.clear();
    batches.clear();
    reordered = false;
}

void BatchBuilder::Extend(const DrawState& state, std::uint32_t firstIndex, std::uint32_t count,
                          const Rect& bounds, float area, bool opaque) {
    opaque = opaque && state.opaque;
    if (!runs.empty()) {
        Run& last = runs.back();
        // A run is one unbroken span of indices, so a piece can only extend it by starting exactly
        // where it ends.
        if (last.firstIndex + last.indexCount == firstIndex && SameState(last.state, state)) {
            last.indexCount += count;
            last.bounds = Union(last.bounds, bounds);
            last.area += area;
            last.opaque = last.opaque && opaque;
            return;
        }
    }
    runs.push_back(Run{state, firstIndex, count, bounds, area, opaque});
}

bool BatchBuilder::SmallEnoughToJoin(float area) const {
    // World area times the scale squared gives pixels: at 100 pixels a unit, 5 square units make
    // 50000, which still joins.
    return area * pixelsPerUnit * pixelsPerUnit <= MaxJoinedUntexturedPixels;
}

void BatchBuilder::Add(const DrawState& state, std::span<const Vertex> v, std::span<const std::uint32_t> i) {
    // Checked before the vertices are appended, so that a piece without indices leaves none
    // behind.
    if (v.empty() || i.empty()) return;
    AddIndices(state, AppendVertices(v), i);
}

std::uint32_t BatchBuilder::AppendVertices(std::span<const Vertex> v) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.end());
    return base;
}

void BatchBuilder::AddIndices(const DrawState& state, std::uint32_t base, std::span<const std::uint32_t> i) {
    if (i.empty()) return;
    auto start = static_cast<std::uint32_t>(indices.size());
    indices.resize(start + i.size());
    // Taken after the resize, which may move the storage.
    std::uint32_t* out = indices.data() + start;
    Vec2 lo(INFINITY), hi(-INFINITY);
    // Only the alpha byte survives the masking, and it stays 0xff only if every vertex has 0xff
    // there; a single 0x80 leaves 0x80.
    std::uint32_t alpha = 0xff000000u;
    for (size_t k = 0; k < i.size(); ++k) {
        // Indices become absolute here, so each must name a vertex already appended: the next line
        // reads it.
        out[k] = base + i[k];
        const Vertex& v = vertices[out[k]];
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        alpha &= v.color;
    }
    float area = 0.f;
    if (Untextured(state))
        for (size_t k = 0; k + 2 < i.size(); k += 3)
            area += VisibleArea(vertices[out[k]].position, vertices[out[k + 1]].position,
                                vertices[out[k + 2]].position, view);
    Extend(state, start, static_cast<std::uint32_t>(i.size()), Rect{lo, hi}, area, alpha == 0xff000000u);
}

void BatchBuilder::AddQuads(const DrawState& state, std::span<const Vertex> v) {
    // Vertices beyond the last full four are ignored: 10 vertices give 2 quads, and 8 are copied.
    size_t quads = v.size() / 4;
    if (quads == 0) return;
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(quads * 4));
    Vec2 lo(INFINITY), hi(-INFINITY);
    std::uint32_t alpha = 0xff000000u;
    float area = 0.f;
    for (size_t k = 0; k < quads * 4; ++k) {
        lo = glm::min(lo, v[k].position);
        hi = glm::max(hi, v[k].position);
        alpha &= v[k].color;
    }
    // Measures the same two triangles, split along the first and third corners, that the indices
    // below draw.
    if (Untextured(state))
        for (size_t k = 0; k < quads * 4; k += 4)
            area += VisibleArea(v[k].position, v[k + 1].position, v[k + 2].position, view) +
                    VisibleArea(v[k].position, v[k + 2].position, v[k + 3].position, view);
    auto start = static_cast<std::uint32_t>(indices.size());
    indices.resize(start + quads * 6);
    std::uint32_t* out = indices.data() + start;
    // With base 8 the first quad writes 8, 9, 10, 8, 10, 11, and the next starts from 12.
    for (size_t q = 0; q < quads; ++q, base += 4, out += 6) {
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base;
        out[4] = base + 2;
        out[5] = base + 3;
    }
    Extend(state, start, static_cast<std::uint32_t>(quads * 6), Rect{lo, hi}, area, alpha == 0xff000000u);
}

// Tests clip, then texture, then material. A result equal to the group's styleCount means a free
// slot, which the caller must fill with the run's material.
int BatchBuilder::SlotIn(const Group& group, const Run& run) const {
    const DrawState& first = runs[static_cast<size_t>(group.firstRun)].state;
    if (first.clip != run.state.clip) return -1;
    Texture* t = run.state.texture;
    if (t != group.texture) {
        // An untextured drawing joins a page through its white patch, and the other way round, when
        // it is small: a large one is drawn cheaper in its plain colours, in a call of its own.
        bool joins = (Untextured(run.state) && group.texture && group.texture->WhiteUv() &&
                      SmallEnoughToJoin(run.area)) ||
                     (group.untextured && t && t->WhiteUv() && SmallEnoughToJoin(group.untexturedArea));
        if (!joins) return -1;
    }
    const Material* m = run.state.material;
    // Without style slots there is nowhere to keep differing values, so the materials must draw
    // alike; 0 then only says that the run joins.
    if (group.styleSlots == 0) return SameMaterial(first.material, m) ? 0 : -1;
    // The group's first material is not null here, since styleSlots is set only from a run that
    // has one.
    if (!m || !first.material->DrawsLikeButValues(*m)) return -1;
    for (int i = 0; i < group.styleCount; ++i) {
        const Material* style = group.styles[static_cast<size_t>(i)];
        // A style already listed gives its slot again, so repeated styles do not use up the slots.
        if (style == m || style->DrawsLike(*m)) return i;
    }
    return group.styleCount < std::min(group.styleSlots, MaxStyles) ? group.styleCount : -1;
}

// Works in two passes: the first puts each run into a group, linked through nextRun, and the
// second walks those chains to write batches. Vertices are changed only in the second pass, once
// each group's final texture is known.
void BatchBuilder::Finish() {
    batches.clear();
    ordered.clear();
    styles.clear();
    reordered = false;
    groups.clear();
    nextRun.assign(runs.size(), -1);
    runStyle.assign(runs.size(), 0);
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const Run& run = runs[static_cast<size_t>(r)];
        // The latest batch of this state that nothing after it covers this run's pixels.
        int target = -1, slot = 0;
        if (reordering) {
            // With 60 groups and a LookBack of 48, the search runs from group 59 down to group 12.
            int stop = std::max(0, static_cast<int>(groups.size()) - LookBack);
            for (int g = static_cast<int>(groups.size()) - 1; g >= stop; --g) {
                const Group& group = groups[static_cast<size_t>(g)];
                // Joining is tried before the overlap test: a run may cover the group it joins, as
                // it is drawn after that group's earlier runs.
                if ((slot = SlotIn(group, run)) >= 0) {
                    target = g;
                    break;
                }
                // Looking further back would draw this run beneath a group that it overlaps.
                if (Covers(group.bounds, run.bounds)) break;
            }
        } else if (!groups.empty() && (slot = SlotIn(groups.back(), run)) >= 0) {
            target = static_cast<int>(groups.size()) - 1;
        }
        if (target < 0) {
            // A new group is a chain of one run; its runStyle entry stays 0, which matches
            // styles[0] below.
            Group group{r, r, run.bounds};
            group.texture = run.state.texture;
            group.untextured = Untextured(run.state);
            if (group.untextured) group.untexturedArea = run.area;
            if (run.state.material) group.styleSlots = Material::StyleSlots(run.state.material->Shader());
            if (group.styleSlots > 0) {
                group.styles[0] = run.state.material;
                group.styleCount = 1;
            }
            groups.push_back(group);
            continue;
        }
        Group& group = groups[static_cast<size_t>(target)];
        // Joining the last group keeps its runs adjacent in the index list; joining an earlier one
        // does not, so the indices must then be copied in batch order.
        if (target != static_cast<int>(groups.size()) - 1) reordered = true;
        if (group.styleSlots > 0 && slot == group.styleCount)
            group.styles[static_cast<size_t>(group.styleCount++)] = run.state.material;
        runStyle[static_cast<size_t>(r)] = slot;
        if (Untextured(run.state)) group.untexturedArea += run.area;
        // The first textured run gives the group its page; the untextured runs before it are
        // pointed at the white patch in the second pass.
        if (group.untextured && !Untextured(run.state)) {
            group.texture = run.state.texture;
            group.untextured = false;
        }
        // Linking at the tail keeps the runs of a batch in the order they were added.
        nextRun[static_cast<size_t>(group.lastRun)] = r;
        group.lastRun = r;
        group.bounds = Union(group.bounds, run.bounds);
    }
    if (reordered) ordered.reserve(indices.size());
    std::uint32_t written = 0;
    for (const Group& group : groups) {
        const DrawState& state = runs[static_cast<size_t>(group.firstRun)].state;
        Batch batch{state.material, group.texture, 0, 0, state.clip, true};
        // If nothing moved, the group's runs lie side by side in the original list, so the first
        // run's start serves the whole batch.
        batch.firstIndex = reordered ? written : runs[static_cast<size_t>(group.firstRun)].firstIndex;
        if (group.styleSlots > 0) {
            batch.firstStyle = static_cast<std::uint32_t>(styles.size());
            batch.styleCount = static_cast<std::uint32_t>(group.styleCount);
            styles.insert(styles.end(), group.styles.begin(), group.styles.begin() + group.styleCount);
        }
        for (int r = group.firstRun; r >= 0; r = nextRun[static_cast<size_t>(r)]) {
            const Run& run = runs[static_cast<size_t>(r)];
            // Runs whose texture differs got in as untextured drawings, so giving all their
            // vertices one white coordinate keeps their plain colours.
            if (run.state.texture != group.texture && group.texture && group.texture->WhiteUv()) {
                Vec2 white = *group.texture->WhiteUv();
                for (std::uint32_t k = run.firstIndex; k < run.firstIndex + run.indexCount; ++k)
                    vertices[indices[k]].uv = white;
            }
            if (group.styleSlots > 0) {
                auto style = static_cast<float>(runStyle[static_cast<size_t>(r)]);
                for (std::uint32_t k = run.firstIndex; k < run.firstIndex + run.indexCount; ++k)
                    vertices[indices[k]].local.x = style;
            }
            if (reordered)
                ordered.insert(ordered.end(), indices.begin() + run.firstIndex,
                               indices.begin() + run.firstIndex + run.indexCount);
            batch.indexCount += run.indexCount;
            // The batch starts as opaque, and one run that is not makes all of it blend.
            batch.opaque = batch.opaque && run.opaque;
        }
        written += batch.indexCount;
        batches.push_back(batch);
    }
}

}  // namespace engine
