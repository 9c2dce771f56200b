#pragma once

#include "foundation/kit/extensions/transform_extensions.h"

namespace Brindle::GameObjectExtensions {

/// TransformExtensions::DestroyChildren under the name callers holding an object use.
inline void DestroyChildren(engine::Object& gameObject) {
    TransformExtensions::DestroyChildren(gameObject);
}

}  // namespace Brindle::GameObjectExtensions
