#pragma once

#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"

namespace Lumiro::Bots {

class BotInfo;

/// How far the player and each rival have come along the level, in percent (0 at the start room,
/// 100 at the finish). The level's race progress tracker answers it; bound in the level scene's
/// container. Progress changes only when a participant changes room.
class IRaceProgress {
public:
    virtual ~IRaceProgress() = default;
    [[nodiscard]] virtual engine::Signal<float>& OnPlayerProgressChanged() = 0;
    [[nodiscard]] virtual engine::Signal<BotInfo&, float>& OnBotProgressChanged() = 0;
    /// Every rival whose progress is known, with it.
    [[nodiscard]] virtual std::vector<std::pair<engine::Handle<BotInfo>, float>> BotsProgress() const = 0;
};

}  // namespace Lumiro::Bots
