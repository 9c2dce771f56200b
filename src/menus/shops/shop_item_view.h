#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/template/offers/shop_item.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::Skins {
class SkinDatabase;
}

namespace Lumiro::UI {

class ShopView;
class SwipeProviderHandler;
class TooltipHint;

/// One offer of the offers shop: its card, its buy button and its received state. A tap (never a
/// swipe) buys it by its way of payment; a taken offer shows as received until it resets (the next UTC
/// day for a daily offer, never for a permanent one).
class ShopItemView final : public engine::Component {
public:
    struct Parts {
        /// Taps on the buy button; only a tap that began no drag buys.
        SwipeProviderHandler* buyTap = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;  ///< Optional preview of the pack's skins.
        bool isCardReceivedState = true;                ///< Which of the two received marks to show.
        engine::Object* buttonReceivedState = nullptr;
        engine::Object* cardReceivedState = nullptr;
        engine::Object* notActivateNotification = nullptr;  ///< Optional badge of an offer not taken.
        std::vector<engine::Object*> offIfReceived;         ///< Hidden while received.
    };

    void SetParts(Parts parts);
    /// The offer (owned by the offers catalogue, which outlives the scene) and what it needs.
    void SetOffer(const Corvel::ShopItem* offer, Corvel::Repository::UserRepository* repository,
                  const Skins::SkinDatabase* skins);

    void Initialize(bool isActivated, ShopView* shopView, TooltipHint* tooltipHint);
    [[nodiscard]] const Corvel::ShopItem& ShopItemData() const { return *offer; }
    [[nodiscard]] bool IsActivated() const { return isActivated; }

    /// What a tap does: pays and grants, asks for an ad, or explains why not.
    void BuyItem();
    void IsAdsComplete(bool rewarded);

private:
    void ResetStates();
    void ActivateReceivedState();
    void SetSkinToSpineDummy();
    void GiveReward();
    void AddItemCardToStorage();
    void AddReward();
    void Hint(const char* text);

    Parts parts;
    const Corvel::ShopItem* offer = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    const Skins::SkinDatabase* skinDatabase = nullptr;
    ShopView* shopView = nullptr;
    TooltipHint* tooltipHint = nullptr;
    bool isActivated = false;
    bool tapAttached = false;
};

}  // namespace Lumiro::UI
