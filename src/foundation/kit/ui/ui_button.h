#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace Brindle {

class AudioData;
class SoundService;

/// Shows a button's interactable state on its label and icon, and plays a sound on press and on click.
/// Put it on the button's object (it receives the button's pointer events there).
class UIButton : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerClickHandler {
public:
    struct Settings {
        engine::Handle<engine::Button> button;  ///< Unset: the first button on the object or below it.
        std::string buttonBackground;           ///< A sprite name; not used by the component itself.
        std::string inactiveIcon;  ///< Icon while not interactable; icons swap only when this is set.
        std::string activeIcon;    ///< Icon while interactable.
        engine::Handle<engine::UiImage> safeAreaImage;  ///< Not used by the component itself.
        engine::Handle<engine::UiImage> iconImage;      ///< Recoloured and swapped; may be empty.
        engine::Handle<engine::Label> text;             ///< Recoloured; may be empty.
        engine::Color activeTextColor = engine::Color::White;
        engine::Color inactiveTextColor{0.5f, 0.5f, 0.5f, 1.f};
        engine::Color activeIconColor = engine::Color::White;
        engine::Color inactiveIconColor{0.5f, 0.5f, 0.5f, 1.f};
        /// Plays the two sounds; it must be set when a sound is.
        std::shared_ptr<SoundService> soundService;
        std::shared_ptr<AudioData> pointerDownSound;
        std::shared_ptr<AudioData> pointerClickSound;
    };

    UIButton() = default;
    explicit UIButton(Settings settings) : settings(std::move(settings)) {}

    /// Colours the label and the icon, and swaps the icon, for the button's interactable flag now (also
    /// done after every frame's updates).
    void ApplyState();

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

    [[nodiscard]] Settings& GetSettings() { return settings; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override { ApplyState(); }

private:
    void Play(const std::shared_ptr<AudioData>& sound) const;

    Settings settings;
};

}  // namespace Brindle
