#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Overrides what an element asks of the layout group it is in. A negative value leaves the size the
/// element's content asks (its text, its image, its own layout group).
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;  ///< Placed by its anchors, not by the group.
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;  ///< A weight for the space left over.
    float flexibleHeight = -1.f;
};

/// Sizes the element to what its content asks, along either axis (a list's content panel, a label
/// that grows with its text, a tooltip's background).
class ContentSizeFitter final : public Component {
public:
    enum class Fit : unsigned char { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() = default;
    ContentSizeFitter(Fit h, Fit v) : horizontal(h), vertical(v) {}
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::PreferredSize;
};

/// Keeps an element (usually a full-screen panel under a screen-overlay canvas) inside the screen's
/// safe area, away from notches and rounded corners.
class SafeAreaFitter final : public Component {};

}  // namespace engine
