#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/rivals/profiles/cat_skin_parts.h"
#include "gameplay/rivals/view_types.h"

namespace Lumiro::Bots {

class IRivalFigure;

/// Shows a rival: plays the animation of each visual state on its figure (an IRivalFigure on the
/// same object or below it), in the rival's own look, translucent. Deaths may switch to the death
/// skin.
class BotView final : public engine::Component {
public:
    struct Settings {
        std::vector<std::string> deathSkinParts{"Dead_Fox"};  ///< Combined into "death-skin".
        std::vector<std::string> defaultSkinParts{CatSkinParts::DefaultSkin, CatSkinParts::DefaultHat,
                                                  CatSkinParts::DefaultFace, CatSkinParts::DefaultBody};
        Character::AnimationInfo idleAnimation{"idle", false, 1.f, true};
        Character::AnimationInfo runAnimation{"run", false, 1.f, true};
        Character::AnimationInfo jumpAnimation{"jump", false, 1.f, false};
        Character::AnimationInfo deathAnimation{"death", true, 1.f, false};
        Character::AnimationInfo winAnimation{"win", false, 1.f, true};
        Character::AnimationInfo horizontalTransitionAnimation{"jump", false, 1.f, false};
        Character::AnimationInfo wheelRunningForward{"run", false, 1.f, true};
        Character::AnimationInfo wheelRunningBackward{"run", false, -1.f, true};
        float opacity = 0.55f;  ///< Rivals are ghosts: the player's cat stays the brightest thing.
    };

    BotView() : BotView(Settings{}) {}
    explicit BotView(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// Checks the animations and shows the rival's look. Throws std::invalid_argument naming an
    /// animation the skeleton lacks and the object. Needs a figure.
    void InitializeView();
    /// Plays the state's animation, unless it plays already (then nothing changes, CurrentState
    /// included); switches the skin when the state wants the other one.
    void SetState(Character::ViewState state);
    /// Shows the death skin (true) or the rival's own look (false), when that changes.
    void UpdateSkin(bool isDeathSkin);
    [[nodiscard]] bool HasAnimation(std::string_view name) const;

    [[nodiscard]] const std::string& Nickname() const { return nickname; }
    void SetNickname(std::string value);
    [[nodiscard]] const CatSkinParts& GeneratedSkin() const { return generatedSkin; }
    void SetGeneratedSkin(CatSkinParts skin) { generatedSkin = std::move(skin); }

    [[nodiscard]] Character::ViewState CurrentState() const { return currentState; }
    [[nodiscard]] const std::string& CurrentTrack() const { return currentTrack; }
    [[nodiscard]] bool IsDeathSkin() const { return isDeathSkin; }
    [[nodiscard]] IRivalFigure* Figure() const { return figure; }

protected:
    void OnCreate() override;

private:
    [[nodiscard]] const Character::AnimationInfo& InfoOf(Character::ViewState state) const;

    IRivalFigure* figure = nullptr;
    std::string nickname;
    CatSkinParts generatedSkin;
    bool isDeathSkin = false;
    Character::ViewState currentState = Character::ViewState::Idle;
    std::string currentTrack;
};

}  // namespace Lumiro::Bots
