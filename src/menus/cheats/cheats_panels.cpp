/*
 * Builds two developer interfaces and wires their controls to components. The menu column's
 * buttons call methods of one DeveloperFunctions component that sits on the column itself. In the
 * level, two toggles drive activators on a separate object: one shows or hides the checkpoint
 * panel, whose view makes its buttons through the callback given here, and the other switches the
 * character's immortality and is bound anew whenever a character is created.
 */
#include "menus/cheats/cheats_panels.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "gameplay/character/character_provider.h"
#include "menus/cheats/checkpoints_view.h"
#include "menus/cheats/developer_functions.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/kit_palette.h"
#include "menus/kit/text_styles.h"
#include "menus/widgets/button_with_text.h"

namespace Lumiro {
namespace {

namespace Kit = Lumiro::UI::Kit;
using engine::Anchor;
using engine::UiElement;

constexpr engine::Vec2 DevButtonSize{300.f, 96.f};

}  // namespace

DeveloperFunctions& BuildMenuCheats(UiElement& screen, MainMenuView* view) {
    UiElement& column = screen.Column("DeveloperPanel").Spacing(14).ExpandChildren(false, false);
    // The height, 4 * 96 + 42 = 426, holds four buttons and the three gaps of 14 between them;
    // another entry in the table below needs both numbers changed.
    column.Anchor(Anchor::Left).Size(DevButtonSize.x, 4 * DevButtonSize.y + 42.f).Position(40, -40);
    auto& functions =
        column.GetObject().Add<DeveloperFunctions>(DeveloperFunctions::Links{.mainMenuView = view});
    struct Entry {
        const char* name;
        const char* caption;
        void (DeveloperFunctions::*call)();
    };
    const Entry entries[] = {{"DevOpenLevelsButton", "ALL LEVELS", &DeveloperFunctions::OpenAllLevels},
                             {"DevAddLevelButton", "LEVEL +1", &DeveloperFunctions::AddLevel},
                             {"DevAddPassLevelButton", "PASS +1", &DeveloperFunctions::AddBattlePassLevel},
                             {"DevResetButton", "RESET", &DeveloperFunctions::ResetData}};
    for (const Entry& e : entries) {
        UiElement& button = Kit::Button(
            column, e.name, e.caption,
            {.color = Kit::ButtonColor::Violet, .size = DevButtonSize, .text = Kit::TextStyles::Caption});
        button.Width(DevButtonSize.x).Height(DevButtonSize.y);
        // Copied out of the entry because the handler runs after this function has returned, when
        // the local table is gone.
        auto call = e.call;
        button.GetObject().Get<engine::Button>()->OnClick.Connect(
            functions, [&functions, call] { (functions.*call)(); });
    }
    return functions;
}

void BuildLevelCheats(engine::Scene& scene, Character::CharacterProvider* characters) {
    engine::UiBuilder ui(scene);
    engine::CanvasSettings settings;
    settings.sortingOrder = 70;
    UiElement& canvas = ui.Canvas("DeveloperCanvas", settings);
    ui.style.toggleSize = 64.f;
    ui.style.fontSize = 34.f;
    UiElement& switches = canvas.Column("DeveloperSwitches").Spacing(10).ExpandChildren(false, false);
    switches.Anchor(Anchor::Left).Size(360, 150).Position(30, 120);
    UiElement& checkpointsToggle = switches.Toggle("CheckpointsToggle", "Checkpoints").Width(360).Height(70);
    UiElement& immortalToggle = switches.Toggle("ImmortalToggle", "Immortal").Width(360).Height(70);

    UiElement& panel =
        canvas.Row("CheckpointsPanel").Spacing(12).ChildAlignment(Anchor::Left).ExpandChildren(false, false);
    panel.Anchor(Anchor::Left).Size(1200, 90).Position(30, 10);
    // The switcher and loader links stay null here, so CheckpointsView::Inject looks them up. The
    // container is the panel itself, and UpdateView destroys all of its children, so nothing else
    // can be kept in this row.
    auto& view = panel.GetObject().Add<UI::Hacks::CheckpointsView>(UI::Hacks::CheckpointsView::Links{
        .buttonsContainer = &panel.GetObject(),
        .buttonPrefab = [](engine::Object& container) -> UI::ButtonWithText& {
            // Makes its own builder from the container's scene, since the view still calls this
            // when the local `ui` is gone.
            engine::UiBuilder builder(container.GetScene());
            UiElement& b =
                builder.Wrap(container).Empty("CheckpointButton").Size(90, 90).Width(90).Height(90);
            b.Sprite("ui/builtin/round").Color(Kit::Palette::Gold);
            UiElement& caption = Kit::Text(b, "", Kit::TextStyles::Caption, "Label").Stretch();
            // Keeps the caption, stretched over the whole button, from taking the press meant for
            // the image under it.
            caption.Get<engine::Label>().SetRaycastTarget(false);
            auto& button = b.GetObject().Add<UI::ButtonWithText>();
            button.SetParts(&b.Get<engine::UiImage>(), &b.Get<engine::UiImage>());
            button.SetLabel(&caption.Get<engine::Label>());
            return button;
        }});
    panel.GetObject().SetActive(false);

    // Kept apart from the panel, which starts inactive: the activator has to be enabled to hear
    // the toggle that shows the panel.
    engine::Object& hacks = scene.CreateObject("DeveloperHacks");
    hacks.Add<UI::Hacks::CheckpointsViewActivator>(&checkpointsToggle.Get<engine::Toggle>(), &view);
    auto& immortality =
        hacks.Add<UI::Hacks::ImmortalityActivator>(&immortalToggle.Get<engine::Toggle>(), characters);
    // The cat spawns after the scene wakes: bind the switch again to each new one.
    if (characters)
        characters->OnCharacterCreated.Connect(immortality, [&immortality](Character::CharacterObject&) {
            // The Death component is looked up only in ImmortalityActivator::OnEnable, so an
            // activator that is already on has to go off first to run it again.
            immortality.SetEnabled(false);
            immortality.SetEnabled(true);
        });
}

}  // namespace Lumiro
