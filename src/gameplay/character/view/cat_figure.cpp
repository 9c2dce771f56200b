/*
 * Builds the cat's drawn figure: a child object with the skeleton and its renderer, and optionally
 * the view component that drives it.
 */
#include "gameplay/character/view/cat_figure.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/triangle_list_renderer.h"

namespace Lumiro::Character {

engine::SkeletonAnimation& AddCatSkeleton(engine::Object& parent, const CatFigureSettings& settings) {
    // Checked before the child is created, so a failed call leaves no empty "Cat" behind.
    if (!settings.skeleton) throw std::invalid_argument("the cat's figure needs the cat's skeleton data");
    engine::Object& cat = parent.CreateChild("Cat");
    engine::SkeletonAnimation::Settings animation;
    animation.defaultMix = settings.defaultMix;
    auto& skeleton = cat.Add<engine::SkeletonAnimation>(settings.skeleton, animation);
    auto& renderer = cat.Add<engine::TriangleListRenderer>();
    renderer.SetSortingLayer(settings.sortingLayer);
    renderer.SetOrderInLayer(settings.orderInLayer);
    return skeleton;
}

CharacterView& BuildCharacterView(engine::Object& root, const CatFigureSettings& figure,
                                  CharacterView::Settings view) {
    engine::Object* art = root.Find("Art");
    if (!art) art = &root.CreateChild("Art");
    // Replaces any skeleton the caller put in the settings. The view then takes this one directly
    // in its OnCreate instead of searching the children for one.
    view.skeletonAnimation = &AddCatSkeleton(*art, figure);
    return root.Add<CharacterView>(std::move(view));
}

}  // namespace Lumiro::Character
