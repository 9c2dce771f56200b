#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Renderable;
}

namespace Lumiro::ShaderAdapters {

/// Drives the outline look of one renderer (a highlighted box, a glowing lever) from plain settings:
/// the renderer gets a material of its own on the "Outline" shader, and every frame the texture, the
/// outline and tint colours and the alpha threshold are pushed into it when they have changed. Needs
/// a renderer on its object.
class OutlineShaderAdapter final : public engine::Component {
public:
    struct Settings {
        engine::TextureRef mainTex;  ///< Null: the renderer's own picture.
        engine::Color outlineColor{0.f, 0.f, 0.f, 1.f};
        engine::Color tintColor{1.f, 1.f, 1.f, 1.f};
        float alphaThreshold = 1.f;  ///< 0 to 1: how much coverage the outline needs.
    };

    OutlineShaderAdapter() = default;
    explicit OutlineShaderAdapter(Settings settings) : settings(std::move(settings)) {}

    /// Each change reaches the material on the next frame.
    void SetMainTexture(engine::TextureRef texture) { settings.mainTex = std::move(texture); }
    void SetOutlineColor(engine::Color color) { settings.outlineColor = color; }
    void SetTintColor(engine::Color color) { settings.tintColor = color; }
    void SetAlphaThreshold(float threshold);

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// The renderer's own material; null before creation or without a renderer.
    [[nodiscard]] const engine::MaterialRef& GetMaterial() const { return material; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Push();
    [[nodiscard]] bool Changed() const;

    Settings settings;
    engine::MaterialRef material;
    Settings pushed;  ///< The values last written to the material.
};

}  // namespace Lumiro::ShaderAdapters
