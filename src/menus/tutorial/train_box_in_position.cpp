/*
 * Polls two quadrangle areas, the box's and its target's, and on their first intersection tells
 * the scene's GameplayTutorial to drop the push text. The tutorial is looked up once in OnCreate;
 * the areas are read afresh each update.
 */
#include "menus/tutorial/train_box_in_position.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "menus/tutorial/gameplay_tutorial.h"

namespace Lumiro::Tutorial {

TrainBoxInPosition::TrainBoxInPosition(Objects::QuadrangleArea2DProvider* area,
                                       Objects::QuadrangleArea2DProvider* box)
    : quadrangleArea2D(area), boxQuadrangleArea2D(box) {}

void TrainBoxInPosition::OnCreate() {
    gameplayTutorial = GetScene().FindFirst<GameplayTutorial>(true);
}

void TrainBoxInPosition::OnUpdate() {
    if (isActivated) return;
    auto* area = quadrangleArea2D.Get();
    auto* box = boxQuadrangleArea2D.Get();
    if (!area || !box) return;
    if (!area->GetTransformedArea().IsIntersectArea(box->GetTransformedArea())) return;
    // Set before the tutorial is asked for, so the check ends even when there is none to tell.
    isActivated = true;
    if (GameplayTutorial* tutorial = gameplayTutorial.Get()) tutorial->DisablePushText();
}

}  // namespace Lumiro::Tutorial
