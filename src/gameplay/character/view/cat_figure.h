#pragma once

#include <string>

#include "engine/skeleton/skeleton_data.h"
#include "gameplay/character/view/character_view.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

namespace Lumiro::Character {

/// How the cat's skeleton is put in a scene.
struct CatFigureSettings {
    /// The cat's skeleton data (assets/data/skeletons/cat.skeleton.json), shared by every cat.
    engine::SkeletonDataRef skeleton;
    float defaultMix = 0.12f;  ///< Seconds of cross-fade between two animations.
    std::string sortingLayer = "Default";
    int orderInLayer = 20;  ///< Above the rivals' figures and the level's props.
};

/// The cat's skeleton as a new child "Cat" of `parent`, drawn in the world, in its setup pose with the
/// default skin. Throws std::invalid_argument without skeleton data.
engine::SkeletonAnimation& AddCatSkeleton(engine::Object& parent, const CatFigureSettings& settings);

/// The player's cat look, for CharacterSettings::buildView: the skeleton under the root's "Art" child
/// (made when missing; the flipper mirrors it) and the CharacterView on the root.
CharacterView& BuildCharacterView(engine::Object& root, const CatFigureSettings& figure,
                                  CharacterView::Settings view = {});

}  // namespace Lumiro::Character
