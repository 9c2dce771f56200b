#include "engine/render/batch_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"

namespace engine {
namespace {

bool SameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.clip == b.clip &&
           (a.material == b.material || (a.material && b.material && a.material->DrawsLike(*b.material)));
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void BatchBuilder::Reset() {
    vertices.clear();
    indices.clear();
    runs.clear();
    ordered.clear();
    batches.clear();
    reordered = false;
}

void BatchBuilder::Extend(const DrawState& state, std::uint32_t firstIndex, std::uint32_t count,
                          const Rect& bounds) {
    if (!runs.empty()) {
        Run& last = runs.back();
        if (last.firstIndex + last.indexCount == firstIndex && SameState(last.state, state)) {
            last.indexCount += count;
            last.bounds = Union(last.bounds, bounds);
            return;
        }
    }
    runs.push_back(Run{state, firstIndex, count, bounds});
}

void BatchBuilder::Add(const DrawState& state, std::span<const Vertex> v, std::span<const std::uint32_t> i) {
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
    std::uint32_t* out = indices.data() + start;
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (size_t k = 0; k < i.size(); ++k) {
        out[k] = base + i[k];
        Vec2 p = vertices[out[k]].position;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Extend(state, start, static_cast<std::uint32_t>(i.size()), Rect{lo, hi});
}

void BatchBuilder::AddQuads(const DrawState& state, std::span<const Vertex> v) {
    size_t quads = v.size() / 4;
    if (quads == 0) return;
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(quads * 4));
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (size_t k = 0; k < quads * 4; ++k) {
        lo = glm::min(lo, v[k].position);
        hi = glm::max(hi, v[k].position);
    }
    auto start = static_cast<std::uint32_t>(indices.size());
    indices.resize(start + quads * 6);
    std::uint32_t* out = indices.data() + start;
    for (size_t q = 0; q < quads; ++q, base += 4, out += 6) {
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base;
        out[4] = base + 2;
        out[5] = base + 3;
    }
    Extend(state, start, static_cast<std::uint32_t>(quads * 6), Rect{lo, hi});
}

void BatchBuilder::Finish() {
    batches.clear();
    ordered.clear();
    reordered = false;
    groups.clear();
    nextRun.assign(runs.size(), -1);
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const Run& run = runs[static_cast<size_t>(r)];
        // The latest batch of this state that nothing after it covers this run's pixels.
        int target = -1;
        if (reordering) {
            int stop = std::max(0, static_cast<int>(groups.size()) - LookBack);
            for (int g = static_cast<int>(groups.size()) - 1; g >= stop; --g) {
                const Group& group = groups[static_cast<size_t>(g)];
                if (SameState(runs[static_cast<size_t>(group.firstRun)].state, run.state)) {
                    target = g;
                    break;
                }
                if (group.bounds.Overlaps(run.bounds)) break;
            }
        } else if (!groups.empty() &&
                   SameState(runs[static_cast<size_t>(groups.back().firstRun)].state, run.state)) {
            target = static_cast<int>(groups.size()) - 1;
        }
        if (target < 0) {
            groups.push_back(Group{r, r, run.bounds});
            continue;
        }
        Group& group = groups[static_cast<size_t>(target)];
        if (target != static_cast<int>(groups.size()) - 1) reordered = true;
        nextRun[static_cast<size_t>(group.lastRun)] = r;
        group.lastRun = r;
        group.bounds = Union(group.bounds, run.bounds);
    }
    if (reordered) ordered.reserve(indices.size());
    std::uint32_t written = 0;
    for (const Group& group : groups) {
        const DrawState& state = runs[static_cast<size_t>(group.firstRun)].state;
        Batch batch{state.material, state.texture, 0, 0, state.clip};
        batch.firstIndex = reordered ? written : runs[static_cast<size_t>(group.firstRun)].firstIndex;
        for (int r = group.firstRun; r >= 0; r = nextRun[static_cast<size_t>(r)]) {
            const Run& run = runs[static_cast<size_t>(r)];
            if (reordered)
                ordered.insert(ordered.end(), indices.begin() + run.firstIndex,
                               indices.begin() + run.firstIndex + run.indexCount);
            batch.indexCount += run.indexCount;
        }
        written += batch.indexCount;
        batches.push_back(batch);
    }
}

}  // namespace engine
