#pragma once

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/inject/disposable.h"

namespace Lumiro::Character {
class CharacterProvider;
}
namespace Lumiro::Graffiti {
class GraffitiFactory;
}
namespace Lumiro::UI {
class GraffitiView;
}

namespace Lumiro::Multiplayer::Graffiti {

/// Joins the graffiti button to the factory: a tap leaves a tag where the cat is and holds the button
/// off for the rest of the cooldown. Made by the level scene's container; disposed with the scene.
class GraffitiMVController final : public engine::IDisposable {
public:
    using Dependencies =
        engine::Needs<UI::GraffitiView&, Lumiro::Graffiti::GraffitiFactory&, Character::CharacterProvider&>;
    GraffitiMVController(UI::GraffitiView& graffitiView,
                         Lumiro::Graffiti::GraffitiFactory& networkGraffitiFactory,
                         Character::CharacterProvider& characterProvider);

    /// What a tap does.
    void OnClick();
    void Dispose() override { click.Disconnect(); }

private:
    UI::GraffitiView& graffitiView;
    Lumiro::Graffiti::GraffitiFactory& networkGraffitFactory;
    Character::CharacterProvider& characterProvider;
    engine::ScopedConnection click;
};

}  // namespace Lumiro::Multiplayer::Graffiti
