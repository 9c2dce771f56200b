/*
 * Flies an image from one point to another, then makes the target icon pop. Each flyer serves a
 * single flight: on landing it destroys its own object and then calls the completion callback.
 */
#include "menus/widgets/reward_flyer.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_image.h"

namespace Lumiro::UI {

void RewardFlyer::OnCreate() {
    image = GetObject().Get<engine::UiImage>();
}

void RewardFlyer::Setup(const std::string& sprite) {
    if (!image) image = GetObject().Get<engine::UiImage>();
    if (image) image->SetSprite(sprite);
}

void RewardFlyer::Play(const std::string& sprite, engine::Vec2 worldStart, engine::Vec2 worldTarget,
                       engine::Object* targetIcon, std::function<void()> onComplete) {
    Setup(sprite);
    GetObject().SetPosition(worldStart);
    // Held as a handle because the icon may be gone by the time the flight ends; the pop is then
    // skipped.
    engine::Handle<engine::Object> icon =
        targetIcon ? targetIcon->GetHandle() : engine::Handle<engine::Object>();
    engine::MoveTo(GetObject(), worldTarget, FlightSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetOwner(*this)
        .OnComplete([this, icon, done = std::move(onComplete)] {
            if (engine::Object* target = icon.Get()) {
                // The pop gets no owner here, unlike the flight, as this flyer is destroyed just
                // below while the icon is still scaling.
                engine::ScaleTo(*target, 1.3f, 0.1f).SetEase(engine::Ease::OutBack).OnComplete([icon] {
                    if (engine::Object* t = icon.Get())
                        engine::ScaleTo(*t, 1.f, 0.1f).SetEase(engine::Ease::InSine);
                });
            }
            GetObject().Destroy();
            if (done) done();
        });
}

}  // namespace Lumiro::UI
