#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/template/skins/skin_data.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

class SkinsShopView;

/// A tab of the skins shop that chooses a catalogue: one kind of part skin, or the graffiti. The open
/// tab stands taller (0.25 s, ease out-back) and lights up; a click opens it in the shop.
class ShopTab final : public engine::Component {
public:
    struct Parts {
        engine::UiImage* tabImage = nullptr;
        engine::UiImage* iconImage = nullptr;
        engine::Button* tabButton = nullptr;
    };
    struct Settings {
        Skins::SkinType skinType = Skins::SkinType::Skin;
        bool isGraffitiTab = false;
        engine::Color activeColor = engine::Color::White, inactiveColor = engine::Color::White;
        engine::Color activeIconColor = engine::Color::White, inactiveIconColor = engine::Color::White;
        float activeHeight = 150.f;  ///< Canvas units; the inactive height is the tab's own.
    };

    void SetParts(const Parts& value) { parts = value; }
    void SetSettings(const Settings& value) { settings = value; }

    void Initialize(SkinsShopView* shop);
    void Activate();
    void Deactivate();
    [[nodiscard]] Skins::SkinType SkinType() const { return settings.skinType; }
    [[nodiscard]] bool IsGraffitiTab() const { return settings.isGraffitiTab; }
    [[nodiscard]] bool IsActive() const { return active; }

private:
    void TweenHeight(float height, float seconds, bool grow);

    Parts parts;
    Settings settings;
    SkinsShopView* skinsShopView = nullptr;
    engine::Vec2 inactiveSize{0.f}, activeSize{0.f};
    bool initialized = false;
    bool active = false;
};

}  // namespace Lumiro::UI
