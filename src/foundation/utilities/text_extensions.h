#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "foundation/kit/text_label.h"

namespace Lumiro::Utilites {

/// Small animations of text labels: a pop-in, a shrink-out and a number counter. Their tweens run on
/// scaled game time, have the label's object as their target (Tweener::KillTarget of the object ends
/// them) and end quietly with it. Durations are seconds.
class TextExtensions {
public:
    using Label = engine::Handle<Brindle::TextLabel>;

    /// Shows `content`: activates the label's object, then fades it in from alpha 0 over 0.6 x
    /// `appearTime` (ease in quad) while it grows from 0.5 to 1.2 (ease out back) and settles to 1 over
    /// 0.3 x `appearTime` (ease out expo). Ends the object's other tweens first, so a shrink-out under
    /// way no longer hides it. Nothing for a missing label.
    static void AnimateAppearText(const Label& text, std::string_view content, float appearTime);
    /// Fades from alpha 1 to 0 over 0.6 x `duration` (ease in quad) while shrinking to 0.5 over
    /// `duration` (ease in back), then deactivates the object. Ends the object's other tweens first.
    /// Nothing for a missing label or one that is not active in the scene.
    static void AnimateDisappearText(const Label& text, float duration);
    /// Counts from the number the label shows (0 when its text is not a plain whole number) to `value`
    /// over `duration` (ease out quad), writing `prefix` and the whole number on every step. Returns the
    /// tween, or an empty one (nothing done) when the label is missing or not active in the scene.
    static engine::Tween StartTextCounterAnimation(const Label& text, std::int32_t value, float duration,
                                                   std::string_view prefix = {});
};

}  // namespace Lumiro::Utilites
