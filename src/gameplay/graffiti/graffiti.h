#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "gameplay/graffiti/graffiti_spawn_data.h"

namespace engine {
class SpriteRenderer;
}
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::Graffiti {

class GraffitiDatabase;

/// A tag on the wall: it shows the player's equipped graffiti where its data puts it, fades in, stays,
/// fades out and removes its object. With the defaults it is seen 0.4 + 5 + 1.5 = 6.9 s of game time.
/// The repository and catalogue come from injection (or Construct).
class Graffiti final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        float drawDuration = 0.4f;     ///< Seconds of fade-in.
        float clearDuration = 1.5f;    ///< Seconds of fade-out.
        float lifetimeDuration = 5.f;  ///< Seconds between the end of the fade-in and the fade-out.
    };

    Graffiti() = default;
    explicit Graffiti(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void Construct(Corvel::Repository::UserRepository* repository, const GraffitiDatabase* database) {
        userRepository = repository;
        graffitiDatabase = database;
    }

    [[nodiscard]] const GraffitiSpawnData& GetGraffitiSpawnData() const { return localGraffitiSpawnData; }
    /// Stores the data and applies it at once: picture, drawing order, place.
    void SetGraffitiSpawnData(const GraffitiSpawnData& data);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDataChanged();
    void FadeOut();
    [[nodiscard]] engine::SpriteRenderer* Renderer() const;

    Settings settings;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    const GraffitiDatabase* graffitiDatabase = nullptr;
    GraffitiSpawnData localGraffitiSpawnData;
    engine::Tween fade;
    engine::Tween wait;
};

}  // namespace Lumiro::Graffiti
