#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine
namespace Lumiro::LevelManagement {
class Checkpoint;
class CheckpointLoader;
class LevelInfo;
class LevelSwitcher;
}  // namespace Lumiro::LevelManagement
namespace Lumiro::Character {
class CharacterProvider;
}
namespace Lumiro::Entities {
class Death;
}
namespace Lumiro::UI {
class ButtonWithText;
}

namespace Lumiro::UI::Hacks {

/// The level's developer panel: one numbered button per checkpoint of the current level, in the
/// level's order; a button makes its checkpoint the current one and respawns the player there. The
/// buttons are rebuilt on every level switch.
class CheckpointsView final : public engine::Component, public engine::Injectable {
public:
    struct Links {
        LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
        LevelManagement::CheckpointLoader* checkpointLoader = nullptr;
        engine::Object* buttonsContainer = nullptr;
        /// Makes one button under the container.
        std::function<ButtonWithText&(engine::Object& container)> buttonPrefab;
    };
    explicit CheckpointsView(Links links);
    /// Takes the level switcher and the checkpoint loader from the scene's container when not given.
    void Inject(engine::Resolver& resolver) override;

    void OnLevelSwitched(LevelManagement::LevelInfo& info, int levelId);
    void UpdateView();

protected:
    void OnCreate() override;

private:
    Links links;
    std::vector<engine::Handle<LevelManagement::Checkpoint>> currentLevelCheckpoints;
    engine::ScopedConnection levelSwitched;
};

/// Shows or hides the checkpoints panel with a toggle.
class CheckpointsViewActivator final : public engine::Component {
public:
    CheckpointsViewActivator(engine::Toggle* toggle, CheckpointsView* checkpointsView);
    void OnToggle(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<CheckpointsView> checkpointsView;
    engine::ScopedConnection bound;
};

/// Makes the player immortal while its toggle is on. Binds to the character present when enabled;
/// without one it disables itself and the toggle does nothing.
class ImmortalityActivator final : public engine::Component {
public:
    ImmortalityActivator(engine::Toggle* toggle, Character::CharacterProvider* characterProvider);
    void OnToggle(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<Character::CharacterProvider> characterProvider;
    engine::Handle<Entities::Death> characterDeath;
    engine::ScopedConnection bound;
};

}  // namespace Lumiro::UI::Hacks
