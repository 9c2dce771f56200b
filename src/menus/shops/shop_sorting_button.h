#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "menus/shops/skin_shop_sorting_type.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

class SkinsShopView;

/// A filter button of the skins shop. The chosen one lights up with a short squeeze (0.35 s); a click
/// sets its filter in the shop.
class ShopSortingButton final : public engine::Component {
public:
    struct Parts {
        engine::UiImage* backgroundImage = nullptr;
        engine::UiImage* iconImage = nullptr;
        engine::Button* button = nullptr;
    };
    struct Settings {
        SkinShopSortingType sortingType = SkinShopSortingType::Default;
        engine::Color activeBackground = engine::Color::White, inactiveBackground = engine::Color::White;
    };

    void SetParts(const Parts& value) { parts = value; }
    void SetSettings(const Settings& value) { settings = value; }

    void Initialize(SkinsShopView* shop);
    void Activate();
    void Deactivate();
    [[nodiscard]] SkinShopSortingType SortingType() const { return settings.sortingType; }
    [[nodiscard]] bool IsActive() const { return active; }

private:
    Parts parts;
    Settings settings;
    SkinsShopView* shopView = nullptr;
    bool initialized = false;
    bool active = false;
};

}  // namespace Lumiro::UI
