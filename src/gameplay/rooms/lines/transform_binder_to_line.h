#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Utilites {

class CustomLine;

/// Pins two objects to a line's ends, each moved inward by its offset; with lookAtEachOther they are
/// turned to face each other along the line. A rope's two anchors, a beam's emitter and receiver.
class TransformBinderToLine final : public engine::Component {
public:
    struct Settings {
        bool lookAtEachOther = false;
        float offsetTransform1 = 0.f;  ///< Units inward from the start.
        float offsetTransform2 = 0.f;  ///< Units inward from the end.
    };

    TransformBinderToLine(CustomLine* line, engine::Object* transform1, engine::Object* transform2)
        : TransformBinderToLine(line, transform1, transform2, Settings{}) {}
    TransformBinderToLine(CustomLine* line, engine::Object* transform1, engine::Object* transform2,
                          Settings settings);

    /// std::logic_error when the line or an object is gone.
    void UpdateTransforms();

protected:
    void OnStart() override { UpdateTransforms(); }

private:
    engine::Handle<CustomLine> line;
    engine::Handle<engine::Object> transform1, transform2;
    Settings settings;
};

}  // namespace Lumiro::Utilites
