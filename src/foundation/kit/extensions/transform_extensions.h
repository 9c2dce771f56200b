#pragma once

namespace engine {
class Object;
}

namespace Brindle::TransformExtensions {

/// Destroys every child of `parent`, last child first. Destruction is deferred to the end of the frame,
/// so the children can still be read until then (a list being rebuilt, say).
void DestroyChildren(engine::Object& parent);

}  // namespace Brindle::TransformExtensions
