#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/rivals/profiles/cat_skin_parts.h"

namespace engine {
class Random;
}
namespace Lumiro::Skins {
class SkinDatabase;
}

namespace Lumiro {

/// Draws a random look for a rival: one catalogue part of each kind, in the order skin, hat, face,
/// body, leaving out the excluded names. A kind with nothing left keeps its default part (and draws
/// nothing). A component of the menu scene, on the engine's random generator.
class SpineSkinGenerator final : public engine::Component {
public:
    struct Settings {
        /// Skin names never drawn: the look the cat has when dead is no rival's outfit.
        std::vector<std::string> excludedSpineSkins{"Dead_Fox"};
    };

    explicit SpineSkinGenerator(std::shared_ptr<const Skins::SkinDatabase> skinDatabase)
        : SpineSkinGenerator(std::move(skinDatabase), Settings{}) {}
    SpineSkinGenerator(std::shared_ptr<const Skins::SkinDatabase> skinDatabase, Settings settings);

    Settings settings;

    [[nodiscard]] CatSkinParts GenerateRandomSkin() const;
    [[nodiscard]] CatSkinParts GenerateRandomSkin(engine::Random& random) const;

private:
    std::shared_ptr<const Skins::SkinDatabase> skinDatabase;
};

}  // namespace Lumiro
