#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Brindle {

class AudioData;
class SoundService;

/// How a screen element appears and goes: a fade of its canvas group and a springy scale of its
/// `animated` part, with an open and a close sound. Every animation and delayed callback runs on
/// unscaled time, so views animate while the game's time scale is 0.
///
/// A show that comes while a hide still animates cancels that hide: its finishing step (deactivating
/// or destroying the object) and its OnHideAction no longer run. A hide ends a running show's
/// animations (its OnShowAction still comes).
class UIView : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::RectTransform> animated;  ///< The part that scales; may be empty.
        float duration = 0.2f;                           ///< Seconds of every show and hide.
        bool destroyOnHide = false;  ///< Destroy the object at the end of a hide instead of deactivating it.
        std::shared_ptr<SoundService> soundService;  ///< Plays the two sounds; may be empty.
        std::shared_ptr<AudioData> openSound;        ///< May be empty.
        std::shared_ptr<AudioData> closeSound;       ///< May be empty.
    };

    /// The scale `animated` starts a show from and ends a hide at.
    static constexpr engine::Vec2 AnimScale{0.5f, 0.5f};

    UIView() = default;
    explicit UIView(Settings settings) : settings(std::move(settings)) {}

    /// Activates the object, plays the open sound, fades the group in from 0 (linear) and scales
    /// `animated` from AnimScale to 1 (out back) over `duration`; OnShowAction as it is now is called
    /// `duration` seconds later. A second show restarts the animations from their start values.
    virtual void Show();
    /// Nothing when the object is not active in the hierarchy. Otherwise plays the close sound, makes the
    /// group non-interactable and fades it to 0 (linear) while `animated` scales to AnimScale (in back),
    /// then deactivates (or destroys) the object once both animations have ended, or at once when the
    /// view has neither; OnHideAction as it is now is called `duration` seconds later.
    virtual void Hide();

    /// Whether the view's object is active in the hierarchy.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool DestroyOnHide() const { return settings.destroyOnHide; }
    void SetDestroyOnHide(bool value) { settings.destroyOnHide = value; }
    [[nodiscard]] Settings& GetSettings() { return settings; }
    /// Whether a hide is animating and has not finished.
    [[nodiscard]] bool IsHiding() const { return hiding; }

    std::function<void()> OnShowAction;
    std::function<void()> OnHideAction;

protected:
    /// Takes the object's canvas group (none when it has none).
    void OnCreate() override;

    [[nodiscard]] engine::CanvasGroup* Group() const { return canvasGroup.Get(); }

private:
    void StopAnimations();
    /// Ends a hide that has not finished, with its OnHideAction.
    void CancelHide();
    void FinishHide();
    void PlaySound(const std::shared_ptr<AudioData>& sound) const;

    Settings settings;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Tween alphaTween;
    engine::Tween scaleTween;
    engine::Tween hideCallback;
    int hideTweensLeft = 0;
    bool hiding = false;
};

}  // namespace Brindle
