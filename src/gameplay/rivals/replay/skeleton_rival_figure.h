#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gameplay/character/view/cat_figure.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/replay/rival_figure.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro::Bots {

/// A rival drawn as the cat's skeleton: BotView plays its states on it. It squashes on landing like
/// the player's cat, and it draws below the player's cat.
class SkeletonRivalFigure final : public engine::Component, public IRivalFigure {
public:
    /// Drives the skeleton given, or the first one on its object or below it.
    explicit SkeletonRivalFigure(engine::SkeletonAnimation* skeleton = nullptr) : skeleton(skeleton) {}

    [[nodiscard]] bool HasAnimation(std::string_view name) const override;
    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    [[nodiscard]] std::string CurrentAnimation() const override;
    void ShowSkin(std::string_view skinName, std::span<const std::string> parts) override;
    void SetOpacity(float opacity) override;
    void SetNickname(std::string_view value) override { nickname = value; }

    [[nodiscard]] const std::string& Nickname() const { return nickname; }
    [[nodiscard]] engine::SkeletonAnimation* Skeleton() const { return skeleton; }

    /// The layered squash played when a jump gives way to a grounded animation.
    std::string landAnimation = "land";

protected:
    void OnCreate() override;

private:
    engine::SkeletonAnimation* Find() const;

    engine::SkeletonAnimation* skeleton;
    std::string nickname;
};

/// The rivals' animation table for the cat's skeleton: the same clips as the player's cat.
[[nodiscard]] BotView::Settings CatRivalViewSettings();

/// For RivalTemplate::addFigure: the skeleton as a child of the rival's root (drawn below the player's
/// cat) and the figure on the root.
void AddSkeletonRivalFigure(engine::Object& root, const Character::CatFigureSettings& figure);

}  // namespace Lumiro::Bots
