#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace engine

namespace Lumiro {

/// What the menu's popups (settings, nickname, rating) share: a dimmed full-screen group whose
/// opacity fades, a panel that pops in and out, a close button and a background zone that both hide it.
///
/// Show: the group's object and the popup's own become active, the panel grows from 0 to 1 over 0.5 s
/// (ease out back) while the group fades in over 0.7 s (ease out quad). Hide: the panel shrinks to 0
/// over 0.5 s (ease in back) while the group fades out over 0.5 s (ease in quad); then both objects
/// become inactive. Either call stops the other's animation where it is.
class MenuPopup : public engine::Component {
public:
    struct Frame {
        engine::CanvasGroup* canvasGroup = nullptr;  ///< Fades; its object is the popup's screen.
        engine::Object* panel = nullptr;             ///< Scales; none scales the popup's own object.
        engine::Button* exitButton = nullptr;
        engine::Button* exitBackgroundZone = nullptr;
    };

    void SetFrame(const Frame& frame);

    virtual void Show();
    virtual void Hide();
    /// Shown or showing (not hiding or hidden).
    [[nodiscard]] bool IsShown() const { return shown; }

    /// Raised when a hide has finished.
    engine::Signal<> Hidden;

protected:
    /// Binds the close button and the background zone to Hide, once.
    void BindClose();
    [[nodiscard]] engine::Object& Panel() const;
    [[nodiscard]] engine::CanvasGroup* Group() const { return canvasGroup.Get(); }

private:
    void StopAnimation();

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Object> panel;
    engine::Handle<engine::Button> exitButton, exitBackgroundZone;
    engine::ScopedConnection exitClick, backgroundClick;
    engine::Tween scaleTween, alphaTween;
    bool shown = false;
};

}  // namespace Lumiro
