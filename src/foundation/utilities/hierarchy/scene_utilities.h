#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Lumiro::Utilites {

class SceneUtilities {
public:
    /// Every T in `scene` (usually the world's active scene), inactive objects included: root by root
    /// in scene order, each root's tree depth first.
    template <class T>
    static std::vector<T*> GetAllObjectsInCurrentScene(const engine::Scene& scene) {
        return scene.FindAll<T>(true);
    }
};

}  // namespace Lumiro::Utilites
