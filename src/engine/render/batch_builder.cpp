#include "engine/render/batch_builder.h"

namespace engine {

void BatchBuilder::Reset() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void BatchBuilder::Begin(const DrawState& state) {
    if (!batches.empty()) {
        const Batch& last = batches.back();
        if (last.material == state.material && last.texture == state.texture && last.clip == state.clip)
            return;
    }
    batches.push_back(
        Batch{state.material, state.texture, static_cast<std::uint32_t>(indices.size()), 0, state.clip});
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
    Begin(state);
    size_t start = indices.size();
    indices.resize(start + i.size());
    std::uint32_t* out = indices.data() + start;
    for (size_t k = 0; k < i.size(); ++k) out[k] = base + i[k];
    batches.back().indexCount += static_cast<std::uint32_t>(i.size());
}

void BatchBuilder::AddQuads(const DrawState& state, std::span<const Vertex> v) {
    size_t quads = v.size() / 4;
    if (quads == 0) return;
    Begin(state);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(quads * 4));
    size_t start = indices.size();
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
    batches.back().indexCount += static_cast<std::uint32_t>(quads * 6);
}

}  // namespace engine
