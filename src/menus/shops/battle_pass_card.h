#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/template/skins/combined_cat_skin.h"

namespace engine {
class Label;
class Object;
class SkeletonAnimation;
class UiImage;
}  // namespace engine
namespace Corvel {
class BattlePassLevelCell;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::Skins {
class SkinDatabase;
}
namespace Lumiro::Graffiti {
class GraffitiDatabase;
}

namespace Lumiro::UI {

class BattlePassView;
class SwipeProviderHandler;
class TooltipHint;

/// One reward card of the season pass: a cell's coins, gems, skin, skin set or graffiti, locked until
/// its pass level is reached, then claimed by a tap (saved at once) and shown as received for good.
class BattlePassCard final : public engine::Component {
public:
    static constexpr const char* ReceivedText = "The award has already been received";
    static constexpr const char* LockedText = "Level up to {} to get the reward";

    struct Parts {
        engine::Object* receivedState = nullptr;
        engine::Object* unlockedState = nullptr;  ///< Shown once the level is reached.
        engine::Object* lockedState = nullptr;    ///< Optional: shown while the level is not reached.
        engine::Object* spriteView = nullptr;
        engine::Object* spineView = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;
        engine::UiImage* rewardImage = nullptr;
        engine::UiImage* backgroundImage = nullptr;
        engine::Label* rewardText = nullptr;
        SwipeProviderHandler* swipe = nullptr;
        engine::Object* getRewardEffect = nullptr;  ///< Optional burst shown on a claim.
    };
    struct Settings {
        std::string moneyIcon, diamondsIcon, receivedSprite;
        engine::Color receivedColor = engine::Color::White;
    };
    enum class Claim { None, Money, Diamonds, Skin, SkinSet, Graffiti };

    void SetParts(const Parts& value) { parts = value; }
    void SetSettings(Settings value) { settings = std::move(value); }

    void Initialize(const Corvel::BattlePassLevelCell& levelCell, BattlePassView* view,
                    const Skins::SkinDatabase* skinDatabase,
                    const Graffiti::GraffitiDatabase* graffitiDatabase,
                    Corvel::Repository::UserRepository* repository, engine::Object* scrollRect,
                    bool isUnlocked, bool isPremiumActivated, TooltipHint* tooltipHint,
                    int battlePassCellLevel);
    /// The card's tap: claims, or explains why not.
    void Tap();

    [[nodiscard]] bool IsReceived() const { return isReceived; }
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked; }
    [[nodiscard]] int CellLevel() const { return battlePassCellLevel; }
    [[nodiscard]] Claim ClaimKind() const { return claim; }
    [[nodiscard]] const Corvel::BattlePassLevelCell* Cell() const { return levelCell; }
    [[nodiscard]] std::string RewardText() const;

private:
    void ActivateReceivedState();
    void ShowSprite(const std::string& sprite);
    void ShowSkins(const std::vector<std::shared_ptr<Skins::SkinData>>& items);
    void GetEffect();
    bool Refused();

    Parts parts;
    Settings settings;
    const Corvel::BattlePassLevelCell* levelCell = nullptr;
    BattlePassView* battlePassView = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    TooltipHint* tooltipHint = nullptr;
    std::optional<Skins::CombinedCatSkin> skinReward;
    std::vector<std::string> itemGuids;  ///< What a skin, skin set or graffiti claim unlocks.
    std::string graffitiReward;
    std::string backgroundSprite;
    engine::Color backgroundColor = engine::Color::White;
    Claim claim = Claim::None;
    int value = 0;
    bool isReceived = false;
    bool isUnlocked = false;
    bool tapAttached = false;
    int battlePassCellLevel = 0;
};

}  // namespace Lumiro::UI
