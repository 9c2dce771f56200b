/*
 * Assembles two overlay canvases on root objects supplied by the caller. Their sorting orders are
 * related: the fade uses 1000 and the interface 100, so a running fade also covers open popups.
 * Keep that order when changing either number.
 */
#include "app/scenes/scene_templates.h"

#include "app/palette.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/scenes/fade_transition.h"
#include "foundation/kit/ui/canvas_group_fade.h"
#include "foundation/kit/ui/game_ui.h"

namespace app {

void BuildFadeTransition(engine::Object& root) {
    root.Add<engine::RectTransform>();
    engine::CanvasSettings canvas;
    canvas.sortingOrder = 1000;
    root.Add<engine::Canvas>(canvas);
    // The group starts at zero alpha, so the curtain stays unseen until a fade raises it.
    root.Add<engine::CanvasGroup>(0.f);
    root.Add<Brindle::CanvasGroupFade>();
    root.Add<Brindle::FadeTransition>(
        Brindle::SceneTransition::Settings{.durationIn = 0.25f, .durationOut = 0.35f});
    // The curtain is a child of the root so that the root's group alpha applies to it; its own
    // colour stays fixed.
    engine::Object& curtain = root.CreateChild("Curtain");
    curtain.Add<engine::RectTransform>().Stretch();
    curtain.Add<engine::UiImage>("ui/builtin/white").SetColor(Palette::Outline);
}

void BuildGameUI(engine::Object& root) {
    root.Add<engine::RectTransform>();
    engine::CanvasSettings canvas;
    canvas.sortingOrder = 100;
    root.Add<engine::Canvas>(canvas);
    // Created before GameUI, whose settings refer to this object.
    engine::Object& popups = root.CreateChild("Popups");
    popups.Add<engine::RectTransform>().Stretch();
    // The canvas setting takes the root object, not the local settings struct of the same name.
    // The template list starts empty.
    root.Add<Brindle::GameUI>(
        Brindle::GameUI::Settings{.canvas = root, .popupsContainer = popups, .popupTemplates = {}});
}

}  // namespace app
