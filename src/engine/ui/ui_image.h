#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A picture in an element's rectangle: a sprite by name (looked up in the art library, or one of the
/// toolkit's own "ui/builtin/..." shapes), tinted by its colour.
///
/// Types: Simple stretches the sprite over the rectangle (or fits it with preserveAspect); Sliced keeps
/// the sprite's nine-slice borders at their size and stretches the middle (panels, buttons); Tiled
/// repeats it at its own size from the bottom left; Filled shows a part of it: `fillAmount` (0 to 1)
/// of its width, height, or of a turn about its centre (clocks, cooldowns, progress rings).
class UiImage final : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };
    /// Where a fill starts: Horizontal Left or Right; Vertical Bottom or Top; Radial at the Top, Right,
    /// Bottom or Left, turning clockwise unless fillClockwise is off.
    enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

    UiImage() = default;
    explicit UiImage(std::string_view name, Type t = Type::Simple) : type(t), spriteName(name) {}

    void SetSprite(std::string_view name);
    void SetSprite(SpriteRef value);
    /// The sprite, looked up on first use; null without a name.
    [[nodiscard]] const SpriteRef& GetSprite();
    [[nodiscard]] const std::string& SpriteName() const { return spriteName; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Scales the nine-slice borders (0.5 halves the corners).
    float borderScale = 1.f;

    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float v) { fillAmount = Clamp01(v); }

    /// The sprite's size in canvas units (one art unit each); zero without a sprite.
    [[nodiscard]] Vec2 NativeSize();
    /// Sizes the element to the sprite.
    void SetNativeSize();

    void Populate(UiMesh& mesh, const engine::Rect& rect) override;
    void Prepare(UiSystem& ui) override;
    std::optional<LayoutSizes> Sizes(int axis) override;

private:
    void PopulateSimple(UiMesh& mesh, engine::Rect rect, const Color& c);
    void PopulateSliced(UiMesh& mesh, const engine::Rect& rect, const Color& c);
    void PopulateTiled(UiMesh& mesh, const engine::Rect& rect, const Color& c);
    void PopulateFilled(UiMesh& mesh, const engine::Rect& rect, const Color& c);

    std::string spriteName;
    SpriteRef sprite;
    std::uint64_t generation = 0;
    UiSystem* ui = nullptr;
    float fillAmount = 1.f;
};

}  // namespace engine
