#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode : std::uint8_t {
    Simple,  ///< The sprite at its own size (times the object's scale).
    Sliced,  ///< Nine-sliced to `size`: corners keep their size, edges and centre stretch.
    Tiled,   ///< Repeated over `size` from its bottom-left corner; the last row and column are cut.
};

struct SpriteSettings {
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0.f};      ///< World units, for Sliced and Tiled; zero uses the sprite's own size.
    bool flipX = false;  ///< Mirrors about the pivot.
    bool flipY = false;
};

/// Draws a sprite, by reference, by picture name, or from a sprite set chosen by the current theme.
class SpriteRenderer final : public Renderable {
public:
    using Settings = SpriteSettings;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef sprite, Settings settings = {});
    /// The picture of that name, looked up when first drawn.
    explicit SpriteRenderer(std::string_view spriteName, Settings settings = {});

    void SetSprite(SpriteRef value);
    /// The picture of that name from the renderer's art library (at once when live, else when first drawn).
    void SetSprite(std::string_view name);
    /// Shows the sprite that the named set gives for the current theme, following theme changes.
    void SetSpriteSet(std::string_view setName);
    /// The set it draws from; empty when it draws a sprite of its own.
    [[nodiscard]] const std::string& SpriteSet() const { return setName; }
    [[nodiscard]] const SpriteRef& GetSprite();

    void SetDrawMode(SpriteDrawMode mode);
    void SetSize(Vec2 worldSize);
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// The drawn size in local units (the sprite's size in Simple mode).
    [[nodiscard]] Vec2 DrawnSize() const;

protected:
    void Build(Geometry& out) override;
    void Refresh() override;
    [[nodiscard]] Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }
    [[nodiscard]] bool MainTextureOpaque() const override { return sprite && sprite->opaque; }

private:
    void BuildSimple(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                     std::span<const Rect> trim) const;
    void BuildSliced(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                     std::span<const Rect> trim) const;
    void BuildTiled(Geometry& out, Vec2 origin, Vec2 size, std::uint32_t packed,
                    std::span<const Rect> trim) const;

    SpriteRef sprite;
    std::string spriteName;
    std::string setName;
    std::uint64_t themeVersion = 0;
    Settings settings;
    bool builtTrimmable = true;            ///< Whether the material allowed trimming when last built.
    std::uint32_t builtSpriteVersion = 0;  ///< Sprite::version when last built.
};

}  // namespace engine
