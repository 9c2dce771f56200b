#include "engine/render/picture_coverage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/image.h"

namespace engine {
namespace {

/// The alpha byte of an RGBA8 texel read as a word, whatever the byte order.
std::uint8_t AlphaOf(std::uint32_t texel) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &texel, 4);
    return bytes[3];
}

}  // namespace

bool IsOpaque(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return !image.Empty();
}

PictureCoverage MeasureCoverage(const Image& image, Vec2 pixelSize, const CoverageSettings& settings) {
    PictureCoverage result;
    if (image.Empty()) return result;
    const int w = image.width, h = image.height;
    const int cell = std::max(1, settings.cell);
    const int cols = (w + cell - 1) / cell, rows = (h + cell - 1) / cell;
    // A fine grid as wide as the margin: which of its blocks hold a visible texel, and whether any
    // texel is less than opaque.
    const int block = std::clamp(settings.margin, 1, cell);
    const int bcols = (w + block - 1) / block, brows = (h + block - 1) / block;
    std::vector<std::uint8_t> seen(static_cast<size_t>(bcols) * brows, 0);
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &image.pixels[static_cast<size_t>(y) * w * 4];
        std::uint8_t* blocks = &seen[static_cast<size_t>(y / block) * bcols];
        // A block's texels folded together whole, without a branch a texel (this scan reads every
        // texel of a level's pictures on the way to its first frame); only their alpha bytes count.
        std::uint32_t all = ~0u;
        for (int bx = 0, x0 = 0; bx < bcols; ++bx, x0 += block) {
            const int x1 = std::min(w, x0 + block);
            std::uint32_t any = 0;
            for (int x = x0; x < x1; ++x) {
                std::uint32_t texel;
                std::memcpy(&texel, row + static_cast<size_t>(x) * 4, 4);
                any |= texel;
                all &= texel;
            }
            blocks[bx] |= AlphaOf(any) != 0;
        }
        if (AlphaOf(all) != 255) opaque = false;
    }
    result.opaque = opaque;
    if (opaque) return result;
    // A cell is drawn when a block within one block of it (the margin) holds a visible texel.
    std::vector<std::uint8_t> drawn(static_cast<size_t>(cols) * rows, 0);
    size_t count = 0;
    for (int by = 0; by < brows; ++by)
        for (int bx = 0; bx < bcols; ++bx) {
            if (!seen[static_cast<size_t>(by) * bcols + bx]) continue;
            for (int y = std::max(0, (by - 1) * block); y <= std::min(h - 1, (by + 2) * block - 1);
                 y += block)
                for (int x = std::max(0, (bx - 1) * block); x <= std::min(w - 1, (bx + 2) * block - 1);
                     x += block)
                    for (int ty : {y, std::min(h - 1, y + block - 1)})
                        for (int tx : {x, std::min(w - 1, x + block - 1)})
                            drawn[static_cast<size_t>(ty / cell) * cols + tx / cell] = 1;
        }
    for (std::uint8_t d : drawn) count += d;
    if (count == 0) {
        result.empty = true;
        return result;
    }
    if (static_cast<float>(count) > settings.maxShare * static_cast<float>(drawn.size())) return result;

    // Runs of drawn cells along each row, joined with the same run of the rows below.
    struct Run {
        int x0, x1, y0, y1;  // cells, exclusive ends
    };
    std::vector<Run> done, open, next;
    for (int cy = 0; cy <= rows; ++cy) {
        next.clear();
        if (cy < rows) {
            for (int cx = 0; cx < cols;) {
                if (!drawn[static_cast<size_t>(cy) * cols + cx]) {
                    ++cx;
                    continue;
                }
                int start = cx;
                while (cx < cols && drawn[static_cast<size_t>(cy) * cols + cx]) ++cx;
                next.push_back({start, cx, cy, cy + 1});
            }
        }
        for (Run& run : next) {
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const Run& o) { return o.x0 == run.x0 && o.x1 == run.x1; });
            if (same != open.end()) {
                run.y0 = same->y0;
                open.erase(same);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    if (static_cast<int>(done.size()) > settings.maxRects) return result;
    // Cells to fractions of the sprite, y from the bottom; the last cells end at the sprite's edge.
    Vec2 size = glm::max(pixelSize, Vec2(1.f));
    for (const Run& run : done) {
        float x0 = static_cast<float>(run.x0 * cell), x1 = static_cast<float>(std::min(w, run.x1 * cell));
        float y0 = static_cast<float>(run.y0 * cell), y1 = static_cast<float>(std::min(h, run.y1 * cell));
        if (run.x1 >= cols) x1 = size.x;
        if (run.y1 >= rows) y1 = size.y;
        Rect r{{x0 / size.x, 1.f - y1 / size.y}, {x1 / size.x, 1.f - y0 / size.y}};
        r.min = glm::clamp(r.min, Vec2(0.f), Vec2(1.f));
        r.max = glm::clamp(r.max, Vec2(0.f), Vec2(1.f));
        if (r.max.x > r.min.x && r.max.y > r.min.y) result.rects.push_back(r);
    }
    std::sort(result.rects.begin(), result.rects.end(), [](const Rect& a, const Rect& b) {
        return a.min.y != b.min.y ? a.min.y < b.min.y : a.min.x < b.min.x;
    });
    return result;
}

}  // namespace engine
