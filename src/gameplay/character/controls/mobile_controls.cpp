/*
 * Builds the on-screen controls as one canvas: two sticks, a pair of arrow buttons, a jump zone
 * and, on request, a drop-down of schemes. Small helpers make the anchored rectangles, discs and
 * touch areas from built-in images. The order of building matters: the provider takes pointers to
 * the sticks and buttons, so they come first, while the jump control and the scheme selector take
 * the provider and come after it. The returned struct points at parts that live in the scene.
 */
#include "gameplay/character/controls/mobile_controls.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "gameplay/character/controls/controls_button_effect.h"
#include "gameplay/character/controls/controls_selector.h"
#include "gameplay/character/controls/hold_button.h"
#include "gameplay/character/controls/joystick.h"
#include "gameplay/character/controls/joystick_controller.h"
#include "gameplay/character/controls/jump_button_ui.h"
#include "gameplay/character/input/buttons_movement_provider.h"
#include "gameplay/character/input/character_mobile_input_provider.h"

namespace Lumiro::Character {

namespace {

const engine::Color Ink = engine::Color::Hex(0x2b1d3aff);
const engine::Color Cream = engine::Color::Hex(0xfff6e0ff);
const engine::Color Sun = engine::Color::Hex(0xffc93cff);

engine::Object& Element(engine::Object& parent, const std::string& name, engine::Anchor anchor,
                        engine::Vec2 size, engine::Vec2 position) {
    engine::Object& o = parent.CreateChild(name);
    auto& rect = o.Add<engine::RectTransform>();
    rect.SetAnchor(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

/// A round, outlined, pressable disc with a symbol: the look of every control button.
engine::UiImage& Disc(engine::Object& o, engine::Color fill, const std::string& symbol, float symbolRotation,
                      float size) {
    auto& outline = o.Add<engine::UiImage>("ui/builtin/round");
    outline.SetColor(Ink);
    // The face is smaller than the outline and sits slightly high, so the rim is thicker below: at
    // size 100 the face is 86 wide and raised by 2, leaving 7 at the sides, 5 above and 9 below.
    engine::Object& face =
        Element(o, "Face", engine::Anchor::Center, engine::Vec2(size * 0.86f), {0.f, size * 0.02f});
    auto& faceImage = face.Add<engine::UiImage>("ui/builtin/round");
    faceImage.SetColor(fill);
    // Face and symbol let fingers through, so a press lands on the outer object, where the
    // button's components are. The outline is returned so that a caller can turn its raycasts off
    // too.
    faceImage.SetRaycastTarget(false);
    if (symbol.empty()) return outline;
    engine::Object& mark =
        Element(face, "Symbol", engine::Anchor::Center, engine::Vec2(size * 0.42f), {0.f, 0.f});
    mark.SetLocalRotation(symbolRotation);
    auto& markImage = mark.Add<engine::UiImage>(symbol);
    markImage.SetColor(Ink);
    markImage.SetRaycastTarget(false);
    return outline;
}

/// A transparent area that still takes fingers.
void TouchArea(engine::Object& o) {
    auto& image = o.Add<engine::UiImage>("ui/builtin/white");
    image.SetColor({1.f, 1.f, 1.f, 0.f});
}

// The elements nest as area, stick, background, handle. The controller moves the stick within the
// area and the joystick moves the handle within the background, so the two movements do not
// disturb each other.
Joystick& Stick(engine::Object& canvas, const std::string& name, const MobileControlsSettings& s,
                bool crisp) {
    engine::Object& area = canvas.CreateChild(name);
    auto& areaRect = area.Add<engine::RectTransform>();
    // With zero offsets the area is exactly this share of the canvas: 864 by 756 units at the
    // bottom left of a 1920 by 1080 canvas. It ends at 0.45 of the width and the jump zone begins
    // at 0.62, so the two never overlap.
    areaRect.SetAnchors({0.f, 0.f}, {0.45f, 0.7f});
    areaRect.SetOffsets(engine::Vec2(0.f), engine::Vec2(0.f));
    TouchArea(area);
    engine::Object& stick =
        Element(area, "Stick", engine::Anchor::Center, engine::Vec2(s.stickSize), {0.f, 0.f});
    engine::Object& background =
        Element(stick, "Background", engine::Anchor::Center, engine::Vec2(s.stickSize), {0.f, 0.f});
    auto& ring = background.Add<engine::UiImage>("ui/builtin/round");
    ring.SetColor({Ink.r, Ink.g, Ink.b, 0.35f});
    ring.SetRaycastTarget(false);
    engine::Object& handle =
        Element(background, "Handle", engine::Anchor::Center, engine::Vec2(s.stickSize * 0.45f), {0.f, 0.f});
    // The knob is drawn as the buttons are: an outlined disc.
    Disc(handle, crisp ? Sun : Cream, "", 0.f, s.stickSize * 0.45f).SetRaycastTarget(false);
    Joystick::Settings settings;
    settings.axisOptions = AxisOptions::Horizontal;
    // An input of 0.2 reads 1 on the crisp stick and 0.2 on the other.
    settings.snapX = crisp;
    // The controller already moves the whole stick under the finger, so the joystick itself can
    // leave its background in place.
    auto& joystick = area.Add<FixedJoystick>(*background.Get<engine::RectTransform>(),
                                             *handle.Get<engine::RectTransform>(), settings);
    // With no movement bounds there is no resting area, so a press on the knob also recentres the
    // stick on the finger, as far as the area allows.
    area.Add<UI::JoystickController>(joystick, *stick.Get<engine::RectTransform>(),
                                     UI::JoystickController::Bounds{&areaRect, nullptr});
    return joystick;
}

}  // namespace

MobileControls BuildMobileControls(engine::Scene& scene, const MobileControlsSettings& s) {
    MobileControls made;
    // The scope lasts until the function returns, so the whole tree is built inside it.
    engine::World::BuildScope scope(scene.GetWorld());
    engine::UiBuilder ui(scene);
    engine::CanvasSettings canvasSettings;
    canvasSettings.sortingOrder = s.sortingOrder;
    engine::Object& canvas = ui.Canvas("MobileControls", canvasSettings).GetObject();
    made.canvas = &canvas;

    made.joystick = &Stick(canvas, "Joystick", s, false);
    made.crispJoystick = &Stick(canvas, "CrispJoystick", s, true);

    engine::Object& buttons = canvas.CreateChild("Buttons");
    buttons.Add<engine::RectTransform>().Stretch();
    const float b = s.buttonSize;
    // Positions are those of the centres, hence the half sizes. With b at 160, the left button
    // spans 60 to 220 and the right one 270 to 430, which leaves a gap of 50.
    engine::Object& left = Element(buttons, "LeftButton", engine::Anchor::BottomLeft, engine::Vec2(b),
                                   {60.f + b * 0.5f, 60.f + b * 0.5f});
    engine::Object& right = Element(buttons, "RightButton", engine::Anchor::BottomLeft, engine::Vec2(b),
                                    {60.f + b * 1.5f + 50.f, 60.f + b * 0.5f});
    // One down arrow serves all the buttons: -90 degrees turns it left, 90 right, and 180 up for
    // the jump button.
    Disc(left, Cream, "ui/builtin/arrow_down", -90.f, b);
    Disc(right, Cream, "ui/builtin/arrow_down", 90.f, b);
    made.leftButton = &left.Add<Controlls::HoldButton>();
    made.rightButton = &right.Add<Controlls::HoldButton>();
    // Given no image, the effect looks for a graphic on its own object, which is the outline that
    // Disc has already added.
    left.Add<UI::ControlsButtonEffect>();
    right.Add<UI::ControlsButtonEffect>();
    made.buttons = &buttons.Add<Controlls::ButtonsMovementProvider>(made.leftButton, made.rightButton);

    engine::Object& zone = canvas.CreateChild("JumpZone");
    auto& zoneRect = zone.Add<engine::RectTransform>();
    zoneRect.SetAnchors({0.62f, 0.f}, {1.f, 0.65f});
    zoneRect.SetOffsets(engine::Vec2(0.f), engine::Vec2(0.f));
    TouchArea(zone);

    // The provider receives all three ways of moving at once; they must exist by now, as the
    // settings hold plain pointers to them.
    CharacterMobileInputProvider::Settings providerSettings;
    providerSettings.joystick = made.joystick;
    providerSettings.crispJoystick = made.crispJoystick;
    providerSettings.buttonsMovementProvider = made.buttons;
    made.provider = &canvas.Add<CharacterMobileInputProvider>(providerSettings);

    // The image rests towards the zone's bottom right; the zone's centre is its origin.
    engine::Object& jumpButton =
        Element(zone, "JumpButton", engine::Anchor::Center, engine::Vec2(s.jumpButtonSize), {180.f, -90.f});
    auto& jumpImage = Disc(jumpButton, Sun, "ui/builtin/arrow_down", 180.f, s.jumpButtonSize);
    // The image must not take the finger itself: the press has to reach the zone beneath, which
    // carries the jump component.
    jumpImage.SetRaycastTarget(false);
    made.jump = &zone.Add<UI::JumpButtonUI>(*jumpButton.Get<engine::RectTransform>(), made.provider);
    // The effect sits on the zone, where the press arrives, but must fade the button, so the image
    // is passed in. Without it the effect would pick the zone's transparent graphic and make the
    // whole zone visible on a press.
    zone.Add<UI::ControlsButtonEffect>(&jumpImage);

    if (s.schemeDropdown) {
        auto& holder = ui.Wrap(canvas)
                           .Empty("Schemes")
                           .Anchor(engine::Anchor::TopRight)
                           .Size(420, 90)
                           .Position(-240, -70);
        auto& dropdown = holder.Dropdown("SchemeDropdown", {}).Stretch().Get<engine::Dropdown>();
        made.schemes = &dropdown;
        // ControlsSelector reads the scheme names in its OnCreate, so it is added once the
        // provider is in place.
        canvas.CreateChild("SchemeSelector").Add<UI::ControlsSelector>(*made.provider, dropdown);
    }
    return made;
}

}  // namespace Lumiro::Character
