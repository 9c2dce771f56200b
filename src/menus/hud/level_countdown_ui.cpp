/*
 * Turns the stopwatch's remaining countdown time into numbers that pop on a label, then "START!",
 * then a shrink of the whole object. A signal from the stopwatch arms it, and the per-frame update
 * polls the time until zero disarms it again. Without a stopwatch nothing is connected, so one
 * must be passed in or injected before creation.
 */
#include "menus/hud/level_countdown_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "menus/kit/ui_sound.h"

void LevelCountdownUI::Inject(engine::Resolver& resolver) {
    if (!stopwatch) stopwatch = resolver.TryGet<Lumiro::Statistics::LevelStopwatch>();
}

void LevelCountdownUI::OnCreate() {
    if (!stopwatch) return;
    started = stopwatch->OnCountdownStarted.Connect(*this, [this] {
        isCounting = true;
        // -1 matches neither a positive number nor the 0 that marks "START!", so the first update
        // after a start has something to show. The scale is reset because a finished countdown
        // shrinks this object to zero.
        lastDisplayedNumber = -1;
        GetObject().SetLocalScale(1.f);
        if (countdownText) countdownText->GetObject().SetActive(true);
    });
}

void LevelCountdownUI::Pop() {
    if (!countdownText) return;
    engine::Object& label = countdownText->GetObject();
    // A pop still running would go on driving the scale, so it ends first.
    GetEngine().GetTweens().KillTarget(&label);
    label.SetLocalScale(settings.startScale);
    engine::ScaleTo(label, settings.targetScale, settings.tweenDuration)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(*this);
}

void LevelCountdownUI::OnUpdate() {
    if (!isCounting || !stopwatch || !countdownText) return;
    // Rounding up holds a number for its whole second: 2.3 left gives 3, and 2.0 gives 2.
    // Comparing with the last number makes the text, pop and sound happen once per number, not
    // once per frame.
    int n = static_cast<int>(std::ceil(stopwatch->RemainingCountdownTime()));
    if (n > 0 && n != lastDisplayedNumber) {
        countdownText->SetText(fmt::format("{}", n));
        lastDisplayedNumber = n;
        Pop();
        Lumiro::UI::Kit::PlayUiSound(GetEngine(), "countdown");
        return;
    }
    if (n <= 0 && lastDisplayedNumber != 0) {
        countdownText->SetText("START!");
        lastDisplayedNumber = 0;
        isCounting = false;
        Lumiro::UI::Kit::PlayUiSound(GetEngine(), "countdown_go");
        engine::Object& label = countdownText->GetObject();
        GetEngine().GetTweens().KillTarget(&label);
        label.SetLocalScale(settings.startScale);
        engine::ScaleTo(label, settings.targetScale, settings.tweenDuration)
            .SetEase(engine::Ease::OutBack)
            .SetOwner(*this)
            .OnComplete([this] {
                GetEngine().GetTweens().DelayedCall(
                    0.1f,
                    [this] {
                        engine::ScaleTo(GetObject(), 0.f, 0.25f)
                            .SetEase(engine::Ease::InBack)
                            .SetOwner(*this);
                    },
                    *this);
            });
    }
}

void LevelCountdownUI::OnDisable() {
    GetEngine().GetTweens().KillTarget(&GetObject());
    if (countdownText) GetEngine().GetTweens().KillTarget(&countdownText->GetObject());
}
