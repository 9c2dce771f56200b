#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::UI {

/// The kinds of reward card on the reward panel.
enum class RewardType : std::int32_t { Money = 0, Diamonds = 1, Experience = 2, Stars = 3 };

/// One reward card: its rectangle (what flips and bounces), its "+amount" label and its glows: a
/// flash when it opens, a pulse at its bounce, a glow that stays.
class RewardCard final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::RectTransform> cardRect;
        engine::Handle<engine::Label> valueText;
        engine::Handle<engine::Object> cardOpenParticle;
        engine::Handle<engine::Object> cardBounceParticle;
        engine::Handle<engine::Object> cardPermanentParticle;
        RewardType rewardType = RewardType::Money;
    };

    RewardCard() = default;
    explicit RewardCard(Parts parts) : parts(std::move(parts)) {}

    [[nodiscard]] engine::RectTransform* CardRect() const { return parts.cardRect.Get(); }
    [[nodiscard]] engine::Label* ValueText() const { return parts.valueText.Get(); }
    [[nodiscard]] engine::Object* CardOpenParticle() const { return parts.cardOpenParticle.Get(); }
    [[nodiscard]] engine::Object* CardBounceParticle() const { return parts.cardBounceParticle.Get(); }
    [[nodiscard]] engine::Object* CardPermanentParticle() const { return parts.cardPermanentParticle.Get(); }
    [[nodiscard]] RewardType Type() const { return parts.rewardType; }

    /// Plays one of the glows again from its start (a flash that fades, or the lasting glow).
    static void Restart(engine::Object* glow, bool lasting);

private:
    Parts parts;
};

}  // namespace Lumiro::UI
