#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Canvas;
class RectTransform;

/// Lays out a root canvas's tree: places every rectangle against its parent, then, for x and then for
/// y, asks sizes bottom up and lets layout groups and size fitters place top down (heights come after
/// widths, so wrapped text knows its width), then prepares the graphics (text lays itself out).
void LayOutCanvas(Canvas& root);

/// What an element asks of a layout along an axis: its LayoutElement's overrides over what its layout
/// group or its graphics ask.
LayoutSizes ElementSizes(RectTransform& element, int axis);

}  // namespace engine
