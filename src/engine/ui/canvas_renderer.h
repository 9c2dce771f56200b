#pragma once

#include "engine/render/renderable.h"

namespace engine {

class Canvas;

/// Draws a canvas: one renderable whose geometry is every graphic of the canvas's tree in tree order,
/// split by texture and material, rebuilt each frame it is drawn. Made by the Canvas.
class CanvasRenderer final : public Renderable {
public:
    CanvasRenderer() = default;

    /// Graphics drawn in the last build.
    [[nodiscard]] int GraphicCount() const { return graphicCount; }

protected:
    void Build(Geometry& out) override;
    void Refresh() override { MarkDirty(); }
    [[nodiscard]] Texture* MainTexture() const override;

private:
    int graphicCount = 0;
};

}  // namespace engine
