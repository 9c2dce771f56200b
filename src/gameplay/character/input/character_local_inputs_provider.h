#pragma once

#include <memory>
#include <vector>

#include "engine/inject/container.h"
#include "gameplay/character/input/character_input_provider.h"

namespace Lumiro::Character {

/// Every way of steering on this device at once (keys and on-screen controls): forces are summed and
/// clamped, and jump is held when any provider holds it. This is the ICharacterInputProvider of a level.
class CharacterLocalInputsProvider final : public ICharacterInputProvider {
public:
    using Providers = std::vector<std::shared_ptr<ICharacterInputProvider>>;
    using Dependencies = engine::Needs<Providers>;
    explicit CharacterLocalInputsProvider(Providers localInputProviders)
        : localInputProviders(std::move(localInputProviders)) {}

    /// True at the first provider, in list order, that reports jump; the later ones are not asked.
    [[nodiscard]] bool IsJump() override;
    /// The sum of every provider's force, clamped to [-1, 1].
    [[nodiscard]] float GetHorizontalMoveForce() override;

    [[nodiscard]] const Providers& LocalInputProviders() const { return localInputProviders; }

private:
    Providers localInputProviders;
};

}  // namespace Lumiro::Character
