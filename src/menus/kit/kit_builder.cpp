/*
 * Assembles styled interface parts from engine objects. Most builders first make a centred part
 * laid out at its size, hang images and labels below it, and hand the outer element back for
 * placing. Children are created from back to front, as later siblings draw over earlier ones, so
 * the order of the calls matters. No state is kept between calls; callers reach inner parts by
 * name, which FindPart looks up.
 */
#include "menus/kit/kit_builder.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menus/controls/lumiro_button_ui.h"
#include "menus/effects/button_press_effect.h"
#include "menus/effects/glare_button_effect.h"

namespace Lumiro::UI::Kit {

using engine::Anchor;
using engine::Edges;
using engine::UiElement;
using engine::UiImage;

namespace {
/// A part centred in its parent at `size`. Placing it now gives it that size as its laid-out one, so
/// that re-anchoring it (which keeps the laid-out size) keeps the size.
UiElement& Sized(UiElement& parent, std::string_view name, engine::Vec2 size) {
    UiElement& part = parent.Empty(name).Anchor(Anchor::Center).Size(size.x, size.y);
    part.Rect().ForceUpdate(false);
    return part;
}

// Joins a part's name and a suffix, so "Coins" and "Text" give "CoinsText". Both views are copied
// into strings first, since the result needs storage of its own.
std::string Named(std::string_view base, std::string_view suffix) {
    return std::string(base) + std::string(suffix);
}

UiImage& Sliced(engine::Object& object, std::string_view sprite, engine::Color tint) {
    auto& image = object.Add<UiImage>(sprite, UiImage::Type::Sliced);
    image.SetColor(tint);
    return image;
}
}  // namespace

UiElement& Dimmer(UiElement& parent, std::string_view name, engine::Color color) {
    // The negative edges push the veil 4 units past each side of the parent, so its border stays
    // out of view.
    return parent.Empty(name).Stretch(Edges::All(-4.f)).Sprite("ui/builtin/rounded_flat").Color(color);
}

UiElement& Panel(UiElement& parent, std::string_view name, engine::Vec2 size, engine::Color tint,
                 std::string_view sprite) {
    UiElement& panel = Sized(parent, name, size);
    // Made before the face so that it draws under it. The uneven edges make it hang lower: on a
    // 1400 by 860 panel it is 1468 by 936, reaching 20 units above and 56 below.
    panel.Image("Shadow", Art::Shadow)
        .Sprite(Art::Shadow)
        .Stretch({.left = -34.f, .right = -34.f, .top = -20.f, .bottom = -56.f})
        .Color(engine::Color::White.WithAlpha(0.8f));
    // The face is a child because the panel object itself carries no image. Whatever the caller
    // adds to the panel afterwards becomes a later sibling and draws over it.
    engine::Object& face = panel.GetObject().CreateChild("Face");
    face.Add<engine::RectTransform>().Stretch();
    Sliced(face, sprite, tint);
    return panel;
}

UiElement& Text(UiElement& parent, std::string_view text, const TextStyle& style, std::string_view name) {
    UiElement& label = parent.Label(text, name);
    ApplyStyle(label.Get<engine::Label>(), style);
    return label;
}

UiElement& Ribbon(UiElement& parent, std::string_view name, std::string_view text, float width) {
    UiElement& ribbon = Sized(parent, name, {width, 150.f}).Sprite(Art::Ribbon);
    ribbon.Get<UiImage>().SetRaycastTarget(false);
    // The insets keep the caption on the flat of the ribbon: at the default width of 900 they
    // leave it 640 by 84 units.
    Text(ribbon, text, TextStyles::Heading, Named(name, "Text"))
        .Stretch({.left = 130.f, .right = 130.f, .top = 22.f, .bottom = 44.f});
    return ribbon;
}

UiElement& Button(UiElement& parent, std::string_view name, std::string_view caption,
                  const ButtonLook& look) {
    UiElement& button = Sized(parent, name, look.size);
    engine::Object& object = button.GetObject();
    // The halves take the taps for the button (it has no picture of its own).
    auto& b = object.Add<engine::Button>();
    b.tints = {};
    b.tints.disabled = engine::Color::White;  // LumiroButtonUI greys the halves itself

    auto half = [&](const char* halfName, bool left) -> UiImage& {
        engine::Object& h = object.CreateChild(halfName);
        auto& rect = h.Add<engine::RectTransform>();
        // The halves overlap by a few units in the middle, so sliding inward shows no seam.
        rect.SetAnchors({left ? 0.f : 0.5f, 0.f}, {left ? 0.5f : 1.f, 1.f});
        // On a 440-unit button the left half spans 0 to 226 and the right 214 to 440, an overlap
        // of 12 units.
        rect.SetOffsets({left ? 0.f : -6.f, 0.f}, {left ? 6.f : 0.f, 0.f});
        return Sliced(h, ButtonHalfSprite(look.color, left), engine::Color::White);
    };
    UiImage& left = half("Left", true);
    UiImage& right = half("Right", false);

    float iconSpace = 0.f;
    if (!look.icon.empty()) {
        // The icon's size follows the button's height: at 128 it is about 79 units square, with
        // its left edge at 57.6. The same value widens the caption's left inset below, and stays 0
        // when there is no icon.
        iconSpace = look.size.y * 0.62f;
        engine::Object& icon = object.CreateChild("Icon");
        auto& rect = icon.Add<engine::RectTransform>();
        rect.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        rect.SetSize({iconSpace, iconSpace});
        rect.SetAnchoredPosition({look.size.y * 0.45f + iconSpace * 0.5f, 4.f});
        auto& image = icon.Add<UiImage>(look.icon, UiImage::Type::Simple);
        image.preserveAspect = true;
        image.SetRaycastTarget(false);
    }
    if (look.glare) {
        // Clipped to the flat middle of the face (the rounded ends stay clean), under the caption.
        engine::Object& window = object.CreateChild("GlareMask");
        // For the default 440 by 128 look this leaves a window about 338 by 92 units. The glint is
        // about 205 long, so even tilted it reaches past the top and bottom and its ends stay
        // clipped.
        window.Add<engine::RectTransform>().Stretch(
            {.left = look.size.y * 0.4f, .right = look.size.y * 0.4f, .top = 12.f, .bottom = 24.f});
        window.Add<engine::Mask>(engine::Mask::Shape::Rect);
        engine::Object& glint = window.CreateChild("Glare");
        auto& rect = glint.Add<engine::RectTransform>();
        rect.SetSizeDelta({54.f, look.size.y * 1.6f});
        glint.SetLocalRotation(-22.f);
        glint.Add<UiImage>(Art::Glare).SetRaycastTarget(false);
        window.Add<GlareButtonEffect>(
            GlareButtonEffect::Settings{.blinkImage = &rect, .delayBetweenLoops = 1.6f});
    }
    // Created after the halves, the icon and the glare, so the caption draws over them.
    engine::Object& captionObject = object.CreateChild("Label");
    captionObject.Add<engine::RectTransform>().Stretch(
        {.left = 40.f + iconSpace, .right = 40.f, .top = 14.f, .bottom = 26.f});
    auto& label = captionObject.Add<engine::Label>(caption, look.text.fontSize);
    ApplyStyle(label, look.text);
    // The caption covers much of the face, so it must not catch the taps meant for the halves.
    label.SetRaycastTarget(false);

    // Comes last because it takes pointers to both halves, the label and the button, which must
    // exist by now.
    object.Add<LumiroButtonUI>().SetParts(&left, &right, &label, &b);
    return button;
}

UiElement& IconButton(UiElement& parent, std::string_view name, std::string_view icon, ButtonColor color,
                      float size) {
    UiElement& button = Sized(parent, name, {size, size});
    engine::Object& object = button.GetObject();
    // Unlike the two-halves button, this one has its picture on the button's own object, so no
    // separate parts need wiring.
    object.Add<UiImage>(RoundButtonSprite(color), UiImage::Type::Simple).preserveAspect = true;
    object.Add<engine::Button>();
    button.Icon(icon);
    object.Add<ButtonPressEffect>();
    return button;
}

UiElement& Counter(UiElement& parent, std::string_view name, std::string_view icon, engine::Vec2 size,
                   std::string_view text) {
    UiElement& pill = Sized(parent, name, size);
    Sliced(pill.GetObject(), Art::Pill, Palette::PanelDeep).SetRaycastTarget(false);
    float iconSize = size.y * 1.2f;
    // Anchored first and sized after, as anchoring keeps the laid-out size. In a 92-unit pill the
    // icon is 110.4 wide and centred 18.4 from the left end, so it spans -36.8 to 73.6; the text
    // starts at 78.2, clear of it.
    pill.Image(Named(name, "Icon"), icon)
        .Anchor(Anchor::Left)
        .Pivot({0.5f, 0.5f})
        .Size(iconSize, iconSize)
        .Position(size.y * 0.2f, 2.f);
    Text(pill, text, TextStyles::Number, Named(name, "Text"))
        .Stretch({.left = size.y * 0.85f, .right = 22.f, .top = 6.f, .bottom = 10.f})
        .Align(engine::HorizontalAlign::Center);
    return pill;
}

UiElement& Bar(UiElement& parent, std::string_view name, engine::Vec2 size) {
    UiElement& track = Sized(parent, name, size).Sprite(Art::BarTrack);
    track.Get<UiImage>().SetRaycastTarget(false);
    UiElement& fill = track.Image(Named(name, "Fill"), Art::BarFill).Stretch(Edges::All(9.f));
    auto& image = fill.Get<UiImage>();
    // The fill has to stretch with the track, whatever the picture's proportions. It starts empty,
    // and the owner drives it through the fill amount, not by resizing it.
    image.preserveAspect = false;
    image.type = UiImage::Type::Filled;
    image.fillMethod = UiImage::FillMethod::Horizontal;
    image.fillOrigin = UiImage::FillOrigin::Left;
    image.SetFillAmount(0.f);
    return track;
}

engine::Object* FindPart(engine::Object& root, std::string_view name) {
    engine::Object* found = nullptr;
    root.ForEachInTree([&](engine::Object& o) {
        // The walk goes on after a match, so this test keeps the first of several parts that share
        // a name.
        if (!found && o.Name() == name) found = &o;
    });
    return found;
}

}  // namespace Lumiro::UI::Kit
