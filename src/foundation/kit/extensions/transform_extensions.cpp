/*
 * Destroys an object's children by index from the last down; without children it does nothing.
 */
#include "foundation/kit/extensions/transform_extensions.h"

#include "engine/scene/object.h"

namespace Brindle::TransformExtensions {

void DestroyChildren(engine::Object& parent) {
    for (size_t i = parent.ChildCount(); i-- > 0;) parent.Child(i).Destroy();
}

}  // namespace Brindle::TransformExtensions
