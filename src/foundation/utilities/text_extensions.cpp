/*
 * Animates a text label in and out and counts its number up or down. Each animation registers its
 * tweens with the label's object as target, so the appear and disappear animations can first kill
 * whatever still runs on that object, a counter included. The counter kills nothing and can run
 * beside a fade. Tween callbacks hold handles, not pointers, and look the object up again on each
 * call, since it may be gone by then.
 */
#include "foundation/utilities/text_extensions.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"

namespace Lumiro::Utilites {

namespace {

engine::Tweener& TweensOf(engine::Object& object) {
    return object.GetEngine().GetTweens();
}

/// Writes the alpha of the label's colour, keeping red, green and blue.
auto AlphaSetter(const TextExtensions::Label& label) {
    // Reads the colour afresh at each step, so a change of red, green or blue made during the fade
    // is kept.
    return [label](float alpha) {
        if (Brindle::TextLabel* l = label.Get()) l->SetColor(l->Color().WithAlpha(alpha));
    };
}

auto ScaleSetter(const engine::Handle<engine::Object>& object) {
    return [object](engine::Vec2 scale) {
        if (engine::Object* o = object.Get()) o->SetLocalScale(scale);
    };
}

/// A whole number with optional surrounding white space and sign; 0 for anything else.
std::int32_t ParseWholeNumber(std::string_view text) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

}  // namespace

void TextExtensions::AnimateAppearText(const Label& text, std::string_view content, float appearTime) {
    Brindle::TextLabel* label = text.Get();
    if (!label) return;
    engine::Object& object = label->GetObject();
    object.SetActive(true);
    label->SetText(content);
    // Sets the start values of both tweens at once, so the label is already transparent and at
    // half size before they first write.
    label->SetColor(label->Color().WithAlpha(0.f));
    object.SetLocalScale(0.5f);
    engine::Tweener& tweens = TweensOf(object);
    // Must come before the new tweens are made, as they have the same target and would be killed
    // too.
    tweens.KillTarget(&object);

    tweens.FromTo(AlphaSetter(text), 0.f, 1.f, 0.6f * appearTime)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(object);
    engine::Handle<engine::Object> handle(object);
    float settle = 0.3f * appearTime;
    // Grows past full size, then settles back. With an appearTime of 1 s, fade and growth both
    // take 0.6 s and the settling 0.3 s, so the whole ends after 0.9 s.
    tweens.FromTo(ScaleSetter(handle), engine::Vec2(0.5f), engine::Vec2(1.2f), 0.6f * appearTime)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(object)
        .OnComplete([handle, settle] {
            engine::Object* o = handle.Get();
            if (!o) return;
            TweensOf(*o)
                .FromTo(ScaleSetter(handle), engine::Vec2(1.2f), engine::Vec2(1.f), settle)
                .SetEase(engine::Ease::OutExpo)
                .SetTarget(*o);
        });
}

void TextExtensions::AnimateDisappearText(const Label& text, float duration) {
    Brindle::TextLabel* label = text.Get();
    // A label that is gone or already inactive is left as it is, and its running tweens are not
    // killed.
    if (!label || !label->GetObject().ActiveInHierarchy()) return;
    engine::Object& object = label->GetObject();
    engine::Tweener& tweens = TweensOf(object);
    tweens.KillTarget(&object);

    tweens.FromTo(AlphaSetter(text), 1.f, 0.f, 0.6f * duration)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(object);
    engine::Handle<engine::Object> handle(object);
    // Starts from the present scale, so interrupting the appear animation causes no jump in size.
    // This tween lasts the full duration and the fade 60% of it, so the object is switched off
    // only once it is fully transparent.
    tweens.FromTo(ScaleSetter(handle), object.LocalScale(), engine::Vec2(0.5f), duration)
        .SetEase(engine::Ease::InBack)
        .SetTarget(object)
        .OnComplete([handle] {
            if (engine::Object* o = handle.Get()) o->SetActive(false);
        });
}

engine::Tween TextExtensions::StartTextCounterAnimation(const Label& text, std::int32_t value, float duration,
                                                        std::string_view prefix) {
    Brindle::TextLabel* label = text.Get();
    if (!label || !label->GetObject().ActiveInHierarchy()) return {};
    engine::Object& object = label->GetObject();
    // Counts from the number now shown; a text that is not a plain whole number counts from 0.
    auto start = static_cast<float>(ParseWholeNumber(label->Text()));
    // Capturing this reference by value below copies the handle, so the callback does not depend
    // on the caller's variable. The prefix is copied into a string for the same reason.
    const Label& target = text;
    std::string before(prefix);
    // The cast drops the fraction: 9.9 shows as 9. It goes to 64 bits because the largest 32-bit
    // value becomes 2147483648 as a float, one more than 32 bits can hold.
    auto write = [target, before](float current) {
        if (Brindle::TextLabel* l = target.Get())
            l->SetText(fmt::format("{}{}", before, static_cast<std::int64_t>(current)));
    };
    return TweensOf(object)
        .FromTo(write, start, static_cast<float>(value), duration)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(object);
}

}  // namespace Lumiro::Utilites
