#pragma once

#include "engine/ui/canvas_group.h"
#include "foundation/kit/scenes/fading_group.h"

namespace Brindle {

/// The opacity a scene fade drives, read and written on the interface toolkit's canvas group of the
/// same object (a full-screen overlay under a FadeTransition).
using CanvasGroupFade = FadingGroupOf<engine::CanvasGroup>;

}  // namespace Brindle
