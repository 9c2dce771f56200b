#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/skeleton/skin.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
class SkeletonAnimation;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

/// The popup that shows a new item after a season-pass claim: the cat wearing it, or the graffiti
/// picture, under a pulsing title, until its button is pressed. It changes no data. Tappable: GetItButton.
class GetRewardView final : public engine::Component {
public:
    static constexpr const char* SkinTitle = "you got a new skin!";
    static constexpr const char* GraffitiTitle = "you got a new graffiti!";

    struct Parts {
        engine::Object* rewardHolder = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;
        engine::UiImage* graffitiImage = nullptr;
        engine::Label* title = nullptr;
        engine::Button* getItButton = nullptr;
    };

    void SetParts(const Parts& value) { parts = value; }
    void Initialize();
    void ShowSkinReward(const engine::SkinRef& skin);
    void ShowGraffitiReward(const std::string& sprite);
    void Show();
    void Hide();
    [[nodiscard]] bool Pulsing() const { return pulse.IsActive(); }

private:
    Parts parts;
    engine::Tween pulse;
    bool initialized = false;
};

}  // namespace Lumiro::UI
