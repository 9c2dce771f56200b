#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Lumiro::Bots {

/// What draws one rival: the cat's skeleton in a look of its own, see-through, with its nickname
/// above it. BotView drives it; a component on the rival's object implements it over the skeleton
/// runtime. Animations play on the main track.
class IRivalFigure {
public:
    virtual ~IRivalFigure() = default;

    [[nodiscard]] virtual bool HasAnimation(std::string_view name) const = 0;
    /// Starts an animation, looping or once, at a time scale (1: as authored).
    virtual void PlayAnimation(std::string_view name, bool loop, float timeScale) = 0;
    /// The animation the main track plays; empty before the first.
    [[nodiscard]] virtual std::string CurrentAnimation() const = 0;
    /// Combines the part skins (in order; names the skeleton lacks are skipped) into a skin of that
    /// name and shows it from the setup pose, the animation applied again.
    virtual void ShowSkin(std::string_view skinName, std::span<const std::string> parts) = 0;
    /// 0 invisible to 1 opaque, for the whole figure and its label.
    virtual void SetOpacity(float opacity) = 0;
    virtual void SetNickname(std::string_view nickname) = 0;
};

}  // namespace Lumiro::Bots
