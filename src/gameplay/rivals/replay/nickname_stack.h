#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Lumiro::Bots {

class SkeletonRivalFigure;

/// Keeps the rivals' nickname labels readable when rivals run close together: each frame the labels
/// that would overlap are stacked, the lowest rival's name at its resting place and each other one
/// just above the names under it. A label keeps its place in a stack while the overlap lasts, so names
/// do not swap back and forth as rivals jostle; once clear it glides back down.
/// One per level scene, on any object; it arranges every SkeletonRivalFigure of its scene, which the
/// figures keep listed in their world as they are made and destroyed (so no frame walks the scene).
class NicknameStack final : public engine::Component {
public:
    struct Settings {
        float gap = 0.04f;  ///< World units left between two stacked names.
    };

    NicknameStack() = default;
    explicit NicknameStack(Settings settings) : settings(settings) {}

    /// Works out every label's lift now (the figures glide to it); OnLateUpdate calls it.
    void Arrange();

    /// The figures of a world in the order they were made; SkeletonRivalFigure joins and leaves it.
    struct Figures {
        std::vector<SkeletonRivalFigure*> list;
    };

protected:
    void OnLateUpdate() override { Arrange(); }

private:
    Settings settings;
};

}  // namespace Lumiro::Bots
