#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/character/view/cat_figure.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/replay/rival_figure.h"

namespace engine {
class Label;
class SkeletonAnimation;
}  // namespace engine

namespace Lumiro::Bots {

/// A rival drawn as the cat's skeleton: BotView plays its states on it. It squashes on landing like
/// the player's cat, and it draws below the player's cat. Its nickname floats above it on a small
/// world canvas of its own (never mirrored when the rival turns), made with the first nickname and
/// destroyed with the figure. When rivals run close, a NicknameStack lifts some labels so that they
/// stack instead of overlapping; the label glides to its lift.
class SkeletonRivalFigure final : public engine::Component, public IRivalFigure {
public:
    /// Drives the skeleton given, or the first one on its object or below it.
    explicit SkeletonRivalFigure(engine::SkeletonAnimation* skeleton = nullptr) : skeleton(skeleton) {}

    [[nodiscard]] bool HasAnimation(std::string_view name) const override;
    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    [[nodiscard]] std::string CurrentAnimation() const override;
    void ShowSkin(std::string_view skinName, std::span<const std::string> parts) override;
    void SetOpacity(float opacity) override;
    void SetNickname(std::string_view value) override;

    [[nodiscard]] const std::string& Nickname() const { return nickname; }
    [[nodiscard]] engine::SkeletonAnimation* Skeleton() const { return skeleton; }

    /// The layered squash played when a jump gives way to a grounded animation.
    std::string landAnimation = "land";
    /// Where the nickname's centre floats, in world units from the rival's origin.
    engine::Vec2 nicknameOffset{0.f, 1.15f};
    float nicknameSize = 22.f;      ///< Art units (100 to a world unit).
    float nicknameLiftSpeed = 6.f;  ///< World units per second the label glides towards its lift.

    /// Where the label sits with no lift, in world units; null with no label yet.
    [[nodiscard]] std::optional<engine::Rect> NicknameRestingBox() const;
    /// World units above its resting place the label should go (0: none); it glides there.
    void SetNicknameLift(float lift) { nicknameLiftTarget = lift; }
    [[nodiscard]] float NicknameLift() const { return nicknameLift; }
    [[nodiscard]] float NicknameLiftTarget() const { return nicknameLiftTarget; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    engine::SkeletonAnimation* Find() const;
    void FollowRival();

    engine::SkeletonAnimation* skeleton;
    std::string nickname;
    float opacity = 1.f;
    float nicknameWidth = 0.f;  ///< World units: the text's width.
    float nicknameLift = 0.f;
    float nicknameLiftTarget = 0.f;
    engine::Handle<engine::Object> nicknameCanvas;
    engine::Handle<engine::Label> nicknameLabel;
};

/// The rivals' animation table for the cat's skeleton: the same clips as the player's cat.
[[nodiscard]] BotView::Settings CatRivalViewSettings();

/// For RivalTemplate::addFigure: the skeleton as a child of the rival's root (drawn below the player's
/// cat) and the figure on the root.
void AddSkeletonRivalFigure(engine::Object& root, const Character::CatFigureSettings& figure);

}  // namespace Lumiro::Bots
