#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Utilites {

/// Makes a collider from its object's path (an IPathPointsProvider on the same object): an open edge
/// collider along it, or a closed polygon through it. At start, and again on Create().
class PathColliderCreator2D final : public engine::Component {
public:
    struct Settings {
        bool useEdgeCollider = true;         ///< false: a closed polygon collider.
        bool setColliderParent = false;      ///< Put the collider on colliderParentObject instead.
        bool createTriggerCollider = false;  ///< Make it a trigger (otherwise its flag is left as it is).
    };

    PathColliderCreator2D() = default;
    explicit PathColliderCreator2D(Settings settings, engine::Object* colliderParentObject = nullptr);

    /// Finds the path and makes or refreshes the collider; logs an error without a path.
    void Create();

protected:
    void OnStart() override { Create(); }

private:
    Settings settings;
    engine::Handle<engine::Object> colliderParentObject;
};

}  // namespace Lumiro::Utilites
