#include "engine/tween/tweener.h"

namespace engine {
void Tweener::Update() {}
}  // namespace engine
