#pragma once

#include <functional>

#include "gameplay/rivals/replay/bot_controller.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/replay/bot_view.h"

namespace engine {
class Object;
}

namespace Lumiro::Bots {

/// The rival template: what BotsCreator instantiates for each rival. The root carries the figure
/// (an IRivalFigure component that `addFigure` adds: the cat's skeleton in the game, a silent one in
/// tools), the view, the controller and the BotInfo, tagged "Bot". Register it with the world under
/// Name: world.RegisterTemplate(RivalTemplate::Name, [t](Object& root) { t.Build(root); }).
struct RivalTemplate {
    static constexpr const char* Name = "Rival";

    BotInfo::Settings body;
    BotController::Settings replay;
    BotView::Settings view;
    std::function<void(engine::Object& root)> addFigure;  ///< None: a SilentRivalFigure.

    void Build(engine::Object& root) const;
};

}  // namespace Lumiro::Bots
