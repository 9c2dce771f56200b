#pragma once

#include "gameplay/character/view/view_state.h"

namespace Lumiro::Character {

/// What plays the cat's animations. SetState stamps the request now and re-evaluates: the state's
/// animation starts unless it already plays (then CurrentState keeps its old value).
class ICharacterView {
public:
    virtual ~ICharacterView() = default;
    virtual void SetState(ViewState state) = 0;
    /// The state whose animation plays.
    [[nodiscard]] virtual ViewState CurrentState() const = 0;
    /// Whether an animation plays at all (none before the first SetState).
    [[nodiscard]] virtual bool HasCurrentTrack() const = 0;
    /// Whether the playing animation is still blending in from the previous one.
    [[nodiscard]] virtual bool IsMixing() const = 0;
    [[nodiscard]] virtual CharacterViewData GetCharacterViewData() const = 0;
};

}  // namespace Lumiro::Character
