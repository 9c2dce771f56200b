#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace app {

/// A stand-in for a scene still to be built: the backdrop and a panel with its title (object "Title")
/// and a line under it, so that the road to it can be seen and tested.
void BuildPlaceholderScene(engine::Scene& scene, std::string_view title, std::string_view subtitle);

}  // namespace app
