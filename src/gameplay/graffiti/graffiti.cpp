/*
 * Runs the life of one tag as a chain of tweens: fade in, wait, fade out, then destroy the object.
 * Each step is started by the end of the one before, so killing the running one stops the whole
 * chain. The spawn data can be applied at any time, apart from the fades, which touch only the
 * alpha.
 */
#include "gameplay/graffiti/graffiti.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/graffiti/graffiti_database.h"

namespace Lumiro::Graffiti {

void Graffiti::Inject(engine::Resolver& resolver) {
    // Pointers already set through Construct are kept; injection fills only the gaps.
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
    if (!graffitiDatabase) graffitiDatabase = resolver.TryGet<GraffitiDatabase>();
}

engine::SpriteRenderer* Graffiti::Renderer() const {
    return GetObject().GetInChildren<engine::SpriteRenderer>(true);
}

void Graffiti::OnCreate() {
    // Starts invisible, so the tag does not flash at full alpha before its fade-in.
    if (auto* renderer = Renderer()) renderer->SetAlpha(0.f);
}

void Graffiti::SetGraffitiSpawnData(const GraffitiSpawnData& data) {
    localGraffitiSpawnData = data;
    OnDataChanged();
}

void Graffiti::OnDataChanged() {
    engine::SpriteRenderer* renderer = Renderer();
    if (renderer) {
        std::string sprite;
        const auto& equipped =
            userRepository ? userRepository->PlayerEquippedItems().Graffiti() : std::nullopt;
        // Without a repository, a catalogue, an equipped id or a matching picture, the renderer
        // keeps the sprite it already has; order and position are still applied.
        if (graffitiDatabase && equipped) sprite = graffitiDatabase->GetSpriteById(*equipped);
        if (!sprite.empty()) renderer->SetSprite(sprite);
        renderer->SetOrderInLayer(localGraffitiSpawnData.SortingOrder);
    }
    GetObject().SetPosition(localGraffitiSpawnData.TransformPosition);
}

void Graffiti::OnEnable() {
    OnDataChanged();
    engine::SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    fade =
        GetEngine()
            .GetTweens()
            .FromTo([renderer](float alpha) { renderer->SetAlpha(alpha); }, 0.f, 1.f, settings.drawDuration)
            .OnComplete([this] {
                // With the default settings the wait starts 0.4 s after enabling and FadeOut runs
                // at 5.4 s.
                wait = GetEngine().GetTweens().DelayedCall(
                    settings.lifetimeDuration, [this] { FadeOut(); }, *this);
            })
            .SetOwner(*this);
}

void Graffiti::FadeOut() {
    engine::SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    fade =
        GetEngine()
            .GetTweens()
            .FromTo([renderer](float alpha) { renderer->SetAlpha(alpha); }, 1.f, 0.f, settings.clearDuration)
            .OnComplete([this] { GetObject().Destroy(); })
            .SetOwner(*this);
}

void Graffiti::OnDisable() {
    // Both are killed because either may be the active step. A tag disabled midway is therefore
    // not destroyed by the chain, and enabling it again starts from the fade-in.
    fade.Kill();
    wait.Kill();
}

}  // namespace Lumiro::Graffiti
