#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/rivals/replay/rival_figure.h"

namespace Lumiro::Bots {

/// A figure that draws nothing and has every animation: rivals of tools and headless runs, and of
/// builds without the skeleton. It keeps what it was asked, so a test or a tool can read it.
class SilentRivalFigure final : public engine::Component, public IRivalFigure {
public:
    [[nodiscard]] bool HasAnimation(std::string_view) const override { return true; }
    void PlayAnimation(std::string_view name, bool, float) override { animation = name; }
    [[nodiscard]] std::string CurrentAnimation() const override { return animation; }
    void ShowSkin(std::string_view skinName, std::span<const std::string> parts) override {
        skin = skinName;
        skinParts.assign(parts.begin(), parts.end());
    }
    void SetOpacity(float value) override { opacity = value; }
    void SetNickname(std::string_view value) override { nickname = value; }

    std::string animation, skin, nickname;
    std::vector<std::string> skinParts;
    float opacity = 1.f;
};

}  // namespace Lumiro::Bots
