/*
 * Builds the common skeleton of a popup in code and returns pointers to the pieces its owner
 * needs. The root fills the canvas and holds a dimming veil and the panel, with the title ribbon
 * and close button attached to the panel. Both the veil and the close button end up in the
 * returned frame as ways to exit, and the root's canvas group goes with them. The result only
 * points at these elements; they live in the canvas's tree.
 */
#include "menus/popups/popup_frame.h"

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/text_styles.h"
#include "menus/widgets/banner_clearance.h"

namespace Lumiro::UI::Kit {
namespace {

/// Anchors a part that already has its size.
engine::UiElement& Anchored(engine::UiElement& element, engine::Anchor anchor) {
    // The size is read before the anchor changes and set again afterwards, so the part keeps its
    // width and height under the new anchor.
    engine::Vec2 size = element.Rect().SizeDelta();
    return element.Anchor(anchor).Size(size.x, size.y);
}

}  // namespace

PopupFrame BuildPopupFrame(engine::UiElement& canvas, std::string_view name, std::string_view title,
                           engine::Vec2 size, bool aboveBanner) {
    PopupFrame made;
    engine::UiElement& root = canvas.Empty(name).Stretch();
    auto& group = root.GetObject().Add<engine::CanvasGroup>();
    engine::UiElement& veil = Dimmer(root, "PopupBackground");
    auto& veilButton = veil.GetObject().Add<engine::Button>();
    veilButton.tints = {};
    // Only the panel moves into the banner-safe holder. The veil stays a direct child of the root,
    // so it is not narrowed by the banner clearance.
    engine::UiElement* holder = &root;
    if (aboveBanner) {
        holder = &root.Empty("BannerSafeArea").Stretch();
        holder->GetObject().Add<UI::BannerClearance>(UI::BannerClearance::Settings{.minimum = 0.f});
    }
    engine::UiElement& panel = Panel(*holder, std::string(name) + "Panel", size);
    // The ribbon is 100 units narrower than the panel, up to 900: a panel 800 wide gets 700, one
    // 1200 wide gets 900.
    Anchored(Ribbon(panel, std::string(name) + "Title", title, std::min(size.x - 100.f, 900.f)),
             engine::Anchor::Top)
        .Position(0, 70);
    engine::UiElement& close =
        Anchored(IconButton(panel, "CloseButton", Art::IconClose, ButtonColor::Coral, 116.f),
                 engine::Anchor::TopRight)
            .Position(36, 36);
    made.root = &root;
    made.panel = &panel;
    made.frame = {.canvasGroup = &group,
                  .panel = &panel.GetObject(),
                  .exitButton = close.GetObject().Get<engine::Button>(),
                  .exitBackgroundZone = &veilButton};
    return made;
}

void StyleToggleLabel(engine::UiElement& toggle) {
    // A toggle with no part named "Label" is left as it is.
    if (engine::Object* label = FindPart(toggle.GetObject(), "Label"))
        ApplyStyle(*label->Get<engine::Label>(), TextStyles::Body);
}

}  // namespace Lumiro::UI::Kit
