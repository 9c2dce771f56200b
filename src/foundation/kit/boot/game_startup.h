#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/kit/boot/game_config.h"
#include "foundation/kit/text_label.h"

namespace Brindle {

/// The boot scene's starter. On its first frame it keeps its object across scene loads, shows the
/// version, and runs the boot configuration's Start. Nothing waits for the boot; a failure in it is
/// logged as an exception under "GameStartup".
class GameStartup final : public engine::Component {
public:
    struct Settings {
        std::shared_ptr<GameConfig> game;       ///< The game's LumiroConfig; kept alive by the boot.
        engine::Handle<TextLabel> versionText;  ///< Shows "Version: <version>"; may be empty.
        std::string version;                    ///< The application's version ("1.4.0").
    };

    explicit GameStartup(Settings settings) : settings(std::move(settings)) {}

protected:
    void OnStart() override;

private:
    Settings settings;
};

}  // namespace Brindle
