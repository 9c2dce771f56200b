#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

/// Tweens of interface elements that the object tweens do not cover. Each runs on the element's
/// engine and ends quietly with the element; add SetOwner(*this) to end it with the screen too.
namespace Lumiro::UI::Kit {

/// Moves an element's anchored position from where it is (when the tween begins) to `to`.
engine::Tween AnchorMoveTo(engine::RectTransform& rect, engine::Vec2 to, float seconds);
/// A canvas group's opacity, from where it is to `alpha`.
engine::Tween FadeGroupTo(engine::CanvasGroup& group, float alpha, float seconds);

}  // namespace Lumiro::UI::Kit
