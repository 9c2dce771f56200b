#pragma once

namespace engine {
class CanvasGroup;
}

namespace Lumiro {

/// Swaps two full-screen windows of the menu: the closing one shrinks (ease in back) and fades out
/// (linear), and becomes inactive when its fade ends; the opening one becomes active and grows from
/// 0 (ease out back) while fading in (linear). Both at once, over the same duration. Either may be
/// null; that side is skipped.
class WindowTransition {
public:
    static void ToggleTransition(engine::CanvasGroup* windowToClose, engine::CanvasGroup* windowToOpen,
                                 float transitionDuration);
};

}  // namespace Lumiro
