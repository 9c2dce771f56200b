/*
 * Writes a stored angle to the object on every update.
 */
#include "foundation/utilities/components/transform_rotation_fixer.h"

#include "engine/scene/object.h"

namespace Lumiro::Utilites {

void TransformRotationFixer::OnStart() {
    // Replaces a preset angle, so one given in the settings lasts only with initializeOnStart
    // false.
    if (settings.initializeOnStart)
        settings.fixedEulerAngles = engine::Vec3(0.f, 0.f, GetObject().Rotation());
}

void TransformRotationFixer::OnUpdate() {
    GetObject().SetRotation(settings.fixedEulerAngles.z);
}

}  // namespace Lumiro::Utilites
