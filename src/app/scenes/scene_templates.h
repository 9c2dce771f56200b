#pragma once

namespace engine {
class Object;
}

namespace app {

/// The fade shown while a scene loads: an overlay canvas above everything, a curtain in the palette's
/// dark, a canvas group the FadeTransition drives (starting clear).
void BuildFadeTransition(engine::Object& root);

/// The persistent interface root: an overlay canvas with a GameUI whose popups go under "Popups".
void BuildGameUI(engine::Object& root);

}  // namespace app
