#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Bots {

/// Keeps the rivals' nickname labels readable when rivals run close together: each frame the labels
/// that would overlap are stacked, the lowest rival's name at its resting place and each other one
/// just above the names under it. A label keeps its place in a stack while the overlap lasts, so names
/// do not swap back and forth as rivals jostle; once clear it glides back down.
/// One per level scene, on any object; it finds every SkeletonRivalFigure of the scene.
class NicknameStack final : public engine::Component {
public:
    struct Settings {
        float gap = 0.04f;  ///< World units left between two stacked names.
    };

    NicknameStack() = default;
    explicit NicknameStack(Settings settings) : settings(settings) {}

    /// Works out every label's lift now (the figures glide to it); OnLateUpdate calls it.
    void Arrange();

protected:
    void OnLateUpdate() override { Arrange(); }

private:
    Settings settings;
};

}  // namespace Lumiro::Bots
