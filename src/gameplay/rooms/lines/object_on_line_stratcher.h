#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Utilites {

class CustomLine;

/// Stretches an animation object over a line: centred on it, turned along it, its x scale making
/// `originalWidth` (its width at scale 1) as long as the line. A laser, a rope.
class ObjectOnLineStratcher final : public engine::Component {
public:
    ObjectOnLineStratcher(CustomLine* customLine, engine::Object* animationTransform,
                          float originalWidth = 1.f);

    /// Nothing when the line or the object is gone. A mirrored object stays mirrored.
    void PlaceAnimation();

protected:
    void OnStart() override { PlaceAnimation(); }

private:
    engine::Handle<CustomLine> customLine;
    engine::Handle<engine::Object> animationTransform;
    float originalWidth;
};

}  // namespace Lumiro::Utilites
