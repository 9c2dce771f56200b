#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
class SkeletonAnimation;
class UiImage;
}  // namespace engine
namespace Corvel {
class ShopItemData;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::Skins {
class SkinData;
}
namespace Lumiro::Graffiti {
class GraffitiData;
}

namespace Lumiro::UI {

class SkinsShopView;
class SwipeProviderHandler;

/// One card of the skins shop: the item on a small cat (or its graffiti picture), a background in the
/// colour of how it is unlocked (brighter while selected), its price or way of unlocking, and a mark
/// for an owned item (filled while worn). A tap selects it in the shop.
class ShopItemCard final : public engine::Component {
public:
    /// A background: a picture and its tint.
    struct Look {
        std::string sprite;
        engine::Color color = engine::Color::White;
    };
    struct Parts {
        engine::UiImage* backgroundImage = nullptr;
        engine::UiImage* stateIcon = nullptr;
        engine::UiImage* graffitiImage = nullptr;
        engine::Object* skinPreview = nullptr;
        engine::Object* graffitiPreview = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;
        SwipeProviderHandler* swipe = nullptr;
        engine::Label* priceText = nullptr;    ///< Optional: the price, "AD", "PASS" or "FREE".
        engine::UiImage* priceIcon = nullptr;  ///< Optional: coin or gem beside the price.
        engine::Object* lockIcon = nullptr;    ///< Optional: shown while locked.
    };
    struct Settings {
        // Inactive and selected backgrounds by unlock type.
        Look moneyBackground, moneyBackgroundActive, diamondBackground, diamondBackgroundActive, adBackground,
            adBackgroundActive, battlePassBackground, battlePassBackgroundActive, lockedBackground,
            freeBackgroundActive;
        std::string activeStateSprite;    ///< Worn.
        std::string inactiveStateSprite;  ///< Owned, not worn.
        std::string coinIcon, gemIcon;
    };

    void SetParts(const Parts& value) { parts = value; }
    void SetSettings(Settings value) { settings = std::move(value); }

    void Initialize(const Corvel::ShopItemData& item, Corvel::Repository::UserRepository* repository,
                    SkinsShopView* shop, engine::Object* scrollRect, bool isLockedSkin);
    void SetStateIcon(bool isLockedSkin);
    void UpdateCard(bool isLockedSkin) { SetStateIcon(isLockedSkin); }
    void SetChoisedState();
    void Deactivate();

    [[nodiscard]] const Skins::SkinData* SkinData() const { return skinData; }
    [[nodiscard]] const Graffiti::GraffitiData* GraffitiData() const { return graffitiData; }
    [[nodiscard]] const Corvel::ShopItemData* ShopItemData() const { return shopItemData; }
    [[nodiscard]] bool Selected() const { return selected; }

private:
    void Apply(const Look& look);

    Parts parts;
    Settings settings;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    SkinsShopView* skinsShopView = nullptr;
    const Skins::SkinData* skinData = nullptr;
    const Graffiti::GraffitiData* graffitiData = nullptr;
    const Corvel::ShopItemData* shopItemData = nullptr;
    Look activeBackground, inactiveBackground;
    bool selected = false;
};

}  // namespace Lumiro::UI
