#pragma once

namespace engine {
class Object;
}

namespace Lumiro::UI {

class GraffitiView;

/// Builds the graffiti button ("GraffitiButton": a violet disc with a spray can and its cooldown cover)
/// into the level's controls canvas, above the jump button, `size` canvas units across (1920 x 1080
/// reference), and returns its view.
GraffitiView& BuildGraffitiButton(engine::Object& canvas, float size = 150.f);

}  // namespace Lumiro::UI
