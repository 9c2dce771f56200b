#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Lumiro::Character {

class ICharacterInputProvider;

/// Turns the cat to face where it runs: mirrors a transform (the art) and shifts it so the turn pivots
/// about the cat's middle. Every frame, from the input's force; nothing while the force is 0.
class NetworkCharacterViewFlipper final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float xOffset = -0.25f;                       ///< Units moved per unit of mirrored scale.
        engine::Object* flippingTransform = nullptr;  ///< What is mirrored; this object when unset.
        bool hasNotInputAuthority = false;            ///< When set, it does nothing.
    };

    NetworkCharacterViewFlipper() = default;
    explicit NetworkCharacterViewFlipper(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void SetInputProvider(ICharacterInputProvider* provider) { characterInputProvider = provider; }
    [[nodiscard]] bool IsFlippedRight() const { return isFlippedRight; }

protected:
    void OnUpdate() override;

private:
    Settings settings;
    ICharacterInputProvider* characterInputProvider = nullptr;
    bool isFlippedRight = false;
};

}  // namespace Lumiro::Character
